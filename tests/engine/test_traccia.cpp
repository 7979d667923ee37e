#include <gtest/gtest.h>

#include <string>

#include "CasiTipo.h"
#include "Esegui.h"
#include "Numeri.h"
#include "Supporto.h"
#include "Traccia.h"

using zepa::EsitoCalcolo;
using zepa::TipoVoce;
using zepa::test::Banco;

namespace {

std::string testi(const zepa::Traccia& t, TipoVoce tipo) {
    std::string s;
    for (const zepa::Voce& v : t.voci())
        if (v.tipo == tipo) s += v.testo + "\n";
    return s;
}

// The record only watches: with or without it, the case, the messages and
// the codes come out the same, for runs that end and runs that fail.
TEST(Traccia, NonCambiaIlCalcolo) {
    struct {
        const char* nome;
        void (*prepara)(zepa::CasoCalcolo&);
    } casi[] = {
        {"gas", zepa::test::PropanoDaForo},
        {"liquido", zepa::test::TolueneSottoPressione},
        {"gas con cilindro sonico",
         [](zepa::CasoCalcolo& c) {
             zepa::test::PropanoDaForo(c);
             c.T_ConfiguraEstensione = "forma cilindrica flusso sonico";
         }},
        {"pressione sotto quella ambiente",
         [](zepa::CasoCalcolo& c) {
             zepa::test::PropanoDaForo(c);
             c.T_stato_2 = "5E+04";
         }},
        {"portata digitata e cilindro sonico",
         [](zepa::CasoCalcolo& c) {
             zepa::test::PropanoDaForo(c);
             c.T_stato_1 = "1E-03";
             c.T_stato_2 = "";
             c.T_ConfiguraEstensione = "forma cilindrica flusso sonico";
         }},
        {"liquido senza pressione",
         [](zepa::CasoCalcolo& c) {
             zepa::test::TolueneSottoPressione(c);
             c.T_stato_lne_4 = "1000";
         }},
        // The run without a record is compiled apart from the one with it:
        // every method, place and rule below runs in both, ending or failing.
        {"sfera al suolo in un locale piccolo",
         [](zepa::CasoCalcolo& c) {
             zepa::test::PropanoDaForo(c);
             c.T_ConfiguraEstensione = "forma sferica";
             c.C_livelloSuolo = "Sì";
             c.c_luogo = "chiuso";
             c.T_volume = "0,5";
         }},
        {"sfera non al suolo, grado primo e disponibilità scarsa",
         [](zepa::CasoCalcolo& c) {
             zepa::test::PropanoDaForo(c);
             c.T_ConfiguraEstensione = "forma sferica";
             c.t_GradoEmissione = "primo";
             c.C_DispVent = "scarsa";
         }},
        {"cilindro sub-sonico",
         [](zepa::CasoCalcolo& c) {
             zepa::test::PropanoDaForo(c);
             c.T_ConfiguraEstensione = "forma cilindrica flusso sub-sonico";
         }},
        {"nessun metodo e grado fuori tabella",
         [](zepa::CasoCalcolo& c) {
             zepa::test::PropanoDaForo(c);
             c.T_ConfiguraEstensione = "nessuno";
             c.t_GradoEmissione = "terzo";
         }},
        {"volume ipotetico fuori dai numeri rappresentabili",
         [](zepa::CasoCalcolo& c) {
             zepa::test::PropanoDaForo(c);
             c.T_ricambi = "1E-307";
         }},
        {"pozza corretta con portata digitata",
         [](zepa::CasoCalcolo& c) {
             zepa::test::TolueneSottoPressione(c);
             c.T_stato_lne_1 = "1E-03";
             c.T_area_1 = "1E-04";
             c.c_luogo = "aperto";
             c.T_ricambi = "0,03";
             c.t_GradoEmissione = "continuo";
         }},
        {"liquido con un dato illeggibile",
         [](zepa::CasoCalcolo& c) {
             zepa::test::TolueneSottoPressione(c);
             c.T_stato_lne_6 = "due";
         }},
    };
    for (const auto& c : casi) {
        Banco senza, con;
        c.prepara(senza.caso);
        c.prepara(con.caso);
        zepa::Traccia traccia;
        con.ctx.traccia = &traccia;
        EXPECT_EQ(zepa::Esegui_Click(senza.ctx), zepa::Esegui_Click(con.ctx)) << c.nome;
        EXPECT_EQ(senza.caso, con.caso) << c.nome;
        EXPECT_EQ(senza.amb.eventi, con.amb.eventi) << c.nome;
        EXPECT_FALSE(traccia.voci().empty()) << c.nome;
    }
}

TEST(Traccia, PassiInOrdineConOperandiERisultatiVisualizzati) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    zepa::Traccia t;
    b.ctx.traccia = &t;
    ASSERT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);

    // The quantities in the order computed: rate, volume, zone, extent.
    std::string ordine;
    for (const zepa::Voce& v : t.voci())
        if (v.tipo == TipoVoce::Grandezza) ordine += std::string(v.def->chiave) + " ";
    EXPECT_EQ(ordine,
              "gas.rc gas.e gas.pap gas.Y gas.psi gas.q gas.G vol.a vol.b vol.q vol.Vz vol.s vol.t zona.Vmax "
              "bgt.r bgt.V ");

    const zepa::Voce* q = t.trova("gas.q");
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->nOperandi, 4u);  // p, T, R, M
    EXPECT_EQ(q->operandi[0], 3e5);
    EXPECT_EQ(q->operandi[1], 293.0);
    EXPECT_EQ(q->operandi[2], 8314.0);
    EXPECT_EQ(q->operandi[3], 44.1);

    // Every displayed result as the case holds it, and beside it the value the
    // later steps used, as the case keeps it.
    for (const zepa::Voce& v : t.voci()) {
        if (v.tipo != TipoVoce::Visualizzato) continue;
        EXPECT_EQ(v.testo, b.caso.valore(v.campo)) << v.campo;
        ASSERT_TRUE(v.conValore) << v.campo;
        EXPECT_EQ(zepa::LeggiNumero(b.caso.valore(std::string(v.campo) + "_valore"), ','), v.valore) << v.campo;
    }
    const std::string regole = testi(t, TipoVoce::Regola);
    EXPECT_NE(regole.find("Vz = 92,6011 m³: 0,5 m³ ≤ Vz < Vmax = 6000 m³, fascia di Vz «medio»"), std::string::npos)
        << regole;
    EXPECT_NE(regole.find("tabella dei tipi di zona, riga grado di ventilazione «medio» e disponibilità «buona», "
                          "colonna grado di emissione «secondo»: «zona 2»"),
              std::string::npos)
        << regole;
    EXPECT_NE(testi(t, TipoVoce::Modello).find("flusso sonico: pa/p = 0,337667 è minore di rc = 0,578454"),
              std::string::npos);
}

