// The gas dialog: its checks, what a confirmation copies into the case, and
// what a later request shows again.
#include <algorithm>
#include <string_view>

#include <QLabel>
#include <QLineEdit>

#include "Banco.h"
#include "ColoriEtichetta.h"
#include "Stato.h"

namespace zepa::test {
namespace {

const std::string scegliere =
    "Attenzione! Occorre scegliere tra le due alternative.\nRimuovere il valore di portata del gas infiammabile "
    "oppure rimuovere entrambi i valori di pressione e temperatura";
const std::string nessuna =
    "Attenzione! Inserire il valore di portata del gas infiammabile oppure compilare i campi pressione e "
    "temperatura";
const std::string rigaPortata = "portata del gas infiammabile non corretta o mancante!";

class ControlliGas : public ControlliConferma {};

TEST_P(ControlliGas, ApplicaControllaOgniCampoEPoiCalcolaOppureResta) {
    Stato* d = apriGas();
    // rate; pressure and temperature; hole area and coefficient
    VerificaRiga(d, {"T_stato_1", "T_stato_2", "T_Stato_3", "T_Area_1", "T_area_0"}, "C_stato",
                 [this] { return richiesta->dialogoGas(); }, d->stato_errore,
                 {"L_stato_1", "L_stato_2", "L_Stato_3", "L_area_1", "L_area_0"});
}

INSTANTIATE_TEST_SUITE_P(
    Stato, ControlliGas,
    ::testing::Values(
        // Alternative 1 ignores the hole: an empty area and a zero coefficient pass.
        CasoConferma{"portata_senza_dati_foro", {"0,01", "", "", "", "0"}, {}, {}, true},
        CasoConferma{"pressione_e_temperatura", {"", "3E+05", "293", "1E-05", "0,61"}, {}, {}, true},
        CasoConferma{"pressione_negativa_ammessa", {"", "-3", "293", "1E-05", "0,61"}, {}, {}, true},
        CasoConferma{"portata_e_pressione",
                     {"0,01", "3E+05", "", "1E-05", "0,61"},
                     {Messaggio(scegliere, Icona::Avviso)},
                     {},
                     false},
        CasoConferma{"portata_e_temperatura",
                     {"0,01", "", "293", "1E-05", "0,61"},
                     {Messaggio(scegliere, Icona::Avviso)},
                     {},
                     false},
        CasoConferma{"portata_zero_e_pressione",
                     {"0", "3E+05", "", "1E-05", "0,61"},
                     CampoMancante(rigaPortata) + std::vector{Messaggio(scegliere, Icona::Avviso)},
                     {"L_stato_1"},
                     false},
        CasoConferma{
            "portata_zero", {"0,0", "", "", "1E-05", "0,61"}, CampoMancante(rigaPortata), {"L_stato_1"}, false},
        CasoConferma{
            "solo_pressione", {"", "3E+05", "", "1E-05", "0,61"}, {Messaggio(nessuna, Icona::Nessuna)}, {}, false},
        CasoConferma{"tutto_vuoto", {"", "", "", "", ""}, {Messaggio(nessuna, Icona::Nessuna)}, {}, false},
        CasoConferma{"coefficiente_zero",
                     {"", "3E+05", "293", "1E-05", "0"},
                     CampoMancante("coefficiente di flusso non corretto o mancante!"),
                     {"L_area_0"},
                     false},
        // Every field of alternative 2 is checked, not only the first bad one.
        CasoConferma{"pressione_illeggibile_e_area_vuota",
                     {"", "1e+-,,5", "293", "", "0,61"},
                     CampoMancante("pressione non corretta o mancante!") +
                         CampoMancante("area del foro non corretta o mancante!"),
                     {"L_stato_2", "L_area_1"},
                     false},
        CasoConferma{"tutta_l_alternativa_2_a_zero",
                     {"", "0", "0", "0", "0"},
                     CampoMancante("pressione non corretta o mancante!") +
                         CampoMancante("temperatura di efflusso non corretta o mancante!") +
                         CampoMancante("area del foro non corretta o mancante!") +
                         CampoMancante("coefficiente di flusso non corretto o mancante!"),
                     {"L_stato_2", "L_Stato_3", "L_area_1", "L_area_0"},
                     false}),
    NomeCaso);

class DialogoGas : public BancoDialoghi {};

TEST_F(DialogoGas, ConfermaScriveUnaSolaAlternativaEIDatiForoNonVuoti) {
    caso.T_stato_2 = "2E+05";  // an earlier confirmation of alternative 2
    caso.T_stato_3 = "300";
    caso.T_area_1 = "2E-04";
    caso.T_area_0 = "0,9";
    Stato* d = apriGas("flangia", "1E-05", "0,61");
    scrivi(d, {{"T_stato_1", "0,01"}, {"T_stato_2", ""}, {"T_Stato_3", ""}, {"T_Area_1", ""}});
    alCalcolo = [&] {
        // The calculation starts after the copy, with the dialog already gone.
        EXPECT_EQ(caso.T_stato_1, "0,01");
        EXPECT_EQ(richiesta->dialogoGas(), nullptr);
        EXPECT_FALSE(d->isVisible());
    };
    clic(d, "C_stato");
    EXPECT_EQ(calcoli, 1);
    EXPECT_EQ(caso.T_stato_2, "");
    EXPECT_EQ(caso.T_stato_3, "");
    EXPECT_EQ(caso.T_area_1, "2E-04");  // left empty in the dialog: the case keeps its own
    EXPECT_EQ(caso.T_area_0, "0,61");
}

TEST_F(DialogoGas, RiaperturaMostraLaConfermaMaIDatiForoDellaTabella) {
    Stato* d = apriGas("flangia", "1E-05", "0,61");
    scrivi(d, {{"T_stato_2", "250000"}, {"T_Stato_3", "320"}, {"T_Area_1", "3E-05"}, {"T_area_0", "0,7"}});
    clic(d, "C_stato");
    ASSERT_EQ(calcoli, 1);
    EXPECT_EQ(caso.T_area_1, "3E-05");

    Stato* e = apriGas("valvola", "1E-05", "0,61");
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e, d);  // a confirmed dialog is built afresh
    EXPECT_EQ(campo(e, "T_stato_1")->text(), "");
    EXPECT_EQ(campo(e, "T_stato_2")->text(), "250000");
    EXPECT_EQ(campo(e, "T_Stato_3")->text(), "320");
    EXPECT_EQ(campo(e, "T_Area_1")->text(), "1E-05");
    EXPECT_EQ(campo(e, "T_area_0")->text(), "0,61");
    EXPECT_TRUE(etichetta(e, "L_stato_00")->text().contains(" come valvola é necessario"));
}

TEST_F(DialogoGas, CorreggereUnCampoRendeGrigiaLaSuaEtichetta) {
    Stato* d = apriGas();
    scrivi(d, {{"T_stato_2", "3E+05"}, {"T_Stato_3", "293"}, {"T_area_0", "0"}});
    clic(d, "C_stato");
    EXPECT_EQ(nuoviEventi(), CampoMancante("coefficiente di flusso non corretto o mancante!"));
    QLabel* l = etichetta(d, "L_area_0");
    ASSERT_TRUE(arancione(l));
    scrivi(campo(d, "T_area_0"), "0,61");
    EXPECT_EQ(ColoreAttuale(l), ColoreRGB(ColoreEtichetta::Normale));
    clic(d, "C_stato");
    EXPECT_EQ(calcoli, 1);
}

TEST_F(DialogoGas, AnnullaNonCopiaNulla) {
    caso.T_stato_1 = "0,5";
    Stato* d = apriGas();
    scrivi(d, {{"T_stato_1", ""}, {"T_stato_2", "3E+05"}, {"T_Stato_3", "293"}, {"T_area_0", "0,9"}});
    const CasoCalcolo prima = caso;
    clic(d, "C_stato_annulla");
    EXPECT_EQ(richiesta->dialogoGas(), nullptr);
    EXPECT_EQ(caso, prima);
    EXPECT_EQ(calcoli, 0);
}

}  // namespace
}  // namespace zepa::test
