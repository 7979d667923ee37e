#include <gtest/gtest.h>

#include <ostream>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AmbienteRegistrato.h"
#include "Banco.h"
#include "FiltroTastoNumerico.h"
#include "Luogo.h"
#include "Opzioni.h"
#include "Presentazione.h"

namespace zepa::test {
namespace {

std::size_t Beep(const AmbienteRegistrato& a) {
    std::size_t n = 0;
    for (const auto& e : a.eventi) n += e.tipo == AmbienteRegistrato::Evento::Tipo::Beep;
    return n;
}

// The numeric filter on a field, with the decimal comma (character code 44)
// as the regional separator.
void FiltraConVirgola(QLineEdit& campo, AmbienteRegistrato& ambiente) {
    InstallaFiltroTastoNumerico(
        &campo, [] { return std::string("44"); }, ambiente);
}

struct Digitazione {
    const char* codiceSeparatore;
    const char* digitato;
    const char* atteso;
    std::size_t beep;
};

void PrintTo(const Digitazione& d, std::ostream* os) { *os << d.codiceSeparatore << " \"" << d.digitato << '"'; }

class FiltroDigitazione : public ::testing::TestWithParam<Digitazione> {};

// Typed key by key into a real field: what stays is what the filter let through.
TEST_P(FiltroDigitazione, LasciaPassareSoloITastiDiUnNumero) {
    const Digitazione& d = GetParam();
    AmbienteRegistrato ambiente;
    QLineEdit campo;
    const std::string codice = d.codiceSeparatore;
    InstallaFiltroTastoNumerico(
        &campo, [codice] { return codice; }, ambiente);
    QTest::keyClicks(&campo, QString::fromUtf8(d.digitato));
    EXPECT_EQ(campo.text().toStdString(), d.atteso);
    EXPECT_EQ(Beep(ambiente), d.beep);
    EXPECT_TRUE(ambiente.messaggi().empty());
}

INSTANTIATE_TEST_SUITE_P(Separatori, FiltroDigitazione,
                         ::testing::Values(Digitazione{"44", "12,5", "12,5", 0}, Digitazione{"44", "12.5", "125", 1},
                                           Digitazione{"46", "12.5", "12.5", 0}, Digitazione{"46", "12,5", "125", 1},
                                           Digitazione{"44", "1e-3", "1e-3", 0}, Digitazione{"44", "+5", "+5", 0},
                                           Digitazione{"44", "-0,5", "-0,5", 0},
                                           // Single keys only: a text no number is made of still gets through.
                                           Digitazione{"44", "1e+-,,5", "1e+-,,5", 0},
                                           Digitazione{"46", "1E5x", "1E5", 1}, Digitazione{"44", "a b;K", "", 5},
                                           Digitazione{"44", "1/s", "1", 2},
                                           // A separator code nobody can type leaves neither separator.
                                           Digitazione{"32", "1,2.3", "123", 2}));

TEST(FiltroTastoNumerico, AzzeraIlCodiceDelTastoScartato) {
    AmbienteRegistrato ambiente;
    const struct {
        int tasto;
        int dopo;
    } casi[] = {{'7', '7'}, {8, 8}, {',', ','}, {'.', 0}, {13, 0}, {3, 0}, {' ', 0}, {'E', 'E'}};
    for (const auto& c : casi) {
        int codice = c.tasto;
        FiltroTastoNumerico(codice, "44", ambiente);
        EXPECT_EQ(codice, c.dopo) << "tasto " << c.tasto;
    }
    EXPECT_EQ(Beep(ambiente), 4u);
}

TEST(FiltroTastoNumerico, NonToccaITastiCheNonScrivono) {
    AmbienteRegistrato ambiente;
    QLineEdit campo(QStringLiteral("123"));
    FiltraConVirgola(campo, ambiente);
    campo.setCursorPosition(3);
    QTest::keyClick(&campo, Qt::Key_Left);
    QTest::keyClick(&campo, Qt::Key_Backspace);
    QTest::keyClick(&campo, Qt::Key_Delete);
    EXPECT_EQ(campo.text(), QStringLiteral("1"));
    QTest::keyClick(&campo, Qt::Key_Return);
    EXPECT_EQ(Beep(ambiente), 1u);
}

// Keys as the desktop reports them: on X11 and Wayland the Delete key carries
// the DEL character, yet it edits like the arrows and Backspace; Enter and
// Escape carry control characters and are refused.
TEST(FiltroTastoNumerico, TastiDiModificaComeLiRiportaIlDesktop) {
    const struct {
        Qt::Key tasto;
        const char* testo;
        const char* dopo;
        std::size_t beep;
    } casi[] = {
        {Qt::Key_Delete, "\x7f", "12", 0},
        {Qt::Key_Backspace, "\b", "13", 0},
        {Qt::Key_Return, "\r", "123", 1},
        {Qt::Key_Escape, "\x1b", "123", 1},
    };
    for (const auto& c : casi) {
        AmbienteRegistrato ambiente;
        QLineEdit campo(QStringLiteral("123"));
        FiltraConVirgola(campo, ambiente);
        campo.setCursorPosition(2);
        QKeyEvent premuto(QEvent::KeyPress, c.tasto, Qt::NoModifier, QString::fromLatin1(c.testo));
        QApplication::sendEvent(&campo, &premuto);
        EXPECT_EQ(campo.text().toStdString(), c.dopo) << "tasto " << c.tasto;
        EXPECT_EQ(Beep(ambiente), c.beep) << "tasto " << c.tasto;
    }
}

// The editing keys every text field has work in a numeric field too: they
// type nothing of their own, so the filter has nothing to judge. What they
// bring in (the paste) is judged as typed; letters and control keys that are
// no editing key stay refused.
struct Modifica {
    const char* nome;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> tasti;
    const char* dopo;
    const char* appunti;  // the clipboard afterwards, nullptr: not looked at
    std::size_t beep;
};

void PrintTo(const Modifica& m, std::ostream* os) { *os << m.nome; }

class TastiDiModifica : public ::testing::TestWithParam<Modifica> {};

TEST_P(TastiDiModifica, FunzionanoNeiCampiNumerici) {
    const Modifica& m = GetParam();
    AmbienteRegistrato ambiente;
    QLineEdit campo(QStringLiteral("12,5"));
    campo.show();
    FiltraConVirgola(campo, ambiente);
    campo.setFocus();
    campo.setCursorPosition(4);
    QGuiApplication::clipboard()->setText(QStringLiteral("vecchio"));
    for (const auto& [tasto, modificatori] : m.tasti) QTest::keyClick(&campo, tasto, modificatori);
    EXPECT_EQ(campo.text().toStdString(), m.dopo);
    if (m.appunti) {
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), m.appunti);
    }
    EXPECT_EQ(Beep(ambiente), m.beep);
}

constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers nessuno = Qt::NoModifier;
constexpr Qt::KeyboardModifiers maiuscolo = Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(
    Tasti, TastiDiModifica,
    ::testing::Values(
        Modifica{"Ctrl+A Ctrl+C", {{Qt::Key_A, ctrl}, {Qt::Key_C, ctrl}}, "12,5", "12,5", 0},
        Modifica{"Ctrl+A Ctrl+X", {{Qt::Key_A, ctrl}, {Qt::Key_X, ctrl}}, "", "12,5", 0},
        Modifica{"Ctrl+A Ctrl+X Ctrl+V", {{Qt::Key_A, ctrl}, {Qt::Key_X, ctrl}, {Qt::Key_V, ctrl}}, "12,5", "12,5", 0},
        Modifica{"Ctrl+A 8", {{Qt::Key_A, ctrl}, {Qt::Key_8, nessuno}}, "8", nullptr, 0},
        Modifica{"3 Ctrl+Z", {{Qt::Key_3, nessuno}, {Qt::Key_Z, ctrl}}, "12,5", nullptr, 0},
        Modifica{"3 Ctrl+Z Ctrl+Y", {{Qt::Key_3, nessuno}, {Qt::Key_Z, ctrl}, {Qt::Key_Y, ctrl}}, "12,53", nullptr, 0},
        Modifica{"3 Ctrl+Z Ctrl+Shift+Z",
                 {{Qt::Key_3, nessuno}, {Qt::Key_Z, ctrl}, {Qt::Key_Z, ctrl | maiuscolo}},
                 "12,53",
                 nullptr,
                 0},
        Modifica{"Home 7", {{Qt::Key_Home, nessuno}, {Qt::Key_7, nessuno}}, "712,5", nullptr, 0},
        Modifica{
            "Home End 7", {{Qt::Key_Home, nessuno}, {Qt::Key_End, nessuno}, {Qt::Key_7, nessuno}}, "12,57", nullptr, 0},
        Modifica{"Shift+Left Shift+Left 9",
                 {{Qt::Key_Left, maiuscolo}, {Qt::Key_Left, maiuscolo}, {Qt::Key_9, nessuno}},
                 "129",
                 nullptr,
                 0},
        Modifica{"Shift+Home Ctrl+C", {{Qt::Key_Home, maiuscolo}, {Qt::Key_C, ctrl}}, "12,5", "12,5", 0},
        Modifica{"Left Left Right 0",
                 {{Qt::Key_Left, nessuno}, {Qt::Key_Left, nessuno}, {Qt::Key_Right, nessuno}, {Qt::Key_0, nessuno}},
                 "12,05",
                 nullptr,
                 0},
        // A paste of what could not be typed is refused whole.
        Modifica{"Ctrl+V di un testo", {{Qt::Key_V, ctrl}}, "12,5", "vecchio", 1},
        // Letters and control keys that edit nothing stay refused.
        Modifica{"x", {{Qt::Key_X, nessuno}}, "12,5", nullptr, 1},
        Modifica{"Shift+A", {{Qt::Key_A, maiuscolo}}, "12,5", nullptr, 1},
        Modifica{"Ctrl+B", {{Qt::Key_B, ctrl}}, "12,5", nullptr, 1},
        Modifica{"punto", {{Qt::Key_Period, nessuno}}, "12,5", nullptr, 1}));

