#pragma once

class QWidget;
class QGroupBox;

namespace zepa {

// The builders of the main window's three input sections and result frame.
// Each makes one container at the given height of the central area, with every
// control named as the rest of the program addresses it, and returns it; the
// window wires the controls by name.
QWidget* CostruisciDatiGenerali(QWidget* centro, int y);
QWidget* CostruisciEmissione(QWidget* centro, int y);
QWidget* CostruisciVentilazione(QWidget* centro, int y);
QGroupBox* CostruisciRisultati(QWidget* centro, int y);

namespace sezioni {
inline constexpr int larghezza = 681;
inline constexpr int margine = 8;
inline constexpr int passoRiga = 24;
inline constexpr int altezzaCampo = 22;
// Where a field starts: after its caption (and its "i", if any).
int DopoDi(const QWidget* w, int spazio = 6);
}  // namespace sezioni

}  // namespace zepa
