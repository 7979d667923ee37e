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
// width, the result frame (and its explanatory texts) the extra height. The
// central area may already be larger than the sections' design: the gaps
// come from the design, not from its present size.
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
// Each section's design height, as its builder lays its rows out, and where
// it stands in the central area. The window takes its size from these before
// the sections exist: they are built when first needed, and the window must
// look the same whether they are there or not.
inline constexpr int altezzaDatiGenerali = 46;
inline constexpr int altezzaEmissione = 21 + 3 * passoRiga + 36 + altezzaCampo + 2;
inline constexpr int altezzaVentilazione = 21 + 3 * passoRiga + altezzaCampo + 2;
inline constexpr int altezzaRisultati = 20 + 2 * passoRiga + 2 + 38;
inline constexpr int yDatiGenerali = 2;
inline constexpr int yEmissione = yDatiGenerali + altezzaDatiGenerali + 2;
inline constexpr int yVentilazione = yEmissione + altezzaEmissione + 2;
inline constexpr int yRisultati = yVentilazione + altezzaVentilazione + 1;
// The central area's least size: the sections and the margin under the
// result frame.
inline constexpr int altezzaCentro = yRisultati + altezzaRisultati + 5;
// Where a field starts: after its caption (and its "i", if any).
int DopoDi(const QWidget* w, int spazio = 6);
// An empty section of the central area, by the name the window and the tests
// know it by; its builder fills it and gives it its place.
QWidget* Sezione(QWidget* centro, const char* nome);
}  // namespace sezioni

}  // namespace zepa
