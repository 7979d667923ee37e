#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "Banco.h"
#include "ColoriEtichetta.h"
#include "Luogo.h"
#include "Presentazione.h"
#include "Pulsanti.h"

namespace zepa::test {
namespace {

class LuogoTest : public BancoPresentazione {
protected:
    void SetUp() override {
        BancoPresentazione::SetUp();
        finestra();
        ApriNuovoProgetto();
    }
    Luogo* dialogo() { return finestra().luogo(); }
    QLineEdit* campoLuogo(const char* nome) { return dialogo()->campo(nome); }
    void conferma() { Premi(dialogo(), "C_fine"); }
    void annulla() { Premi(dialogo(), "C_annulla"); }
    // "chiuso" picked again, the dialog's air changes changed, and the dialog
    // cancelled, with Escape or with its button; it must have shown and be
    // gone after.
    void riapriCambiaEAnnulla(bool esc = false) {
        scegli("c_luogo", QStringLiteral("chiuso"));
        ASSERT_NE(dialogo(), nullptr);
        ASSERT_TRUE(dialogo()->isVisible());
        campoLuogo("T_ricambi")->setText(QStringLiteral("9"));
        if (esc) {
            QTest::keyClick(dialogo(), Qt::Key_Escape);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            annulla();
        }
        EXPECT_EQ(dialogo(), nullptr);
    }
    // "chiuso" picked and the dialog's three fields written as given (an
    // empty text empties the field), not yet confirmed.
    void compilaChiuso(const char* ricambi, const char* portata, const char* volume) {
        scegli("c_luogo", QStringLiteral("chiuso"));
        campoLuogo("T_ricambi")->setText(QString::fromUtf8(ricambi));
        campoLuogo("T_PortataAria")->setText(QString::fromUtf8(portata));
        campoLuogo("T_Volume")->setText(QString::fromUtf8(volume));
    }
};

TEST_F(LuogoTest, ApertoScriveIRicambiDelLuogoAperto) {
    Presentazione& f = finestra();
    f.imposta("T_PortataAria", "0,5");
    f.imposta("T_volume", "100");
    f.imposta("T_zona", "zona 1");
    scegli("c_luogo", QStringLiteral("aperto"));
    EXPECT_EQ(f.valore("T_ricambi"), "0,03");
    EXPECT_EQ(f.valore("T_PortataAria"), "");
    EXPECT_EQ(f.valore("T_volume"), "");
    EXPECT_EQ(f.valore("T_zona"), "");
    EXPECT_EQ(colore("L_luogo"), ColoreRGB(ColoreEtichetta::Normale));
    EXPECT_EQ(dialogo(), nullptr);

    // "chiuso" right after proposes the open place's air changes.
    scegli("c_luogo", QStringLiteral("chiuso"));
    ASSERT_NE(dialogo(), nullptr);
    EXPECT_TRUE(dialogo()->isVisible());
    EXPECT_FALSE(dialogo()->isModal());
    EXPECT_EQ(campoLuogo("T_ricambi")->text(), QStringLiteral("0,03"));
    EXPECT_EQ(campoLuogo("T_PortataAria")->text(), QString());
}

TEST_F(LuogoTest, UnaPortataMemorizzataPropostaConIlVolume) {
    Presentazione& f = finestra();
    f.imposta("T_ricambi", "0,005");
    f.imposta("T_PortataAria", "0,5");
    f.imposta("T_volume", "100");
    scegli("c_luogo", QStringLiteral("chiuso"));
    EXPECT_EQ(campoLuogo("T_ricambi")->text(), QString());
    EXPECT_EQ(campoLuogo("T_PortataAria")->text(), QStringLiteral("0,5"));
    EXPECT_EQ(campoLuogo("T_Volume")->text(), QStringLiteral("100"));
}

struct Alternativa {
    const char* ricambi;
    const char* portata;
    const char* volume;
    std::vector<std::string> messaggi;  // in order
    bool chiuso;                        // the dialog closed
    const char* ricambiFinestra;        // main window after the confirmation
    const char* portataFinestra;
    const char* volumeFinestra;
};

void PrintTo(const Alternativa& a, std::ostream* os) {
    *os << "ricambi \"" << a.ricambi << "\" portata \"" << a.portata << "\" volume \"" << a.volume << '"';
}

const std::string erroreDiCalcolo = "Attenzione! errore di calcolo. Verificare i valori inseriti";
const std::string nessunaAlternativa =
    "Attenzione! Inserire il valore dei ricambi d'aria oppure compilare i campi portata d'aria e volume";
const std::string arancione = "\nIl campo sarà evidenziato in arancione per facilitarne l'individuazione";

// Confirmed: the dialog closes and the window shows the values written.
Alternativa Accettata(const char* ricambi, const char* portata, const char* volume, const char* ricambiFinestra,
                      const char* portataFinestra, const char* volumeFinestra) {
    return {ricambi, portata, volume, {}, true, ricambiFinestra, portataFinestra, volumeFinestra};
}

// Refused with these messages: the dialog stays open and the window keeps
// what it had (7 air changes, no flow, no volume).
Alternativa Rifiutata(const char* ricambi, const char* portata, const char* volume, std::vector<std::string> messaggi) {
    return {ricambi, portata, volume, std::move(messaggi), false, "7", "", ""};
}

class AlternativeLuogo : public LuogoTest, public ::testing::WithParamInterface<Alternativa> {};

TEST_P(AlternativeLuogo, ConfermaScriveSoloUnaAlternativaValida) {
    const Alternativa& a = GetParam();
    Presentazione& f = finestra();
    f.imposta("T_ricambi", "7");
    f.imposta("T_PortataAria", "");
    f.imposta("T_volume", "");
    compilaChiuso(a.ricambi, a.portata, a.volume);
    ambiente.consenti(a.messaggi.size());
    conferma();
    EXPECT_EQ(ambiente.messaggi(), a.messaggi);
    EXPECT_EQ(dialogo() == nullptr, a.chiuso);
    EXPECT_EQ(f.valore("T_ricambi"), a.ricambiFinestra);
    EXPECT_EQ(f.valore("T_PortataAria"), a.portataFinestra);
    EXPECT_EQ(f.valore("T_volume"), a.volumeFinestra);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, AlternativeLuogo,
    ::testing::Values(
        Accettata("0,02", "", "", "0,02", "", ""),
        // The case keeps the quotient as computed: 3 m3/s over 2000 m3 are
        // 1,5E-03 exactly, not the 2E-03 of a display read back.
        Accettata("", "0,5", "100", "0,005", "0,5", "100"), Accettata("", "3", "2000", "0,0015", "3", "2000"),
        Rifiutata("0", "", "", {"Attenzione!\nnumero di ricambi non corretto o mancante!" + arancione}),
        Rifiutata("-", "", "", {"Attenzione!\nnumero di ricambi non corretto o mancante!" + arancione}),
        Rifiutata("0,03", "0,5", "100",
                  {"Attenzione! Rimuovere il valore del ricambio d'aria oppure rimuovere entrambi i valori di "
                   "portata d'aria e di volume"}),
        Rifiutata("", "0,5", "", {nessunaAlternativa}), Rifiutata("", "", "", {nessunaAlternativa}),
        Rifiutata("", "0", "100",
                  {"Attenzione!\nportata d'aria non corretta o mancante!" + arancione, erroreDiCalcolo}),
        // A place has no negative air changes, flow or volume: each check
        // refuses a value not above zero with its own message.
        Rifiutata("-0,5", "", "",
                  {"Attenzione!\nil numero di ricambi d'aria deve essere maggiore di zero!" + arancione}),
        Rifiutata("", "-0,5", "-100",
                  {"Attenzione!\nla portata d'aria deve essere maggiore di zero!" + arancione,
                   "Attenzione!\nil volume del locale deve essere maggiore di zero!" + arancione, erroreDiCalcolo}),
        Rifiutata("", "0,5", "-1E+02",
                  {"Attenzione!\nil volume del locale deve essere maggiore di zero!" + arancione, erroreDiCalcolo}),
        // Air changes beyond the range of a number, or rounded to nothing, are
        // no result: nothing is written and the dialog stays open.
        Rifiutata("", "1E+200", "1E-200", {erroreDiCalcolo}), Rifiutata("", "1E-200", "1E+200", {erroreDiCalcolo})));

// The overflow of flow / volume is a failure of the confirmation: its code is
// recorded and the dialog keeps what the user typed.
TEST_F(LuogoTest, UnQuozienteFuoriScalaRegistraIlCodiceELasciaApertoIlDialogo) {
    compilaChiuso("", "1E+200", "1E-200");
    ambiente.consenti(1);
    conferma();
    ASSERT_NE(dialogo(), nullptr);
    EXPECT_TRUE(dialogo()->isVisible());
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"065-00-000"});
    EXPECT_EQ(campoLuogo("T_ricambi")->text(), QString());
    EXPECT_EQ(campoLuogo("T_PortataAria")->text(), QStringLiteral("1E+200"));
    EXPECT_EQ(finestra().valore("T_PortataAria"), "");
}

