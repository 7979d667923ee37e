#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CasiTipo.h"
#include "Esegui.h"
#include "ModelliPortata.h"
#include "Numeri.h"
#include "Supporto.h"

using zepa::EsitoCalcolo;
using zepa::test::Banco;

namespace {

const std::string messaggioFallimento = "Attenzione! Errore di calcolo, verificare i dati immessi";

TEST(Esegui, GasConPortataCalcolata) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    EXPECT_EQ(b.caso.T_RegimeEmissione, "flusso sonico");
    EXPECT_EQ(b.caso.T_y, "1");
    EXPECT_EQ(b.caso.T_portata, "49,41E-03");  // 0.049411 kg/s
    // Vz from the computed rate: 0.049411 / 0.5 / 0.038 * 313 / 293 / 0.03 = 92.60
    // (91,83 from the 49E-03 the display once showed)
    EXPECT_EQ(b.caso.T_Vz, "92,60");
    EXPECT_EQ(b.caso.T_GradoVentilazione, "medio");
    EXPECT_EQ(b.caso.T_zona, "zona 2");
    EXPECT_FALSE(b.caso.T_estensione.empty());
    EXPECT_EQ(b.caso.T_estensione_lne_altezza, b.caso.T_estensione);
    EXPECT_TRUE(b.amb.eventi.empty());
}

TEST(Esegui, GasConPortataDigitataNonScriveRegimeEY) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.T_stato_1 = "0,00123";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    EXPECT_EQ(b.caso.T_portata, "1,23E-03");
    EXPECT_EQ(b.caso.T_RegimeEmissione, "");
    EXPECT_EQ(b.caso.T_y, "");  // the run starts with every result empty
    // The typed 0.00123 reaches the volume: 2,31 (1,87 from a display of 1E-03).
    EXPECT_EQ(b.caso.T_Vz, "2,31");
    EXPECT_EQ(b.caso.T_T, "152");  // -ln(0.5 * 2.1 / 100) / ln 2.7172 / 0.03
}

TEST(Esegui, LiquidoPortataCalcolataEDigitata) {
    Banco b;
    zepa::test::TolueneSottoPressione(b.caso);
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    EXPECT_FALSE(b.caso.T_PortataLiquido.empty());
    EXPECT_FALSE(b.caso.T_portata.empty());
    EXPECT_FALSE(b.caso.T_zona.empty());
    EXPECT_FALSE(b.caso.T_estensione.empty());
    EXPECT_TRUE(b.amb.eventi.empty());

    Banco d;
    zepa::test::TolueneSottoPressione(d.caso);
    d.caso.T_stato_lne_1 = "0,5";
    d.caso.T_stato_lne_2 = "";  // not needed with a typed rate
    EXPECT_EQ(zepa::Esegui_Click(d.ctx), EsitoCalcolo::Completato);
    EXPECT_EQ(d.caso.T_PortataLiquido, "500,00E-03");
    // The pool evaporates from the liquid rate as typed.
    Banco p;
    const auto G = zepa::CalcolaPortataEvaporazione(p.ctx, 0.5, 867, 3600, 0.005, 2900, 92.14, 293);
    EXPECT_EQ(d.caso.T_portata, zepa::Formatta(*G, zepa::Formato::Scientifico, ','));
}

TEST(Esegui, SostanzaIncompletaUnMessaggioPerDatoMancante) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.T_CpCv = "";
    b.caso.T_LELp = "0";
    b.caso.T_Vz = "vecchio";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::SostanzaIncompleta);
    const std::string coda =
        "\nModificare la TABELLA DELLE SOSTANZE INFIAMMABILI per inserire il dato mancante o non corretto";
    EXPECT_EQ(b.amb.messaggi(),
              (std::vector<std::string>{
                  "Attenzione!\nNon è stato definito il rapporto Cp/Cv per la sostanza prescelta." + coda,
                  "Attenzione!\nNon è stato definito il LEL percentuale per la sostanza prescelta." + coda}));
    EXPECT_TRUE(b.amb.codici().empty());
    EXPECT_EQ(b.caso.T_Vz, "");  // nothing computed, nothing of before left
}

TEST(Esegui, VerificaLiquidoControllaSeiDatiInOrdine) {
    Banco b;
    b.caso.t_stato = std::string(zepa::statoLiquido);
    EXPECT_EQ(zepa::VerificaDatiSostanza(b.ctx), false);
    const auto m = b.amb.messaggi();
    ASSERT_EQ(m.size(), 6u);
    EXPECT_NE(m[1].find("densità relativa all'aria"), std::string::npos);
    EXPECT_NE(m[5].find("tensione di vapore"), std::string::npos);
}

