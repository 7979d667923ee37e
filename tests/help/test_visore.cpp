#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "FileProva.h"
#include "BancoAiuto.h"
#include "h_InLinea.h"

namespace zepa::test {
namespace {

using Evento = AmbienteRegistrato::Evento;

class VisoreTest : public BancoAiuto {
protected:
    void SetUp() override {
        BancoAiuto::SetUp();
        scrivi("h_GradoEmissione.txt", "Testo sul grado.\r\nSeconda riga.");
        scrivi("h_GradoEmissioneAncora.txt", "Esempi sul grado.");
        scrivi("h_Sorgente.txt", "Testo sulla sorgente.");
        scrivi("h_generale.txt", "Informazioni su ZEPA.");
        scrivi("h_istruzioni.txt", "Come si usa.");
        scrivi("ZEPA.INI", "# commento\nsito=https://zepa.example.org\n");
    }
    h_InLinea* v() { return guida().visore(); }
    QString titolo() { return v()->L_InLinea()->text(); }
    QString testo() { return v()->T_InLinea()->toPlainText(); }
    std::vector<Evento> avviso(const std::string& codice) {
        return {{Evento::Tipo::Messaggio, "Attenzione! non è possibile visualizzare le informazioni richieste.",
                 Icona::Avviso},
                {Evento::Tipo::Errore, codice}};
    }
};

TEST_F(VisoreTest, UnArgomentoConUnFileMostraTitoloETesto) {
    guida().MostraArgomento("h_Sorgente", "100-04-000");
    ASSERT_NE(v(), nullptr);
    EXPECT_TRUE(v()->isVisible());
    EXPECT_FALSE(v()->isModal());
    EXPECT_EQ(v()->windowTitle(), QStringLiteral("Informazioni in linea"));
    EXPECT_EQ(titolo(), QStringLiteral("Sorgente d'emissione"));
    EXPECT_EQ(testo(), QStringLiteral("Testo sulla sorgente."));
    EXPECT_FALSE(v()->Ancora()->isVisible());
    EXPECT_FALSE(v()->cmd_IstruzioniMultimediali()->isVisible());
    EXPECT_FALSE(v()->lbl_sito(0)->isVisible());
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(VisoreTest, AncoraAlternaIDueFileDelGradoDiEmissione) {
    guida().MostraArgomento("h_GradoEmissione", "088-04-000");
    EXPECT_EQ(titolo(), QStringLiteral("Grado di emissione"));
    EXPECT_EQ(testo(), QStringLiteral("Testo sul grado.\nSeconda riga."));
    ASSERT_TRUE(v()->Ancora()->isVisible());
    EXPECT_EQ(v()->Ancora()->text(), QStringLiteral("&Ancora..."));

    premi(v()->Ancora());
    EXPECT_EQ(titolo(), QStringLiteral("Ulteriori informazioni sul grado di emissione"));
    EXPECT_EQ(testo(), QStringLiteral("Esempi sul grado."));
    EXPECT_EQ(v()->Ancora()->text(), QStringLiteral("Chiudi"));
    EXPECT_TRUE(v()->secondoMostrato());

    premi(v()->Ancora());
    EXPECT_EQ(titolo(), QStringLiteral("Grado di emissione"));
    EXPECT_EQ(testo(), QStringLiteral("Testo sul grado.\nSeconda riga."));
    EXPECT_EQ(v()->Ancora()->text(), QStringLiteral("Ancora..."));
    EXPECT_FALSE(v()->secondoMostrato());
    EXPECT_TRUE(ambiente.eventi.empty());
}

// A one-file topic changes only title and text: "&Ancora..." still toggles
// the last topic that had two files.
TEST_F(VisoreTest, UnArgomentoSuccessivoLasciaAncoraAlSuoArgomento) {
    guida().MostraArgomento("h_GradoEmissione", "088-04-000");
    guida().MostraArgomento("h_Sorgente", "100-04-000");
    EXPECT_TRUE(v()->Ancora()->isVisible());
    premi(v()->Ancora());
    EXPECT_EQ(titolo(), QStringLiteral("Ulteriori informazioni sul grado di emissione"));
}

TEST_F(VisoreTest, RiapertoUnArgomentoADueFileMostraIlPrimoEAncoraLoDice) {
    guida().MostraArgomento("h_GradoEmissione", "088-04-000");
    premi(v()->Ancora());
    guida().MostraArgomento("h_GradoEmissione", "088-04-000");
    EXPECT_EQ(titolo(), QStringLiteral("Grado di emissione"));
    EXPECT_EQ(v()->Ancora()->text(), QStringLiteral("Ancora..."));
    premi(v()->Ancora());
    EXPECT_EQ(titolo(), QStringLiteral("Ulteriori informazioni sul grado di emissione"));
}

TEST_F(VisoreTest, AncoraSenzaIlSecondoFileAvvisaELasciaTutto) {
    QFile::remove(inst.FileArgomento("h_GradoEmissioneAncora"));
    guida().MostraArgomento("h_GradoEmissione", "088-04-000");
    premi(v()->Ancora());
    EXPECT_EQ(ambiente.eventi, avviso("060-04-000"));
    EXPECT_EQ(titolo(), QStringLiteral("Grado di emissione"));
    EXPECT_EQ(v()->Ancora()->text(), QStringLiteral("&Ancora..."));
    EXPECT_FALSE(v()->secondoMostrato());
}

TEST_F(VisoreTest, UnFileMancanteAvvisaERegistraIlCodiceDelChiamante) {
    guida().MostraArgomento("h_AreaForo", "126-04-000");
    EXPECT_EQ(ambiente.eventi, avviso("126-04-000"));
    EXPECT_EQ(v(), nullptr);  // no viewer for a topic it cannot show

    guida().MostraArgomento("h_Sorgente", "100-04-000");
    ambiente.eventi.clear();
    guida().MostraArgomento("h_AreaForo", "121-04-000");
    EXPECT_EQ(ambiente.eventi, avviso("121-04-000"));
    EXPECT_EQ(titolo(), QStringLiteral("Sorgente d'emissione"));  // keeps what it showed
    EXPECT_EQ(testo(), QStringLiteral("Testo sulla sorgente."));
}

TEST_F(VisoreTest, UnArgomentoSconosciutoOUnaCartellaNonSiMostrano) {
    scrivi("h_Inventato.txt", "testo");
    guida().MostraArgomento("h_Inventato", "999-04-000");
    EXPECT_EQ(ambiente.eventi, avviso("999-04-000"));
    ambiente.eventi.clear();
    QFile::remove(inst.FileArgomento("h_pozza"));
    ASSERT_TRUE(QDir().mkpath(inst.FileArgomento("h_pozza")));
    guida().MostraArgomento("h_pozza", "131-04-000");
    EXPECT_EQ(ambiente.eventi, avviso("131-04-000"));
}

TEST_F(VisoreTest, GeneraliMostraIlSitoCheRestaPerGliArgomentiSeguenti) {
    guida().MostraArgomento("h_generale", "086-04-000");
    EXPECT_EQ(titolo(), QStringLiteral("Informazioni generali"));
    EXPECT_TRUE(v()->lbl_sito(0)->isVisible());
    EXPECT_TRUE(v()->lbl_sito(1)->isVisible());
    EXPECT_EQ(v()->lbl_sito(0)->text(), QStringLiteral("per informazioni e aggiornamenti consultare il sito:"));
    EXPECT_EQ(v()->lbl_sito(1)->text(), QStringLiteral("https://zepa.example.org"));
    guida().MostraArgomento("h_Sorgente", "100-04-000");
    EXPECT_TRUE(v()->lbl_sito(1)->isVisible());
}

TEST_F(VisoreTest, FineChiudeEIlVisoreSeguenteRipartePulito) {
    guida().MostraArgomento("h_generale", "086-04-000");
    guida().MostraArgomento("h_GradoEmissione", "088-04-000");
    premi(v()->Ancora());
    premi(v()->Fine());
    EXPECT_EQ(v(), nullptr);
    guida().MostraArgomento("h_Sorgente", "100-04-000");
    ASSERT_NE(v(), nullptr);
    EXPECT_FALSE(v()->Ancora()->isVisible());
    EXPECT_EQ(v()->Ancora()->text(), QStringLiteral("&Ancora..."));
    EXPECT_FALSE(v()->secondoMostrato());
    EXPECT_FALSE(v()->lbl_sito(0)->isVisible());
    EXPECT_FALSE(v()->cmd_IstruzioniMultimediali()->isVisible());
}

TEST_F(VisoreTest, IstruzioniSenzaCorsoMostraSoloIlTesto) {
    guida().MostraArgomento("h_istruzioni", "087-04-000");
    EXPECT_EQ(titolo(), QStringLiteral("Brevi cenni all'utilizzo di ZEPA"));
    EXPECT_FALSE(v()->cmd_IstruzioniMultimediali()->isVisible());
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(VisoreTest, IlCorsoSiAvviaSenzaAttenderlo) {
    const QString segno = scriviCorso();
    guida().MostraArgomento("h_istruzioni", "087-04-000");
    ASSERT_TRUE(v()->cmd_IstruzioniMultimediali()->isVisible());
    premi(v()->cmd_IstruzioniMultimediali());
    QElapsedTimer attesa;
    attesa.start();
    while (!QFile::exists(segno) && attesa.elapsed() < 10000) QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(segno));
    // Started in its own folder, where its pages are.
    EXPECT_EQ(QString::fromUtf8(Contenuto(segno)).trimmed(), QFileInfo(inst.CorsoIstruzioni()).absolutePath());
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(VisoreTest, UnCorsoCheNonSiAvviaAvvisaConIlSuoCodice) {
    scrivi("istruzioni/istruzioni", "non eseguibile");
    QFile::setPermissions(inst.CorsoIstruzioni(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    guida().MostraArgomento("h_istruzioni", "087-04-000");
    ASSERT_TRUE(v()->cmd_IstruzioniMultimediali()->isVisible());
    premi(v()->cmd_IstruzioniMultimediali());
    EXPECT_EQ(ambiente.eventi,
              (std::vector<Evento>{{Evento::Tipo::Messaggio,
                                    "Attenzione! non è possibile visualizzare il corso d'istruzione.", Icona::Avviso},
                                   {Evento::Tipo::Errore, "061-04-000"}}));
}

// A course that starts but finds no browser ends at once with an error: the
// user is told, and where the pages are, instead of seeing nothing happen.
// First a launcher of the test's own, then the shipped one on a system path
// without any browser opener.
TEST_F(VisoreTest, UnCorsoSenzaBrowserLoDice) {
    const QString cartellaComandi = dir.filePath(QStringLiteral("comandi"));
    ASSERT_TRUE(QDir().mkpath(cartellaComandi));
    // The shipped launcher needs only the shell and dirname.
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/dirname"), cartellaComandi + QStringLiteral("/dirname")));
    const QByteArray distribuito = Contenuto(QStringLiteral(ZEPA_SHARE_DIR "/istruzioni/istruzioni"));
    ASSERT_FALSE(distribuito.isEmpty());
    const QByteArray lanciatori[] = {"#!/bin/sh\nexit 1\n", distribuito};
    // The search path of the programs, put back however the test ends.
    struct Percorso {
        QByteArray prima = qgetenv("PATH");
        ~Percorso() { qputenv("PATH", prima); }
    } percorso;
    qputenv("PATH", cartellaComandi.toLocal8Bit());
    for (const QByteArray& lanciatore : lanciatori) {
        ambiente.eventi.clear();
        scrivi("istruzioni/istruzioni", lanciatore);
        scrivi("istruzioni/index.html", "<html></html>");
        QFile::setPermissions(inst.CorsoIstruzioni(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        guida().MostraArgomento("h_istruzioni", "087-04-000");
        ASSERT_TRUE(v()->cmd_IstruzioniMultimediali()->isVisible());
        premi(v()->cmd_IstruzioniMultimediali());
        QElapsedTimer attesa;
        attesa.start();
        while (ambiente.eventi.empty() && attesa.elapsed() < 10000) QTest::qWait(20);
        ASSERT_EQ(ambiente.eventi.size(), 2u);
        const std::string pagine =
            QDir::toNativeSeparators(
                QFileInfo(inst.percorso(QStringLiteral("istruzioni/index.html"))).absoluteFilePath())
                .toStdString();
        EXPECT_EQ(ambiente.eventi[0],
                  (Evento{Evento::Tipo::Messaggio,
                          "Attenzione! non è possibile visualizzare il corso d'istruzione.\nNon è stato trovato un "
                          "browser con cui aprirlo: le sue pagine si possono aprire a mano dal file " +
                              pagine + ".",
                          Icona::Avviso}));
        EXPECT_EQ(ambiente.eventi[1], (Evento{Evento::Tipo::Errore, "061-04-000"}));
    }
}

TEST_F(VisoreTest, IstruzioniSenzaTestoAvvisaAncheColCorso) {
    scriviCorso();
    QFile::remove(inst.FileArgomento("h_istruzioni"));
    guida().MostraArgomento("h_istruzioni", "087-04-000");
    EXPECT_EQ(ambiente.eventi, avviso("087-04-000"));
    EXPECT_EQ(v(), nullptr);
}

// Written in UTF-8; a file saved in the Windows code page still reads right,
// and a name differing only by case is found.
TEST_F(VisoreTest, LeggeUtf8EWindows1252EIgnoraLeMaiuscoleDelNome) {
    scrivi("h_TAmbiente.txt",
           "Temperatura in \xc2\xb0"
           "C e perch\xc3\xa9");
    guida().MostraArgomento("h_TAmbiente", "090-04-000");
    EXPECT_EQ(testo(), QString::fromUtf8("Temperatura in °C e perché"));
    scrivi("h_TAmbiente.txt",
           "Temperatura in \xb0"
           "C e perch\xe9 \x80 \x96 \x93");
    guida().MostraArgomento("h_TAmbiente", "090-04-000");
    EXPECT_EQ(testo(), QString::fromUtf8("Temperatura in °C e perché € – “"));
    QFile::remove(inst.FileArgomento("h_TAmbiente"));
    scrivi("H_TAMBIENTE.TXT", "\xef\xbb\xbfmaiuscole");
    guida().MostraArgomento("h_TAmbiente", "090-04-000");
    EXPECT_EQ(testo(), QStringLiteral("maiuscole"));
    EXPECT_TRUE(ambiente.eventi.empty());
}

}  // namespace
}  // namespace zepa::test
