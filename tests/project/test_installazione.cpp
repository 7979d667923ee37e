#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "DatabaseProva.h"
#include "Installazione.h"

using zepa::Installazione;
using zepa::test::Contenuto;
using zepa::test::PidMorto;
using zepa::test::ScriviContenuto;

namespace {

class InstallazioneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(radice.isValid());
        vecchioXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", radice.filePath("dati").toLocal8Bit());
        distribuita = radice.filePath("share/zepa");
        ASSERT_TRUE(QDir().mkpath(distribuita + "/istruzioni"));
        ScriviContenuto(distribuita + "/ZEPA.ZPR", "modello distribuito");
        ScriviContenuto(distribuita + "/TMP.ZPR", "segnaposto");
        ScriviContenuto(distribuita + "/h_AreaForo.txt", "aiuto");
        ScriviContenuto(distribuita + "/istruzioni/istruzioni", "corso");
        // Shipped files are installed read-only.
        for (const char* f : {"/ZEPA.ZPR", "/TMP.ZPR", "/h_AreaForo.txt"}) {
            QFile::setPermissions(distribuita + f, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        }
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", vecchioXdg); }

    // The user folder holds the shipped files as SetUp made them, and the
    // template with `modello`.
    static void VerificaCopie(const Installazione& inst, const QByteArray& modello) {
        EXPECT_EQ(Contenuto(inst.Modello()), modello);
        EXPECT_EQ(Contenuto(inst.Segnaposto()), "segnaposto");
        EXPECT_EQ(Contenuto(inst.FileArgomento("h_AreaForo")), "aiuto");
        EXPECT_EQ(Contenuto(inst.CorsoIstruzioni()), "corso");
    }

    QTemporaryDir radice;
    QByteArray vecchioXdg;
    QString distribuita;
};

TEST_F(InstallazioneTest, LaCartellaUtenteStaSottoIDatiDellUtente) {
    const Installazione inst(Installazione::CartellaUtente(), distribuita);
    EXPECT_EQ(inst.cartella(), QDir::cleanPath(radice.filePath("dati/zepa")));
    EXPECT_EQ(inst.Modello(), inst.cartella() + "/ZEPA.ZPR");
    EXPECT_EQ(inst.CopiaDiLavoro(), inst.cartella() + "/TEMPORANEO.ZPR");
    EXPECT_EQ(inst.Segnaposto(), inst.cartella() + "/TMP.ZPR");
    EXPECT_EQ(inst.FileTemp(), inst.cartella() + "/TEMP.ZPR");
    EXPECT_EQ(inst.FileErrori(), inst.cartella() + "/ZEPA.ERR");
    EXPECT_EQ(inst.FileArgomento("h_AreaForo"), inst.cartella() + "/h_AreaForo.txt");
}

TEST_F(InstallazioneTest, PreparaCartellaCopiaSoloIFileMancantiENonSovrascriveMai) {
    const Installazione inst(Installazione::CartellaUtente(), distribuita);
    ASSERT_TRUE(QDir().mkpath(inst.cartella()));
    // The template already there carries the user's edits.
    ScriviContenuto(inst.Modello(), "modello modificato dall'utente");

    ASSERT_TRUE(inst.PreparaCartella());

    VerificaCopie(inst, "modello modificato dall'utente");
    // The copies are the user's own: writable although the shipped ones are not.
    EXPECT_TRUE(QFileInfo(inst.Segnaposto()).permissions() & QFileDevice::WriteOwner);

    // A second start changes nothing.
    ScriviContenuto(inst.Segnaposto(), "segnaposto locale");
    ASSERT_TRUE(inst.PreparaCartella());
    EXPECT_EQ(Contenuto(inst.Segnaposto()), "segnaposto locale");
}

TEST_F(InstallazioneTest, SenzaCartellaDistribuitaCreaSoloLaCartella) {
    const Installazione inst(Installazione::CartellaUtente(), radice.filePath("inesistente"));
    EXPECT_TRUE(inst.PreparaCartella());
    EXPECT_TRUE(QFileInfo(inst.cartella()).isDir());
    EXPECT_FALSE(QFile::exists(inst.Modello()));
}

// The user folder's neighbours: what a first start leaves beside it.
QStringList Vicini(const Installazione& inst) {
    return QDir(QFileInfo(inst.cartella()).absolutePath())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST_F(InstallazioneTest, IlPrimoAvvioInstallaTuttoSenzaLasciareCartelleDiLavoro) {
    const Installazione inst(Installazione::CartellaUtente(), distribuita);
    // A first start killed mid-copy left its new folder, and no user folder.
    const QString interrotta = inst.cartella() + ".nuova-" + QString::number(PidMorto());
    ASSERT_TRUE(QDir().mkpath(interrotta));
    ScriviContenuto(interrotta + "/ZEPA.ZPR", "modello a metà");

    ASSERT_TRUE(inst.PreparaCartella());

    VerificaCopie(inst, "modello distribuito");
    EXPECT_TRUE(QFileInfo(inst.Modello()).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(Vicini(inst), QStringList{"zepa"});
}

// A first start killed at any moment: the folder is then either missing or
// whole, never a part that a later start would take as installed.
TEST_F(InstallazioneTest, UnPrimoAvvioInterrottoNonLasciaUnaCartellaAMeta) {
    const QByteArray blocco(64 * 1024, 'z');
    for (int i = 0; i < 150; ++i) ScriviContenuto(QString("%1/h_copia%2.txt").arg(distribuita).arg(i), blocco);
    const QStringList spediti = QDir(distribuita).entryList(QDir::Files);
    const Installazione inst(Installazione::CartellaUtente(), distribuita);
    for (int attesaUs : {0, 500, 2000, 5000, 10000, 20000, 40000, 80000}) {
        QDir(inst.cartella()).removeRecursively();
        const pid_t figlio = fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) _exit(inst.PreparaCartella() ? 0 : 1);
        usleep(static_cast<useconds_t>(attesaUs));
        kill(figlio, SIGKILL);
        int stato = 0;
        waitpid(figlio, &stato, 0);
        if (QFileInfo::exists(inst.cartella())) {
            for (const QString& f : spediti)
                EXPECT_EQ(QFileInfo(inst.percorso(f)).size(), QFileInfo(distribuita + "/" + f).size())
                    << qPrintable(f) << " dopo " << attesaUs << " us";
        }
        // The next start completes the folder and clears what was left.
        ASSERT_TRUE(inst.PreparaCartella());
        for (const QString& f : spediti) EXPECT_TRUE(QFileInfo::exists(inst.percorso(f))) << qPrintable(f);
        EXPECT_EQ(Vicini(inst), QStringList{"zepa"}) << attesaUs;
    }
}

// Two first starts at once: one installs, the other finds the folder made.
TEST_F(InstallazioneTest, DuePrimiAvviiInsiemeDannoUnaSolaCartellaIntera) {
    const Installazione inst(Installazione::CartellaUtente(), distribuita);
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) _exit(inst.PreparaCartella() ? 0 : 1);
    const bool mio = inst.PreparaCartella();
    int stato = 0;
    waitpid(figlio, &stato, 0);
    EXPECT_TRUE(mio);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    VerificaCopie(inst, "modello distribuito");
    EXPECT_EQ(Vicini(inst), QStringList{"zepa"});
}

}  // namespace
