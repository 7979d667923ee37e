// How the windows read and move: the Tab order, the open lists, and the
// words the program says before it ends on a damaged template.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "AmbienteQt.h"
#include "Banco.h"
#include "FileProva.h"
#include "Iniziale.h"
#include "Luogo.h"
#include "Opzioni.h"
#include "Presentazione.h"
#include "SqlProva.h"

namespace zepa::test {
namespace {

// The name the program gives the control that holds the focus (an editable
// list's own line edit stands for the list).
std::string NomeDelFuoco() {
    QWidget* w = QApplication::focusWidget();
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")))) w = w->parentWidget();
    return w ? w->objectName().toStdString() : std::string("(nessuno)");
}

// Presses Tab from the given control and notes where the focus goes, until it
// comes back to the start (or after a bound, should it never).
std::vector<std::string> GiroDiTab(QWidget* inizio) {
    inizio->window()->activateWindow();
    QApplication::setActiveWindow(inizio->window());
    inizio->setFocus(Qt::TabFocusReason);
    std::vector<std::string> giro{NomeDelFuoco()};
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const std::string nome = NomeDelFuoco();
        if (nome == giro.front()) break;
        giro.push_back(nome);
    }
    return giro;
}

using FinestraTest = BancoPresentazione;

// Tab follows the window as it is read, section by section: the source type
// comes before its "A livello del suolo?" at the right of the same row.
TEST_F(FinestraTest, IlTabSegueLOrdineDiLetturaDellaFinestra) {
    finestra();
    ApriNuovoProgetto();
    const std::vector<std::string> atteso{
        "T_area",    "T_DescrizioneSorgente", "T_Disegno",      "cmb_Sostanza",
        "cmb_Stato", "cmb_Sorgente",          "C_livelloSuolo", "cmb_GradoEmissione",
        "c_luogo",   "cmb_Ventilazione",      "C_DispVent",     "T_TemperaturaAmbiente",
        "T_Xo"};
    EXPECT_EQ(GiroDiTab(campo("T_area")), atteso);
}

TEST_F(FinestraTest, IlTabSegueLOrdineDiLetturaDeiDialoghi) {
    finestra();
    ApriNuovoProgetto();
    scegli("c_luogo", QStringLiteral("chiuso"));
    Luogo* luogo = finestra().luogo();
    ASSERT_NE(luogo, nullptr);
    EXPECT_EQ(GiroDiTab(luogo->campo("T_ricambi")),
              (std::vector<std::string>{"T_ricambi", "T_PortataAria", "T_Volume", "C_fine", "C_annulla"}));
    luogo->close();

    // The options dialog opens on its project tab: the date's button stands
    // right of the date, before the revision below it.
    azione("Configura")->trigger();
    Opzioni* opzioni = finestra().opzioniEsistenti();
    ASSERT_NE(opzioni, nullptr);
    const std::vector<std::string> progetto{"T_Società",      "T_Impianto",   "T_Data",
                                            "P_DataCorrente", "T_Revisione",  "T_Esecutore",
                                            "OKButton",       "CancelButton", "SSTab1"};
    std::vector<std::string> giro = GiroDiTab(opzioni->campo("T_Società"));
    ASSERT_GE(giro.size(), progetto.size());
    EXPECT_EQ(std::vector<std::string>(giro.begin(), giro.begin() + static_cast<std::ptrdiff_t>(progetto.size())),
              progetto);

    opzioni->SSTab1()->setCurrentIndex(0);
    giro = GiroDiTab(opzioni->campo("T_lingua"));
    const std::vector<std::string> generali{"T_lingua", "T_sepDec", "T_TemperaturaAmbiente", "T_Xo", "OKButton"};
    ASSERT_GE(giro.size(), generali.size());
    EXPECT_EQ(std::vector<std::string>(giro.begin(), giro.begin() + static_cast<std::ptrdiff_t>(generali.size())),
              generali);
}

// The open list shows a long stored description whole, yet never runs off
// the screen.
TEST_F(FinestraTest, LElencoApertoELargoQuantoLaVocePiuLunga) {
    finestra();
    ApriNuovoProgetto();
    QComboBox* elenco = lista("T_DescrizioneSorgente");
    const QString lunga = QStringLiteral("Flangia dell'aspirazione del compressore K-101, lato mandata, quota +12 m");
    finestra().MostraElencoSorgenti({"Pompa P-1", lunga.toStdString()});

    elenco->showPopup();
    QWidget* aperto = elenco->view()->window();
    ASSERT_TRUE(aperto->isVisible());
    const int testo = elenco->view()->fontMetrics().horizontalAdvance(lunga);
    EXPECT_GT(aperto->width(), elenco->width());
    EXPECT_GE(elenco->view()->viewport()->width(), testo);
    elenco->hidePopup();

    const QString enorme = QString(400, QLatin1Char('M'));
    finestra().MostraElencoSorgenti({enorme.toStdString()});
    elenco->showPopup();
    const QRect schermo = elenco->screen()->availableGeometry();
    EXPECT_LE(aperto->width(), schermo.width());
    EXPECT_GE(aperto->geometry().left(), schermo.left());
    EXPECT_LE(aperto->geometry().right(), schermo.right());
    elenco->hidePopup();

    // The database lists too.
    QComboBox* sostanze = lista("cmb_Sostanza");
    sostanze->showPopup();
    EXPECT_GE(sostanze->view()->viewport()->width(), sostanze->view()->sizeHintForColumn(0));
    sostanze->hidePopup();
}

// Each damage asserts it happened, so that a case never passes on a template
// it did not break.
void EseguiSql(const QString& file, const QString& sql) {
    QString errore;
    ASSERT_GE(EseguiSulFile(file, sql, {}, &errore), 0) << sql.toStdString() << ": " << errore.toStdString();
}

void Scrivi(const QString& file, const QByteArray& dati) { ASSERT_NO_THROW(ScriviContenuto(file, dati)); }

struct Guasto {
    const char* nome;
    std::function<void(const QString&)> guasta;
    const char* difetto;
};

// "Apri nuovo progetto" on a damaged template: the program still ends, but
// first it says which file, what is wrong, and how to get a working one back;
// the template is left as it was, for the user to look at or delete.
TEST_F(FinestraTest, UnModelloDanneggiatoVieneSpiegatoPrimaDellaChiusura) {
    const Guasto guasti[] = {
        {"vuoto", [](const QString& f) { Scrivi(f, ""); }, "il file è vuoto"},
        {"non database",
         [](const QString& f) { Scrivi(f, QByteArray("foglio di calcolo, non un database\n").repeated(50)); },
         "il file non è un database"},
        {"sostanze vuote", [](const QString& f) { EseguiSql(f, QStringLiteral("DELETE FROM \"SOSTANZE\"")); },
         "la tabella SOSTANZE è vuota"},
    };
    for (const Guasto& g : guasti) {
        TearDown();
        SetUp();
        g.guasta(inst.Modello());
        QFile modello(inst.Modello());
        ASSERT_TRUE(modello.open(QIODevice::ReadOnly));
        const QByteArray prima = modello.readAll();
        modello.close();

        Presentazione& f = finestra();
        ambiente.eventi.clear();
        ambiente.consenti(1);
        ApriNuovoProgetto();

        ASSERT_EQ(ambiente.messaggi().size(), 1u) << g.nome;
        const std::string m = ambiente.messaggi().front();
        EXPECT_NE(m.find("Attenzione, grave errore nell'apertura di un nuovo progetto"), std::string::npos) << m;
        EXPECT_NE(m.find(inst.Modello().toStdString()), std::string::npos) << m;
        EXPECT_NE(m.find(g.difetto), std::string::npos) << m;
        EXPECT_NE(m.find("Eliminando questo file, al prossimo avvio ZEPA ripristinerà il modello distribuito"),
                  std::string::npos)
            << m;
        EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"135-00-000"}) << g.nome;
        EXPECT_TRUE(f.terminato()) << g.nome;
        ASSERT_TRUE(modello.open(QIODevice::ReadOnly));
        EXPECT_EQ(modello.readAll(), prima) << g.nome;
        modello.close();

