#pragma once

#include <QDialog>
#include <QString>

#include "DatiEmissione.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zepa::emissione {

// What the gas and the liquid dialog share: a fixed window without close box
// that does not block the main window and is gone once confirmed or
// cancelled, captions that open help topics, entry fields that take only
// number keys and turn their caption dark grey when edited.
class DialogoDatiEmissione : public QDialog {
    Q_OBJECT
protected:
    DialogoDatiEmissione(DipendenzeDatiEmissione dipendenze, QWidget* parent, int larghezzaTwip, int altezzaTwip);

    char separatore() const { return dipendenze_.separatore ? dipendenze_.separatore() : ','; }

    // A caption with a help topic opens it when clicked.
    QLabel* didascalia(const char* nome, const char* argomento = nullptr, const char* codiceErrore = nullptr);
    QLabel* unita(const char* nome);
    QLabel* testoLibero(const char* nome);  // word-wrapped, over the whole width
    QLabel* nota(const char* nome, const QString& testo);
    QLabel* segnoInfo(const char* nome);
    QWidget* intestazione(const char* nome, const QString& testo);  // magenta heading above a rule
    QLineEdit* campo(const char* nome, QLabel* suaDidascalia);
    QPushButton* pulsante(const char* nome, const QString& testo);

    // The grid of the fields. Columns: "i", caption, field, unit, then the
    // same again for the right half; the captions take the extra width.
    static QGridLayout* griglia();
    // One field at row r from column colonna (0 or 4); info and misura may be
    // missing.
    static void riga(QGridLayout* g, int r, int colonna, QWidget* info, QWidget* etichetta, QWidget* casella,
                     QWidget* misura);
    // The grid above, the two buttons at the bottom right, the tab order in
    // reading order; the cancel button closes the dialog.
    void disponi(QGridLayout* g, QPushButton* conferma, QPushButton* annulla);
    // The hole data of the source type, as confirmed: an empty field leaves
    // the case's value.
    void copiaForo(const QLineEdit* area, const QLineEdit* coefficiente);

    // Writes the title and puts the window in front; centred only the first
    // time, so that a dialog the user moved stays where it is.
    void porta();

    // The confirmation's last steps: close the dialog, then run the main
    // window's calculation with the case as it now stands.
    void chiudiEdEsegui();

    DipendenzeDatiEmissione dipendenze_;

private:
    bool centrato_ = false;
};

}  // namespace zepa::emissione
