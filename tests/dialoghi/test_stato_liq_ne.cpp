// The liquid dialog: its checks, the efflux-temperature option, what a
// confirmation copies into the case.
#include <algorithm>
#include <string_view>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "Banco.h"
#include "ColoriEtichetta.h"
#include "Stato_liq_ne.h"

namespace zepa::test {
namespace {

const std::string scegliere =
    "Attenzione! Occorre scegliere tra le due alternative.\nRimuovere il valore di portata del liquido oppure "
    "rimuovere i valori di altezza del liquido e pressione";
const std::string nessuna =
    "Attenzione! Inserire il valore di portata del liquido oppure compilare i campi altezza del liquido, altezza "
    "del foro e pressione";

class ControlliLiquido : public ControlliConferma {};

TEST_P(ControlliLiquido, ApplicaControllaOgniCampoEPoiCalcolaOppureResta) {
    caso.T_flagTeffTa = "No";  // the efflux temperature can be typed
    // The option is set before opening because the dialog reads it when it opens. The nine field
    // names and the nine labels pair up by position, and are spelled exactly as the dialog spells
    // them, mixed case included (T_Stato_3 with L_Stato_3, T_Area_1 with L_area_1).
    Stato_liq_ne* d = apriLiquido();
    // rate; liquid height, hole height, pressure; release time, pool depth,
    // efflux temperature; hole area and coefficient
    VerificaRiga(d,
                 {"T_stato_1", "T_stato_2", "T_Stato_3", "T_stato_4", "T_stato_5", "T_stato_6", "T_stato_7", "T_Area_1",
                  "T_area_0"},
                 "C_applica", [this] { return richiesta->dialogoLiquido(); }, d->stato_liq_ne_errore,
                 {"L_stato_1", "L_stato_2", "L_Stato_3", "L_stato_4", "L_stato_5", "L_stato_6", "L_stato_7", "L_area_1",
                  "L_area_0"});
}

// Each row holds a name, the nine texts in the field order above, the messages expected on
// "C_applica", the labels expected to be flagged, and a final flag that is true only in the two
// complete rows. Numbers mix comma decimals with "e" and "E" exponents. A zero rate or a zero hole
// height is refused like a missing one. When everything is empty, the alternative's warning comes
// first, followed by one message for each empty release, pool and hole field.
INSTANTIATE_TEST_SUITE_P(
    Stato_liq_ne, ControlliLiquido,
    ::testing::Values(
        CasoConferma{"portata", {"1,5", "", "", "", "3600", "5e-3", "293", "1E-05", "0,61"}, {}, {}, true},
        CasoConferma{
            "altezze_e_pressione", {"", "3", "0,5", "2E+05", "3600", "5e-3", "293", "1E-05", "0,61"}, {}, {}, true},
        // The note says the source type does not matter with a rate, but the
        // pool still needs the hole data.
        CasoConferma{"portata_con_coefficiente_zero",
                     {"1,5", "", "", "", "3600", "5e-3", "293", "1E-05", "0"},
                     CampoMancante("coefficiente di flusso non corretto o mancante!"),
                     {"L_area_0"},
                     false},
        CasoConferma{"portata_zero",
                     {"0", "", "", "", "3600", "5e-3", "293", "1E-05", "0,61"},
                     CampoMancante("portata del liquido non corretto o mancante!"),
                     {"L_stato_1"},
                     false},
        CasoConferma{"portata_e_altezza",
                     {"1,5", "3", "", "", "3600", "5e-3", "293", "1E-05", "0,61"},
                     {Messaggio(scegliere, Icona::Avviso)},
                     {},
                     false},
        // The pool checks follow the alternative's warning.
        CasoConferma{"due_campi_su_tre_e_coefficiente_vuoto",
                     {"", "3", "0,5", "", "3600", "5e-3", "293", "1E-05", ""},
                     std::vector{Messaggio(nessuna, Icona::Avviso)} +
                         CampoMancante("coefficiente di flusso non corretto o mancante!"),
                     {"L_area_0"},
                     false},
        CasoConferma{"altezza_foro_zero",
                     {"", "3", "0", "2E+05", "3600", "5e-3", "293", "1E-05", "0,61"},
                     CampoMancante("Altezza del foro non corretta o mancante!"),
                     {"L_Stato_3"},
                     false},
        CasoConferma{"tutto_vuoto",
                     {"", "", "", "", "", "", "", "", ""},
                     std::vector{Messaggio(nessuna, Icona::Avviso)} +
                         CampoMancante("tempo di emissione non corretto o mancante!") +
                         CampoMancante("profondità della pozza non corretta o mancante!") +
                         CampoMancante("temperatura di efflusso mancante!") +
                         CampoMancante("coefficiente di flusso non corretto o mancante!") +
                         CampoMancante("area del foro non corretta o mancante!"),
                     {"L_stato_5", "L_stato_6", "L_stato_7", "L_area_0", "L_area_1"},
                     false}),
    NomeCaso);

// Opens the dialog and keeps it with its efflux-temperature field, which
// these tests are about.
class DialogoLiquido : public BancoDialoghi {
protected:
    // The dialog reads the case when it opens, so any change to caso must come before apri().
    void apri() {
        dialogo = apriLiquido();
        t7 = campo(dialogo, "T_stato_7");
    }
    Stato_liq_ne* dialogo = nullptr;
    QLineEdit* t7 = nullptr;
};

// This runs on the case's defaults, where T_flagTeffTa is "Sì". The three texts are the case's
// initial T_stato_lne_5, T_stato_lne_6 and T_TemperaturaAmbiente, and field 7 is locked to the
// ambient temperature.
TEST_F(DialogoLiquido, AperturaDallaFinestraAppenaCaricata) {
    apri();
    EXPECT_EQ(campo(dialogo, "T_stato_5")->text(), "3600");
    EXPECT_EQ(campo(dialogo, "T_stato_6")->text(), "5e-3");
    EXPECT_EQ(t7->text(), "313");
    EXPECT_TRUE(t7->isReadOnly());
    // Read-only is also shown by drawing the text in the palette's Dark colour. The last test
    // checks that this colour goes away once the field is editable.
    EXPECT_EQ(t7->palette().color(QPalette::Text), t7->palette().color(QPalette::Dark));
    // The option takes hold at the opening, before any confirmation.
    EXPECT_EQ(caso.T_stato_lne_7, "313");
}

// With the option on, field 7 shows the ambient 300, not the stored 350, and opening has already
// written 300 into the case. Cancelling keeps that 300 but throws away the typed rate and depth.
TEST_F(DialogoLiquido, AnnullaLasciaLaTemperaturaAmbienteNelCaso) {
    caso.T_TemperaturaAmbiente = "300";
    caso.T_stato_lne_7 = "350";
    apri();
    QTest::keyClicks(t7, "9");  // read-only: typing changes nothing
    EXPECT_EQ(t7->text(), "300");
    scrivi(dialogo, {{"T_stato_1", "2"}, {"T_stato_6", "1"}});
    clic(dialogo, "C_stato_annulla");
    // The cancelled dialog is no longer held by the request, and no calculation has run.
    EXPECT_EQ(richiesta->dialogoLiquido(), nullptr);
    EXPECT_EQ(calcoli, 0);
    EXPECT_EQ(caso.T_stato_lne_7, "300");
    EXPECT_EQ(caso.T_stato_lne_1, "");
    EXPECT_EQ(caso.T_stato_lne_6, "5e-3");
}

// With the option off, field 7 is editable and shows the case's own 290, which opening leaves
// untouched.
TEST_F(DialogoLiquido, SenzaOpzioneLaTemperaturaEModificabile) {
    caso.T_flagTeffTa = "No";
    caso.T_stato_lne_7 = "290";
    apri();
    EXPECT_FALSE(t7->isReadOnly());
    EXPECT_EQ(t7->text(), "290");
    EXPECT_EQ(caso.T_stato_lne_7, "290");

    // Asked again while open, the dialog follows the option as it is now.
    caso.T_flagTeffTa = "Sì";
    // Asked for again while open, apriLiquido returns the same dialog and applies the option once
    // more. Set to "Sì", it shows 313, the default ambient temperature.
    ASSERT_EQ(apriLiquido(), dialogo);
    EXPECT_TRUE(t7->isReadOnly());
    EXPECT_EQ(t7->text(), "313");
    caso.T_flagTeffTa = "No";
    apriLiquido();
    EXPECT_FALSE(t7->isReadOnly());
    EXPECT_NE(t7->palette().color(QPalette::Text), t7->palette().color(QPalette::Dark));
}

// Holds the separator for the run, the rate as typed, and the text expected in T_stato_lne_1 after
// applying.
struct CasoPortata {
    char separatore;
    QString digitata;
    std::string nelCaso;
};

class PortataLiquido : public BancoDialoghi, public ::testing::WithParamInterface<CasoPortata> {};

// Only the rate is rewritten as the text of its number. For example, "15E-1" with a comma
// separator is stored as "1,5", and "-0,250" as "-0,25". The other fields keep their typed text,
// so "3600,0" keeps its trailing zero and "+293" its sign.
TEST_P(PortataLiquido, ArrivaComeTestoDelSuoNumeroGliAltriCampiTaliEQuali) {
    const CasoPortata& p = GetParam();
    // Taken from the row before the dialog opens. The texts built below with sep then match what
    // the case is expected to hold.
    separatore = p.separatore;
    caso.T_flagTeffTa = "No";
    const QString sep(QChar::fromLatin1(p.separatore));
    Stato_liq_ne* d = apriLiquido("pompa", "1E-05", ("0" + sep + "61").toStdString());
    scrivi(
        d,
        {{"T_stato_1", p.digitata}, {"T_stato_5", "3600" + sep + "0"}, {"T_stato_6", "5e-3"}, {"T_stato_7", "+293"}});
    clic(d, "C_applica");
    // This is an ASSERT, so a confirmation that did not compute stops the test before the fields
    // are compared.
    ASSERT_EQ(calcoli, 1);
    EXPECT_EQ(caso.T_stato_lne_1, p.nelCaso);
    EXPECT_EQ(caso.T_stato_lne_5, ("3600" + sep + "0").toStdString());
    EXPECT_EQ(caso.T_stato_lne_6, "5e-3");
    EXPECT_EQ(caso.T_stato_lne_7, "+293");
    EXPECT_EQ(caso.T_area_0, ("0" + sep + "61").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Stato_liq_ne, PortataLiquido,
                         ::testing::Values(CasoPortata{',', "1,50", "1,5"}, CasoPortata{'.', "1.50", "1.5"},
                                           CasoPortata{',', "15E-1", "1,5"}, CasoPortata{',', "-0,250", "-0,25"}));

// A confirmed apply followed by a reopening builds a new dialog, which shows the confirmed texts.
// The exception is the hole area and coefficient: these show the 1E-05 and 0,61 passed to
// apriLiquido, not the 4E-05 and 0,7 that were typed.
TEST_F(DialogoLiquido, RiaperturaMostraLaConfermaMaIDatiForoDellaTabella) {
    caso.T_flagTeffTa = "No";
    Stato_liq_ne* d = apriLiquido("pompa", "1E-05", "0,61");
    scrivi(d, {{"T_stato_2", "3"},
               {"T_Stato_3", "0,5"},
               {"T_stato_4", "2E+05"},
               {"T_stato_5", "60"},
               {"T_stato_6", "0,01"},
               {"T_stato_7", "280"},
               {"T_Area_1", "4E-05"},
               {"T_area_0", "0,7"}});
    clic(d, "C_applica");
    ASSERT_EQ(calcoli, 1);

    Stato_liq_ne* e = apriLiquido("pompa", "1E-05", "0,61");
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e, d);
    const std::vector<std::pair<const char*, QString>> attesi{
        {"T_stato_1", ""},     {"T_stato_2", "3"},   {"T_Stato_3", "0,5"},  {"T_stato_4", "2E+05"}, {"T_stato_5", "60"},
        {"T_stato_6", "0,01"}, {"T_stato_7", "280"}, {"T_Area_1", "1E-05"}, {"T_area_0", "0,61"}};
    // The field name is streamed into the failure message, so a mismatch names its field.
    for (const auto& [nome, testo] : attesi) EXPECT_EQ(campo(e, nome)->text(), testo) << nome;
}

}  // namespace
}  // namespace zepa::test
