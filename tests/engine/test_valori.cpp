// The value typed or computed is the value used: the shown text of a result is
// its rounding for the eye, and no later step reads it back. Each case is a
// small source that went wrong when later steps read the display.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CasiTipo.h"
#include "Esegui.h"
#include "Numeri.h"
#include "Supporto.h"

using zepa::EsitoCalcolo;
using zepa::test::Banco;

namespace {

// Propane as the sampling point of the example project, in a closed place
// ventilated 4 m3/s over 2000 m3: C = 2E-03.
void propanoChiuso(zepa::CasoCalcolo& c) {
    zepa::test::Propano(c);
    c.T_LEL = "0,03118";
    c.t_GradoEmissione = "primo";
    c.T_FattoreSicurezza = "0,25";
    c.T_FattoreEfficacia = "2";
    c.T_TemperaturaAmbiente = "303";
    c.c_luogo = "chiuso";
    c.T_ricambi = "0,002";
    c.T_PortataAria = "4";
    c.T_volume = "2000";
}

// Petrol out of a pump seal under 3 m of liquid and 6 bar, as the example
// project's P-102: about 52E-03 kg/s of liquid feed a pool that gives off about
// 74E-03 kg/s of vapour.
void benzina(zepa::CasoCalcolo& c) {
    c.t_stato = std::string(zepa::statoLiquido);
    c.t_MassaMolecolare = "72";
    c.T_densita = "2,49";
    c.T_DensAsso = "740";
    c.T_LEL = "0,04192";
    c.T_LELp = "1,4";
    c.T_TensioneVapore = "40000";
    c.t_GradoEmissione = "secondo";
    c.T_FattoreSicurezza = "0,5";
    c.T_FattoreEfficacia = "1";
    c.C_livelloSuolo = "Sì";
    c.c_luogo = "aperto";
    c.C_DispVent = "adeguata";
    c.T_ricambi = "0,03";
    c.T_TemperaturaAmbiente = "303";
    c.T_stato_lne_2 = "3";
    c.T_stato_lne_3 = "0,5";
    c.T_stato_lne_4 = "6E+05";
    c.T_stato_lne_7 = "303";
    c.T_area_1 = "2,5E-06";
    c.T_area_0 = "0,75";
}

double numero(const std::string& t) { return zepa::LeggiNumero(t, ',').value_or(std::nan("")); }

struct CasoValore {
    const char* nome;
    std::function<void(zepa::CasoCalcolo&)> prepara;
    std::function<void(const zepa::CasoCalcolo&)> verifica;
};

const std::vector<CasoValore>& casi() {
    static const std::vector<CasoValore> tutti{
        {"portata digitata 1,4E-03: Vz dal valore digitato, non da 1E-03",
         [](zepa::CasoCalcolo& c) {
             propanoChiuso(c);
             c.T_stato_1 = "1,4E-03";
         },
         [](const zepa::CasoCalcolo& c) {
             EXPECT_EQ(c.T_portata, "1,40E-03");
             EXPECT_EQ(c.T_portata_valore, "0,0014");
             // 2 * 1,4E-03 / 0,25 / 0,03118 * 303 / 293 / 0,002 = 185,73 (132,67 from "1E-03")
             EXPECT_NEAR(numero(c.T_Vz), 185.7, 185.7 * 1e-3);
             EXPECT_NEAR(numero(c.T_Vz_valore), 185.732, 0.01);
         }},
        {"ricambi 3 m3/s su 2000 m3 come calcolati: 1,5E-03, non 2E-03",
         [](zepa::CasoCalcolo& c) {
             propanoChiuso(c);
             c.T_stato_1 = "1E-03";
             c.T_PortataAria = "3";
             c.T_ricambi = zepa::TestoPieno(3.0 / 2000.0, ',');
         },
         [](const zepa::CasoCalcolo& c) {
             EXPECT_EQ(c.T_ricambi, "0,0015");
             // 2 * 1E-03 / 0,25 / 0,03118 * 303 / 293 / 0,0015 = 176,89 (132,67 with 2E-03)
             EXPECT_NEAR(numero(c.T_Vz_valore), 176.89, 0.01);
         }},
        {"portata calcolata: i passi successivi usano 0,0494..., non 49E-03",
         [](zepa::CasoCalcolo& c) {
             zepa::test::Propano(c);
             c.T_stato_2 = "3E+05";
             c.T_stato_3 = "293";
             c.T_area_1 = "1E-04";
             c.T_area_0 = "0,61";
         },
         [](const zepa::CasoCalcolo& c) {
             const double G = numero(c.T_portata_valore);
             EXPECT_EQ(c.T_portata, zepa::Formatta(G, zepa::Formato::Scientifico, ','));
             // Vz = G / k / LEL * Ta / 293 / C, from the computed G
             EXPECT_DOUBLE_EQ(numero(c.T_Vz_valore), G / 0.5 / 0.038 * 313.0 / 293.0 / 0.03);
         }},
        {"pozza che evapora più del liquido che la alimenta", [](zepa::CasoCalcolo& c) { benzina(c); },
         [](const zepa::CasoCalcolo& c) {
             EXPECT_EQ(c.T_PortataLiquido.testo().substr(0, 2), "51");
             EXPECT_EQ(c.T_portata.testo().substr(0, 2), "73");
             EXPECT_NE(c.t_desc00.find("la portata di evaporazione dalla pozza (" + c.T_portata.testo() +
                                       " kg/s) supera la portata del liquido che la alimenta (" +
                                       c.T_PortataLiquido.testo() + " kg/s)"),
                       std::string::npos)
                 << c.t_desc00;
         }},
        {"pozza alimentata a sufficienza: nessuna osservazione",
         [](zepa::CasoCalcolo& c) {
             benzina(c);
             c.T_TensioneVapore = "2900";
         },
         [](const zepa::CasoCalcolo& c) { EXPECT_EQ(c.t_desc00.find("supera"), std::string::npos) << c.t_desc00; }},
    };
    return tutti;
}

TEST(ValoriUsati, OgniCasoUsaIlValoreDigitatoOCalcolato) {
    for (const CasoValore& v : casi()) {
        SCOPED_TRACE(v.nome);
        Banco b;
        v.prepara(b.caso);
        ASSERT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato) << ::testing::PrintToString(b.amb.messaggi());
        v.verifica(b.caso);
    }
}

