/*
 * Tests the main window's "Configura" options dialog against the example project. The fixture
 * opens the example project, which leaves a hidden dialog behind. `opzioniEsistenti` returns that
 * dialog, or null once OK or Cancel has closed it. Each opening copies the case's current values
 * into the dialog, and only OK copies the edited values back into the case. Tests that press
 * Cancel first throw away the hidden dialog, so the next Configura builds a new one from the case.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "Banco.h"
#include "ColoriEtichetta.h"
#include "FileErrori.h"
#include "Opzioni.h"
#include "Presentazione.h"
#include "Pulsanti.h"

namespace zepa::test {
namespace {

// Fixture whose helpers all act on the dialog currently held by the main window, so they need that
// dialog to exist when called.
class OpzioniTest : public BancoPresentazione {
protected:
    // Makes the window first, then opens the example project, which is the step that leaves the
    // hidden options dialog checked by the first test.
    void SetUp() override {
        BancoPresentazione::SetUp();
        finestra();
        ApriProgettoDiEsempio();
    }
    // Null whenever no dialog exists, as after OK or Cancel, so the helpers below may only be used
    // while a dialog is present.
    Opzioni* dialogo() { return finestra().opzioniEsistenti(); }
    QLineEdit* campoOpzioni(const char* nome) { return dialogo()->campo(nome); }
    void Configura() { azione("Configura")->trigger(); }
    // Presses a button of the current dialog, found by its object name.
    void premi(const char* pulsante) { Premi(dialogo(), pulsante); }
};

// The project's opening brought the dialog into existence, hidden, with the
// example project's header; the main window's copies hold the same.
TEST_F(OpzioniTest, IlProgettoCreaIlDialogoNascostoConLIntestazione) {
    ASSERT_NE(dialogo(), nullptr);
    EXPECT_FALSE(dialogo()->isVisible());
    EXPECT_EQ(campoOpzioni("T_Società")->text(), QStringLiteral("Raffineria Esempio S.p.A."));
    EXPECT_EQ(campoOpzioni("T_Esecutore")->text(), QStringLiteral("Ing. Mario Rossi"));
    EXPECT_EQ(finestra().valore("T_società"), "Raffineria Esempio S.p.A.");
}

// T_portata is filled first so the test can see that showing the dialog empties it; index 3 is the
// last of the four tabs.
TEST_F(OpzioniTest, ApertoSullaQuartaSchedaConIValoriDelCaso) {
    finestra().imposta("T_portata", "1E-03");
    Configura();
    ASSERT_TRUE(dialogo()->isVisible());
    EXPECT_FALSE(dialogo()->isModal());
    EXPECT_EQ(dialogo()->windowTitle(), QStringLiteral("Configura"));
    EXPECT_EQ(dialogo()->SSTab1()->currentIndex(), 3);
    EXPECT_EQ(dialogo()->SSTab1()->count(), 4);
    EXPECT_EQ(finestra().valore("T_portata"), "");  // emptied right after showing it
    EXPECT_EQ(campoOpzioni("T_lingua")->text(), QStringLiteral("Italian"));
    EXPECT_EQ(campoOpzioni("T_sepDec")->text(), QStringLiteral("Virgola"));
    EXPECT_EQ(campoOpzioni("T_TemperaturaAmbiente")->text(), QStringLiteral("313"));
    EXPECT_EQ(campoOpzioni("T_ti")->text(), QStringLiteral("3600"));
    // Decimal options appear with a comma, matching the "Virgola" separator shown two lines above.
    EXPECT_EQ(campoOpzioni("T_hm")->text(), QStringLiteral("0,005"));
    // estensione(i) counts the method buttons from 1; the example project's method selects button
    // 2.
    EXPECT_TRUE(dialogo()->estensione(2)->isChecked());
    EXPECT_TRUE(dialogo()->C_teff()->isChecked());
}

// Each dialog field lands in its own case field: T_ti goes to T_stato_lne_5 and T_hm to
// T_stato_lne_6. The ambient temperature goes to both T_TemperaturaAmbiente and T_stato_lne_7,
// because C_teff stays checked and so T_flagTeffTa becomes "Sì".
TEST_F(OpzioniTest, ApplicaScriveNelCaso) {
    Configura();
    dialogo()->estensione(4)->setChecked(true);
    campoOpzioni("T_TemperaturaAmbiente")->setText(QStringLiteral("295"));
    campoOpzioni("T_ti")->setText(QStringLiteral("60"));
    campoOpzioni("T_hm")->setText(QStringLiteral("0,01"));
    campoOpzioni("T_Xo")->setText(QStringLiteral("50"));
    campoOpzioni("T_Impianto")->setText(QStringLiteral("Impianto nuovo"));
    premi("OKButton");
    Presentazione& f = finestra();
    // OK closes the dialog and discards it.
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_EQ(f.valore("T_ConfiguraEstensione"), "forma cilindrica flusso sub-sonico");
    EXPECT_EQ(campo("T_TemperaturaAmbiente")->text(), QStringLiteral("295"));
    EXPECT_EQ(campo("T_Xo")->text(), QStringLiteral("50"));
    EXPECT_EQ(f.valore("T_stato_lne_5"), "60");
    EXPECT_EQ(f.valore("T_stato_lne_6"), "0,01");
    EXPECT_EQ(f.valore("T_flagTeffTa"), "Sì");
    EXPECT_EQ(f.valore("T_stato_lne_7"), "295");
    EXPECT_EQ(f.valore("T_Impianto"), "Impianto nuovo");
}

// With C_teff unchecked, the flag is written as "No" and T_stato_lne_7 keeps its own 280 instead
// of taking the ambient 300.
TEST_F(OpzioniTest, TemperaturaDiEfflussoIndipendente) {
    finestra().imposta("T_stato_lne_7", "280");
    Configura();
    dialogo()->C_teff()->setChecked(false);
    campoOpzioni("T_TemperaturaAmbiente")->setText(QStringLiteral("300"));
    premi("OKButton");
    EXPECT_EQ(finestra().valore("T_flagTeffTa"), "No");
    EXPECT_EQ(finestra().valore("T_stato_lne_7"), "280");
}

// An out-of-range 150 brings one notice and is stored as 100; the dialog still closes afterwards.
TEST_F(OpzioniTest, ConcentrazioneFuoriScalaDiventaCento) {
    Configura();
    campoOpzioni("T_Xo")->setText(QStringLiteral("150"));
    ambiente.consenti(1);
    premi("OKButton");
    EXPECT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_EQ(campo("T_Xo")->text(), QStringLiteral("100"));
    EXPECT_EQ(dialogo(), nullptr);
}

// Cancel writes back neither the method nor the temperature, yet T_Vz, emptied when the dialog
// opened, stays empty.
TEST_F(OpzioniTest, AnnullaNonScriveNullaMaIRisultatiSonoGiaVuoti) {
    finestra().imposta("T_Vz", "3,00");
    Configura();
    dialogo()->estensione(1)->setChecked(true);
    campoOpzioni("T_TemperaturaAmbiente")->setText(QStringLiteral("290"));
    premi("CancelButton");
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_EQ(finestra().valore("T_ConfiguraEstensione"), "forma sferica BGT SHA1");
    EXPECT_EQ(finestra().valore("T_TemperaturaAmbiente"), "313");
    EXPECT_EQ(finestra().valore("T_Vz"), "");

    // The next opening builds the dialog afresh from the case.
    finestra().imposta("T_TemperaturaAmbiente", "305");
    // Cancel destroyed the dialog, so this opening reads 305 straight from the case.
    Configura();
    EXPECT_EQ(campoOpzioni("T_TemperaturaAmbiente")->text(), QStringLiteral("305"));
}

// The dialog the project's opening left hidden must not carry stale options:
// "A&pplica", pressed perhaps only for the header, would put back the old
// temperature and method over the user's later choices.
TEST_F(OpzioniTest, IlDialogoNascostoPrendeLeOpzioniCorrentiQuandoSiApre) {
    // These case values change after the hidden dialog was made, while the header is typed into
    // that dialog itself. Configura must reload the options but keep the header.
    finestra().imposta("T_TemperaturaAmbiente", "295");
    finestra().imposta("T_Xo", "80");
    // "forma sferica" selects button 1, whereas the example's longer method text selected button
    // 2.
    finestra().imposta("T_ConfiguraEstensione", "forma sferica");
    finestra().imposta("T_flagTeffTa", "No");
    campoOpzioni("T_Società")->setText(QStringLiteral("Intestazione del progetto"));
    Configura();
    EXPECT_EQ(campoOpzioni("T_TemperaturaAmbiente")->text(), QStringLiteral("295"));
    EXPECT_EQ(campoOpzioni("T_Xo")->text(), QStringLiteral("80"));
    EXPECT_TRUE(dialogo()->estensione(1)->isChecked());
    EXPECT_FALSE(dialogo()->estensione(2)->isChecked());
    EXPECT_FALSE(dialogo()->C_teff()->isChecked());
    EXPECT_EQ(campoOpzioni("T_Società")->text(), QStringLiteral("Intestazione del progetto"));

    premi("OKButton");
    EXPECT_EQ(finestra().valore("T_TemperaturaAmbiente"), "295");
    EXPECT_EQ(finestra().valore("T_ConfiguraEstensione"), "forma sferica");
    EXPECT_EQ(finestra().valore("T_società"), "Intestazione del progetto");
}

// An empty method unchecks every button, including the one the hidden dialog had checked.
TEST_F(OpzioniTest, IlDialogoNascostoPerdeLaSceltaDelMetodoSeNonCeNePiu) {
    finestra().imposta("T_ConfiguraEstensione", "");
    Configura();
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(dialogo()->estensione(i)->isChecked()) << i;
}

TEST_F(OpzioniTest, MetodoVuotoNessunaScelta) {
    premi("CancelButton");  // the hidden dialog of the project's opening
    finestra().imposta("T_ConfiguraEstensione", "");
    Configura();
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(dialogo()->estensione(i)->isChecked()) << i;
    // With no button checked, OK writes an empty method back into the case.
    premi("OKButton");
    EXPECT_EQ(finestra().valore("T_ConfiguraEstensione"), "");
}

// Emptying T_stato_lne_6, which feeds T_hm, makes the dialog's creation record code 070-00-000 and
// stop at that step.
TEST_F(OpzioniTest, ProfonditaIllegibileInterrompeLaCreazione) {
    premi("CancelButton");
    finestra().imposta("T_stato_lne_6", "");
    finestra().imposta("T_flagTeffTa", "No");
    Configura();
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"070-00-000"});
    EXPECT_EQ(campoOpzioni("T_hm")->text(), QString());
    EXPECT_TRUE(dialogo()->C_teff()->isChecked());  // the step after is skipped
    // T_ti is filled before the failing step, so it still shows its value.
    EXPECT_EQ(campoOpzioni("T_ti")->text(), QStringLiteral("3600"));
}

// The date button fills the dialog's date with DataBreve at once, while the case keeps its earlier
// date until OK is pressed.
TEST_F(OpzioniTest, DataCorrenteSoloDopoApplica) {
    Configura();
    QTest::mouseClick(dialogo()->findChild<QToolButton*>(QStringLiteral("P_DataCorrente")), Qt::LeftButton);
    EXPECT_EQ(campoOpzioni("T_Data")->text(), DataBreve());
    EXPECT_EQ(finestra().valore("T_Data"), "15/01/2025");
    premi("OKButton");
    EXPECT_EQ(finestra().valore("T_Data"), DataBreve().toStdString());
}

// In every numeric field, typing "2a,5" drops the letter and keeps the digits and the comma.
TEST_F(OpzioniTest, CampiNumericiFiltrati) {
    Configura();
    for (const char* nome : {"T_TemperaturaAmbiente", "T_Xo", "T_ti", "T_hm"}) {
        campoOpzioni(nome)->clear();
        QTest::keyClicks(campoOpzioni(nome), QStringLiteral("2a,5"));
        EXPECT_EQ(campoOpzioni(nome)->text(), QStringLiteral("2,5")) << nome;
    }
}

}  // namespace
}  // namespace zepa::test
