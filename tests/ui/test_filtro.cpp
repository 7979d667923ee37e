#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <string>
#include <tuple>

#include "AmbienteRegistrato.h"
#include "Banco.h"
#include "FiltroTastoNumerico.h"
#include "Presentazione.h"

namespace zepa::test {
namespace {

std::size_t Beep(const AmbienteRegistrato& a) {
    std::size_t n = 0;
    for (const auto& e : a.eventi) n += e.tipo == AmbienteRegistrato::Evento::Tipo::Beep;
    return n;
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
    InstallaFiltroTastoNumerico(&campo, [codice] { return codice; }, ambiente);
    QTest::keyClicks(&campo, QString::fromUtf8(d.digitato));
    EXPECT_EQ(campo.text().toStdString(), d.atteso);
    EXPECT_EQ(Beep(ambiente), d.beep);
    EXPECT_TRUE(ambiente.messaggi().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Separatori, FiltroDigitazione,
    ::testing::Values(Digitazione{"44", "12,5", "12,5", 0}, Digitazione{"44", "12.5", "125", 1},
                      Digitazione{"46", "12.5", "12.5", 0}, Digitazione{"46", "12,5", "125", 1},
                      Digitazione{"44", "1e-3", "1e-3", 0}, Digitazione{"44", "+5", "+5", 0},
                      Digitazione{"44", "-0,5", "-0,5", 0},
                      // Single keys only: a text no number is made of still gets through.
                      Digitazione{"44", "1e+-,,5", "1e+-,,5", 0}, Digitazione{"46", "1E5x", "1E5", 1},
                      Digitazione{"44", "a b;K", "", 5}, Digitazione{"44", "1/s", "1", 2},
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
    InstallaFiltroTastoNumerico(&campo, [] { return std::string("44"); }, ambiente);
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
        InstallaFiltroTastoNumerico(&campo, [] { return std::string("44"); }, ambiente);
        campo.setCursorPosition(2);
        QKeyEvent premuto(QEvent::KeyPress, c.tasto, Qt::NoModifier, QString::fromLatin1(c.testo));
        QApplication::sendEvent(&campo, &premuto);
        EXPECT_EQ(campo.text().toStdString(), c.dopo) << "tasto " << c.tasto;
        EXPECT_EQ(Beep(ambiente), c.beep) << "tasto " << c.tasto;
    }
}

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
        InstallaFiltroTastoNumerico(&campo, [] { return std::string("44"); }, ambiente);
        QInputMethodEvent composizione;
        composizione.setCommitString(QString::fromUtf8(c.composto));
        QApplication::sendEvent(&campo, &composizione);
        EXPECT_EQ(campo.text().toStdString(), c.dopo) << c.composto;
        EXPECT_EQ(Beep(ambiente), c.beep) << c.composto;
    }

    AmbienteRegistrato ambiente;
    QLineEdit campo(QStringLiteral("5"));
    InstallaFiltroTastoNumerico(&campo, [] { return std::string("44"); }, ambiente);
    QMimeData trascinato;
    trascinato.setText(QStringLiteral("abc"));
    QDragEnterEvent entrata(QPoint(2, 2), Qt::CopyAction, &trascinato, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&campo, &entrata);
    EXPECT_FALSE(entrata.isAccepted());
    QDropEvent rilascio(QPointF(2, 2), Qt::CopyAction, &trascinato, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&campo, &rilascio);
    EXPECT_EQ(campo.text(), QStringLiteral("5"));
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
            QTest::keyClicks(c, QStringLiteral("3") + QChar(separatore) + QStringLiteral("15") + QChar(altro) +
                                    QStringLiteral("2"));
            EXPECT_EQ(c->text(), QStringLiteral("3") + QChar(separatore) + QStringLiteral("152")) << nome;
            EXPECT_EQ(Beep(ambiente), 1u) << nome;
        }
    }
}

}  // namespace
}  // namespace zepa::test