// Text that reaches a field without a key press of its own: what an input
// method composes is judged character by character like typed keys; dropped
// text is not taken at all.
TEST(FiltroTastoNumerico, TestoCompostoOTrascinatoNonScavalcaIlFiltro) {
    const struct {
        const char* composto;
        const char* dopo;
        std::size_t beep;
    } casi[] = {{"12,5", "12,5", 0}, {"12a", "", 1}, {"\xef\xbc\x91", "", 1}};  // the last: a full-width 1
    for (const auto& c : casi) {
        AmbienteRegistrato ambiente;
        QLineEdit campo;
        FiltraConVirgola(campo, ambiente);
        QInputMethodEvent composizione;
        composizione.setCommitString(QString::fromUtf8(c.composto));
        QApplication::sendEvent(&campo, &composizione);
        EXPECT_EQ(campo.text().toStdString(), c.dopo) << c.composto;
        EXPECT_EQ(Beep(ambiente), c.beep) << c.composto;
    }

    AmbienteRegistrato ambiente;
    QLineEdit campo(QStringLiteral("5"));
    FiltraConVirgola(campo, ambiente);
    QMimeData trascinato;
    trascinato.setText(QStringLiteral("abc"));
    QDragEnterEvent entrata(QPoint(2, 2), Qt::CopyAction, &trascinato, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&campo, &entrata);
    EXPECT_FALSE(entrata.isAccepted());
    QDropEvent rilascio(QPointF(2, 2), Qt::CopyAction, &trascinato, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&campo, &rilascio);
    EXPECT_EQ(campo.text(), QStringLiteral("5"));
}

// How text gets pasted into a field, each as the user does it.
enum class Incollo { CtrlV, MaiuscoloIns, Menu, TastoCentrale };

const char* Nome(Incollo i) {
    switch (i) {
    case Incollo::CtrlV: return "Ctrl+V";
    case Incollo::MaiuscoloIns: return "Shift+Insert";
    case Incollo::Menu: return "menu";
    case Incollo::TastoCentrale: return "tasto centrale";
    }
    return "";
}

// A context-menu item by its (untranslated) text.
QAction* Voce(const QMenu* menu, const char* testo) {
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QString::fromLatin1(testo))) return a;
    return nullptr;
}

