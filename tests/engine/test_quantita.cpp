#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CasiTipo.h"
#include "Esegui.h"
#include "Numeri.h"
#include "Supporto.h"

using zepa::EsitoCalcolo;
using zepa::test::Banco;

namespace {

// The four ways a run reads its inputs: the gas rate computed or typed (the
// typed one with the sonic cylinder, the only method that reads the pressure
// and the hole area after a typed rate), the liquid rate computed or typed.
enum class Config { GasCalcolata, GasDigitata, LiquidoCalcolata, LiquidoDigitata };
constexpr Config configurazioni[] = {Config::GasCalcolata, Config::GasDigitata, Config::LiquidoCalcolata,
                                     Config::LiquidoDigitata};

void prepara(zepa::CasoCalcolo& c, Config k) {
    if (k == Config::GasCalcolata || k == Config::GasDigitata) {
        zepa::test::PropanoDaForo(c);
        if (k == Config::GasDigitata) {
            c.T_stato_1 = "1E-03";
            c.T_ConfiguraEstensione = "forma cilindrica flusso sonico";
        }
    } else {
        zepa::test::TolueneSottoPressione(c);
        if (k == Config::LiquidoDigitata) c.T_stato_lne_1 = "0,5";
    }
    c.T_TemperaturaAmbiente = "313";
    c.T_Xo = "100";
}

struct Quantita {
    const char* campo;
    Config casa;  // a run in which the field is read before any zone is written
};

// Every quantity the method needs above zero, with a run that reads it.
constexpr Quantita quantita[] = {
    {"T_TemperaturaAmbiente", Config::GasCalcolata},
    {"T_ricambi", Config::GasCalcolata},
    {"T_volume", Config::GasCalcolata},
    {"T_PortataAria", Config::GasCalcolata},
    {"T_FattoreEfficacia", Config::GasCalcolata},
    {"T_FattoreSicurezza", Config::GasCalcolata},
    {"T_LEL", Config::GasCalcolata},
    {"T_LELp", Config::GasCalcolata},
    {"t_MassaMolecolare", Config::GasCalcolata},
    {"T_CpCv", Config::GasCalcolata},
    {"T_stato_1", Config::GasDigitata},
    {"T_stato_lne_1", Config::LiquidoDigitata},
    {"T_stato_2", Config::GasCalcolata},
    {"T_stato_lne_4", Config::LiquidoCalcolata},
    {"T_stato_3", Config::GasCalcolata},
    {"T_stato_lne_7", Config::LiquidoCalcolata},
    {"T_area_1", Config::GasCalcolata},
    {"T_area_0", Config::GasCalcolata},
    {"T_DensAsso", Config::LiquidoCalcolata},
    {"T_densità", Config::LiquidoCalcolata},
    {"T_TensioneVapore", Config::LiquidoCalcolata},
    {"T_stato_lne_5", Config::LiquidoCalcolata},
    {"T_stato_lne_6", Config::LiquidoCalcolata},
    {"T_Xo", Config::GasCalcolata},
};

struct Corsa {
    EsitoCalcolo esito;
    zepa::CasoCalcolo caso;
    std::vector<zepa::test::AmbienteRegistrato::Evento> eventi;
};

Corsa corri(Config k, const char* campo, const std::string& valore) {
    Banco b;
    prepara(b.caso, k);
    EXPECT_TRUE(b.caso.imposta(campo, valore)) << campo;
    const EsitoCalcolo e = zepa::Esegui_Click(b.ctx);
    return {e, b.caso, b.amb.eventi};
}

TEST(QuantitaNonPositive, LetteComeUnTestoNonNumerico) {
    // Zero or below (and a ratio Cp/Cv of 1 or below) must take, in every run
    // and at every step, exactly the road of a text that is no number: same
    // messages, same codes, same results, and never a zone.
    for (const Quantita& q : quantita) {
        std::vector<std::string> valori{"0", "-0,03", "-0", "-250"};
        if (std::string_view(q.campo) == "T_CpCv") valori.insert(valori.end(), {"1", "0,5"});
        for (Config k : configurazioni) {
            const Corsa testo = corri(k, q.campo, "abc");
            for (const std::string& v : valori) {
                const Corsa c = corri(k, q.campo, v);
                const std::string dove =
                    std::string(q.campo) + '=' + v + " config " + std::to_string(static_cast<int>(k));
                EXPECT_EQ(c.esito, testo.esito) << dove;
                // The failure message names the value it could not use.
                auto eventiAttesi = testo.eventi;
                for (auto& ev : eventiAttesi)
                    if (const auto i = ev.testo.find("«abc»"); i != std::string::npos)
                        ev.testo.replace(i, 7, "«" + v + "»");
                EXPECT_EQ(c.eventi, eventiAttesi) << dove;
                zepa::CasoCalcolo atteso = testo.caso;
                atteso.imposta(q.campo, v);
                EXPECT_TRUE(c.caso == atteso) << dove;
                if (k == q.casa) {
                    EXPECT_NE(c.esito, EsitoCalcolo::Completato) << dove;
                    EXPECT_EQ(c.caso.T_zona, "") << dove;
                    EXPECT_FALSE(c.eventi.empty()) << dove;
                }
            }
        }
    }
}

TEST(QuantitaNonPositive, LaSostanzaNonDefinitaAvvisaUnaVoltaPerValore) {
    // The substance check reads the substance first: a negative LEL and a
    // ratio Cp/Cv of 1 are "not defined" there, one message each.
    Banco b;
    prepara(b.caso, Config::GasCalcolata);
    b.caso.T_LEL = "-0,038";
    b.caso.T_CpCv = "1";
    EXPECT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::SostanzaIncompleta);
    const auto m = b.amb.messaggi();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(m[0].find("rapporto Cp/Cv"), std::string::npos);
    EXPECT_NE(m[1].find("Non è stato definito il LEL per"), std::string::npos);
    EXPECT_TRUE(b.amb.codici().empty());
    EXPECT_EQ(b.caso.T_portata, "");

