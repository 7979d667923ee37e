#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "AmbienteRegistrato.h"
#include "CasiTipo.h"
#include "ComandoNota.h"
#include "Esegui.h"

namespace {

using zepa::test::AmbienteRegistrato;

// Propane at 3 bar through a small hole, computed as the window computes it.
zepa::CasoCalcolo calcolato(const char* pressione = "3E+05") {
    zepa::CasoCalcolo c;
    zepa::test::Propano(c);
    c.T_stato_2 = pressione;
    c.T_stato_3 = "293";
    c.T_area_1 = "1E-04";
    c.T_area_0 = "0,61";
    AmbienteRegistrato amb;
    zepa::Contesto ctx{c, amb, ','};
    zepa::Esegui_Click(ctx);
    return c;
}

struct Banco {
    QTemporaryDir dir;
    QString percorso = dir.filePath(QString::fromLatin1(zepa::nomeFileNota));
    AmbienteRegistrato amb;
    QStringList aperti;
    bool apertura = true;
    int finiti = 0;

    bool esegui(const zepa::CasoCalcolo& caso, const QString& dove) {
        return zepa::MostraNotaDiCalcolo(
            caso, amb, ',', dove,
            [this](const QString& p) {
                aperti << p;
                return apertura;
            },
            [this] { ++finiti; });
    }
    bool esegui(const zepa::CasoCalcolo& caso) { return esegui(caso, percorso); }
};

bool pdf(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

TEST(ComandoNota, ScriveLaNotaEApreIlVisualizzatore) {
    Banco b;
    EXPECT_TRUE(b.esegui(calcolato()));
    EXPECT_TRUE(pdf(b.percorso));
    EXPECT_EQ(b.aperti, QStringList{b.percorso});
    EXPECT_TRUE(b.amb.eventi.empty());
    EXPECT_EQ(b.finiti, 1);
}

// A failed calculation is a calculation too: its note says where it stopped.
TEST(ComandoNota, AncheDiUnCalcoloFallito) {
    Banco b;
    const zepa::CasoCalcolo c = calcolato("5E+04");
    ASSERT_EQ(c.T_Vz, "");
    EXPECT_TRUE(b.esegui(c));
    EXPECT_TRUE(pdf(b.percorso));
    EXPECT_TRUE(b.amb.eventi.empty());
}

// Results emptied by an edit, or results of other inputs: no note, since it
// would describe a calculation the window does not show.
TEST(ComandoNota, SenzaCalcoloCorrenteNienteNota) {
    zepa::CasoCalcolo dopoModifica = calcolato();
    dopoModifica.AzzeraRisultati();
    zepa::CasoCalcolo altriIngressi = calcolato();
    altriIngressi.T_stato_2 = "4E+05";
    for (const zepa::CasoCalcolo* c : {&dopoModifica, &altriIngressi}) {
        Banco b;
        EXPECT_FALSE(b.esegui(*c));
        EXPECT_FALSE(QFile::exists(b.percorso));
        EXPECT_TRUE(b.aperti.isEmpty());
        ASSERT_EQ(b.amb.messaggi().size(), 1u);
        EXPECT_EQ(b.amb.eventi[0].icona, zepa::Icona::Informazione);
        EXPECT_TRUE(b.amb.codici().empty());
        EXPECT_EQ(b.finiti, 1);
    }
}

TEST(ComandoNota, FileNonScrivibileMessaggioECodice) {
    Banco b;
    EXPECT_FALSE(b.esegui(calcolato(), b.dir.filePath(QStringLiteral("manca/nota.pdf"))));
    EXPECT_TRUE(b.aperti.isEmpty());
    ASSERT_EQ(b.amb.messaggi().size(), 1u);
    EXPECT_EQ(b.amb.messaggi()[0].rfind("Attenzione, non è stato possibile scrivere la nota di calcolo", 0), 0u);
    EXPECT_EQ(b.amb.codici(), std::vector<std::string>{"150-04-000"});
    EXPECT_EQ(b.finiti, 1);
}

TEST(ComandoNota, VisualizzatoreAssenteMessaggioECodice) {
    Banco b;
    b.apertura = false;
    EXPECT_FALSE(b.esegui(calcolato()));
    EXPECT_TRUE(pdf(b.percorso));  // written, for the user to open by hand
    ASSERT_EQ(b.amb.messaggi().size(), 1u);
    EXPECT_NE(b.amb.messaggi()[0].find(b.percorso.toStdString()), std::string::npos);
    EXPECT_EQ(b.amb.codici(), std::vector<std::string>{"151-04-000"});
}

}  // namespace