// Puts the text where the route takes it from and pastes it into the field.
void Incolla(QLineEdit* campo, Incollo via, const QString& testo) {
    QClipboard* appunti = QGuiApplication::clipboard();
    switch (via) {
    case Incollo::CtrlV:
        appunti->setText(testo);
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        break;
    case Incollo::MaiuscoloIns:
        appunti->setText(testo);
        QTest::keyClick(campo, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Incollo::Menu: {
        appunti->setText(testo);
        const QPoint punto(4, 4);
        QContextMenuEvent richiesta(QContextMenuEvent::Mouse, punto, campo->mapToGlobal(punto));
        QApplication::sendEvent(campo, &richiesta);
        QMenu* menu = campo->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        QAction* incolla = Voce(menu, "&Paste");
        ASSERT_NE(incolla, nullptr);
        ASSERT_TRUE(incolla->isEnabled());
        incolla->trigger();
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    }
    case Incollo::TastoCentrale:
        appunti->setText(testo, QClipboard::Selection);
        QTest::mouseClick(campo, Qt::MiddleButton, Qt::NoModifier, QPoint(campo->width() - 4, 4));
        break;
    }
}

std::vector<Incollo> VieDisponibili() {
    std::vector<Incollo> vie{Incollo::CtrlV, Incollo::MaiuscoloIns, Incollo::Menu};
    // Only desktops with a selection (X11) paste it with the middle button.
    if (QGuiApplication::clipboard()->supportsSelection()) vie.push_back(Incollo::TastoCentrale);
    return vie;
}

// Pasted text is typed text that comes in one piece: taken whole when the
// filter lets every character through, else refused whole with a beep. Cut
// down to its accepted characters, "1.234,5" would become another number.
TEST(FiltroTastoNumerico, IlTestoIncollatoVieneGiudicatoComeQuelloDigitato) {
    const struct {
        const char* incollato;
        const char* dopo;
        std::size_t beep;
    } casi[] = {{"12,5", "712,5", 0}, {"-1e-3", "7-1e-3", 0}, {"1.234,5", "7", 1},
                {"abc", "7", 1},      {"3 K", "7", 1},        {"2,5\n", "7", 1}};
    for (const Incollo via : VieDisponibili()) {
        for (const auto& c : casi) {
            AmbienteRegistrato ambiente;
            QLineEdit campo(QStringLiteral("7"));
            campo.show();
            FiltraConVirgola(campo, ambiente);
            campo.setFocus();
            campo.setCursorPosition(1);
            Incolla(&campo, via, QString::fromUtf8(c.incollato));
            EXPECT_EQ(campo.text().toStdString(), c.dopo) << Nome(via) << ": " << c.incollato;
            EXPECT_EQ(Beep(ambiente), c.beep) << Nome(via) << ": " << c.incollato;
        }
    }
}

// The rest of the context menu works as everywhere else.
TEST(FiltroTastoNumerico, IlMenuDelCampoTieneLeAltreVoci) {
    AmbienteRegistrato ambiente;
    QLineEdit campo(QStringLiteral("12,5"));
    campo.show();
    FiltraConVirgola(campo, ambiente);
    campo.selectAll();
    const QPoint punto(4, 4);
    QContextMenuEvent richiesta(QContextMenuEvent::Mouse, punto, campo.mapToGlobal(punto));
    QApplication::sendEvent(&campo, &richiesta);
    QMenu* menu = campo.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QGuiApplication::clipboard()->clear();
    QAction* copia = Voce(menu, "&Copy");
    ASSERT_NE(copia, nullptr);
    copia->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12,5"));
    menu->close();
    EXPECT_TRUE(ambiente.eventi.empty());
}

using FiltroPresentazione = BancoPresentazione;

// The main window's two numeric fields read the separator found at start.
TEST_F(FiltroPresentazione, CampiNumericiDellaFinestraSeguonoIlSeparatoreRegionale) {
    for (const auto& [locale, separatore, altro] :
         {std::tuple{Italiano(), ',', '.'}, std::tuple{Inglese(), '.', ','}}) {
        TearDown();
        finestra(locale);
        ApriNuovoProgetto();
        for (const char* nome : {"T_TemperaturaAmbiente", "T_Xo"}) {
            QLineEdit* c = campo(nome);
            c->clear();
            c->setFocus();
            ambiente.eventi.clear();
            QTest::keyClicks(
                c, QStringLiteral("3") + QChar(separatore) + QStringLiteral("15") + QChar(altro) + QStringLiteral("2"));
            EXPECT_EQ(c->text(), QStringLiteral("3") + QChar(separatore) + QStringLiteral("152")) << nome;
            EXPECT_EQ(Beep(ambiente), 1u) << nome;
        }
    }
}

// Every numeric field of the main window, the closed-place dialog and the
// options dialog refuses a pasted text that could not be typed (the options
// dialog's emission time and pool depth are checked by nothing afterwards).
TEST_F(FiltroPresentazione, OgniCampoNumericoRifiutaIlTestoIncollato) {
    finestra();
    ApriNuovoProgetto();
    scegli("c_luogo", QStringLiteral("chiuso"));
    ASSERT_NE(finestra().luogo(), nullptr);
    azione("Configura")->trigger();
    ASSERT_NE(finestra().opzioniEsistenti(), nullptr);

    std::vector<std::pair<std::string, QLineEdit*>> campi;
    for (const char* nome : {"T_TemperaturaAmbiente", "T_Xo"}) campi.emplace_back(nome, campo(nome));
    for (const char* nome : {"T_ricambi", "T_PortataAria", "T_Volume"})
        campi.emplace_back(std::string("Luogo.") + nome, finestra().luogo()->campo(nome));
    for (const char* nome : {"T_TemperaturaAmbiente", "T_Xo", "T_ti", "T_hm"})
        campi.emplace_back(std::string("Opzioni.") + nome, finestra().opzioniEsistenti()->campo(nome));

    for (const auto& [nome, c] : campi) {
        ASSERT_NE(c, nullptr) << nome;
        for (const Incollo via : VieDisponibili()) {
            c->setText(QStringLiteral("1"));
            c->window()->activateWindow();
            c->setFocus();
            c->setCursorPosition(1);
            ambiente.eventi.clear();
            Incolla(c, via, QStringLiteral("0 OR 1=1"));
            EXPECT_EQ(c->text(), QStringLiteral("1")) << nome << " " << Nome(via);
            EXPECT_EQ(Beep(ambiente), 1u) << nome << " " << Nome(via);
            Incolla(c, via, QStringLiteral("2,5"));
            EXPECT_EQ(c->text(), QStringLiteral("12,5")) << nome << " " << Nome(via);
        }
    }
}

}  // namespace
}  // namespace zepa::test