TEST(Esegui, StatoSconosciutoNonCalcolaNulla) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.t_stato = "liquido che evapora nell'emissione";
    EXPECT_EQ(zepa::VerificaDatiSostanza(b.ctx), std::nullopt);
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::SostanzaIncompleta);
    EXPECT_TRUE(b.amb.eventi.empty());
    EXPECT_EQ(b.caso.T_portata, "");
}

TEST(Esegui, CilindroSonicoSenzaPressione) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.T_stato_1 = "1E-03";
    b.caso.T_stato_2 = "";
    b.caso.T_ConfiguraEstensione = "forma cilindrica flusso sonico";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    EXPECT_EQ(b.amb.codici(), std::vector<std::string>{"016-01-000"});
    const zepa::CasoCalcolo& c = b.caso;
    for (const std::string* r :
         {&c.T_portata.testo(), &c.T_Vz.testo(), &c.T_T.testo(), &c.T_zona.testo(), &c.T_estensione.testo(),
          &c.T_estensione_lne_altezza.testo(), &c.T_desc0.testo(), &c.t_desc00.testo()})
        EXPECT_EQ(*r, "");
    EXPECT_FALSE(b.caso.T_GradoVentilazione.empty());
}

TEST(Esegui, CilindroSonicoConPressione) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.T_ConfiguraEstensione = "forma cilindrica flusso sonico";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    const double h = *zepa::LeggiNumero(b.caso.T_estensione_lne_altezza, ',');
    const double Vz = *zepa::LeggiNumero(b.caso.T_Vz, ',');
    EXPECT_NEAR(*zepa::LeggiNumero(b.caso.T_estensione, ','), std::sqrt(Vz / 3.14 / h), 0.005);
}

TEST(Esegui, RaggioDallAltezzaCalcolataNonDaQuellaMostrata) {
    // A sonic height that shows as 0,00 m: the radius comes from the height as
    // computed, not from a division by the 0,00 shown.
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.T_stato_2 = "3E+05";
    b.caso.T_area_1 = "1E-30";
    b.caso.T_ConfiguraEstensione = "forma cilindrica flusso sonico";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    EXPECT_EQ(b.caso.T_estensione_lne_altezza, "0,00");
    const double h = *zepa::LeggiNumero(b.caso.T_estensione_lne_altezza_valore, ',');
    const double Vz = *zepa::LeggiNumero(b.caso.T_Vz_valore, ',');
    EXPECT_GT(h, 0.0);
    EXPECT_DOUBLE_EQ(*zepa::LeggiNumero(b.caso.T_estensione_valore, ','), std::sqrt(Vz / 3.14 / h));
    EXPECT_TRUE(b.amb.codici().empty());
}

TEST(Esegui, SubsonicaScriveRaggioEDiscesa) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.T_stato_1 = "1E-03";
    b.caso.t_MassaMolecolare = "44";
    b.caso.T_FattoreSicurezza = "0,25";
    b.caso.T_ConfiguraEstensione = "forma cilindrica flusso sub-sonico";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    EXPECT_EQ(b.caso.T_estensione, "3,02");
    EXPECT_EQ(b.caso.T_estensione_lne_altezza, "3,63");
}

// An extent of an earlier run would read as this run's: the run starts by
// emptying it, and without a method writes none.
TEST(Esegui, MetodoSconosciutoNonLasciaLEstensionePrecedente) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.T_ConfiguraEstensione = "";
    b.caso.T_estensione = "7,00";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    EXPECT_EQ(b.caso.T_estensione, "");
    EXPECT_EQ(b.caso.T_estensione_lne_altezza, "0");
    EXPECT_FALSE(b.caso.T_zona.empty());
}

TEST(Esegui, ModelloFallitoFiniscePerLaViaDelFallimento) {
    // A failed gas model must not let a zero rate classify the place as safe.
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.T_stato_2 = "9E+04";  // below the ambient pressure: no outflow
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Fallito);
    EXPECT_EQ(b.caso.T_portata, "");
    EXPECT_EQ(b.caso.T_zona, "");
    // The run stops at the failed rate: the volume step no longer runs on it.
    EXPECT_EQ(b.amb.codici(), (std::vector<std::string>{"003-01-000", "098-01-000"}));
    ASSERT_EQ(b.amb.messaggi().size(), 1u);
    EXPECT_EQ(b.amb.messaggi()[0].rfind(messaggioFallimento + "\nIl calcolo si è fermato al passo: portata di "
                                                              "emissione del gas\n",
                                        0),
              0u)
        << b.amb.messaggi()[0];
    // Without a record too, the message names the formula's step and why it failed.
    EXPECT_NE(b.amb.messaggi()[0].find(
                  "\ncalcolo della portata del gas, passo F2 (secondo fattore di espansione): potenza frazionaria di "
                  "un numero negativo"),
              std::string::npos)
        << b.amb.messaggi()[0];
}