// A run starts from nothing: no text of an earlier run, failed or not, stays
// beside the new results.
TEST(ValoriUsati, UnCalcoloNonLasciaTestiDiUnCalcoloPrecedente) {
    Banco b;
    zepa::test::Propano(b.caso);
    b.caso.T_stato_2 = "1,5E+05";  // sub-sonic
    b.caso.T_stato_3 = "293";
    b.caso.T_area_1 = "1E-04";
    b.caso.T_area_0 = "0,61";
    ASSERT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    ASSERT_EQ(b.caso.T_RegimeEmissione, "flusso sub-sonico");

    // Below the atmospheric pressure: the run fails, and neither the regime it
    // began to write nor any result of the run before is left.
    b.caso.T_stato_2 = "5E+04";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Fallito);
    for (std::string_view n : zepa::CasoCalcolo::nomiRisultati()) {
        // Only the vertical extent's 0, the mark of a run past the substance check.
        const bool altezza = n == "T_estensione_lne_altezza" || n == "T_estensione_lne_altezza_valore";
        EXPECT_EQ(b.caso.valore(n), altezza ? "0" : "") << n;
    }

    // A typed rate writes no regime and no Y: nothing of before may stand there.
    b.caso.T_stato_2 = "1,5E+05";
    ASSERT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    b.caso.T_stato_1 = "1E-03";
    b.caso.T_stato_2.clear();
    b.caso.T_stato_3.clear();
    ASSERT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    EXPECT_EQ(b.caso.T_RegimeEmissione, "");
    EXPECT_EQ(b.caso.T_y, "");
}

// A failure says where the run stopped and what stopped it.
TEST(ValoriUsati, IlFallimentoNominaPassoEDato) {
    struct Caso {
        const char* nome;
        std::function<void(zepa::CasoCalcolo&)> prepara;
        const char* passo;
        const char* motivo;
    };
    const Caso casi[] = {
        {"pressione sotto l'atmosfera",
         [](zepa::CasoCalcolo& c) {
             zepa::test::Propano(c);
             c.T_stato_2 = "5E+04";
             c.T_stato_3 = "293";
             c.T_area_1 = "1E-04";
             c.T_area_0 = "0,61";
         },
         "portata di emissione del gas", "passo F2 (secondo fattore di espansione)"},
        {"temperatura ambiente vuota",
         [](zepa::CasoCalcolo& c) {
             zepa::test::Propano(c);
             c.T_stato_1 = "1E-03";
             c.T_TemperaturaAmbiente = "";
         },
         "volume ipotetico e tempo di persistenza", "temperatura ambiente Ta: il valore manca"},
        // 1E+300 K gives a Vz that no pattern can show: refused, not "0000000,00"
        {"temperatura ambiente 1E+300 K",
         [](zepa::CasoCalcolo& c) {
             zepa::test::Propano(c);
             c.T_stato_1 = "1E-03";
             c.T_TemperaturaAmbiente = "1E+300";
         },
         "volume ipotetico e tempo di persistenza", "volume ipotetico Vz = "},
        {"volume del locale non numerico",
         [](zepa::CasoCalcolo& c) {
             propanoChiuso(c);
             c.T_stato_1 = "1E-03";
             c.T_volume = "tanto";
         },
         "classificazione della zona", "volume del locale chiuso V0: «tanto» non è un numero maggiore di zero"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        c.prepara(b.caso);
        zepa::Traccia t;
        b.ctx.traccia = &t;
        EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Fallito);
        const auto m = b.amb.messaggi();
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.back().rfind("Attenzione! Errore di calcolo, verificare i dati immessi\n", 0), 0u) << m.back();
        EXPECT_NE(m.back().find(std::string("Il calcolo si è fermato al passo: ") + c.passo), std::string::npos)
            << m.back();
        EXPECT_NE(m.back().find(c.motivo), std::string::npos) << m.back();
        // The note says the same.
        bool nota = false;
        for (const zepa::Voce& v : t.voci())
            nota = nota || (v.tipo == zepa::TipoVoce::Errore && v.testo.find(c.passo) != std::string::npos &&
                            v.testo.find(c.motivo) != std::string::npos);
        EXPECT_TRUE(nota);
        EXPECT_EQ(b.caso.T_zona, "");
        for (const std::string* r : {&b.caso.T_Vz.testo(), &b.caso.T_T.testo(), &b.caso.T_estensione.testo()})
            EXPECT_EQ(r->find("0000000"), std::string::npos) << *r;
    }
}

}  // namespace