        // As the message says: without the file, the next start brings the
        // shipped template back and a project opens.
        TearDown();
        ASSERT_TRUE(QFile::remove(inst.Modello()));
        ASSERT_TRUE(inst.PreparaCartella());
        ambiente.eventi.clear();
        ambiente.consenti(0);
        ApriNuovoProgetto();
        EXPECT_FALSE(finestra().terminato()) << g.nome;
        EXPECT_GT(lista("cmb_Sostanza")->count(), 0) << g.nome;
    }
}

// A replacement of the template cut short (the program killed, the power
// cut) leaves a temporary file beside it; the next start removes it, and
// nothing else.
TEST(Avvio, RimuoveIFileTemporaneiDiUnaSostituzioneInterrotta) {
    QTemporaryDir dir;
    const Installazione inst(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    ASSERT_TRUE(QDir().mkpath(inst.cartella()));
    const QStringList avanzi{QStringLiteral("ZEPA.ZPR.aB3xY9"), QStringLiteral("TEMPORANEO.ZPR.Qw12Er")};
    const QStringList altri{QStringLiteral("ZEPA.ZPR.bak"), QStringLiteral("ZEPA.ZPR.vecchio"),
                            QStringLiteral("ZEPA.ZPR.ab-cd_"), QStringLiteral("ALTRO.ZPR.aB3xY9")};
    for (const QString& nome : avanzi + altri) Scrivi(QDir(inst.cartella()).filePath(nome), "metà di una copia");

    AmbienteQt ambiente;
    auto finestra = iniziale(ambiente, inst, Italiano());
    ASSERT_NE(finestra, nullptr);
    for (const QString& nome : avanzi)
        EXPECT_FALSE(QFile::exists(QDir(inst.cartella()).filePath(nome))) << nome.toStdString();
    for (const QString& nome : altri)
        EXPECT_TRUE(QFile::exists(QDir(inst.cartella()).filePath(nome))) << nome.toStdString();
    EXPECT_TRUE(QFile::exists(inst.Modello()));
}

}  // namespace
}  // namespace zepa::test