// Once the place is "aperto", a closed-place dialog left open would write a
// closed place's air changes over the open place's 0,03 at its "A&pplica".
TEST_F(LuogoTest, ScegliereApertoChiudeIlDialogoSenzaApplicarlo) {
    Presentazione& f = finestra();
    scegli("c_luogo", QStringLiteral("chiuso"));
    ASSERT_NE(dialogo(), nullptr);
    campoLuogo("T_ricambi")->setText(QStringLiteral("5"));
    QPointer<Luogo> vecchio = dialogo();
    scegli("c_luogo", QStringLiteral("aperto"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_TRUE(vecchio.isNull());
    EXPECT_EQ(f.valore("c_luogo"), "aperto");
    EXPECT_EQ(f.valore("T_ricambi"), "0,03");
}

// A stored source brings its own place and air changes: a dialog opened for
// the previous source would write over them.
TEST_F(LuogoTest, CaricareUnaSorgenteChiudeIlDialogoSenzaApplicarlo) {
    // Stored sources to pick from.
    ApriProgettoDiEsempio();
    QComboBox* elenco = lista("T_DescrizioneSorgente");
    ASSERT_GT(elenco->count(), 0);
    scegli("c_luogo", QStringLiteral("chiuso"));
    ASSERT_NE(dialogo(), nullptr);
    campoLuogo("T_ricambi")->setText(QStringLiteral("5"));
    scegli("T_DescrizioneSorgente", elenco->itemText(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_NE(finestra().valore("T_ricambi"), "5");
}

TEST_F(LuogoTest, PortataZeroColoraLaSuaDidascaliaERegistraIlCodice) {
    compilaChiuso("", "0", "100");
    ambiente.consenti(2);
    conferma();
    EXPECT_EQ(ColoreAttuale(dialogo()->findChild<QLabel*>(QStringLiteral("Label1_1"))),
              ColoreRGB(ColoreEtichetta::Mancante));
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"008-01-000"});
    EXPECT_EQ(ambiente.eventi.back().icona, Icona::Domanda);
    // Clicking into the field tells the user is seeing to it.
    QTest::mouseClick(campoLuogo("T_PortataAria"), Qt::LeftButton);
    EXPECT_EQ(ColoreAttuale(dialogo()->findChild<QLabel*>(QStringLiteral("Label1_1"))),
              ColoreRGB(ColoreEtichetta::Normale));
}

// Confirming the air changes forgets a flow stored before, so the next
// "chiuso" proposes the air changes.
TEST_F(LuogoTest, Alternativa1DimenticaPortataEVolume) {
    Presentazione& f = finestra();
    f.imposta("T_PortataAria", "0,5");
    f.imposta("T_volume", "100");
    compilaChiuso("0,2", "", "");
    conferma();
    scegli("c_luogo", QStringLiteral("chiuso"));
    EXPECT_EQ(campoLuogo("T_ricambi")->text(), QStringLiteral("0,2"));
    EXPECT_EQ(campoLuogo("T_PortataAria")->text(), QString());
}

TEST_F(LuogoTest, AnnullaNonScriveNulla) {
    Presentazione& f = finestra();
    f.imposta("T_ricambi", "0,4");
    ASSERT_NO_FATAL_FAILURE(riapriCambiaEAnnulla());
    EXPECT_EQ(f.valore("T_ricambi"), "0,4");
}

TEST_F(LuogoTest, ICampiDelDialogoFiltranoITasti) {
    scegli("c_luogo", QStringLiteral("chiuso"));
    for (const char* nome : {"T_ricambi", "T_PortataAria", "T_Volume"}) {
        campoLuogo(nome)->clear();
        QTest::keyClicks(campoLuogo(nome), QStringLiteral("1x.5"));
        EXPECT_EQ(campoLuogo(nome)->text(), QStringLiteral("15")) << nome;
    }
}

// "&Annulla" puts back the place and the values it had: the place would
// otherwise read "chiuso" while the run used the open place's 0,03.
TEST_F(LuogoTest, AnnullaRipristinaIlLuogoEIValoriDiPrima) {
    struct Caso {
        const char* nome;
        const char* luogo;
        const char* ricambi;
        const char* portata;
        const char* volume;
        bool esc;  // cancelled with Escape instead of the button
    };
    const Caso casi[] = {
        {"da aperto", "aperto", "0,03", "", "", false},
        {"da chiuso con portata e volume", "chiuso", "0,0015", "3", "2000", false},
        {"da chiuso, con Esc", "chiuso", "0,01", "", "", true},
    };
    Presentazione& f = finestra();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (std::string(c.luogo) == "chiuso") {
            compilaChiuso(*c.portata ? "" : c.ricambi, c.portata, c.volume);
            conferma();
        } else {
            scegli("c_luogo", QString::fromUtf8(c.luogo));
        }
        ASSERT_EQ(f.valore("T_ricambi"), c.ricambi);
        ASSERT_NO_FATAL_FAILURE(riapriCambiaEAnnulla(c.esc));
        EXPECT_EQ(f.valore("c_luogo"), c.luogo);
        EXPECT_EQ(lista("c_luogo")->currentText(), QString::fromUtf8(c.luogo));
        EXPECT_EQ(f.valore("T_ricambi"), c.ricambi);
        EXPECT_EQ(f.valore("T_PortataAria"), c.portata);
        EXPECT_EQ(f.valore("T_volume"), c.volume);
    }
}

// Every pick of "chiuso" opens the dialog with the current values, and the
// window shows C (in engineering notation), the flow and the volume.
TEST_F(LuogoTest, ChiusoRiapreIlDialogoEIValoriSiVedonoNellaFinestra) {
    Presentazione& f = finestra();
    compilaChiuso("", "3", "2000");
    conferma();
    EXPECT_EQ(campo("T_ricambi")->text(), QStringLiteral("1,50E-03"));
    EXPECT_EQ(campo("T_PortataAria")->text(), QStringLiteral("3"));
    EXPECT_EQ(campo("T_volume")->text(), QStringLiteral("2000"));
    EXPECT_TRUE(campo("T_ricambi")->isReadOnly());
    // Shown, never written back: the case keeps the quotient as computed.
    EXPECT_EQ(f.valore("T_ricambi"), "0,0015");

    for (int volta = 0; volta < 2; ++volta) {
        scegli("c_luogo", QStringLiteral("chiuso"));
        ASSERT_NE(dialogo(), nullptr);
        EXPECT_TRUE(dialogo()->isVisible());
        EXPECT_EQ(campoLuogo("T_PortataAria")->text(), QStringLiteral("3"));
        EXPECT_EQ(campoLuogo("T_Volume")->text(), QStringLiteral("2000"));
        annulla();
    }
    scegli("c_luogo", QStringLiteral("aperto"));
    EXPECT_EQ(campo("T_ricambi")->text(), QStringLiteral("30,00E-03"));
    EXPECT_EQ(campo("T_volume")->text(), QString());
}

// A closed place whose dialog is opened again and cancelled computes as
// before: its air changes and volume, and the note on the whole room.
TEST_F(LuogoTest, AnnullareNonCambiaIlCalcoloDelLuogoChiuso) {
    Presentazione& f = finestra();
    CompilaTutto();
    compilaChiuso("", "0,5", "300");
    conferma();
    f.caso().T_stato_1 = "1,4E-03";
    ASSERT_EQ(f.Esegui_Click(), EsitoCalcolo::Completato);
    const std::string vz = f.valore("T_Vz");
    ASSERT_NE(f.valore("T_desc0"), "");

    scegli("c_luogo", QStringLiteral("chiuso"));
    annulla();
    EXPECT_EQ(f.valore("T_Vz"), "");  // the pick emptied the results
    ASSERT_EQ(f.Esegui_Click(), EsitoCalcolo::Completato);
    EXPECT_EQ(f.valore("c_luogo"), "chiuso");
    EXPECT_EQ(f.valore("T_Vz"), vz);
    EXPECT_EQ(f.valore("T_desc0"), "il volume dell'area pericolosa deve essere esteso a tutto il locale");
}

}  // namespace
}  // namespace zepa::test
