// The reference-table editors through their real widgets: the grid, its
// headers and record selectors, the confirmations, "&Fine" and the main
// window's lists afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <optional>

#include "FileProva.h"
#include "AggiornaSorgenti.h"
#include "AggiornaSostanze.h"
#include "BancaDati.h"
#include "Banco.h"
#include "EditoriTabelle.h"
#include "MemoriaSorgente.h"
#include "Numeri.h"
#include "Presentazione.h"
#include "Progetto.h"

namespace zepa::test {
namespace {

class EditoriTest : public BancoPresentazione {
protected:
    void SetUp() override {
        BancoPresentazione::SetUp();
        finestra();
        ApriNuovoProgetto();
    }

    EditoreTabella* apri(const char* comando) {
        azione(comando)->trigger();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return finestra().findChild<EditoreTabella*>(QString::fromLatin1(
            std::string_view(comando) == "Modifica_Sostanze" ? "AggiornaSostanze" : "AggiornaSorgenti"));
    }
    EditoreTabella* sostanze() { return apri("Modifica_Sostanze"); }

    static QTableView* griglia(EditoreTabella* e) { return e->findChild<QTableView*>(QStringLiteral("grdDataGrid")); }
    static int riga(EditoreTabella* e, const QString& chiave) {
        for (int r = 0; r < e->modello()->righe(); ++r)
            if (e->modello()->testo(r, 0) == chiave) return r;
        return -1;
    }

