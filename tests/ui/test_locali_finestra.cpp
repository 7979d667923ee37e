// The places' outlines in the window "Elenco sorgenti", through its real
// widgets: the editor follows the row's area, refuses what is no polygon with
// a message and writes nothing, stores a rectangle and removes it; a click
// on a source of the plan shows its row of the list, and an open plan
// follows the outlines as they change.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

#include "Banco.h"
#include "BancaDati.h"
#include "ComandiPresentazione.h"
#include "EditoreLocali.h"
#include "FinestraElencoSorgenti.h"
#include "FinestraPlanimetria.h"
#include "LocaliProgetto.h"
#include "MemoriaSorgente.h"
#include "ModelloElenco.h"
#include "Presentazione.h"
#include "Progetto.h"

using namespace zepa;
using namespace zepa::test;

namespace {

class LocaliFinestra : public BancoPresentazione {
protected:
    QString Copia() { return finestra().progetto().T_FileDiProgetto(); }
    template <class T>
    T* in(QWidget* w, const char* nome) {
        T* t = w->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(t, nullptr) << nome;
        return t;
    }
};

TEST_F(LocaliFinestra, LEditoreSegueLAreaRifiutaCioCheNonEUnPoligonoEMemorizza) {
    FinestraElencoSorgenti* e = ApriElencoDiEsempio();
    ASSERT_NE(e, nullptr);
    EditoreLocali* ed = e->locali();
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->isVisible());
    // The areas the sources name are offered.
    auto* area = in<QComboBox>(ed, "cmb_AreaLocale");
    EXPECT_GE(area->findText(QStringLiteral("Sala pompe")), 0);
    EXPECT_GE(area->findText(QStringLiteral("Cabina K-301")), 0);
    e->griglia()->setCurrentIndex(
        RigaDellElenco(e, QStringLiteral("Drenaggio serbatoio di servizio S-201"), ModelloElenco::Sorgente));
    EXPECT_EQ(ed->area(), QStringLiteral("Sala pompe"));

    auto* vertici = in<QPlainTextEdit>(ed, "T_Vertici");
    auto* altezza = in<QLineEdit>(ed, "T_AltezzaLocale");
    auto* forma = in<QComboBox>(ed, "cmb_FormaLocale");
    auto* memorizza = in<QPushButton>(ed, "C_MemorizzaLocale");
    const struct {
        const char* vertici;
        const char* altezza;
        const char* motivo;
    } rifiutati[] = {
        {"28;7\n35;7", "3", "almeno tre vertici"},
        {"28;7\n35;7\n35;dodici", "3", "«35;dodici»"},
        {"28;7\n35;7\n35;12", "0", "altezza"},
        {"28;7\n35;7\n35;12", "-1", "altezza"},
    };
    for (const auto& r : rifiutati) {
        SCOPED_TRACE(r.vertici);
        const std::size_t prima = ambiente.messaggi().size();
        ambiente.consenti(1);
        vertici->setPlainText(QString::fromUtf8(r.vertici));
        altezza->setText(QString::fromUtf8(r.altezza));
        QTest::mouseClick(memorizza, Qt::LeftButton);
        ASSERT_EQ(ambiente.messaggi().size(), prima + 1);
        EXPECT_NE(ambiente.messaggi().back().find(r.motivo), std::string::npos) << ambiente.messaggi().back();
        EXPECT_TRUE(LeggiLocali(Copia())->empty());
    }
    ambiente.consenti(0);

    // A rectangle by two corners, with a decimal comma.
    forma->setCurrentText(QStringLiteral("Rettangolo"));
    vertici->setPlainText(QStringLiteral("28;7\n35;12,5"));
    altezza->setText(QStringLiteral("3,5"));
    QTest::mouseClick(memorizza, Qt::LeftButton);
    const auto letti = LeggiLocali(Copia());
    ASSERT_TRUE(letti);
    ASSERT_EQ(letti->size(), 1u);
    EXPECT_EQ((*letti)[0].area, QStringLiteral("Sala pompe"));
    EXPECT_EQ((*letti)[0].contorno, (std::vector<Vertice>{{28, 7}, {35, 7}, {35, 12.5}, {28, 12.5}}));
    EXPECT_EQ((*letti)[0].altezza, 3.5);
    EXPECT_TRUE(finestra().progetto().ModificheDaSalvare());
    // Shown back as the polygon it became.
    EXPECT_EQ(forma->currentText(), QStringLiteral("Poligono"));
    EXPECT_EQ(vertici->toPlainText(), QStringLiteral("28;7\n35;7\n35;12,5\n28;12,5"));
    EXPECT_EQ(in<QListWidget>(ed, "lstLocali")->count(), 1);

    // Removed after the question.
    ambiente.consenti(1);
    ambiente.risposte.push_back(Risposta::Si);
    QTest::mouseClick(in<QPushButton>(ed, "C_EliminaLocale"), Qt::LeftButton);
    EXPECT_TRUE(LeggiLocali(Copia())->empty());
    EXPECT_EQ(in<QListWidget>(ed, "lstLocali")->count(), 0);
}

