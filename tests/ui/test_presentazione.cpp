#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#include <QToolBar>
#include <QToolButton>

#include "Attendi.h"
#include "Banco.h"
#include "ColoriEtichetta.h"
#include "FileProva.h"
#include "Presentazione.h"
#include "TestoBarra.h"
#include "MemoriaSorgente.h"
#include "Progetto.h"
#include "SqlProva.h"

namespace zepa::test {
namespace {

using PresentazioneTest = BancoPresentazione;

constexpr const char* sempreAttivi[] = {"PrgNuovo",
                                        "PrgEsistente",
                                        "Fine",
                                        "Convertitor",
                                        "Generali",
                                        "Istruzioni",
                                        "Revisioni",
                                        "C_menu_PrgApriNuovo",
                                        "C_menu_PrgApriEsistente",
                                        "C_menu_Convertitore",
                                        "C_menu_generali",
                                        "C_menu_istruzioni",
                                        "C_menu_revisioni"};
constexpr const char* conProgetto[] = {"PrgSalva",
                                       "Modifica_Sostanze",
                                       "Modifica_Sorgenti",
                                       "Calcola",
                                       "excel",
                                       "completa",
                                       "Configura",
                                       "C_menu_PrgSalva",
                                       "C_menu_calcolo",
                                       "C_menu_ModificaSostanze",
                                       "C_menu_ModificaSorgenti",
                                       "C_menu_stampaCEI",
                                       "Modifica_ElencoSorgenti",
                                       "C_menu_ElencoSorgenti",
                                       "C_menu_stampaZEPA",
                                       "C_menu_configura"};
// The project's data sheet: only with stored sources, which a new project
// does not have and the example project does.
constexpr const char* conSorgenti[] = {"Stampa_reportCEICompleto", "C_menu_PrgCEIExcel"};
// The project's calculation report: by the same rule, made of the same
// stored sources.
constexpr const char* relazione[] = {"Stampa_RelazioneCalcoloCompleto", "C_menu_PrgRelCalc"};

TEST_F(PresentazioneTest, AlCaricamentoSoloIComandiSenzaProgetto) {
    Presentazione& f = finestra();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZEPA - il programma per la classificazione delle aree pericolose"));
    EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("img_zepa"))->isVisible());
    for (const char* s : {"sezione_DatiGenerali", "sezione_emissione", "sezione_ventilazione", "Frame1"})
        EXPECT_FALSE(f.controllo(s)->isVisible()) << s;
    for (const char* a : sempreAttivi) EXPECT_TRUE(azione(a)->isEnabled()) << a;
    for (const char* a : conProgetto) EXPECT_FALSE(azione(a)->isEnabled()) << a;
    for (const char* a : conSorgenti) EXPECT_FALSE(azione(a)->isEnabled()) << a;
    for (const char* a : relazione) EXPECT_FALSE(azione(a)->isEnabled()) << a;
    for (const char* m : {"mnu_Calcolo", "mnu_Modifica", "mnu_Visualizza"})
        EXPECT_FALSE(f.findChild<QMenu*>(QString::fromLatin1(m))->menuAction()->isEnabled()) << m;
    EXPECT_EQ(f.findChild<TestoBarra*>(QStringLiteral("T_Menu_DataOra"))->text(),
              Italiano().toString(QDate::currentDate(), QLocale::LongFormat));
    // The toolbar: sixteen picture buttons with their tooltips, and the one of
    // the list of sources.
    auto pulsanti = f.findChild<QToolBar*>(QStringLiteral("barraComandi"))->findChildren<QToolButton*>();
    pulsanti.removeIf([](QToolButton* b) { return !b->objectName().startsWith(QLatin1String("C_menu_")); });
    EXPECT_EQ(pulsanti.size(), 17);
    for (QToolButton* b : pulsanti) {
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    }
}

// The sections are built on first need: what the case held before (a field,
// the closed place's values) shows once they are, and they stay hidden until
// a project opens.
TEST_F(PresentazioneTest, LeSezioniCostruiteDopoMostranoIlCaso) {
    Presentazione& f = finestra();
    ASSERT_FALSE(f.sezioniCostruite());
    f.imposta("T_area", "U-100");
    f.imposta("T_volume", "2000");
    EXPECT_EQ(campo("T_area")->text(), QStringLiteral("U-100"));
    EXPECT_EQ(campo("T_volume")->text(), QStringLiteral("2000"));
    EXPECT_FALSE(f.controllo("sezione_DatiGenerali")->isVisible());
    ApriNuovoProgetto();
    EXPECT_TRUE(f.controllo("sezione_DatiGenerali")->isVisible());
}