    // The user clicks into a cell of another row.
    static void clicca(QTableView* g, int r, int c) {
        const QModelIndex i = g->model()->index(r, c);
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        QApplication::processEvents();
    }
    // The user types a value into a cell and presses Enter.
    static void scrivi(QTableView* g, int r, int c, const QString& testo) {
        clicca(g, r, c);
        const QModelIndex i = g->model()->index(r, c);
        g->edit(i);
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, testo);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The user selects a whole row by its record selector and presses Delete.
    static void cancella(QTableView* g, int r) {
        g->scrollTo(g->model()->index(r, 0));
        QHeaderView* selettori = g->verticalHeader();
        QTest::mouseClick(selettori->viewport(), Qt::LeftButton, {},
                          QPoint(selettori->width() / 2, selettori->sectionViewportPosition(r) + 5));
        QTest::keyClick(g, Qt::Key_Delete);
        QApplication::processEvents();
    }
    static void intestazione(QTableView* g, int c, Qt::KeyboardModifiers tasti = {}) {
        QHeaderView* h = g->horizontalHeader();
        const QPoint punto(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, tasti, punto);
        QApplication::processEvents();
    }
    // The third source type picked in the main window, then its hole area
    // typed as 7,5E-06 in the source-type editor, not yet confirmed. The
    // editor (null, with a failure, when the type has no row), and the type.
    EditoreTabella* CambiaAreaDelTipoScelto(QString& tipo) {
        scegli("cmb_Sorgente", lista("cmb_Sorgente")->itemText(2));
        tipo = lista("cmb_Sorgente")->currentText();
        EditoreTabella* e = apri("Modifica_Sorgenti");
        const int r = riga(e, tipo);
        if (r < 0) {
            ADD_FAILURE() << "nessuna riga per " << tipo.toStdString();
            return nullptr;
        }
        scrivi(griglia(e), r, 2, QStringLiteral("7,5E-06"));
        return e;
    }
    void fine(EditoreTabella* e) {
        QTest::mouseClick(e->findChild<QPushButton*>(QString::fromLatin1(e->descrizione().nomePulsanteFine)),
                          Qt::LeftButton);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A column of the working copy, in the table's order.
    std::vector<std::string> colonna(const QString& tabella, const QString& nome) {
        auto r = LeggiTabella(inst.CopiaDiLavoro(), tabella, ',');
        EXPECT_TRUE(r.has_value());
        std::vector<std::string> v;
        if (!r) return v;
        const int c = r->indiceColonna(nome);
        for (const auto& riga : r->righe) v.push_back(riga[static_cast<std::size_t>(c)].testo);
        return v;
    }
    std::vector<std::string> nomiSostanze() { return colonna(QStringLiteral("SOSTANZE"), QStringLiteral("Sostanza")); }

    void rispondi(std::initializer_list<Risposta> risposte) {
        ambiente.risposte.assign(risposte.begin(), risposte.end());
        ambiente.consenti(risposte.size());
    }
};

TEST_F(EditoriTest, IComandiAprononoUnaSolaFinestraPerTabellaConLaSuaDescrizione) {
    for (const char* comando : {"Modifica_Sostanze", "Modifica_Sorgenti"}) {
        SCOPED_TRACE(comando);
        EditoreTabella* e = apri(comando);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->isVisible());
        const DescrizioneEditore& d = e->descrizione();
        EXPECT_EQ(e->windowTitle(), d.titolo);
        EXPECT_EQ(e->findChild<QLabel*>(QStringLiteral("grdDataGrid_didascalia"))->text(), d.didascaliaGriglia);
        QTableView* g = griglia(e);
        ASSERT_EQ(g->model()->columnCount(), static_cast<int>(d.colonne.size()));
        for (int c = 0; c < g->model()->columnCount(); ++c)
            EXPECT_EQ(g->model()->headerData(c, Qt::Horizontal).toString(),
                      d.colonne[static_cast<std::size_t>(c)].intestazione);
        // The table's rows in the table's order, and the new-row line.
        const auto chiavi = colonna(d.tabella, d.colonne.front().colonna);
        ASSERT_EQ(e->modello()->righe(), static_cast<int>(chiavi.size()));
        for (int r = 0; r < e->modello()->righe(); ++r)
            EXPECT_EQ(e->modello()->testo(r, 0).toStdString(), chiavi[static_cast<std::size_t>(r)]);
        EXPECT_EQ(g->model()->rowCount(), e->modello()->righe() + 1);
        EXPECT_NE(e->findChild<QWidget*>(QString::fromLatin1(d.nomePulsanteFine)), nullptr);
        EXPECT_EQ(e->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("Convertitore di unità di misura"));

        // The command again brings the same window forward.
        EXPECT_EQ(apri(comando), e);
        EXPECT_EQ(finestra().findChildren<EditoreTabella*>().size(),
                  comando == std::string("Modifica_Sostanze") ? 1 : 2);
    }
    // Numbers read in the regional way, as the main window shows them.
    EditoreTabella* s = sostanze();
    EXPECT_EQ(s->modello()->testo(riga(s, QStringLiteral("metano")), 5), QStringLiteral("16,04"));
}

TEST_F(EditoriTest, CancellareUnaRigaChiedeConfermaESoloSiLaToglie) {
    // A substance no stored source uses: the plain question.
    EditoreTabella* e = sostanze();
    const int r = riga(e, QStringLiteral("etano"));
    ASSERT_GE(r, 0);
    const auto prima = nomiSostanze();

    rispondi({Risposta::No});
    cancella(griglia(e), r);
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_EQ(ambiente.messaggi().back(), "Cancellare la riga?");
    EXPECT_EQ(ambiente.eventi.back().icona, Icona::Domanda);
    EXPECT_EQ(ambiente.eventi.back().pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(nomiSostanze(), prima);
    EXPECT_EQ(riga(e, QStringLiteral("etano")), r);

    rispondi({Risposta::Si});
    cancella(griglia(e), r);
    auto dopo = prima;
    dopo.erase(std::find(dopo.begin(), dopo.end(), "etano"));
    EXPECT_EQ(nomiSostanze(), dopo);
    EXPECT_EQ(riga(e, QStringLiteral("etano")), -1);
}

// Deleting or renaming a substance or a source type that stored sources use
// says how many and which, and asks; No leaves the table as it was.
TEST_F(EditoriTest, CancellareORinominareUnaVoceUsataNominaLeSorgentiEChiede) {
    for (const char* nome : {"Prova A", "Prova B"}) {
        CasoCalcolo c;
        c.T_DescrizioneSorgente = nome;
        c.cmb_Sostanza = "etano";
        c.cmb_Sorgente = "raccordo filettato";
        ASSERT_EQ(MemorizzaSorgente(inst.CopiaDiLavoro(), c, false, ','), EsitoMemoria::Memorizzata);
    }
    struct Caso {
        const char* comando;
        QString voce;
        bool rinomina;
    };
    // The renaming goes through the same question for both tables.
    const Caso casi[] = {{"Modifica_Sostanze", QStringLiteral("etano"), true},
                         {"Modifica_Sostanze", QStringLiteral("etano"), false},
                         {"Modifica_Sorgenti", QStringLiteral("raccordo filettato"), false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.comando) + (c.rinomina ? " rinomina" : " cancella"));
        EditoreTabella* e = apri(c.comando);
        const QString tabella = e->descrizione().tabella;
        const QString chiave = e->descrizione().colonne.front().colonna;
        const auto prima = colonna(tabella, chiave);
        const int r = riga(e, c.voce);
        ASSERT_GE(r, 0);
        ambiente.eventi.clear();
        if (c.rinomina) {
            scrivi(griglia(e), r, 0, c.voce + QStringLiteral(" nuovo"));
            rispondi({Risposta::Si, Risposta::No});
            clicca(griglia(e), r == 0 ? 1 : 0, 0);
        } else {
            rispondi({Risposta::No});
            cancella(griglia(e), r);
        }
        const auto m = ambiente.messaggi();
        ASSERT_FALSE(m.empty());
        EXPECT_NE(m.back().find("2 sorgenti memorizzate del progetto usano «" + c.voce.toStdString() + "»"),
                  std::string::npos)
            << m.back();
        EXPECT_NE(m.back().find("- Prova A\n- Prova B"), std::string::npos) << m.back();
        EXPECT_NE(m.back().find(c.rinomina ? "Rinominare comunque?" : "Cancellare la riga?"), std::string::npos);
        EXPECT_EQ(ambiente.eventi.back().pulsanti, Pulsanti::SiNo);
        EXPECT_EQ(colonna(tabella, chiave), prima);
        EXPECT_EQ(e->modello()->testo(r, 0), c.voce);
    }
}

TEST_F(EditoriTest, UnaModificaSiScriveSoloConSiQuandoSiLasciaLaRiga) {
    EditoreTabella* e = sostanze();
    QTableView* g = griglia(e);
    const int r = riga(e, QStringLiteral("metano"));
    const auto masse = colonna(QStringLiteral("SOSTANZE"), QStringLiteral("Massa molecolare"));

    // Nothing is asked nor written while the user stays in the row.
    scrivi(g, r, 5, QStringLiteral("16,5"));
    EXPECT_TRUE(ambiente.messaggi().empty());
    EXPECT_EQ(colonna(QStringLiteral("SOSTANZE"), QStringLiteral("Massa molecolare")), masse);

    rispondi({Risposta::No});
    clicca(g, r + 1, 0);
    EXPECT_EQ(ambiente.messaggi(), std::vector<std::string>{"Salvare le modifiche?"});
    EXPECT_EQ(colonna(QStringLiteral("SOSTANZE"), QStringLiteral("Massa molecolare")), masse);
    EXPECT_EQ(e->modello()->testo(r, 5), QStringLiteral("16,04"));

    scrivi(g, r, 5, QStringLiteral("16,5"));
    rispondi({Risposta::Si});
    clicca(g, r + 1, 0);
    auto attese = masse;
    attese[static_cast<std::size_t>(r)] = "16,5";
    EXPECT_EQ(colonna(QStringLiteral("SOSTANZE"), QStringLiteral("Massa molecolare")), attese);
    // Written as a number, so that the engine and the sorting read it as one.
    auto tipo = Interroga(inst.CopiaDiLavoro(),
                          QStringLiteral("SELECT typeof(\"Massa molecolare\") FROM SOSTANZE WHERE Sostanza = 'metano'"),
                          {}, ',');
    ASSERT_TRUE(tipo && !tipo->righe.empty());
    EXPECT_EQ(tipo->righe[0][0].testo, "real");
}

TEST_F(EditoriTest, UnValoreRifiutatoVieneDettoENonScriveNulla) {
    EditoreTabella* e = sostanze();
    QTableView* g = griglia(e);
    const int r = riga(e, QStringLiteral("metano"));
    const QByteArray prima = Contenuto(inst.CopiaDiLavoro());
    ASSERT_FALSE(prima.isEmpty());
    const struct {
        int colonna;
        const char* valore;
        const char* nominato;  // the message names the problem
    } casi[] = {
        {5, "sedici", "«Massa mol.»"},
        {12, "1.3", "«Cp/Cv»"},
        {0, "propano", "«propano» è già nella tabella"},
        {0, "", "«Sostanza» non può restare vuota"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.valore);
        ambiente.eventi.clear();
        scrivi(g, r, c.colonna, QString::fromUtf8(c.valore));
        ASSERT_EQ(e->modello()->rigaInModifica(), std::optional<int>(r))
            << e->modello()->testo(r, c.colonna).toStdString() << " "
            << g->viewport()->findChildren<QLineEdit*>().size() << " " << g->currentIndex().row() << ","
            << g->currentIndex().column();
        rispondi({Risposta::Si, Risposta::Ok});
        clicca(g, r + 1, 0);
        QApplication::processEvents();
        ASSERT_EQ(ambiente.messaggi().size(), 2u);
        EXPECT_NE(ambiente.messaggi()[1].find(c.nominato), std::string::npos) << ambiente.messaggi()[1];
        EXPECT_EQ(ambiente.eventi.back().icona, Icona::Avviso);
        // The edit stays for another try, on the row the user has to put right.
        EXPECT_EQ(e->modello()->rigaInModifica(), std::optional<int>(r));
        EXPECT_EQ(g->currentIndex().row(), r);
        // No, then: the table's values come back.
        rispondi({Risposta::No});
        clicca(g, r + 1, 0);
        EXPECT_FALSE(e->modello()->rigaInModifica().has_value());
    }
    EXPECT_EQ(Contenuto(inst.CopiaDiLavoro()), prima);
}

TEST_F(EditoriTest, UnaRigaNuovaSiAggiungeEArrivaNellaListaDopoFine) {
    EditoreTabella* e = sostanze();
    QTableView* g = griglia(e);
    const int nuova = e->modello()->righe();
    scrivi(g, nuova, 0, QStringLiteral("butano commerciale"));
    scrivi(g, nuova, 5, QStringLiteral("58,1"));
    rispondi({Risposta::Si});
    clicca(g, 0, 0);
    EXPECT_EQ(nomiSostanze().back(), "butano commerciale");
    EXPECT_EQ(e->modello()->righe(), nuova + 1);

    fine(e);
    EXPECT_FALSE(finestra().findChild<EditoreTabella*>());
    EXPECT_GE(lista("cmb_Sostanza")->findText(QStringLiteral("butano commerciale")), 0);
}

TEST_F(EditoriTest, OrdinaConEsenzaMaiuscoloSenzaCambiareLaTabella) {
    EditoreTabella* e = sostanze();
    QTableView* g = griglia(e);
    const auto ordineTabella = nomiSostanze();
    const int c = 2;  // "Temp. infiammabilità"
    ASSERT_EQ(g->model()->headerData(c, Qt::Horizontal).toString(), QStringLiteral("Temp. infiammabilità"));

    const auto valori = [&] {
        std::vector<std::optional<double>> v;
        for (int r = 0; r < e->modello()->righe(); ++r) {
            const QString t = e->modello()->testo(r, c);
            v.push_back(t.isEmpty() ? std::nullopt : LeggiNumero(t.toStdString(), ','));
        }
        return v;
    };
    // Empty cells first going up, last going down; numbers as numbers.
    const auto crescente = [](const std::optional<double>& a, const std::optional<double>& b) { return a < b; };
    const auto decrescente = [](const std::optional<double>& a, const std::optional<double>& b) { return a > b; };

    intestazione(g, c);
    auto v = valori();
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), crescente));
    EXPECT_NE(std::find(v.begin(), v.end(), std::nullopt), v.end());

    intestazione(g, c, Qt::ShiftModifier);
    v = valori();
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), decrescente));

    intestazione(g, c);
    v = valori();
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), crescente));

    // Texts in alphabetical order whatever their letter case.
    intestazione(g, 0);
    std::vector<QString> nomi;
    for (int r = 0; r < e->modello()->righe(); ++r) nomi.push_back(e->modello()->testo(r, 0));
    EXPECT_TRUE(std::is_sorted(nomi.begin(), nomi.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }));

    EXPECT_EQ(nomiSostanze(), ordineTabella);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(ambiente.messaggi().empty());
}