TEST_F(LocaliFinestra, UnClicSullaPlanimetriaMostraLaRigaDellElenco) {
    finestra();
    ApriNuovoProgetto();
    ApriProgettoDiEsempio();
    // The sources placed, one outline stored, in the working copy.
    ASSERT_TRUE(CompletaColonneProgetto(Copia(), ','));
    {
        ScritturaBancaDati db(Copia(), ',');
        ASSERT_TRUE(db.aperta());
        ASSERT_TRUE(db.Interroga(QStringLiteral("UPDATE PROGETTO SET X = rowid * 9, Y = rowid * 4")));
        ASSERT_TRUE(db.Conferma());
    }
    ASSERT_TRUE(ScriviLocale(Copia(), {QStringLiteral("Sala pompe"), {{20, 6}, {34, 6}, {34, 18}, {20, 18}}, 4}));
    finestra().comandi().planimetria->trigger();
    FinestraPlanimetria* p = finestra().planimetria();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->impaginazione().has_value());
    EXPECT_EQ(p->dati().locali.size(), 1u);
    EXPECT_EQ(finestra().elencoSorgenti(), nullptr);

    const auto clic = [&](const QString& descrizione) {
        for (const SorgenteInPianta& s : p->dati().sorgenti) {
            if (s.descrizione != descrizione) continue;
            const ImpaginazionePianta& imp = *p->impaginazione();
            const double perMm = p->vista()->sceneRect().width() / imp.foglio.width();
            const QPoint punto = p->vista()->mapFromScene(imp.carta(s.posizione->x, s.posizione->y) * perMm);
            QTest::mouseClick(p->vista()->viewport(), Qt::LeftButton, {}, punto);
        }
    };
    const QString pompa = QStringLiteral("Tenuta pompa di carica P-102");
    clic(pompa);
    FinestraElencoSorgenti* e = finestra().elencoSorgenti();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->griglia()->currentIndex().siblingAtColumn(ModelloElenco::Sorgente).data().toString(), pompa);
    EXPECT_TRUE(e->griglia()->selectionModel()->isRowSelected(e->griglia()->currentIndex().row()));

    // A row the filter hides is shown all the same.
    e->ImpostaFiltro(QStringLiteral("K-101"), QString());
    const QString drenaggio = QStringLiteral("Drenaggio serbatoio di servizio S-201");
    clic(drenaggio);
    EXPECT_EQ(e->griglia()->currentIndex().siblingAtColumn(ModelloElenco::Sorgente).data().toString(), drenaggio);
    EXPECT_EQ(e->filtro()->rowCount(), 6);
    EXPECT_EQ(finestra().findChildren<FinestraElencoSorgenti*>().size(), 1);
    // The source's area is the editor's.
    EXPECT_EQ(e->locali()->area(), QStringLiteral("Sala pompe"));

    // The open plan follows the outlines as they are stored and removed.
    EditoreLocali* ed = e->locali();
    in<QComboBox>(ed, "cmb_FormaLocale")->setCurrentText(QStringLiteral("Rettangolo"));
    in<QPlainTextEdit>(ed, "T_Vertici")->setPlainText(QStringLiteral("18;4\n40;20"));
    in<QLineEdit>(ed, "T_AltezzaLocale")->setText(QStringLiteral("5"));
    QTest::mouseClick(in<QPushButton>(ed, "C_MemorizzaLocale"), Qt::LeftButton);
    ASSERT_EQ(p->dati().locali.size(), 1u);
    EXPECT_EQ(p->dati().locali[0].contorno, QPolygonF({{18, 4}, {40, 4}, {40, 20}, {18, 20}}));
    EXPECT_TRUE(p->impaginazione().has_value());
    ambiente.consenti(1);
    ambiente.risposte.push_back(Risposta::Si);
    QTest::mouseClick(in<QPushButton>(ed, "C_EliminaLocale"), Qt::LeftButton);
    EXPECT_TRUE(p->dati().locali.empty());
    EXPECT_TRUE(p->isVisible());

    // A stored outline that is no polygon is left out, as when the plan was
    // opened; the others are drawn.
    ASSERT_TRUE(ScriviLocale(Copia(), {QStringLiteral("Sala pompe"), {{20, 6}, {34, 6}, {34, 18}, {20, 18}}, 4}));
    const auto esegui = [this](const char* sql) {
        ScritturaBancaDati db(Copia(), ',');
        ASSERT_TRUE(db.Interroga(QString::fromLatin1(sql)));
        ASSERT_TRUE(db.Conferma());
    };
    esegui("INSERT INTO LOCALI VALUES ('Piegato', '0;0 1;0', 3)");
    finestra().AggiornaLocaliPlanimetria();
    ASSERT_EQ(p->dati().locali.size(), 1u);
    EXPECT_EQ(p->dati().locali[0].area, QStringLiteral("Sala pompe"));
    EXPECT_TRUE(p->isVisible());
    // Outlines that cannot be read at all (the working copy gone) close the
    // plan with the reason.
    const QString altrove = Copia() + QStringLiteral(".altrove");
    ASSERT_TRUE(QFile::rename(Copia(), altrove));
    const std::size_t prima = ambiente.messaggi().size();
    ambiente.consenti(1);
    finestra().AggiornaLocaliPlanimetria();
    ASSERT_TRUE(QFile::rename(altrove, Copia()));
    EXPECT_FALSE(p->isVisible());
    ASSERT_EQ(ambiente.messaggi().size(), prima + 1);
    EXPECT_NE(ambiente.messaggi().back().find("la planimetria è stata chiusa"), std::string::npos)
        << ambiente.messaggi().back();
}

}  // namespace
