// The window "Elenco sorgenti" through its real widgets: opened from the
// menu, a source loaded by Enter, an edit in the grid written to the working
// copy and seen by the main window, a deletion confirmed, an import with its
// preview and the question about replacing asked once.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QtTest/QTest>

#include "FileProva.h"
#include "Banco.h"
#include "BancaDati.h"
#include "FinestraElencoSorgenti.h"
#include "ModelloElenco.h"
#include "Presentazione.h"
#include "Progetto.h"

using namespace zepa;
using namespace zepa::test;

namespace {

using ElencoFinestra = BancoPresentazione;

TEST_F(ElencoFinestra, SiApreDalMenuConOgniSorgenteClassificata) {
    FinestraElencoSorgenti* e = ApriElencoDiEsempio();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->modello()->rowCount(), 6);
    for (int r = 0; r < 6; ++r) EXPECT_TRUE(e->modello()->voce(r).classificata) << e->modello()->voce(r).motivo;
    // A zone that fills its closed place shows no extent, as the deliverables
    // say it; the others their computed extent.
    EXPECT_EQ(
        RigaDellElenco(e, QStringLiteral("Drenaggio serbatoio di servizio S-201"), ModelloElenco::Estensione).data(),
        QStringLiteral("tutto il locale"));
    EXPECT_EQ(
        RigaDellElenco(e, QStringLiteral("Sfiato serbatoio di metanolo TK-501"), ModelloElenco::Estensione).data(),
        QStringLiteral("1,18"));
    // Sorted by zone: "zona 0" first; filtered by a zone.
    e->griglia()->sortByColumn(ModelloElenco::Zona, Qt::AscendingOrder);
    EXPECT_EQ(e->filtro()->index(0, ModelloElenco::Zona).data().toString(), "zona 0");
    e->ImpostaFiltro(QString(), QStringLiteral("zona 0"));
    EXPECT_EQ(e->filtro()->rowCount(), 1);
    e->ImpostaFiltro(QStringLiteral("k-101"), QString());
    EXPECT_EQ(e->filtro()->rowCount(), 1);
    // The same command brings the open window forward, no second one.
    azione("C_menu_ElencoSorgenti")->trigger();
    EXPECT_EQ(finestra().findChildren<FinestraElencoSorgenti*>().size(), 1);
}

TEST_F(ElencoFinestra, InvioCaricaLaSorgenteNellaFinestraPrincipale) {
    FinestraElencoSorgenti* e = ApriElencoDiEsempio();
    ASSERT_NE(e, nullptr);
    const QString d = QStringLiteral("Tenuta pompa di carica P-102");
    e->griglia()->setCurrentIndex(RigaDellElenco(e, d, ModelloElenco::Area));
    QTest::keyClick(e->griglia(), Qt::Key_Return);
    EXPECT_EQ(finestra().caso().T_DescrizioneSorgente, d.toStdString());
    EXPECT_EQ(finestra().caso().cmb_Sostanza, "benzina");
}

TEST_F(ElencoFinestra, UnaModificaVaNellaCopiaDiLavoroEUnaDescrizioneNellElencoPrincipale) {
    FinestraElencoSorgenti* e = ApriElencoDiEsempio();
    ASSERT_NE(e, nullptr);
    const QString file = finestra().progetto().T_FileDiProgetto();
    const QModelIndex x = RigaDellElenco(e, QStringLiteral("Tenuta pompa di carica P-102"), ModelloElenco::X);
    EXPECT_TRUE(e->filtro()->setData(x, QStringLiteral("12,5")));
    const auto r = Interroga(file, "SELECT X FROM PROGETTO WHERE Sorgente LIKE 'Tenuta%'", {}, ',');
    ASSERT_TRUE(r && r->righe.size() == 1);
    EXPECT_EQ(r->righe[0][0].testo, "12,5");
    // Loaded, the source brings its place into the case.
    e->griglia()->setCurrentIndex(x);
    e->CaricaCorrente();
    EXPECT_EQ(finestra().caso().T_X, "12,5");

    // A number that does not read: a warning, nothing written.
    ambiente.consenti(1);
    EXPECT_FALSE(e->filtro()->setData(x, QStringLiteral("dodici")));
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi().back().find("dodici"), std::string::npos);

    const QModelIndex d = RigaDellElenco(e, QStringLiteral("Tenuta pompa di carica P-102"), ModelloElenco::Sorgente);
    EXPECT_TRUE(e->filtro()->setData(d, QStringLiteral("Tenuta P-102")));
    const auto& elenco = finestra().progetto().elencoSorgenti();
    EXPECT_NE(std::find(elenco.begin(), elenco.end(), "Tenuta P-102"), elenco.end());
}