TEST(Esegui, TemperaturaAmbienteVuotaDopoLaPortata) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.T_TemperaturaAmbiente = "";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Fallito);
    EXPECT_EQ(b.caso.T_portata, "49,41E-03");  // 0.049411 kg/s
    EXPECT_EQ(b.caso.T_Vz, "");
    ASSERT_EQ(b.amb.eventi.size(), 2u);
    EXPECT_EQ(b.amb.eventi[0].testo, messaggioFallimento +
                                         "\nIl calcolo si è fermato al passo: volume ipotetico e tempo di "
                                         "persistenza\ntemperatura ambiente Ta: il valore manca");
    EXPECT_EQ(b.amb.eventi[0].icona, zepa::Icona::Nessuna);
    EXPECT_EQ(b.amb.eventi[1].testo, "098-01-000");
}

TEST(Esegui, VolumeDelLocaleNonNumericoFallisce) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.c_luogo = "chiuso";
    b.caso.T_volume = "tanto";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Fallito);
    EXPECT_FALSE(b.caso.T_Vz.empty());
    EXPECT_EQ(b.amb.codici(), std::vector<std::string>{"098-01-000"});
}

TEST(Esegui, SeparatorePunto) {
    Banco b;
    b.ctx.separatore = '.';
    zepa::test::PropanoDaForo(b.caso);
    for (std::string_view n : zepa::CasoCalcolo::nomi()) {
        std::string* c = b.caso.campo(n);
        for (char& ch : *c)
            if (ch == ',') ch = '.';
    }
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    EXPECT_EQ(b.caso.T_Vz, "92.60");
}

TEST(Esegui, QualsiasiTestoNonRompeIlCalcolo) {
    // Every input field given every troublesome text: the run may fail, but
    // through its failure paths, and no result ever shows nan or inf.
    const char* testi[] = {"", "abc", "1e999", "-0", "NaN", "inf", "-1", "0", "1E-300", "1E+300"};
    const std::string lungo(10000, '7');
    std::vector<std::string> valori(std::begin(testi), std::end(testi));
    valori.push_back(lungo);
    const char* campi[] = {"t_MassaMolecolare",
                           "T_CpCv",
                           "T_LEL",
                           "T_LELp",
                           "T_FattoreSicurezza",
                           "T_FattoreEfficacia",
                           "T_ricambi",
                           "T_Xo",
                           "T_TemperaturaAmbiente",
                           "T_stato_1",
                           "T_stato_2",
                           "T_stato_3",
                           "T_area_1",
                           "T_area_0",
                           "T_volume",
                           "T_DensAsso",
                           "T_TensioneVapore",
                           "T_stato_lne_1",
                           "T_stato_lne_2",
                           "T_stato_lne_4",
                           "T_stato_lne_5",
                           "T_stato_lne_6",
                           "T_stato_lne_7"};
    const char* metodi[] = {"forma sferica", "forma sferica BGT SHA1", "forma cilindrica flusso sonico",
                            "forma cilindrica flusso sub-sonico"};
    for (int stato = 0; stato < 2; ++stato)
        for (const char* campo : campi)
            for (const std::string& v : valori)
                for (const char* metodo : metodi) {
                    Banco b;
                    if (stato == 0)
                        zepa::test::PropanoDaForo(b.caso);
                    else
                        zepa::test::TolueneSottoPressione(b.caso);
                    b.caso.T_ConfiguraEstensione = metodo;
                    b.caso.imposta(campo, v);
                    zepa::Esegui_Click(b.ctx);
                    for (std::string_view n : zepa::CasoCalcolo::nomi()) {
                        const std::string& r = b.caso.valore(n);
                        if (n == campo) continue;
                        EXPECT_EQ(r.find("nan"), std::string::npos) << campo << '=' << v << ' ' << n;
                        EXPECT_EQ(r.find("inf"), std::string::npos) << campo << '=' << v << ' ' << n;
                    }
                }
}

}  // namespace