// A failed calculation leaves in the record the step that could not be done,
// with its operands, and the reason and code of each failure.
TEST(Traccia, CalcoloFallitoNominaIlPasso) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    b.caso.T_stato_2 = "5E+04";  // below the ambient pressure: F2 is the root of a negative number
    zepa::Traccia t;
    b.ctx.traccia = &t;
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Fallito);
    const zepa::Voce* f = t.passoFallito();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->def->chiave, "gas.F2");
    ASSERT_EQ(f->nOperandi, 2u);
    EXPECT_EQ(f->operandi[0], 101300.0 / 5e4);
    EXPECT_EQ(f->operandi[1], 1.13);
    const std::string errori = testi(t, TipoVoce::Errore);
    EXPECT_NE(errori.find("calcolo della portata del gas: potenza frazionaria di un numero negativo (codice "
                          "003-01-000)"),
              std::string::npos)
        << errori;
    // The run stops there, naming the step: no later step reads an empty rate.
    EXPECT_NE(errori.find("calcolo interrotto al passo «portata di emissione del gas»: calcolo della portata del "
                          "gas, passo F2 (secondo fattore di espansione): potenza frazionaria di un numero negativo"),
              std::string::npos)
        << errori;
    EXPECT_NE(errori.find("(codice 098-01-000)"), std::string::npos) << errori;
}

// A datum outside its domain is named with its field and text.
TEST(Traccia, DatoNonUtilizzabile) {
    const struct {
        const char* campo;
        const char* testo;
        EsitoCalcolo esito;
        const char* errore;
    } casi[] = {
        // The substance check stops the run before any step.
        {"T_CpCv", "1", EsitoCalcolo::SostanzaIncompleta, "rapporto Cp/Cv"},
        {"T_stato_3", "-5", EsitoCalcolo::Fallito,
         "temperatura assoluta d'efflusso T: «-5» non è un numero maggiore di zero"},
    };
    for (const auto& c : casi) {
        Banco b;
        zepa::test::PropanoDaForo(b.caso);
        ASSERT_TRUE(b.caso.imposta(c.campo, c.testo)) << c.campo;
        zepa::Traccia t;
        b.ctx.traccia = &t;
        EXPECT_EQ(zepa::Esegui_Click(b.ctx), c.esito) << c.campo;
        EXPECT_NE(testi(t, TipoVoce::Errore).find(c.errore), std::string::npos)
            << c.campo << ": " << testi(t, TipoVoce::Errore);
    }
}

TEST(Traccia, NumeriDelleFrasi) {
    EXPECT_EQ(zepa::TestoNumero(0.03, ','), "0,03");
    EXPECT_EQ(zepa::TestoNumero(6000, ','), "6000");
    EXPECT_EQ(zepa::TestoNumero(0.0520278510574, '.'), "0.0520279");
    EXPECT_EQ(zepa::TestoNumero(2.5e-6, ','), "2,5E-06");
    EXPECT_EQ(zepa::TestoNumero(-0.25, ','), "-0,25");
    EXPECT_EQ(zepa::TestoNumero(1245840.38706717, ','), "1245840");
}

}  // namespace