TEST_F(PresentazioneTest, NuovoProgettoMostraLeSezioniEIlTitolo) {
    Presentazione& f = finestra();
    ApriNuovoProgetto();
    EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("img_zepa"))->isVisible());
    EXPECT_TRUE(f.controllo("Frame1")->isVisible());
    EXPECT_EQ(f.windowTitle().toStdString(), "ZEPA - il programma per la classificazione delle aree pericolose" +
                                                 std::string(30, ' ') + "< Progetto: nuovo progetto>");
    for (const char* a : conProgetto) EXPECT_TRUE(azione(a)->isEnabled()) << a;
    for (const char* a : conSorgenti) EXPECT_FALSE(azione(a)->isEnabled()) << a;
    for (const char* a : relazione) EXPECT_FALSE(azione(a)->isEnabled()) << a;
    EXPECT_FALSE(azione("CalcSalva")->isEnabled());
    EXPECT_FALSE(azione("C_menu_CalcSalva")->isEnabled());
    EXPECT_EQ(f.focusWidget(), campo("T_area"));
    EXPECT_FALSE(f.attendi()->isVisible());

    // The database lists hold the template's keys, the plain lists their
    // items, and nothing is chosen yet.
    EXPECT_GT(lista("cmb_Sostanza")->count(), 10);
    EXPECT_EQ(lista("cmb_Stato")->itemText(0), QStringLiteral("gas o vapore in singola fase"));
    EXPECT_EQ(lista("cmb_GradoEmissione")->count(), 3);
    // A new project starts with no stored source of another plant.
    EXPECT_EQ(lista("T_DescrizioneSorgente")->count(), 0);
    for (const char* l : {"cmb_Sostanza", "cmb_Stato", "cmb_Sorgente", "cmb_GradoEmissione", "cmb_Ventilazione",
                          "C_livelloSuolo", "c_luogo", "C_DispVent"})
        EXPECT_EQ(lista(l)->currentText(), QString()) << l;
    // The example project has them, and the project's data sheet with them.
    ApriProgettoDiEsempio();
    EXPECT_GE(lista("T_DescrizioneSorgente")->count(), 1);
    for (const char* a : conSorgenti) EXPECT_TRUE(azione(a)->isEnabled()) << a;
    for (const char* a : relazione) EXPECT_TRUE(azione(a)->isEnabled()) << a;
    EXPECT_EQ(lista("C_DispVent")->count(), 3);
    EXPECT_EQ(campo("T_TemperaturaAmbiente")->text(), QStringLiteral("313"));
    EXPECT_EQ(campo("T_Xo")->text(), QStringLiteral("100"));
    EXPECT_EQ(f.valore("T_ConfiguraEstensione"), "forma sferica BGT SHA1");
}

// Every pick in a database list moves its cursor: the bound fields show the
// new row, the caption holds its key, the results are gone.
TEST_F(PresentazioneTest, SceltaInUnaListaDatabaseSpostaIlCursoreESvuotaIRisultati) {
    Presentazione& f = finestra();
    ApriNuovoProgetto();
    const struct {
        const char* lista;
        const char* voce;
        const char* etichetta;
        const char* didascaliaCursore;
    } casi[] = {
        {"cmb_Sostanza", "metano", "L_sostanza", "T_Sostanza"},
        {"cmb_Stato", "gas o vapore in singola fase", "L_stato", "t_stato"},
        {"cmb_GradoEmissione", "secondo", "L_GradoEmissione", "t_GradoEmissione"},
        {"cmb_Ventilazione", "ventilazione buona, pochi ostacoli (f = 2)", "L_ventilazione",
         "t_fattoreEfficaciaDescrizione"},
    };
    for (const auto& c : casi) {
        f.imposta("T_portata", "1E-03");
        f.imposta("T_zona", "zona 2");
        ASSERT_EQ(campo("T_portata")->text(), QStringLiteral("1E-03"));
        scegli(c.lista, QString::fromUtf8(c.voce));
        EXPECT_EQ(f.valore(c.didascaliaCursore), c.voce) << c.lista;
        EXPECT_EQ(lista(c.lista)->currentText(), QString::fromUtf8(c.voce));
        EXPECT_EQ(colore(c.etichetta), ColoreRGB(ColoreEtichetta::Normale)) << c.lista;
        EXPECT_EQ(campo("T_portata")->text(), QString()) << c.lista;
        EXPECT_EQ(campo("T_zona")->text(), QString()) << c.lista;
    }
    EXPECT_EQ(campo("T_FattoreSicurezza")->text(), QStringLiteral("0,5"));
    EXPECT_EQ(campo("T_FattoreEfficacia")->text(), QStringLiteral("2"));
    EXPECT_EQ(f.valore("t_MassaMolecolare"), "16,04");

    scegli("cmb_Sorgente", lista("cmb_Sorgente")->itemText(1));
    EXPECT_EQ(f.valore("t_sorgente"), lista("cmb_Sorgente")->itemText(1).toStdString());
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(f.controllo("T_DescrizioneTipoSorgente"))->toPlainText().toStdString(),
              f.valore("T_DescrizioneTipoSorgente"));
    EXPECT_FALSE(f.valore("T_DescrizioneTipoSorgente").empty());
}

