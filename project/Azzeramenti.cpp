#include "Azzeramenti.h"

namespace zepa {

namespace {

// The release data and the options a stored source carries: both resets
// empty all of them.
void SvuotaDatiEmissione(CasoCalcolo& caso) {
    for (TestoCampo* campo :
         {&caso.T_stato_1, &caso.T_stato_2, &caso.T_stato_3, &caso.T_flagTeffTa, &caso.T_ConfiguraEstensione,
          &caso.T_stato_lne_1, &caso.T_stato_lne_2, &caso.T_stato_lne_3, &caso.T_stato_lne_4, &caso.T_stato_lne_5,
          &caso.T_stato_lne_6, &caso.T_stato_lne_7})
        campo->clear();
}

void ImpostaOpzioni(CasoCalcolo& caso, const OpzioniSorgente& o) {
    caso.T_ConfiguraEstensione = o.T_ConfiguraEstensione;
    caso.T_flagTeffTa = o.T_flagTeffTa;
    caso.T_stato_lne_5 = o.T_stato_lne_5;
    caso.T_stato_lne_6 = o.T_stato_lne_6;
}

// A source's place on the plant belongs to that source: the next one picked
// must not stand where the previous one stood.
void SvuotaPosizione(CasoCalcolo& caso) {
    caso.T_X.clear();
    caso.T_Y.clear();
    caso.T_Quota.clear();
}

// Where the source stands: area, drawing, position and the closed place's
// air changes, air flow and volume. Both resets empty them.
void SvuotaLuogo(CasoCalcolo& caso) {
    caso.T_area.clear();
    caso.T_Disegno.clear();
    SvuotaPosizione(caso);
    caso.T_ricambi.clear();
    caso.T_PortataAria.clear();
    caso.T_volume.clear();
}

}  // namespace

OpzioniSorgente OpzioniIniziali() { return OpzioniDelCaso(CasoCalcolo{}); }

OpzioniSorgente OpzioniDelCaso(const CasoCalcolo& caso) {
    return {caso.T_ConfiguraEstensione, caso.T_flagTeffTa, caso.T_stato_lne_5, caso.T_stato_lne_6};
}

void NuovaSorgente(CasoCalcolo& caso, const OpzioniSorgente& opzioni) {
    SvuotaDatiEmissione(caso);
    caso.T_area_0.clear();
    caso.T_area_1.clear();
    ImpostaOpzioni(caso, opzioni);
}

void AzzeraInserimento(CasoCalcolo& caso, const OpzioniSorgente& opzioni) {
    SvuotaLuogo(caso);
    caso.T_DescrizioneSorgente.clear();

    caso.cmb_Sostanza.clear();
    caso.cmb_Stato.clear();
    caso.cmb_Sorgente.clear();
    caso.C_livelloSuolo.clear();
    caso.cmb_GradoEmissione.clear();
    caso.T_FattoreSicurezza.clear();
    caso.c_luogo.clear();
    caso.cmb_Ventilazione.clear();
    caso.T_FattoreEfficacia.clear();
    caso.C_DispVent.clear();

    // Emptying these two is an edit of each, and an edit empties the results.
    const bool cambiati = !caso.T_TemperaturaAmbiente.empty() || !caso.T_Xo.empty();
    caso.T_TemperaturaAmbiente.clear();
    caso.T_Xo.clear();
    if (cambiati) caso.AzzeraRisultati();

    // A new source: without the emission time, the pool depth and the extent
    // method the options give, a liquid would ask for them again and a gas
    // would get no extent at all.
    NuovaSorgente(caso, opzioni);
}

void AzzeraDatiSorgente(CasoCalcolo& caso) {
    SvuotaLuogo(caso);
    SvuotaDatiEmissione(caso);
    // The hole a source was confirmed with is stored with it; one stored
    // without leaves them to its source type.
    caso.T_area_0.clear();
    caso.T_area_1.clear();
}

}  // namespace zepa