TEST_F(EditoriTest, FineDopoAverCancellatoLaSostanzaSceltaLaSvuotaEPrendeLaPrima) {
    scegli("cmb_Sostanza", QStringLiteral("propano"));
    EditoreTabella* e = sostanze();
    rispondi({Risposta::Si});
    cancella(griglia(e), riga(e, QStringLiteral("propano")));
    // Until "&Fine" the main window shows the table as it was.
    EXPECT_GE(lista("cmb_Sostanza")->findText(QStringLiteral("propano")), 0);

    fine(e);
    EXPECT_EQ(lista("cmb_Sostanza")->currentText(), QString());
    EXPECT_EQ(lista("cmb_Sostanza")->findText(QStringLiteral("propano")), -1);
    EXPECT_EQ(finestra().valore("T_Sostanza"), nomiSostanze().front());
}

TEST_F(EditoriTest, FineDopoAverCambiatoLAreaDelTipoSceltoLaMostra) {
    QString tipo;
    EditoreTabella* e = CambiaAreaDelTipoScelto(tipo);
    ASSERT_NE(e, nullptr);
    rispondi({Risposta::Si});
    fine(e);

    EXPECT_EQ(lista("cmb_Sorgente")->currentText(), tipo);
    EXPECT_EQ(finestra().valore("t_sorgente"), tipo.toStdString());
    EXPECT_EQ(finestra().valore("T_sorgenteeeeee"), "7,5E-06");
}

