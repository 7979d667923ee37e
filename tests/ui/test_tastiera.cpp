// The keyboard of the windows: Enter confirms a dialog, the usual keys reach
// the commands, F1 asks about the field that has the focus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "Banco.h"
#include "Convertitore.h"
#include "DatiEmissione.h"
#include "Guida.h"
#include "Luogo.h"
#include "Opzioni.h"
#include "Presentazione.h"
#include "Stato.h"
#include "Stato_liq_ne.h"
#include "h_InLinea.h"

namespace zepa::test {
namespace {

const char* const statoGas = "gas o vapore in singola fase";
const char* const statoLiquido = "liquido o gas liquefatto refrigerato che non evapora nell'emissione";

std::size_t Beep(const AmbienteRegistrato& a) {
    std::size_t n = 0;
    for (const auto& e : a.eventi) n += e.tipo == AmbienteRegistrato::Evento::Tipo::Beep;
    return n;
}

// Puts the keyboard focus in a control of a window, as a click there would.
void Fuoco(QWidget* w) {
    QApplication::setActiveWindow(w->window());
    w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

class Tastiera : public BancoPresentazione {
protected:
    void SetUp() override {
        BancoPresentazione::SetUp();
        finestra();
        ApriNuovoProgetto();
    }
    QPushButton* pulsante(QWidget* dialogo, const char* nome) {
        return dialogo->findChild<QPushButton*>(QString::fromLatin1(nome));
    }
    QLineEdit* campoDi(QWidget* dialogo, const char* nome) {
        return dialogo->findChild<QLineEdit*>(QString::fromLatin1(nome));
    }
};

// Enter in a numeric field of each dialog presses its default button, as a
// click on it would, without a beep; on another button Enter presses that
// one.
TEST_F(Tastiera, InvioConfermaIlPulsantePredefinitoDiOgniDialogo) {
    struct Caso {
        const char* nome;
        std::function<QWidget*()> apri;
        const char* campo;
        const char* predefinito;
    };
    Presentazione& f = finestra();
    const std::vector<Caso> casi{
        {"Luogo",
         [&] {
             scegli("c_luogo", QStringLiteral("chiuso"));
             return static_cast<QWidget*>(f.luogo());
         },
         "T_ricambi", "C_fine"},
        {"Stato",
         [&] {
             f.datiEmissione().Richiedi(statoGas, lista("cmb_Sorgente")->itemText(0).toStdString(), "1E-04", "0,8");
             return static_cast<QWidget*>(f.datiEmissione().dialogoGas());
         },
         "T_stato_1", "C_stato"},
        {"Stato_liq_ne",
         [&] {
             f.datiEmissione().Richiedi(statoLiquido, lista("cmb_Sorgente")->itemText(0).toStdString(), "1E-04", "0,8");
             return static_cast<QWidget*>(f.datiEmissione().dialogoLiquido());
         },
         "T_stato_1", "C_applica"},
        {"Opzioni",
         [&] {
             azione("Configura")->trigger();
             f.opzioniEsistenti()->SSTab1()->setCurrentIndex(0);
             return static_cast<QWidget*>(f.opzioniEsistenti());
         },
         "T_Xo", "OKButton"},
        {"Convertitore",
         [&] {
             f.guida().ApriConvertitore();
             Convertitore* c = f.guida().convertitore();
             c->Combo1()->setCurrentIndex(0);
             c->ElencaConversioni();
             c->List1()->setCurrentRow(0);
             emit c->List1()->itemClicked(c->List1()->item(0));
             return static_cast<QWidget*>(c);
         },
         "Da", "Converti"},
    };
    for (const Caso& c : casi) {
        QWidget* dialogo = c.apri();
        ASSERT_NE(dialogo, nullptr) << c.nome;
        QLineEdit* campo = campoDi(dialogo, c.campo);
        QPushButton* predefinito = pulsante(dialogo, c.predefinito);
        ASSERT_NE(campo, nullptr) << c.nome;
        ASSERT_NE(predefinito, nullptr) << c.nome;
        ASSERT_TRUE(predefinito->isEnabled()) << c.nome;
        // The press itself is under test here, not what the button then does.
        predefinito->disconnect(SIGNAL(clicked(bool)));
        QSignalSpy premuto(predefinito, &QPushButton::clicked);
        Fuoco(campo);
        campo->setText(QStringLiteral("5"));
        ambiente.eventi.clear();
        QTest::keyClick(campo, Qt::Key_Return);
        EXPECT_EQ(premuto.count(), 1) << c.nome;
        EXPECT_EQ(campo->text(), QStringLiteral("5")) << c.nome;
        EXPECT_EQ(Beep(ambiente), 0u) << c.nome;
        QTest::keyClick(campo, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(premuto.count(), 2) << c.nome;

        // On another button, Enter is that button's.
        for (QPushButton* altro : dialogo->findChildren<QPushButton*>()) {
            // (The converter's "Fine" leaves Enter to the conversion.)
            if (altro == predefinito || !altro->isVisible() || !altro->isEnabled() || !altro->autoDefault()) continue;
            altro->disconnect(SIGNAL(clicked(bool)));
            QSignalSpy altroPremuto(altro, &QPushButton::clicked);
            Fuoco(altro);
            QTest::keyClick(altro, Qt::Key_Return);
            EXPECT_EQ(altroPremuto.count(), 1) << c.nome << " " << altro->objectName().toStdString();
            EXPECT_EQ(premuto.count(), 2) << c.nome << " " << altro->objectName().toStdString();
        }
        dialogo->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The whole path: Enter in the closed-place dialog writes the air changes
// and closes it, as "A&pplica" does.
TEST_F(Tastiera, InvioNelLuogoChiusoApplicaIRicambi) {
    scegli("c_luogo", QStringLiteral("chiuso"));
    Luogo* luogo = finestra().luogo();
    ASSERT_NE(luogo, nullptr);
    QLineEdit* ricambi = luogo->campo("T_ricambi");
    Fuoco(ricambi);
    ricambi->selectAll();
    QTest::keyClicks(ricambi, QStringLiteral("5E-03"));
    QTest::keyClick(ricambi, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(finestra().luogo(), nullptr);
    EXPECT_EQ(finestra().valore("T_ricambi"), "5E-03");
    EXPECT_EQ(Beep(ambiente), 0u);
}

// Enter in the main window's own numeric fields has no dialog to confirm:
// refused, as any key that types no number.
TEST_F(Tastiera, InvioNellaFinestraPrincipaleResta) {
    QLineEdit* t = campo("T_TemperaturaAmbiente");
    Fuoco(t);
    ambiente.eventi.clear();
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_EQ(t->text(), QStringLiteral("313"));
    EXPECT_EQ(Beep(ambiente), 1u);
}

// The usual keys run their commands from anywhere in the main window, also
// from a numeric field, and the menus show them.
TEST_F(Tastiera, ITastiRapidiEseguonoILoroComandi) {
    Presentazione& f = finestra();
    std::vector<DialogoFileProgetto> scelte;
    f.sceltaFileProgetto() = [&](DialogoFileProgetto d) {
        scelte.push_back(d);
        return QString();
    };
    int richieste = 0;
    f.apriDialogoEmissione() = [&](const RichiestaEmissione&) {
        ++richieste;
        return true;
    };
    CompilaTutto();

    const struct {
        const char* azione;
        QKeyCombination tasto;
        const char* testo;
    } casi[] = {
        {"PrgNuovo", Qt::CTRL | Qt::Key_N, "Ctrl+N"},      {"PrgEsistente", Qt::CTRL | Qt::Key_O, "Ctrl+O"},
        {"PrgSalva", Qt::CTRL | Qt::Key_S, "Ctrl+S"},      {"Calcola", QKeyCombination(Qt::Key_F5), "F5"},
        {"AiutoCampo", QKeyCombination(Qt::Key_F1), "F1"},
    };
    for (const auto& c : casi) {
        QAction* a = azione(c.azione);
        ASSERT_NE(a, nullptr) << c.azione;
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText).toStdString(), c.testo) << c.azione;
        // In a menu of the menu bar, where the menu shows the key beside it.
        EXPECT_FALSE(a->associatedObjects().isEmpty()) << c.azione;
    }

    // From the numeric field, whose own keys (Ctrl+A, Ctrl+Z ...) are no
    // commands.
    QLineEdit* t = campo("T_TemperaturaAmbiente");
    const auto premi = [&](QKeyCombination k) {
        Fuoco(t);
        QTest::keyClick(t, k.key(), k.keyboardModifiers());
        QApplication::processEvents();
    };
    premi(Qt::Key_F5);
    EXPECT_EQ(richieste, 1);
    premi(Qt::CTRL | Qt::Key_S);
    ASSERT_EQ(scelte.size(), 1u);
    EXPECT_EQ(scelte[0], DialogoFileProgetto::SalvaConNome);
    premi(Qt::CTRL | Qt::Key_O);
    ASSERT_EQ(scelte.size(), 2u);
    EXPECT_EQ(scelte[1], DialogoFileProgetto::Apri);
    QSignalSpy nuovo(azione("PrgNuovo"), &QAction::triggered);
    premi(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(nuovo.count(), 1);
    EXPECT_EQ(Beep(ambiente), 0u);
}

// F1 opens the help topic of the caption of the field that has the focus, in
// the main window and in the dialogs; where the caption has none, the general
// information.
TEST_F(Tastiera, F1MostraLArgomentoDelCampoAttivo) {
    Presentazione& f = finestra();
    const auto titoloDopoF1 = [&](QWidget* w) -> std::string {
        if (h_InLinea* v = f.guida().visore()) {
            v->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Fuoco(w);
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco) return "(nessun fuoco)";
        QTest::keyClick(fuoco, Qt::Key_F1);
        h_InLinea* v = f.guida().visore();
        return v ? v->L_InLinea()->text().toStdString() : std::string("(nessun visore)");
    };
    // Each control with the title of the topic F1 shows on it.
    struct Argomento {
        const char* campo;
        const char* titolo;
    };
    const Argomento principale[] = {
        {"T_TemperaturaAmbiente", "Temperatura ambiente"},
        {"T_Xo", "Concentrazione Iniziale"},
        {"cmb_Sorgente", "Sorgente d'emissione"},
        {"cmb_GradoEmissione", "Grado di emissione"},
        {"cmb_Ventilazione", "Efficacia della ventilazione"},
        {"C_DispVent", "Disponibilità della ventilazione"},
        // Captions without a topic.
        {"T_area", "Informazioni generali"},
        {"T_DescrizioneSorgente", "Informazioni generali"},
        {"c_luogo", "Informazioni generali"},
        {"C_livelloSuolo", "Informazioni generali"},
        {"cmb_Sostanza", "Informazioni generali"},
    };
    for (const auto& c : principale) EXPECT_EQ(titoloDopoF1(f.controllo(c.campo)), c.titolo) << c.campo;

    f.datiEmissione().Richiedi(statoGas, lista("cmb_Sorgente")->itemText(0).toStdString(), "1E-04", "0,8");
    Stato* gas = f.datiEmissione().dialogoGas();
    ASSERT_NE(gas, nullptr);
    const Argomento dialogo[] = {
        {"T_Area_1", "Area del foro d'emissione"},
        {"T_stato_1", "EmissioniStrutturali"},
        {"T_stato_2", "Pressione assoluta nella tubazione"},
        {"T_Stato_3", "Informazioni generali"},
    };
    for (const auto& c : dialogo) EXPECT_EQ(titoloDopoF1(campoDi(gas, c.campo)), c.titolo) << c.campo;
    EXPECT_TRUE(ambiente.messaggi().empty());
}

}  // namespace
}  // namespace zepa::test
