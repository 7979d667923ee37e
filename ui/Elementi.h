#pragma once

#include <QIcon>
#include <QRect>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace zepa {

class EtichettaCliccabile;

// Builders for the controls of the program's fixed-size windows: each control
// gets its name (the one other code finds it by), its font and its place.
namespace elementi {

inline constexpr double puntiDidascalia = 9.75;
inline constexpr double puntiCampo = 9.0;

// Twips to pixels at 96 dpi; Qt scales on denser screens.
constexpr int px(int twips) { return twips / 15; }

QLabel* Didascalia(QWidget* parent, const char* nome, const QString& testo, int x, int y);
// A caption that opens a help topic, with the green "i" right after its text.
EtichettaCliccabile* DidascaliaArgomento(QWidget* parent, const char* nome, const QString& testo, int x, int y);
QLabel* Intestazione(QWidget* parent, const char* nome, const QString& testo, int x, int y);
QLabel* Unita(QWidget* parent, const QString& testo, int x, int y);
QLineEdit* Campo(QWidget* parent, const char* nome, QRect r);
// Read-only result or factor field without border, in the given colour.
QLineEdit* CampoSolaLettura(QWidget* parent, const char* nome, QRect r, const QColor& colore, bool bordo);
QPlainTextEdit* TestoSolaLettura(QWidget* parent, const char* nome, QRect r, const QColor& colore);
// A drop-down list whose open list shows its items whole (ListaAmpia).
QComboBox* Lista(QWidget* parent, const char* nome, QRect r, bool modificabile = false);

// The icon ui/icone/NOME.svg.
QIcon Icona(const QString& nome);
// The engine that draws it, the caller's until given to a QIcon.
QIconEngine* MotoreIcona(const QString& nome);

}  // namespace elementi
}  // namespace zepa