// The main window showed "secondo" and a ventilation while the calculation
// used the first rows, once an editor had closed.
TEST_F(EditoriTest, FineLasciaOgniListaInPassoConIlCalcolo) {
    CompilaTutto();
    scegli("cmb_Stato", lista("cmb_Stato")->itemText(1));
    const QString ventilazione = lista("cmb_Ventilazione")->itemText(2);
    scegli("cmb_Ventilazione", ventilazione);
    const std::string fattore = finestra().valore("T_FattoreEfficacia");
    fine(apri("Modifica_Sorgenti"));

    const struct {
        const char* lista;
        const char* didascalia;
    } casi[] = {{"cmb_Sostanza", "T_Sostanza"},
                {"cmb_Stato", "t_stato"},
                {"cmb_Sorgente", "t_sorgente"},
                {"cmb_GradoEmissione", "t_GradoEmissione"},
                {"cmb_Ventilazione", "t_fattoreEfficaciaDescrizione"}};
    for (const auto& c : casi) {
        EXPECT_FALSE(lista(c.lista)->currentText().isEmpty()) << c.lista;
        EXPECT_EQ(finestra().valore(c.didascalia), lista(c.lista)->currentText().toStdString()) << c.lista;
    }
    EXPECT_EQ(finestra().valore("t_GradoEmissione"), "secondo");
    EXPECT_EQ(finestra().valore("T_FattoreEfficacia"), fattore);
}

