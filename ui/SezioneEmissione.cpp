/*
 * Builds the emission section from the top down: the substance and state, source type with ground
 * level, the type's description, and the emission grade with the safety factor. Each widget is
 * placed relative to ones already built. The final height must equal altezzaEmissione, which the
 * window reserved beforehand.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Elementi.h"
#include "EtichettaCliccabile.h"
#include "SezioniPresentazione.h"

namespace zepa {

QWidget* CostruisciEmissione(QWidget* centro, int y) {
    using namespace elementi;
    using namespace sezioni;
    QWidget* s = Sezione(centro, "sezione_emissione");

    Intestazione(s, "L_emissione", QStringLiteral("Caratteristiche dell'emissione"), margine, 0);
    int r = 21;
    // The state caption is the longest, so it is built on the first row only to measure the shared
    // list column, then moved to the second row below.
    QLabel* stato = Didascalia(s, "L_stato", QStringLiteral("Stato della sostanza infiammabile:"), margine, r);
    // The lists share one left edge, after the longest caption.
    const int colonna = DopoDi(stato, 8);
    Didascalia(s, "L_sostanza", QStringLiteral("Sostanza infiammabile:"), margine, r);
    Lista(s, "cmb_Sostanza", {colonna, r, 260, altezzaCampo});
    stato->move(margine, stato->y() + passoRiga);
    r += passoRiga;
    Lista(s, "cmb_Stato", {colonna, r, larghezza - margine - colonna, altezzaCampo});

    r += passoRiga;
    DidascaliaArgomento(s, "L_TipoSorgente", QStringLiteral("Sorgente di emissione:"), margine, r);
    // "Sì" and "No" need little room: the source type takes the rest of the row.
    const int larghezzaSuolo = 64;
    QComboBox* listaSuolo =
        Lista(s, "C_livelloSuolo", {larghezza - margine - larghezzaSuolo, r, larghezzaSuolo, altezzaCampo});
    // Built at x 0 just to get its width, then set 6 px to the left of the ground-level list.
    QLabel* suolo = Didascalia(s, "L_livellosuolo", QStringLiteral("A livello del suolo?:"), 0, r);
    suolo->move(listaSuolo->x() - 6 - suolo->width(), suolo->y());
    // The source-type list runs from the shared column to 12 px before the ground-level caption.
    Lista(s, "cmb_Sorgente", {colonna, r, suolo->x() - 12 - colonna, altezzaCampo});

    r += passoRiga;
    TestoSolaLettura(s, "T_DescrizioneTipoSorgente", {margine, r, larghezza - 2 * margine, 34},
                     s->palette().color(QPalette::WindowText));

    // Skips the 34-pixel description box plus 2 pixels of gap.
    r += 36;
    auto* grado = DidascaliaArgomento(s, "L_GradoEmissione", QStringLiteral("Grado di emissione:"), margine, r);
    grado->setToolTip(QStringLiteral("Click per informazioni e suggerimenti"));
    QComboBox* listaGrado = Lista(s, "cmb_GradoEmissione", {colonna, r, 150, altezzaCampo});
    QLabel* fattore = Didascalia(s, "L_fattoreSicurezza", QStringLiteral("Fattore di sicurezza:"),
                                 listaGrado->geometry().right() + 12, r);
    // The safety-factor caption and its field are drawn grey.
    QPalette grigio = fattore->palette();
    grigio.setColor(QPalette::WindowText, Qt::gray);
    fattore->setPalette(grigio);
    CampoSolaLettura(s, "T_FattoreSicurezza", {DopoDi(fattore), r, 60, altezzaCampo}, Qt::gray, true);

    // The window reserved this height before the section was built.
    Q_ASSERT(r + altezzaCampo + 2 == altezzaEmissione);
    s->setGeometry(0, y, larghezza, altezzaEmissione);
    return s;
}

}  // namespace zepa
