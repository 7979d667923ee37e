#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "FileProva.h"
#include "BancoAiuto.h"
#include "Revisione.h"
#include "Versione.h"
#include "h_InLinea.h"

namespace zepa::test {
namespace {

class RevisioneTest : public BancoAiuto {
protected:
    Revisione* apri() {
        guida().ApriRevisione();
        return guida().revisione();
    }
};

TEST_F(RevisioneTest, MostraVersioneEScopoConLaDataNascosta) {
    Revisione* r = apri();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_FALSE(r->isModal());
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Revisione"));
    // One version for the whole program: the build's, which the calculation
    // note prints too.
    EXPECT_EQ(r->L_revisione()->text(), QString::fromLatin1(versioneProgramma));
    EXPECT_EQ(r->L_RevAppr()->text(), QString::fromLatin1(dataVersione));
    EXPECT_FALSE(r->L_RevAppr()->isVisible());
    auto* descrizione = r->findChild<QLabel*>(QStringLiteral("lblVersion"));
    ASSERT_NE(descrizione, nullptr);
    EXPECT_EQ(
        descrizione->text(),
        QString::fromUtf8("Il programma per la Classificazione delle Aree Pericolose in accordo alla norma CEI EN "
                          "60079-10 (CEI 31-30) e alla guida di utilizzo CEI 31-35 del 1999."));
    EXPECT_EQ(r->cmd_Revisioni()->text(), QStringLiteral("revisioni"));
    EXPECT_TRUE(r->cmdOK()->isDefault());
}

// The history the "revisioni" button shows names the version the window
// states, with its date: a version raised in the build without its entry
// would leave the history one step behind.
TEST_F(RevisioneTest, LaStoriaDelleRevisioniNominaLaVersioneCorrente) {
    const QString testo = QString::fromUtf8(Contenuto(QStringLiteral(ZEPA_TESTI_DIR "/h_Revisioni.txt")));
    ASSERT_FALSE(testo.isEmpty());
    EXPECT_TRUE(testo.contains(QStringLiteral("VERSIONE %1 (%2)")
                                   .arg(QString::fromLatin1(versioneProgramma), QString::fromLatin1(dataVersione))))
        << testo.toStdString();
}

TEST_F(RevisioneTest, IlClicSullaVersioneMostraLaDataEQuelloSullaDataLaNasconde) {
    Revisione* r = apri();
    QTest::mouseClick(r->L_revisione(), Qt::LeftButton);
    EXPECT_TRUE(r->L_RevAppr()->isVisible());
    QTest::mouseClick(r->L_RevAppr(), Qt::LeftButton);
    EXPECT_FALSE(r->L_RevAppr()->isVisible());
}

TEST_F(RevisioneTest, RevisioniMostraLaStoriaELaFinestraResta) {
    scrivi("h_Revisioni.txt", "Storia delle revisioni.");
    Revisione* r = apri();
    premi(r->cmd_Revisioni());
    ASSERT_NE(guida().visore(), nullptr);
    EXPECT_EQ(guida().visore()->L_InLinea()->text(), QStringLiteral("Revisioni di ZEPA"));
    EXPECT_EQ(guida().visore()->T_InLinea()->toPlainText(), QStringLiteral("Storia delle revisioni."));
    EXPECT_EQ(guida().revisione(), r);
    EXPECT_TRUE(r->isVisible());
}

TEST_F(RevisioneTest, RevisioniSenzaFileRegistraIlCodiceDellaFinestra) {
    premi(apri()->cmd_Revisioni());
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"100-04-000"});
}

struct Chiusura {
    const char* nome;
    Qt::Key tasto;  // Qt::Key_unknown: a click on "&OK"
};

class Chiusure : public RevisioneTest, public ::testing::WithParamInterface<Chiusura> {};

TEST_P(Chiusure, OkInvioEdEscChiudono) {
    Revisione* r = apri();
    QApplication::setActiveWindow(r);
    if (GetParam().tasto == Qt::Key_unknown)
        premi(r->cmdOK());
    else {
        QTest::keyClick(r, GetParam().tasto);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(guida().revisione(), nullptr);
    // Opened again, it is a fresh window.
    EXPECT_FALSE(apri()->L_RevAppr()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Revisione, Chiusure,
                         ::testing::Values(Chiusura{"ok", Qt::Key_unknown}, Chiusura{"invio", Qt::Key_Return},
                                           Chiusura{"esc", Qt::Key_Escape}),
                         [](const auto& p) { return std::string(p.param.nome); });

TEST_F(RevisioneTest, RiapertaVieneDavantiComEra) {
    Revisione* r = apri();
    QTest::mouseClick(r->L_revisione(), Qt::LeftButton);
    EXPECT_EQ(apri(), r);
    EXPECT_TRUE(r->L_RevAppr()->isVisible());
}

}  // namespace
}  // namespace zepa::test