TEST_F(EditoriTest, CancellareOgniSostanzaTerminaIlProgrammaAllaFine) {
    EditoreTabella* e = sostanze();
    QTableView* g = griglia(e);
    g->selectAll();
    rispondi({Risposta::Si});
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_TRUE(nomiSostanze().empty());

    fine(e);
    EXPECT_TRUE(finestra().terminato());
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"026-00-000"});
    // The emptied table reached the template.
    auto r = LeggiTabella(inst.Modello(), QStringLiteral("SOSTANZE"), ',');
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->righe.empty());
}

TEST_F(EditoriTest, UnCaricamentoFallitoLoDiceERegistraIlSuoCodice) {
    for (const char* comando : {"Modifica_Sostanze", "Modifica_Sorgenti"}) {
        SCOPED_TRACE(comando);
        ambiente.eventi.clear();
        ASSERT_TRUE(QFile::rename(inst.CopiaDiLavoro(), inst.CopiaDiLavoro() + ".via"));
        ambiente.consenti(1);
        EXPECT_EQ(apri(comando), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(ambiente.messaggi().size(), 1u);
        const bool sostanze = std::string_view(comando) == "Modifica_Sostanze";
        EXPECT_EQ(
            ambiente.messaggi()[0].rfind(sostanze ? "Errore: 14 file non trovato" : "Error: 14 file non trovato", 0),
            0u)
            << ambiente.messaggi()[0];
        EXPECT_EQ(ambiente.eventi[0].icona, Icona::Nessuna);
        EXPECT_EQ(ambiente.codici(), std::vector<std::string>{sostanze ? "056-00-000" : "052-00-000"});
        EXPECT_TRUE(finestra().findChildren<EditoreTabella*>().isEmpty());
        ASSERT_TRUE(QFile::rename(inst.CopiaDiLavoro() + ".via", inst.CopiaDiLavoro()));
    }
}

TEST_F(EditoriTest, UnNuovoProgettoChiudeGliEditoriSenzaScrivere) {
    EditoreTabella* e = sostanze();
    scrivi(griglia(e), 0, 1, QStringLiteral("cambiata"));
    ApriNuovoProgetto();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finestra().findChildren<EditoreTabella*>().isEmpty());
    EXPECT_TRUE(ambiente.messaggi().empty());
}