TEST_F(PresentazioneTest, ListeSempliciETemperaturaSvuotanoIRisultati) {
    Presentazione& f = finestra();
    ApriNuovoProgetto();
    const auto conRisultati = [&] {
        f.imposta("T_Vz", "12,00");
        f.imposta("t_desc00", "zona 1");
    };
    conRisultati();
    scegli("C_livelloSuolo", QStringLiteral("Sì"));
    EXPECT_EQ(f.valore("C_livelloSuolo"), "Sì");
    EXPECT_EQ(campo("T_Vz")->text(), QString());
    EXPECT_EQ(colore("L_livellosuolo"), ColoreRGB(ColoreEtichetta::Normale));

    conRisultati();
    scegli("C_DispVent", QStringLiteral("scarsa"));
    EXPECT_EQ(f.valore("T_Vz"), "");
    EXPECT_EQ(f.valore("t_desc00"), "");

    // One typed character is an edit; a click only restores the caption.
    conRisultati();
    ImpostaColoreEtichetta(etichetta("L_TemperaturaAmbiente"), ColoreEtichetta::Errato);
    QTest::mouseClick(campo("T_TemperaturaAmbiente"), Qt::LeftButton);
    EXPECT_EQ(colore("L_TemperaturaAmbiente"), ColoreRGB(ColoreEtichetta::Normale));
    EXPECT_EQ(f.valore("T_Vz"), "12,00");
    QTest::keyClick(campo("T_TemperaturaAmbiente"), Qt::Key_End);
    QTest::keyClick(campo("T_TemperaturaAmbiente"), Qt::Key_5);
    EXPECT_EQ(f.valore("T_TemperaturaAmbiente"), "3135");
    EXPECT_EQ(f.valore("T_Vz"), "");

    conRisultati();
    QTest::keyClick(campo("T_Xo"), Qt::Key_Backspace);
    EXPECT_EQ(f.valore("T_Vz"), "");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(f.controllo("t_desc00"))->toPlainText(), QString());
}

// Picking a stored description empties the previous source's release data
// and hole data first, then loads the stored one.
TEST_F(PresentazioneTest, SceltaDiUnaSorgenteMemorizzata) {
    Presentazione& f = finestra();
    ApriProgettoDiEsempio();
    f.imposta("T_stato_1", "0,5");
    f.imposta("T_stato_lne_3", "2");
    f.imposta("T_area_0", "0,8");
    f.imposta("T_area_1", "2,5E-06");
    QComboBox* descrizioni = lista("T_DescrizioneSorgente");
    const QString scelta = QStringLiteral("Flangia dell'aspirazione compressore K-101");
    scegli("T_DescrizioneSorgente", scelta);
    EXPECT_EQ(descrizioni->currentText(), scelta);
    EXPECT_EQ(campo("T_area")->text(), QStringLiteral("U-100 compressione gas"));
    EXPECT_EQ(campo("T_Disegno")->text(), QStringLiteral("P&ID 100-001"));
    EXPECT_EQ(lista("cmb_Sostanza")->currentText(), QStringLiteral("gas naturale"));
    EXPECT_EQ(lista("c_luogo")->currentText(), QStringLiteral("aperto"));
    EXPECT_EQ(lista("C_livelloSuolo")->currentText(), QStringLiteral("No"));
    EXPECT_EQ(campo("T_TemperaturaAmbiente")->text(), QStringLiteral("303"));
    EXPECT_EQ(f.valore("T_stato_1"), "");       // emptied, not stored
    EXPECT_EQ(f.valore("T_stato_lne_3"), "");   // emptied, not stored
    EXPECT_EQ(f.valore("T_stato_2"), "5E+05");  // stored
    // Stored without hole data: those of its source type are proposed, not the
    // ones of the source before.
    EXPECT_EQ(f.valore("T_area_0"), "");
    EXPECT_EQ(f.valore("T_area_1"), "");
    EXPECT_EQ(f.valore("T_Sostanza"), "gas naturale");
    EXPECT_EQ(colore("L_DescrizioneSorgente"), ColoreRGB(ColoreEtichetta::Normale));
}

