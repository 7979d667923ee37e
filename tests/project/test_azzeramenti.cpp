#include <gtest/gtest.h>

#include "Azzeramenti.h"
#include "CasoCalcolo.h"

using namespace zepa;

namespace {

// Every field of the case holds a text of its own, so that a reset that
// touches the wrong field shows.
CasoCalcolo CasoPieno() {
    CasoCalcolo c;
    for (std::string_view nome : CasoCalcolo::nomi()) c.imposta(nome, "valore di " + std::string(nome));
    return c;
}

TEST(Azzeramenti, AzzeraInserimentoSvuotaGliInputETieneDatiForoECursori) {
    CasoCalcolo caso = CasoPieno();
    AzzeraInserimento(caso);
    const std::vector<std::string_view> svuotati{
        "T_area", "T_Disegno", "T_X", "T_Y", "T_Quota", "T_ricambi", "T_PortataAria", "T_volume",
        "T_DescrizioneSorgente", "cmb_Sostanza", "cmb_Stato", "cmb_Sorgente", "C_livelloSuolo", "cmb_GradoEmissione",
        "T_FattoreSicurezza", "c_luogo", "cmb_Ventilazione", "T_FattoreEfficacia", "C_DispVent",
        "T_TemperaturaAmbiente", "T_Xo", "T_stato_1", "T_stato_2", "T_stato_3", "T_flagTeffTa", "T_ConfiguraEstensione",
        "T_stato_lne_1", "T_stato_lne_2", "T_stato_lne_3", "T_stato_lne_4", "T_stato_lne_5", "T_stato_lne_6",
        "T_stato_lne_7",
        // emptying the temperature empties the results
        "T_portata", "T_Vz", "T_zona", "T_T", "T_estensione", "T_estensione_lne_altezza", "T_desc0", "t_desc00",
        "T_RegimeEmissione"};
    CasoCalcolo atteso = CasoPieno();
    atteso.AzzeraRisultati();
    for (std::string_view n : svuotati) atteso.imposta(n, "");
    for (std::string_view nome : CasoCalcolo::nomi()) EXPECT_EQ(caso.valore(nome), atteso.valore(nome)) << nome;
    EXPECT_EQ(caso.T_area_0, "valore di T_area_0");
    EXPECT_EQ(caso.T_Sostanza, "valore di T_Sostanza");
}

TEST(Azzeramenti, AzzeraInserimentoNonToccaIRisultatiSeTemperaturaEConcentrazioneEranoVuote) {
    CasoCalcolo caso = CasoPieno();
    caso.T_TemperaturaAmbiente.clear();
    caso.T_Xo.clear();
    AzzeraInserimento(caso);
    EXPECT_EQ(caso.T_zona, "valore di T_zona");
}

TEST(Azzeramenti, AzzeraDatiSorgenteSvuotaSoloIDatiDellaSorgente) {
    CasoCalcolo caso = CasoPieno();
    AzzeraDatiSorgente(caso);
    const std::vector<std::string_view> svuotati{
        "T_area",        "T_Disegno",     "T_X",           "T_Y",           "T_Quota",       "T_ricambi",
        "T_PortataAria", "T_volume",      "T_stato_1",     "T_stato_2",     "T_stato_3",     "T_ConfiguraEstensione",
        "T_flagTeffTa",  "T_stato_lne_1", "T_stato_lne_2", "T_stato_lne_3", "T_stato_lne_4", "T_stato_lne_5",
        "T_stato_lne_6", "T_stato_lne_7"};
    CasoCalcolo atteso = CasoPieno();
    for (std::string_view n : svuotati) atteso.imposta(n, "");
    for (std::string_view nome : CasoCalcolo::nomi()) EXPECT_EQ(caso.valore(nome), atteso.valore(nome)) << nome;
}

}  // namespace