// With a project file open, a row still being edited belongs to it: asked
// about before the question on the project's changes. A file then refused
// leaves the working copy, and the main window lists the editors' rows.
TEST_F(EditoriTest, ApriProgettoConUnaRigaInCorsoPoiFileRifiutato) {
    const QString file = dir.filePath(QStringLiteral("impianto.zpr"));
    const QString nonProgetto = dir.filePath(QStringLiteral("testo.zpr"));
    ASSERT_NO_THROW(ScriviContenuto(nonProgetto, "non un progetto"));
    finestra().sceltaFileProgetto() = [&](DialogoFileProgetto d) {
        return d == DialogoFileProgetto::Apri ? nonProgetto : file;
    };
    ASSERT_TRUE(finestra().SalvaProgetto_Click());
    QString tipo;
    EditoreTabella* e = CambiaAreaDelTipoScelto(tipo);
    ASSERT_NE(e, nullptr);

    rispondi({Risposta::Si, Risposta::No, Risposta::Ok});
    azione("C_menu_PrgApriEsistente")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto& m = ambiente.messaggi();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], "Salvare le modifiche?");
    EXPECT_EQ(m[1], "Salvare le modifiche al progetto?");
    EXPECT_EQ(m[2].rfind("Impossibile aprire il progetto ", 0), 0u) << m[2];
    EXPECT_NE(m[2].find("testo.zpr"), std::string::npos) << m[2];
    EXPECT_TRUE(finestra().findChildren<EditoreTabella*>().isEmpty());
    EXPECT_EQ(lista("cmb_Sorgente")->currentText(), tipo);
    EXPECT_EQ(finestra().valore("T_sorgenteeeeee"), "7,5E-06");
    EXPECT_EQ(finestra().progetto().fileProgettoAperto(), QFileInfo(file).absoluteFilePath());
}

TEST_F(EditoriTest, LaFineDelProgrammaChiedeDellaRigaInCorsoEPortaLaModificaNelModello) {
    EditoreTabella* e = sostanze();
    scrivi(griglia(e), 0, 1, QStringLiteral("CH4 puro"));
    rispondi({Risposta::Si});
    azione("Fine")->trigger();
    EXPECT_TRUE(finestra().terminato());
    EXPECT_EQ(ambiente.messaggi(), std::vector<std::string>{"Salvare le modifiche?"});
    auto r = LeggiTabella(inst.Modello(), QStringLiteral("SOSTANZE"), ',');
    ASSERT_TRUE(r && !r->righe.empty());
    EXPECT_EQ(r->righe[0][static_cast<std::size_t>(r->indiceColonna(QStringLiteral("Composizione")))].testo,
              "CH4 puro");
}

TEST_F(EditoriTest, IlConvertitoreSiApreDallaDidascaliaEDallImmagine) {
    int aperture = 0;
    finestra().comandiEsterni().convertitore = [&] { ++aperture; };
    for (const char* comando : {"Modifica_Sostanze", "Modifica_Sorgenti"}) {
        EditoreTabella* e = apri(comando);
        for (const char* nome : {"Label1", "Image1"}) {
            QLabel* l = e->findChild<QLabel*>(QString::fromLatin1(nome));
            QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
        }
    }
    EXPECT_EQ(aperture, 4);
}

}  // namespace
}  // namespace zepa::test
