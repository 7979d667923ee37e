// The program's files in the installation folder follow the release; the
// user's files never change.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "FileProva.h"
#include "Installazione.h"

namespace zepa::test {
namespace {

// Also over a file installed read-only, as a new release replaces it.
void Scrivi(const QString& percorso, const QByteArray& contenuto) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(percorso).absolutePath())) << qPrintable(percorso);
    QFile::setPermissions(percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ScriviContenuto(percorso, contenuto);
}

class RinnovoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(radice.isValid());
        distribuita = radice.filePath(QStringLiteral("share/zepa"));
        inst = Installazione(radice.filePath(QStringLiteral("utente/zepa")), distribuita);
        for (const char* f : {"ZEPA.ZPR", "TMP.ZPR", "ZEPA.xlsx", "ZEPA_SC.xlsx", "h_AreaForo.txt", "ZEPA.INI",
                              "istruzioni/istruzioni", "istruzioni/index.html"})
            Scrivi(distribuita + QLatin1Char('/') + QLatin1String(f), QByteArray("prima ") + f);
        // Installed read-only, the launcher executable.
        QFile::setPermissions(distribuita + QStringLiteral("/istruzioni/istruzioni"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(distribuita + QStringLiteral("/h_AreaForo.txt"), QFileDevice::ReadOwner);
        ASSERT_TRUE(inst.PreparaCartella());
    }
    QString shipped(const char* f) { return distribuita + QLatin1Char('/') + QLatin1String(f); }

    QTemporaryDir radice;
    QString distribuita;
    Installazione inst{QString(), QString()};
};

TEST_F(RinnovoTest, UnaNuovaVersioneRinnovaSoloIFileDelProgramma) {
    // The user has edited the tables and the workbook templates.
    for (const QString& f : {inst.Modello(), inst.Segnaposto(), inst.ModelloFoglioDati(), inst.ModelloReportGas()})
        Scrivi(f, "dell'utente");
    // A new release ships different files of every kind.
    for (const char* f : {"ZEPA.ZPR", "TMP.ZPR", "ZEPA.xlsx", "ZEPA_SC.xlsx", "h_AreaForo.txt", "ZEPA.INI",
                          "istruzioni/istruzioni", "istruzioni/index.html"})
        Scrivi(shipped(f), QByteArray("dopo ") + f);

    ASSERT_TRUE(inst.PreparaCartella());

    for (const QString& f : {inst.Modello(), inst.Segnaposto(), inst.ModelloFoglioDati(), inst.ModelloReportGas()})
        EXPECT_EQ(Contenuto(f), "dell'utente") << qPrintable(f);
    EXPECT_EQ(Contenuto(inst.FileArgomento(QStringLiteral("h_AreaForo"))), "dopo h_AreaForo.txt");
    EXPECT_EQ(Contenuto(inst.FileImpostazioni()), "dopo ZEPA.INI");
    EXPECT_EQ(Contenuto(inst.CorsoIstruzioni()), "dopo istruzioni/istruzioni");
    EXPECT_EQ(Contenuto(inst.percorso(QStringLiteral("istruzioni/index.html"))), "dopo istruzioni/index.html");
    EXPECT_FALSE(QFile::exists(inst.FileArgomento(QStringLiteral("h_AreaForo")) + QStringLiteral(".nuovo")));
}

TEST_F(RinnovoTest, UnTestoDAiutoModificatoTornaQuelloDistribuito) {
    Scrivi(inst.FileArgomento(QStringLiteral("h_AreaForo")), "rovinato");
    ASSERT_TRUE(inst.PreparaCartella());
    EXPECT_EQ(Contenuto(inst.FileArgomento(QStringLiteral("h_AreaForo"))), "prima h_AreaForo.txt");
}

// A start knows an unchanged copy by its size and modification time, without
// reading it: a change that keeps the size must still be seen by its time,
// whichever side it comes from.
TEST_F(RinnovoTest, UnCambioDellaStessaDimensioneSiVedeDallOra) {
    const QString copia = inst.FileArgomento(QStringLiteral("h_AreaForo"));
    const QString originale = shipped("h_AreaForo.txt");
    const auto spostaOra = [](const QString& f, int secondi) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << qPrintable(f);
        ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(secondi),
                                     QFileDevice::FileModificationTime));
    };
    struct Caso {
        const char* nome;
        bool nellaCopia;       // the change is the user's (else a new release)
        QByteArray contenuto;  // the same size as "prima h_AreaForo.txt"
        QByteArray atteso;
    };
    for (const Caso& c : {Caso{"copia modificata", true, "PRIMA h_AreaForo.txt", "prima h_AreaForo.txt"},
                          Caso{"nuova versione", false, "dopo! h_AreaForo.txt", "dopo! h_AreaForo.txt"}}) {
        SCOPED_TRACE(c.nome);
        const QString cambiato = c.nellaCopia ? copia : originale;
        const QFileDevice::Permissions permessi = QFileInfo(cambiato).permissions();
        Scrivi(cambiato, c.contenuto);
        spostaOra(cambiato, 3600);
        QFile::setPermissions(cambiato, permessi);
        ASSERT_TRUE(inst.PreparaCartella());
        EXPECT_EQ(Contenuto(copia), c.atteso);
        // A second start leaves it as it is.
        ASSERT_TRUE(inst.PreparaCartella());
        EXPECT_EQ(Contenuto(copia), c.atteso);
    }
}

TEST_F(RinnovoTest, IlLanciatoreDelCorsoRestaEseguibileEIlTestoScrivibile) {
    Scrivi(shipped("istruzioni/istruzioni"), "#!/bin/sh\n");
    QFile::setPermissions(shipped("istruzioni/istruzioni"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(inst.PreparaCartella());
    EXPECT_TRUE(QFileInfo(inst.CorsoIstruzioni()).isExecutable());
    EXPECT_TRUE(QFileInfo(inst.FileArgomento(QStringLiteral("h_AreaForo"))).isWritable());
}

TEST(FileDelProgramma, SoloTestiImpostazioniECorso) {
    for (const char* si : {"h_AreaForo.txt", "H_POZZA.TXT", "h_disponibilità.txt", "ZEPA.INI", "istruzioni/istruzioni",
                           "istruzioni/immagini/gas-1.png"})
        EXPECT_TRUE(Installazione::FileDelProgramma(QString::fromUtf8(si))) << si;
    for (const char* no : {"ZEPA.ZPR", "TMP.ZPR", "TEMPORANEO.ZPR", "ZEPA.xlsx", "ZEPA_LIQ_NE.xlsx", "ZEPA.ERR",
                           "h_AreaForo.doc", "altro/h_AreaForo.txt", "note.txt"})
        EXPECT_FALSE(Installazione::FileDelProgramma(QString::fromUtf8(no))) << no;
}

}  // namespace
}  // namespace zepa::test
