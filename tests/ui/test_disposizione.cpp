// The main window's layout: every caption, list entry and result reads whole
// at the window's first size, and the sections grow with the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <map>
#include <string>
#include <vector>

#include "Banco.h"
#include "Presentazione.h"
#include "SezioniPresentazione.h"

namespace zepa::test {
namespace {

constexpr const char* nomiSezioni[] = {"sezione_DatiGenerali", "sezione_emissione", "sezione_ventilazione", "Frame1"};

// The width a list has for its shown text.
int LarghezzaTesto(const QComboBox* c) {
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    o.frame = c->hasFrame();
    o.subControls = QStyle::SC_All;
    return c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
}

// The width a line field has for its text: its contents less the text
// margins and the two pixels the field keeps at each side.
int LarghezzaTesto(const QLineEdit* t) {
    QStyleOptionFrame o;
    o.initFrom(t);
    o.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, t) : 0;
    const QRect r = t->style()->subElementRect(QStyle::SE_LineEditContents, &o, t);
    return r.width() - t->textMargins().left() - t->textMargins().right() - 4;
}

class Disposizione : public BancoPresentazione {
protected:
    void SetUp() override {
        BancoPresentazione::SetUp();
        finestra();
        ApriNuovoProgetto();
        QApplication::processEvents();
    }
    QWidget* sezione(const char* nome) { return finestra().controllo(nome); }

    // Every pair of visible controls of a section that overlap: a control
    // grown over its neighbour, or a caption pushed under a field.
    std::vector<std::string> sovrapposti() {
        std::vector<std::string> trovati;
        for (const char* s : nomiSezioni) {
            std::vector<QWidget*> figli;
            for (QObject* o : sezione(s)->children())
                if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) figli.push_back(w);
            for (std::size_t i = 0; i < figli.size(); ++i)
                for (std::size_t j = i + 1; j < figli.size(); ++j)
                    if (figli[i]->geometry().intersects(figli[j]->geometry()))
                        trovati.push_back(figli[i]->objectName().toStdString() + " / " +
                                          figli[j]->objectName().toStdString());
        }
        return trovati;
    }