    // Just above the limits the values are defined.
    Banco c;
    EXPECT_TRUE(zepa::VerificaDatoSostanza(c.ctx, "1,0001", "x", zepa::Dominio::OltreUno));
    EXPECT_TRUE(zepa::VerificaDatoSostanza(c.ctx, "1E-300", "x"));
    EXPECT_TRUE(c.amb.eventi.empty());
}

TEST(QuantitaNonPositive, UnaPortataMostrataZeroNonProsegue) {
    // A computed rate of zero stops the run at the next step that uses it.
    Banco liq;
    prepara(liq.caso, Config::LiquidoCalcolata);
    liq.caso.T_stato_lne_2 = "1";  // hole at the liquid level, no overpressure
    liq.caso.T_stato_lne_3 = "1";
    liq.caso.T_stato_lne_4 = "101300";
    EXPECT_EQ(zepa::Esegui_Click(liq.ctx), EsitoCalcolo::Fallito);
    EXPECT_EQ(liq.caso.T_PortataLiquido, "0,00E+00");
    EXPECT_EQ(liq.caso.T_portata, "");
    EXPECT_EQ(liq.caso.T_zona, "");
    EXPECT_EQ(liq.amb.codici(), std::vector<std::string>{"098-01-000"});

    Banco gas;  // positive inputs whose product underflows to a zero rate
    prepara(gas.caso, Config::GasCalcolata);
    gas.caso.T_area_1 = "1E-200";
    gas.caso.T_area_0 = "1E-200";
    EXPECT_EQ(zepa::Esegui_Click(gas.ctx), EsitoCalcolo::Fallito);
    EXPECT_EQ(gas.caso.T_portata, "0,00E+00");
    EXPECT_EQ(gas.caso.T_Vz, "");
    EXPECT_EQ(gas.caso.T_zona, "");
    EXPECT_EQ(gas.amb.codici(), (std::vector<std::string>{"011-01-000", "098-01-000"}));
}

TEST(QuantitaNonPositive, LetturaPerDominio) {
    using zepa::Dominio;
    struct {
        const char* testo;
        Dominio dominio;
        bool letto;
    } casi[] = {
        {"-1", Dominio::Qualsiasi, true},  {"0", Dominio::Qualsiasi, true},        {"0", Dominio::Positivo, false},
        {"-0", Dominio::Positivo, false},  {"-1E-300", Dominio::Positivo, false},  {"5E-324", Dominio::Positivo, true},
        {"1", Dominio::OltreUno, false},   {"1,0000001", Dominio::OltreUno, true}, {"abc", Dominio::Qualsiasi, false},
        {"abc", Dominio::Positivo, false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(zepa::LeggiNumero(c.testo, ',', c.dominio).has_value(), c.letto)
            << c.testo << ' ' << static_cast<int>(c.dominio);
}

}  // namespace