// A description typed over a loaded stored source names a new source: it
// starts from the options, not from the stored source's hidden values.
TEST_F(PresentazioneTest, UnaSorgenteNuovaParteDalleOpzioniNonDallaSorgenteCaricata) {
    Presentazione& f = finestra();
    ApriNuovoProgetto();
    CasoCalcolo memorizzata;
    memorizzata.T_DescrizioneSorgente = "Sorgente memorizzata";
    memorizzata.cmb_Sostanza = "propano";
    memorizzata.T_stato_2 = "5E+05";
    memorizzata.T_stato_3 = "293";
    memorizzata.T_ConfiguraEstensione = "forma sferica";
    memorizzata.T_stato_lne_5 = "60";
    memorizzata.T_stato_lne_6 = "0,1";
    ASSERT_EQ(MemorizzaSorgente(inst.CopiaDiLavoro(), memorizzata, false, ','), EsitoMemoria::Memorizzata);
    f.progetto().CaricaElencoSorgenti();
    scegli("T_DescrizioneSorgente", QStringLiteral("Sorgente memorizzata"));
    ASSERT_EQ(f.valore("T_stato_2"), "5E+05");
    ASSERT_EQ(f.valore("T_ConfiguraEstensione"), "forma sferica");

    QLineEdit* riga = lista("T_DescrizioneSorgente")->lineEdit();
    riga->setFocus();
    riga->selectAll();
    QTest::keyClicks(riga, QStringLiteral("Sorgente nuova"));
    emit riga->editingFinished();
    for (const char* n : {"T_stato_1", "T_stato_2", "T_stato_3", "T_area_0", "T_area_1", "T_stato_lne_7"})
        EXPECT_EQ(f.valore(n), "") << n;
    EXPECT_EQ(f.valore("T_ConfiguraEstensione"), "forma sferica BGT SHA1");
    EXPECT_EQ(f.valore("T_stato_lne_5"), "3600");
    EXPECT_EQ(f.valore("T_stato_lne_6"), "5e-3");
    // What the window shows stays for the new source.
    EXPECT_EQ(lista("cmb_Sostanza")->currentText(), QStringLiteral("propano"));
}

TEST_F(PresentazioneTest, AzzeraInserimentoRiproponeLeListeSenzaScelta) {
    Presentazione& f = finestra();
    ApriNuovoProgetto();
    CompilaTutto();
    const std::string sostanza = f.valore("T_Sostanza");
    f.AzzeraInserimento();
    for (const char* l : {"cmb_Sostanza", "cmb_Stato", "cmb_Sorgente", "cmb_GradoEmissione", "cmb_Ventilazione",
                          "C_livelloSuolo", "c_luogo", "C_DispVent"})
        EXPECT_EQ(lista(l)->currentIndex(), -1) << l;
    EXPECT_EQ(lista("c_luogo")->count(), 2);
    EXPECT_EQ(campo("T_TemperaturaAmbiente")->text(), QString());
    EXPECT_EQ(campo("T_FattoreSicurezza")->text(), QString());
    EXPECT_EQ(f.valore("T_Sostanza"), sostanza);  // the cursors keep their rows
}

// A second new project with a typed description the template does not store:
// every input is emptied on screen, the description included.
TEST_F(PresentazioneTest, SecondoNuovoProgettoConDescrizioneNuovaSvuotaTutto) {
    ApriNuovoProgetto();
    CompilaTutto();
    campo("T_area")->setText(QStringLiteral("U-200"));
    lista("T_DescrizioneSorgente")->setFocus();
    QTest::keyClicks(lista("T_DescrizioneSorgente"), QStringLiteral("Valvola nuova"));
    ASSERT_EQ(finestra().valore("T_DescrizioneSorgente"), "Valvola nuova");
    ApriNuovoProgetto();
    EXPECT_EQ(lista("T_DescrizioneSorgente")->currentText(), QString());
    EXPECT_EQ(campo("T_area")->text(), QString());
    EXPECT_EQ(campo("T_Xo")->text(), QString());
    for (const char* l : {"cmb_Sostanza", "C_livelloSuolo", "c_luogo", "C_DispVent"})
        EXPECT_EQ(lista(l)->currentIndex(), -1) << l;
    EXPECT_EQ(lista("T_DescrizioneSorgente")->count(), 0);
}

