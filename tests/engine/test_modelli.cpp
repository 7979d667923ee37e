#include <gtest/gtest.h>

#include <cmath>

#include "ModelliPortata.h"
#include "Numeri.h"
#include "Supporto.h"
#include "VolumeIpotetico.h"

using zepa::test::AmbienteRegistrato;
using zepa::test::Banco;
using Tipo = AmbienteRegistrato::Evento::Tipo;

namespace {

TEST(PortataGas, FlussoSonico) {
    Banco b;
    const auto G = zepa::CalcolaPortataGas(b.ctx, "16", "300", "3E+05", "1,4", "1E-04", "1");
    ASSERT_TRUE(G);
    EXPECT_NEAR(*G, 0.0520, 0.0002);
    EXPECT_EQ(b.caso.T_RegimeEmissione, "flusso sonico");
    EXPECT_EQ(b.caso.T_y, "1");
    EXPECT_TRUE(b.amb.eventi.empty());
}

TEST(PortataGas, FlussoSubsonico) {
    Banco b;
    const auto G = zepa::CalcolaPortataGas(b.ctx, "16", "300", "1,5E+05", "1,4", "1E-04", "1");
    ASSERT_TRUE(G);
    EXPECT_EQ(b.caso.T_RegimeEmissione, "flusso sub-sonico");
    const auto Y = zepa::LeggiNumero(b.caso.T_y, ',');
    ASSERT_TRUE(Y);
    EXPECT_NEAR(*Y, 0.951, 0.001);
}

TEST(PortataGas, RapportoUgualeAlCriticoESubsonico) {
    // With gamma = 2 the critical ratio is (2/3)^2 = 4/9, and 101300 / 227925
    // gives the same double: the boundary itself must count as sub-sonic.
    Banco b;
    ASSERT_EQ(101300.0 / 227925.0, std::pow(2.0 / 3.0, 2.0)) << "fixture: the ratio must equal the critical one";
    ASSERT_TRUE(zepa::CalcolaPortataGas(b.ctx, "16", "300", "227925", "2", "1E-04", "1"));
    EXPECT_EQ(b.caso.T_RegimeEmissione, "flusso sub-sonico");
}

struct GasFallito {
    const char* nome;
    const char *M, *T, *p, *gamma;
    const char* regime;  // what the model wrote before it failed
    const char* y;
};

TEST(PortataGas, FallimentiRegistranoIlCodiceELascianoCioCheEraScritto) {
    const GasFallito casi[] = {
        {"gamma 1", "16", "300", "3E+05", "1", "", "Y"},
        {"pressione zero", "16", "300", "0", "1,4", "", "Y"},
        {"massa zero", "0", "300", "3E+05", "1,4", "flusso sonico", "1"},
        {"pressione sotto l'ambiente", "16", "300", "9E+04", "1,4", "flusso sub-sonico", "Y"},
        {"temperatura non numerica", "16", "abc", "3E+05", "1,4", "flusso sonico", "1"},
        {"gamma non numerico", "16", "300", "3E+05", "", "", "Y"},
    };
    for (const auto& c : casi) {
        Banco b;
        EXPECT_FALSE(zepa::CalcolaPortataGas(b.ctx, c.M, c.T, c.p, c.gamma, "1E-04", "1")) << c.nome;
        EXPECT_EQ(b.caso.T_RegimeEmissione, c.regime) << c.nome;
        EXPECT_EQ(b.caso.T_y, c.y) << c.nome;
        EXPECT_TRUE(b.amb.messaggi().empty()) << c.nome;
        EXPECT_EQ(b.amb.codici(), std::vector<std::string>{"003-01-000"}) << c.nome;
    }
}

TEST(PortataLiquido, EsempioEFallimento) {
    Banco b;
    const auto Q = zepa::CalcolaPortataLiquido(b.ctx, 0.61, 1e-4, 800, 2, 0.5, 101300);
    ASSERT_TRUE(Q);
    EXPECT_NEAR(*Q, 0.265, 0.001);
    EXPECT_EQ(*zepa::CalcolaPortataLiquido(b.ctx, 0.61, 1e-4, 800, 1, 1, 101300), 0.0);
    EXPECT_TRUE(b.amb.eventi.empty());

    // Total pressure below the ambient one: square root of a negative number.
    EXPECT_FALSE(zepa::CalcolaPortataLiquido(b.ctx, 0.61, 1e-4, 800, 0.5, 2, 101300));
    ASSERT_EQ(b.amb.eventi.size(), 2u);
    EXPECT_EQ(b.amb.eventi[0].testo, "Attenzione!Errore di calcolo della portata del liquido.");
    EXPECT_EQ(b.amb.eventi[0].icona, zepa::Icona::Avviso);
    EXPECT_EQ(b.amb.eventi[1].testo, "004-01-000");
}

TEST(PortataEvaporazione, EsempioDellaPozza) {
    Banco b;
    const auto G = zepa::CalcolaPortataEvaporazione(b.ctx, 0.5, 800, 3600, 0.005, 10000, 100, 313);
    ASSERT_TRUE(G);
    EXPECT_NEAR(*G, 0.161, 0.001);
    // The 2.7172 base is part of the model: the result exceeds the natural-log one.
    const double naturale = *G * std::log(2.7172);
    EXPECT_LT(naturale, *G);
    EXPECT_EQ(*zepa::CalcolaPortataEvaporazione(b.ctx, 0.5, 800, 3600, 0.005, 0, 100, 313), 0.0);
    EXPECT_TRUE(b.amb.eventi.empty());
}

TEST(PortataEvaporazione, Fallimenti) {
    struct {
        const char* nome;
        double Qliq, rho, hm, pv, T;
    } casi[] = {
        {"densità zero", 0.5, 0, 0.005, 1e4, 313},
        {"profondità zero", 0.5, 800, 0, 1e4, 313},
        {"temperatura zero", 0.5, 800, 0.005, 1e4, 0},
        {"area nulla", 0, 800, 0.005, 1e4, 313},
        {"tensione uguale all'ambiente", 0.5, 800, 0.005, 101300, 313},
        {"tensione sopra l'ambiente", 0.5, 800, 0.005, 2e5, 313},
    };
    for (const auto& c : casi) {
        Banco b;
        EXPECT_FALSE(zepa::CalcolaPortataEvaporazione(b.ctx, c.Qliq, c.rho, 3600, c.hm, c.pv, 100, c.T)) << c.nome;
        EXPECT_EQ(b.amb.messaggi(), std::vector<std::string>{"Attenzione!Errore di calcolo della portata del gas."})
            << c.nome;
        EXPECT_EQ(b.amb.codici(), std::vector<std::string>{"005-01-000"}) << c.nome;
    }
}

TEST(VolumeIpotetico, Esempio) {
    Banco b;
    const auto r = zepa::CalcolaVolumeIpotetico(b.ctx, "1E-03", "0,25", "0,038", "2,1", 313, 1, "0,03", "100");
    ASSERT_TRUE(r.Vz && r.t);
    EXPECT_NEAR(*r.Vz, 3.75, 0.01);
    EXPECT_NEAR(*r.t, 175, 0.5);
    EXPECT_TRUE(b.amb.eventi.empty());
}

TEST(VolumeIpotetico, TemperaturaDiRiferimentoETempiLimite) {
    Banco b;
    const auto a293 = zepa::CalcolaVolumeIpotetico(b.ctx, "1E-03", "0,25", "0,038", "2,1", 293, 1, "0,03", "100");
    EXPECT_DOUBLE_EQ(*a293.Vz, 1e-3 / 0.25 / 0.038 / 0.03);
    // k * LELp == X0 gives t = 0; above X0 a negative t.
    EXPECT_EQ(*zepa::CalcolaVolumeIpotetico(b.ctx, "1E-03", "0,5", "0,038", "2", 293, 1, "0,03", "1").t, 0.0);
    EXPECT_LT(*zepa::CalcolaVolumeIpotetico(b.ctx, "1E-03", "0,5", "0,038", "4", 293, 1, "0,03", "1").t, 0.0);
    EXPECT_TRUE(b.amb.eventi.empty());
}

TEST(VolumeIpotetico, IlFallimentoTieneCioCheEraPronto) {
    struct {
        const char* nome;
        const char *G, *k, *LEL, *LELp, *C, *X0;
        bool vz;
    } casi[] = {
        {"G vuoto", "", "0,25", "0,038", "2,1", "0,03", "100", false},
        {"k zero", "1E-03", "0", "0,038", "2,1", "0,03", "100", false},
        {"LEL zero", "1E-03", "0,25", "0", "2,1", "0,03", "100", false},
        {"ricambi zero", "1E-03", "0,25", "0,038", "2,1", "0", "100", false},
        {"X0 zero", "1E-03", "0,25", "0,038", "2,1", "0,03", "0", true},
        {"LEL% non numerico", "1E-03", "0,25", "0,038", "x", "0,03", "100", true},
        {"LEL% zero", "1E-03", "0,25", "0,038", "0", "0,03", "100", true},
    };
    for (const auto& c : casi) {
        Banco b;
        const auto r = zepa::CalcolaVolumeIpotetico(b.ctx, c.G, c.k, c.LEL, c.LELp, 313, 1, c.C, c.X0);
        EXPECT_EQ(r.Vz.has_value(), c.vz) << c.nome;
        EXPECT_FALSE(r.t) << c.nome;
        EXPECT_TRUE(b.amb.messaggi().empty()) << c.nome;
        EXPECT_EQ(b.amb.codici(), std::vector<std::string>{"011-01-000"}) << c.nome;
    }
}

}  // namespace
