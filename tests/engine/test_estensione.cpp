#include <gtest/gtest.h>

#include "Estensione.h"

#include <cmath>
#include "Supporto.h"

using zepa::test::Banco;

namespace {

const std::string notaDi = "estensione corretta per ottenere un volume della zona pericolosa uguale di Vz";
const std::string notaA = "estensione corretta per ottenere un volume della zona pericolosa uguale a Vz";

TEST(EstensioneSferica, Geometrica) {
    Banco b;
    EXPECT_NEAR(*zepa::EstensioneSfericaGeometrica(b.ctx, "No", 10), 1.68, 0.005);
    EXPECT_NEAR(*zepa::EstensioneSfericaGeometrica(b.ctx, "Sì", 10), 1.34, 0.005);
    EXPECT_EQ(*zepa::EstensioneSfericaGeometrica(b.ctx, "No", 0), 0.0);
    EXPECT_EQ(b.caso.t_desc00, "");
    EXPECT_TRUE(b.amb.eventi.empty());
    // A negative volume has no cube root here.
    EXPECT_FALSE(zepa::EstensioneSfericaGeometrica(b.ctx, "No", -1));
    EXPECT_EQ(b.amb.codici(), std::vector<std::string>{"013-01-000"});
}

TEST(EstensioneSferica, BGTCorrettaSulVolume) {
    Banco b;
    EXPECT_NEAR(*zepa::EstensioneSfericaBGT(b.ctx, 0, 1e-3), 1.02, 0.005);
    EXPECT_EQ(b.caso.t_desc00, "");
    const auto r = zepa::EstensioneSfericaBGT(b.ctx, 10, 1e-3);
    EXPECT_NEAR(*r, 1.34, 0.005);
    EXPECT_EQ(b.caso.t_desc00, notaA);

    Banco f;
    EXPECT_FALSE(zepa::EstensioneSfericaBGT(f.ctx, 10, -1e-3));
    EXPECT_EQ(f.amb.messaggi(),
              std::vector<std::string>{
                  "Attenzione! si è verificato un errore nel calcolo dell'estensione con la formula BGT SH 1"});
    EXPECT_EQ(f.amb.codici(), std::vector<std::string>{"018-01-000"});
}

TEST(EstensioneCilindrica, SonicaERaggio) {
    Banco b;
    const auto h = zepa::AltezzaCilindroSonico(b.ctx, "3E+05", 16, 0.25, 2.1, 1e-4);
    ASSERT_TRUE(h.h);
    EXPECT_NEAR(*h.h, 18.0, 0.05);
    EXPECT_NEAR(*zepa::RaggioCilindro(b.ctx, "10", "2"), std::sqrt(10 / 3.14 / 2), 1e-12);
    EXPECT_TRUE(b.amb.eventi.empty());

    EXPECT_FALSE(zepa::RaggioCilindro(b.ctx, "10", "0"));
    EXPECT_FALSE(zepa::RaggioCilindro(b.ctx, "10", ""));
    EXPECT_EQ(b.amb.codici(), (std::vector<std::string>{"040-01-000", "040-01-000"}));
}

TEST(EstensioneCilindrica, PressioneMancanteAzzeraIRisultati) {
    Banco b;
    b.caso.T_portata = "1E-03";
    b.caso.T_Vz = "3,75";
    b.caso.T_y = "1";
    const auto h = zepa::AltezzaCilindroSonico(b.ctx, "", 16, 0.25, 2.1, 1e-4);
    EXPECT_TRUE(h.pressioneMancante);
    EXPECT_FALSE(h.h);
    EXPECT_EQ(b.caso.T_portata, "");
    EXPECT_EQ(b.caso.T_Vz, "");
    EXPECT_EQ(b.caso.T_y, "1");
    ASSERT_EQ(b.amb.messaggi().size(), 1u);
    EXPECT_EQ(b.amb.messaggi()[0],
              "Attenzione! \n"
              "il calcolo con estensione in forma cilindrica necessita del valore di PRESSIONE ALL'INTERNO DEL "
              "SISTEMA DI CONTENIMENTO. E possibile:\n"
              "1) fornire questo valore rilanciando il calcolo e inserire le grandezze richieste per "
              "l'ALTERNATIVA 2;\n"
              "scegliere un diverso metodo per il calcolo dell'estensione nel menu OPZIONI");
    EXPECT_EQ(b.amb.eventi[0].icona, zepa::Icona::Avviso);
    EXPECT_EQ(b.amb.codici(), std::vector<std::string>{"016-01-000"});
}

TEST(EstensioneCilindrica, Subsonica) {
    Banco b;
    const auto e = zepa::EstensioneCilindricaSubsonica(b.ctx, "1E-03", 44, 0.25, 2.1);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->raggio, 3.02, 0.005);
    EXPECT_NEAR(e->basso, 3.63, 0.005);
    EXPECT_EQ(b.caso.t_desc00, "estensione verticale: verso l'alto = 1,51m, verso il basso = 3,63m");

