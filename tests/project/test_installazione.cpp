#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DatabaseProva.h"
#include "Installazione.h"

using zepa::Installazione;
using zepa::test::Contenuto;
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

    EXPECT_EQ(Contenuto(inst.Modello()), "modello modificato dall'utente");
    EXPECT_EQ(Contenuto(inst.Segnaposto()), "segnaposto");
    EXPECT_EQ(Contenuto(inst.FileArgomento("h_AreaForo")), "aiuto");
    EXPECT_EQ(Contenuto(inst.CorsoIstruzioni()), "corso");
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

}  // namespace