TEST_F(PresentazioneTest, AttendiMostraIlPassoSenzaBloccare) {
    Presentazione& f = finestra();
    f.MostraAttendi("...scrittura dei dati...");
    EXPECT_TRUE(f.attendi()->isVisible());
    EXPECT_EQ(f.attendi()->messaggio(), QStringLiteral("...scrittura dei dati..."));
    EXPECT_FALSE(f.attendi()->isModal());
    f.MostraAttendi("...visualizzazione dei dati...");
    EXPECT_EQ(f.attendi()->messaggio(), QStringLiteral("...visualizzazione dei dati..."));
    f.ChiudiAttendi();
    EXPECT_FALSE(f.attendi()->isVisible());
}

// The wait window is made on first need, at the latest once the window has
// been painted for the first time (then with its native window, so that the
// first wait shows at once). Closing it, or ending the program, before it
// exists must neither fail nor make it.
TEST_F(PresentazioneTest, AttendiFattaSoloAlBisognoODopoLaPrimaPittura) {
    Presentazione& f = finestra();
    ASSERT_EQ(f.findChild<Attendi*>(), nullptr);
    f.ChiudiAttendi();
    EXPECT_EQ(f.findChild<Attendi*>(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.findChild<Attendi*>() != nullptr; }, 5000));
    Attendi* a = f.findChild<Attendi*>();
    EXPECT_TRUE(a->testAttribute(Qt::WA_WState_Created));
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(f.attendi(), a);
    // Its native window made alone: the main window's own children (menu
    // bar, toolbar, client area) stay parts of the one window.
    for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        EXPECT_FALSE(w->testAttribute(Qt::WA_NativeWindow))
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
}

TEST_F(PresentazioneTest, TerminaPrimaDellAttesaNonLaFa) {
    Presentazione& f = finestra();
    QSignalSpy terminato(&f, &Presentazione::programmaTerminato);
    f.TerminaProgramma();
    EXPECT_EQ(terminato.count(), 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.findChild<Attendi*>(), nullptr);
}

QString Composizione(const QString& file, const QString& sostanza) {
    QString errore;
    const QVariant valore = PrimoValoreSulFile(
        file, QStringLiteral("SELECT \"Composizione\" FROM \"SOSTANZE\" WHERE \"Sostanza\" = ?"), {sostanza}, &errore);
    EXPECT_TRUE(errore.isEmpty()) << file.toStdString() << ": " << errore.toStdString();
    return valore.toString();
}

void ModificaComposizione(const QString& file, const QString& sostanza, const QString& testo) {
    QString errore;
    EXPECT_EQ(EseguiSulFile(file, QStringLiteral("UPDATE \"SOSTANZE\" SET \"Composizione\" = ? WHERE \"Sostanza\" = ?"),
                            {testo, sostanza}, &errore),
              1)
        << file.toStdString() << ": " << errore.toStdString();
}

// The edits of the reference tables reach the template however the window
// is closed: by "&Fine" or by the window manager.
TEST_F(PresentazioneTest, LaChiusuraPortaLeModificheNelModello) {
    for (const bool daMenu : {true, false}) {
        TearDown();
        Presentazione& f = finestra();
        int terminazioni = 0;
        QObject::connect(&f, &Presentazione::programmaTerminato, [&terminazioni] { ++terminazioni; });
        ApriNuovoProgetto();
        const QString testo = daMenu ? QStringLiteral("CH4 da menu") : QStringLiteral("CH4 da chiusura");
        ModificaComposizione(inst.CopiaDiLavoro(), QStringLiteral("metano"), testo);
        if (daMenu)
            azione("Fine")->trigger();
        else
            f.close();
        EXPECT_EQ(terminazioni, 1) << daMenu;
        EXPECT_TRUE(f.terminato());
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(Composizione(inst.Modello(), QStringLiteral("metano")), testo);
        EXPECT_FALSE(QFile::exists(inst.CopiaDiLavoro()));
    }
}

TEST_F(PresentazioneTest, FineSenzaProgettoLasciaIlModello) {
    Presentazione& f = finestra();
    const QByteArray prima = Contenuto(inst.Modello());
    ASSERT_FALSE(prima.isEmpty());
    azione("Fine")->trigger();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Contenuto(inst.Modello()), prima);
}

}  // namespace
}  // namespace zepa::test