    Banco f;
    EXPECT_FALSE(zepa::EstensioneCilindricaSubsonica(f.ctx, "1E-03", 0, 0.25, 2.1));
    EXPECT_EQ(f.amb.codici(), std::vector<std::string>{"017-01-000"});
    EXPECT_EQ(f.amb.eventi[0].icona, zepa::Icona::Avviso);
}

TEST(EstensioneLiquido, SenzaECorrezione) {
    Banco b;
    const auto e = zepa::EstensioneLiquido(b.ctx, {0.5, 800, 3600, 0.005, 10000, 100, 0.25, 1.2, 10});
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->R, 62.0, 0.1);
    EXPECT_NEAR(e->h, 24.8, 0.05);
    EXPECT_EQ(b.caso.t_desc00, "");

    const auto c = zepa::EstensioneLiquido(b.ctx, {0.001, 800, 3600, 0.005, 10000, 100, 0.25, 1.2, 100});
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->h, 0.482, 0.001);
    EXPECT_NEAR(c->R, 8.15, 0.01);
    EXPECT_EQ(b.caso.t_desc00, notaA);
    EXPECT_TRUE(b.amb.eventi.empty());
}

TEST(EstensioneLiquido, LimiteDellaTensioneDiVaporeECilindroUgualeAVz) {
    Banco b;
    // 20000 Pa exactly takes the low-pressure exponents: the result is continuous
    // with 19999.99 and not with 20000.01.
    const auto a = zepa::EstensioneLiquido(b.ctx, {0.5, 800, 3600, 0.005, 20000, 100, 0.25, 1.2, 0});
    const auto sotto = zepa::EstensioneLiquido(b.ctx, {0.5, 800, 3600, 0.005, 19999.99, 100, 0.25, 1.2, 0});
    const auto sopra = zepa::EstensioneLiquido(b.ctx, {0.5, 800, 3600, 0.005, 20000.01, 100, 0.25, 1.2, 0});
    EXPECT_NEAR(a->R, sotto->R, 1e-3);
    EXPECT_GT(std::abs(a->R - sopra->R), 1.0);

    // A cylinder exactly equal to Vz is corrected.
    const double Vz = a->h * (a->R * a->R * 3.14);
    const auto uguale = zepa::EstensioneLiquido(b.ctx, {0.5, 800, 3600, 0.005, 20000, 100, 0.25, 1.2, Vz});
    EXPECT_DOUBLE_EQ(uguale->h, a->R / 2);
    EXPECT_EQ(b.caso.t_desc00, notaA);
}

TEST(EstensioneLiquido, FallimentoSenzaIcona) {
    Banco b;
    EXPECT_FALSE(zepa::EstensioneLiquido(b.ctx, {0.5, 0, 3600, 0.005, 10000, 100, 0.25, 1.2, 10}));
    ASSERT_EQ(b.amb.eventi.size(), 2u);
    EXPECT_EQ(b.amb.eventi[0].testo, "errore di calcolo nel modulo ESTENSIONELNE");
    EXPECT_EQ(b.amb.eventi[0].icona, zepa::Icona::Nessuna);
    EXPECT_EQ(b.amb.eventi[1].testo, "014-01-000");
}

}  // namespace