// A block pasted into the grid goes, line by line, on the rows the grid
// shows below the current one, whatever the order or the filter; one that
// runs past the rows shown changes nothing.
TEST_F(ElencoFinestra, IncollaSulleRigheMostrateOppureNulla) {
    FinestraElencoSorgenti* e = ApriElencoDiEsempio();
    ASSERT_NE(e, nullptr);
    e->griglia()->sortByColumn(ModelloElenco::Sorgente, Qt::DescendingOrder);
    const QString primo = e->filtro()->index(0, ModelloElenco::Sorgente).data().toString();
    const QString secondo = e->filtro()->index(1, ModelloElenco::Sorgente).data().toString();
    e->griglia()->setCurrentIndex(e->filtro()->index(0, ModelloElenco::X));
    e->Incolla(QStringLiteral("1,5\t-2\r\n10\t20\r\n"));
    EXPECT_EQ(RigaDellElenco(e, primo, ModelloElenco::X).data().toString(), "1,5");
    EXPECT_EQ(RigaDellElenco(e, primo, ModelloElenco::Y).data().toString(), "-2");
    EXPECT_EQ(RigaDellElenco(e, secondo, ModelloElenco::X).data().toString(), "10");
    EXPECT_EQ(RigaDellElenco(e, secondo, ModelloElenco::Y).data().toString(), "20");

    // One row shown: the second line has nowhere to go.
    e->ImpostaFiltro(QStringLiteral("k-101"), QString());
    ASSERT_EQ(e->filtro()->rowCount(), 1);
    const QString solo = e->filtro()->index(0, ModelloElenco::Sorgente).data().toString();
    const QString prima = RigaDellElenco(e, solo, ModelloElenco::X).data().toString();
    e->griglia()->setCurrentIndex(e->filtro()->index(0, ModelloElenco::X));
    ambiente.consenti(1);
    e->Incolla(QStringLiteral("7\n8"));
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_EQ(ambiente.messaggi().back(),
              "Il blocco non è stato incollato, nulla è cambiato:\nil blocco ha più righe di quelle che seguono "
              "nell'elenco");
    EXPECT_EQ(RigaDellElenco(e, solo, ModelloElenco::X).data().toString(), prima);
}

TEST_F(ElencoFinestra, CancellazioneConLaDomandaDegliEditori) {
    FinestraElencoSorgenti* e = ApriElencoDiEsempio();
    ASSERT_NE(e, nullptr);
    e->griglia()->setCurrentIndex(
        RigaDellElenco(e, QStringLiteral("Tenuta pompa di carica P-102"), ModelloElenco::Area));
    ambiente.consenti(2);
    ambiente.risposte = {Risposta::No};
    QTest::keyClick(e->griglia(), Qt::Key_Delete);
    EXPECT_EQ(ambiente.messaggi().back(), "Cancellare la riga?");
    EXPECT_EQ(e->modello()->rowCount(), 6);
    ambiente.risposte = {Risposta::Si};
    QTest::keyClick(e->griglia(), Qt::Key_Delete);
    EXPECT_EQ(e->modello()->rowCount(), 5);
    EXPECT_EQ(finestra().progetto().elencoSorgenti().size(), 5u);
}

TEST_F(ElencoFinestra, ImportaConAnteprimaELaSostituzioneChiestaUnaVolta) {
    FinestraElencoSorgenti* e = ApriElencoDiEsempio();
    ASSERT_NE(e, nullptr);
    const QString csv = dir.filePath("posizioni.csv");
    ASSERT_NO_THROW(ScriviContenuto(
        csv,
        "Sorgente;X;Y;Quota\nTenuta pompa di carica P-102;1;2;3\nSfiato serbatoio di metanolo TK-501;4;5;6\n"
        "Ignota;1;x;3\n"));
    std::size_t anteprime = 0;
    e->dialoghi().sceltaFile = [&](bool) { return csv; };
    e->dialoghi().anteprima = [&](const AnteprimaImportazione& a) {
        ++anteprime;
        EXPECT_EQ(a.conto(RigaImportazione::Esito::Sostituisce), 2u);
        EXPECT_EQ(a.conto(RigaImportazione::Esito::Rifiutata), 1u);
        return true;
    };
    ambiente.consenti(2);
    ambiente.risposte = {Risposta::Si, Risposta::Ok};
    e->ImportaSorgenti();
    EXPECT_EQ(anteprime, 1u);
    ASSERT_EQ(ambiente.messaggi().size(), 2u);
    EXPECT_NE(ambiente.messaggi()[0].find("Sostituirle?"), std::string::npos);
    EXPECT_EQ(RigaDellElenco(e, QStringLiteral("Sfiato serbatoio di metanolo TK-501"), ModelloElenco::Quota)
                  .data()
                  .toString(),
              "6");
    EXPECT_EQ(e->modello()->rowCount(), 6);
}

}  // namespace