    // Every text of the sections that does not fit where it is shown.
    std::vector<std::string> tagliati() {
        std::vector<std::string> trovati;
        for (const char* s : nomiSezioni) {
            for (QLabel* l : sezione(s)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (!l->isVisible() || l->wordWrap()) continue;
                if (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                    trovati.push_back(l->objectName().toStdString() + ": " + l->text().toStdString());
            }
            for (QComboBox* c : sezione(s)->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
                for (int i = 0; i < c->count(); ++i)
                    if (c->fontMetrics().horizontalAdvance(c->itemText(i)) > LarghezzaTesto(c))
                        trovati.push_back(c->objectName().toStdString() + ": " + c->itemText(i).toStdString());
            for (QLineEdit* t : sezione(s)->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
                if (t->isVisible() && t->fontMetrics().horizontalAdvance(t->text()) > LarghezzaTesto(t))
                    trovati.push_back(t->objectName().toStdString() + ": " + t->text().toStdString());
        }
        return trovati;
    }
};

// The longest texts each place of the window shows: the list entries of the
// shipped tables and of the example sources, the longest results.
TEST_F(Disposizione, NienteETagliatoAllaDimensioneIniziale) {
    Presentazione& f = finestra();
    // The size the window opens with on a screen large enough (the offscreen
    // screen is smaller).
    f.resize(f.minimumSize() + QSize(sezioni::larghezzaIniziale - sezioni::larghezza, sezioni::altezzaAggiunta));
    QApplication::processEvents();
    const QSize iniziale = f.size();
    EXPECT_EQ(f.centralWidget()->width(), sezioni::larghezzaIniziale);
    f.MostraElencoSorgenti({"Flangia dell'aspirazione compressore K-101", "Tenuta pompa di carica P-102",
                            "Drenaggio serbatoio di servizio S-201",
                            "Stelo valvola XV-301 in cabina compressori idrogeno",
                            "Punto di campionamento SC-401 linea propano", "Sfiato serbatoio di metanolo TK-501"});
    const std::map<std::string, std::string> testi{
        {"T_area", "U-400 stoccaggio GPL"},
        {"T_Disegno", "P&ID 100-001 rev. 3"},
        {"T_TemperaturaAmbiente", "293,15"},
        {"T_Xo", "100"},
        {"T_portata", "999,99E-03"},
        {"T_Vz", "99999,99"},
        {"T_zona", "zona non pericolosa"},
        {"T_RegimeEmissione", "flusso sub-sonico"},
        {"T_T", "999999"},
        {"T_estensione", "9999,99"},
        {"T_estensione_lne_altezza", "9999,99"},
        {"T_FattoreSicurezza", "0,25"},
        {"T_FattoreEfficacia", "1"},
    };
    for (const auto& [nome, testo] : testi) f.imposta(nome, testo);
    QApplication::processEvents();
    EXPECT_EQ(tagliati(), std::vector<std::string>{});
    EXPECT_EQ(sovrapposti(), std::vector<std::string>{});
    EXPECT_EQ(f.size(), iniziale);
}

// Larger, the window gives the extra width to the lists and free texts and
// the extra height to the result frame; captions stay beside their fields,
// nothing overlaps, and back at the first size everything is where it was.
TEST_F(Disposizione, LeSezioniCresconoConLaFinestra) {
    Presentazione& f = finestra();
    const QSize iniziale = f.size();
    std::map<std::string, QRect> prima;
    for (const char* s : nomiSezioni)
        for (QWidget* w : sezione(s)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            prima[w->objectName().toStdString()] = w->geometry();
    for (const char* s : nomiSezioni) prima[s] = sezione(s)->geometry();

    const int larghezzaPrima = f.centralWidget()->width();
    f.resize(iniziale + QSize(700, 400));
    QApplication::processEvents();
    const int larghezza = f.centralWidget()->width();
    for (const char* s : {"sezione_DatiGenerali", "sezione_emissione", "sezione_ventilazione"}) {
        EXPECT_EQ(sezione(s)->width(), larghezza) << s;
        EXPECT_EQ(sezione(s)->height(), prima[s].height()) << s;
    }
    EXPECT_GT(sezione("Frame1")->width(), prima["Frame1"].width() + 650);
    EXPECT_GT(sezione("Frame1")->height(), prima["Frame1"].height() + 350);

    for (const char* largo :
         {"T_area", "T_DescrizioneSorgente", "T_Disegno", "cmb_Sostanza", "cmb_Stato", "cmb_Sorgente",
          "T_DescrizioneTipoSorgente", "cmb_Ventilazione", "T_zona", "T_desc0", "t_desc00"})
        EXPECT_GT(f.controllo(largo)->width(), prima[largo].width() + 100) << largo;
    for (const char* alto : {"T_desc0", "t_desc00"})
        EXPECT_GT(f.controllo(alto)->height(), prima[alto].height() + 300) << alto;
    // The right ends of the rows follow the window's edge.
    for (const char* destro : {"T_Disegno", "cmb_Stato", "C_livelloSuolo", "T_FattoreEfficacia"})
        EXPECT_EQ(larghezza - f.controllo(destro)->geometry().right(), larghezzaPrima - prima[destro].right())
            << destro;
    // Captions keep their distance to their fields.
    const struct {
        const char* didascalia;
        const char* campo;
    } coppie[] = {{"L_disegno", "T_Disegno"},
                  {"L_livellosuolo", "C_livelloSuolo"},
                  {"L_fattoreEfficacia", "T_FattoreEfficacia"},
                  {"L_Xo", "T_Xo"},
                  {"L_estensione", "T_estensione"}};
    for (const auto& c : coppie)
        EXPECT_EQ(f.controllo(c.campo)->x() - f.controllo(c.didascalia)->x(),
                  prima[c.campo].x() - prima[c.didascalia].x())
            << c.didascalia;
    EXPECT_EQ(sovrapposti(), std::vector<std::string>{});

    f.resize(iniziale);
    QApplication::processEvents();
    for (const char* s : nomiSezioni)
        for (QWidget* w : sezione(s)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_EQ(w->geometry(), prima[w->objectName().toStdString()]) << w->objectName().toStdString();
}

// The window may be maximised, and made smaller down to the size it has
// always had, where every control still has its place; it opens within the
// screen.
TEST_F(Disposizione, LaFinestraSiIngrandisceEStaNelloSchermo) {
    Presentazione& f = finestra();
    f.resize(100, 100);
    QApplication::processEvents();
    EXPECT_EQ(f.centralWidget()->width(), sezioni::larghezza);
    EXPECT_EQ(f.size(), f.minimumSize());
    EXPECT_EQ(sovrapposti(), std::vector<std::string>{});
    Presentazione nuova(ambiente, inst, Italiano());
    EXPECT_LE(nuova.width(), nuova.screen()->availableGeometry().width());
    EXPECT_LE(nuova.height(), nuova.screen()->availableGeometry().height());
    EXPECT_GT(nuova.width(), nuova.minimumWidth());
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

}  // namespace
}  // namespace zepa::test
