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

// Lays the four out in the central area, one under the other: each as wide
// as the window, the wide lists and fields of each row taking the extra
// width, the result frame (and its explanatory texts) the extra height.
void DisponiSezioni(QWidget* centro, QWidget* generali, QWidget* emissione, QWidget* ventilazione,
                    QGroupBox* risultati);

namespace sezioni {
inline constexpr int larghezza = 681;
// The central area the window opens with: wider and taller than the least
// (larghezza and the sections' height), so that the longest entries of the
// shipped tables and of the example sources ("Stelo valvola XV-301 in cabina
// compressori idrogeno", "ventilazione impedita o fortemente ostacolata (f =
// 5)") read whole and the explanatory sentences have room; less where the
// screen is smaller.
inline constexpr int larghezzaIniziale = 1000;
inline constexpr int altezzaAggiunta = 60;
inline constexpr int margine = 8;
inline constexpr int passoRiga = 24;
inline constexpr int altezzaCampo = 22;
// Where a field starts: after its caption (and its "i", if any).
int DopoDi(const QWidget* w, int spazio = 6);
}  // namespace sezioni

}  // namespace zepa
