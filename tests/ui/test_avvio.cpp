// The program's start on an installation folder that another program holds,
// or where a run that did not end left its working copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <deque>

#include "AmbienteQt.h"
#include "BancaDati.h"
#include "BloccoInstallazione.h"
#include "Banco.h"
#include "CopiaSicura.h"
#include "FileProva.h"
#include "Iniziale.h"
#include "Presentazione.h"
#include "Progetto.h"
#include "SqlProva.h"

namespace zepa::test {
namespace {

class AmbienteQtRisposte : public AmbienteQt {
public:
    Risposta messaggio(const std::string& testo, Icona icona, Pulsanti) override {
        messaggi.push_back(testo);
        icone.push_back(icona);
        if (risposte.empty()) return Risposta::Ok;
        const Risposta r = risposte.front();
        risposte.pop_front();
        return r;
    }
    std::vector<std::string> messaggi;
    std::vector<Icona> icone;
    std::deque<Risposta> risposte;
};

class AvvioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        inst = Installazione(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    }
    QTemporaryDir dir;
    Installazione inst{QString(), QString()};
};

TEST_F(AvvioTest, UnSecondoAvvioLoDiceETermina) {
    AmbienteQtRisposte primo;
    auto finestra = iniziale(primo, inst, Italiano());
    ASSERT_NE(finestra, nullptr);
    finestra->NuovoProgetto();
    primo.ScriviErrore("137-00-000");
    const QByteArray errori = Contenuto(inst.FileErrori());
    const QByteArray copia = Contenuto(inst.CopiaDiLavoro());

    AmbienteQtRisposte secondo;
    EXPECT_EQ(iniziale(secondo, inst, Italiano()), nullptr);
    ASSERT_EQ(secondo.messaggi.size(), 1u);
    EXPECT_NE(secondo.messaggi[0].find("già in esecuzione"), std::string::npos);
    // Nothing of the first program's was touched: its error file, its working copy.
    EXPECT_EQ(Contenuto(inst.FileErrori()), errori);
    EXPECT_EQ(Contenuto(inst.CopiaDiLavoro()), copia);

    // Once the first has ended, the folder is free again.
    finestra->Fine();
    finestra.reset();
    AmbienteQtRisposte terzo;
    auto dopo = iniziale(terzo, inst, Italiano());
    EXPECT_NE(dopo, nullptr);
    EXPECT_TRUE(terzo.messaggi.empty());
}

// Killed after an edit of a reference table: the next start offers it back,
// and the new project then shows it.
TEST_F(AvvioTest, LaCopiaDiUnEsecuzioneInterrottaTornaNelModelloSeLUtenteLoVuole) {
    for (const Risposta risposta : {Risposta::Si, Risposta::No}) {
        SCOPED_TRACE(risposta == Risposta::Si ? "Sì" : "No");
        inst = Installazione(dir.filePath(risposta == Risposta::Si ? QStringLiteral("si") : QStringLiteral("no")),
                             QStringLiteral(ZEPA_SHARE_DIR));
        ASSERT_TRUE(inst.PreparaCartella());
        ASSERT_TRUE(SostituisciFile(inst.Modello(), inst.CopiaDiLavoro()));
        QString errore;
        ASSERT_EQ(EseguiSulFile(inst.CopiaDiLavoro(),
                                QStringLiteral("INSERT INTO SOSTANZE (Sostanza, \"Massa molecolare\") VALUES (?, 1)"),
                                {QStringLiteral("xenon-test")}, &errore),
                  1)
            << errore.toStdString();
        const QByteArray modello = Contenuto(inst.Modello());

        AmbienteQtRisposte ambiente;
        ambiente.risposte = {risposta};
        auto finestra = iniziale(ambiente, inst, Italiano());
        ASSERT_NE(finestra, nullptr);
        ASSERT_EQ(ambiente.messaggi.size(), 1u);
        EXPECT_EQ(ambiente.icone[0], Icona::Domanda);
        EXPECT_FALSE(QFile::exists(inst.CopiaDiLavoro()));
        finestra->NuovoProgetto();
        const auto chiavi = finestra->progetto().cursori().T_Sostanza.chiavi();
        const bool presente = std::find(chiavi.begin(), chiavi.end(), "xenon-test") != chiavi.end();
        EXPECT_EQ(presente, risposta == Risposta::Si);
        if (risposta == Risposta::No) {
            EXPECT_EQ(Contenuto(inst.Modello()), modello);
        }
        finestra->Fine();
    }
}

}  // namespace
}  // namespace zepa::test
