/*
 * Tests how a desktop locale becomes the program's language and decimal-separator fields, and how
 * startup behaves. A parameterised table passes each locale to VerificaImpostazioniInternazionali
 * with a recording environment. It then checks the three resulting fields and whether exactly one
 * error-icon warning was shown. Further tests build the main window with a Swiss Italian locale
 * and run `iniziale` with the desktop environment: once with success, and once failing because a
 * file occupies the installation folder's path.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QFile>
#include <string>
#include <vector>

#include "FileProva.h"
#include "AmbienteQt.h"
#include "Banco.h"
#include "ImpostazioniInternazionali.h"
#include "Iniziale.h"
#include "Presentazione.h"

namespace zepa::test {
namespace {

// One table row: the locale passed in, the expected T_Internazionale, T_SeparatoreDecimale and
// T_CodiceSeparatoreDecimale texts, and whether a warning is expected.
struct Regione {
    QLocale locale;
    const char* lingua;
    const char* separatore;
    const char* codice;
    bool avvisa;
};

// Lets gtest name each parameter by its locale name in test output.
void PrintTo(const Regione& r, std::ostream* os) { *os << r.locale.name().toStdString(); }

class ImpostazioniRegionali : public ::testing::TestWithParam<Regione> {};

TEST_P(ImpostazioniRegionali, CampiEAvviso) {
    const Regione& r = GetParam();
    // Guards against a locale that fell back to C, which would not exercise the row.
    ASSERT_NE(r.locale.language(), QLocale::C);
    AmbienteRegistrato ambiente;
    const ImpostazioniInternazionali i = VerificaImpostazioniInternazionali(r.locale, ambiente);
    EXPECT_EQ(i.T_Internazionale, r.lingua);
    EXPECT_EQ(i.T_SeparatoreDecimale, r.separatore);
    EXPECT_EQ(i.T_CodiceSeparatoreDecimale, r.codice);
    // An assertion rather than an expectation, because front() below needs at least one recorded
    // event.
    ASSERT_EQ(ambiente.messaggi().size(), r.avvisa ? 1u : 0u);
    if (r.avvisa) {
        EXPECT_EQ(ambiente.eventi.front().icona, Icona::Errore);
    }
}

// Only the two combinations known to break the number handling warn.
INSTANTIATE_TEST_SUITE_P(
    Lingue, ImpostazioniRegionali,
    ::testing::Values(Regione{QLocale(QLocale::Italian, QLocale::Italy), "Italian", "Virgola", "44", false},
                      Regione{QLocale(QLocale::Italian, QLocale::Switzerland), "Italian", "Punto", "46", true},
                      Regione{QLocale(QLocale::English, QLocale::UnitedStates), "Inglese", "Punto", "46", false},
                      Regione{QLocale(QLocale::English, QLocale::Germany), "Inglese", "Virgola", "44", true},
                      Regione{QLocale(QLocale::German, QLocale::Germany), "Tedesco", "Virgola", "44", false},
                      Regione{QLocale(QLocale::French, QLocale::France), "Frances", "Virgola", "44", false},
                      Regione{QLocale(QLocale::Portuguese, QLocale::Brazil), "Portogh", "Virgola", "44", false},
                      // A language outside the table keeps its English name.
                      Regione{QLocale(QLocale::Swahili, QLocale::Kenya), "Swahili", "Punto", "46", false}));

TEST(ImpostazioniRegionali, SeparatoreDiPiuCaratteriONessuno) {
    // Arabic digits bring a separator that is neither comma nor point.
    AmbienteRegistrato ambiente;
    const auto i = VerificaImpostazioniInternazionali(QLocale(QLocale::Arabic, QLocale::Egypt), ambiente);
    EXPECT_EQ(i.T_SeparatoreDecimale, "Non definito");
    EXPECT_EQ(i.T_Internazionale, "Arabo");
    // Even with an undefined separator, the separatore() accessor yields a point.
    EXPECT_EQ(i.separatore(), '.');
    EXPECT_TRUE(ambiente.messaggi().empty());
}

using AvvioPresentazione = BancoPresentazione;

// An Italian desktop with a decimal point: the warning, line by line, then the
// window loads as usual.
TEST_F(AvvioPresentazione, ItalianoConPuntoAvvisaEPoiCaricaLaFinestra) {
    ambiente.consenti(1);
    // The same Swiss Italian combination that warns in the table above.
    Presentazione& f = finestra(QLocale(QLocale::Italian, QLocale::Switzerland));
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_EQ(ambiente.messaggi().front(),
              "Attenzione, la configurazione internazionale del computer non è adatta per l'esecuzione di ZEPA.\n"
              "La configurazione corrente è:\n"
              "lingua utilizzata:   Italian\n"
              "separatore decimale: Punto\n"
              "Per modificare le impostazioni in Windows 95/98: \n"
              "selezionare Risorse del Computer -> Pannello di Controllo -> Impostazioni Internazionali\n"
              "\n"
              "Il programma non verrà terminato ma i calcoli eseguiti non saranno attendibili!");
    EXPECT_EQ(f.valore("T_Internazionale"), "Italian");
    // The window keeps the detected point code even though it warned about it.
    EXPECT_EQ(f.valore("T_CodiceSeparatoreDecimale"), "46");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("img_zepa"))->isVisible());
}

// The desktop environment with its error file, but with message boxes
// recorded instead of shown.
class AmbienteQtRegistrato : public AmbienteQt {
public:
    // Records each message and answers Ok, so no box appears and startup goes on as if Ok had been
    // pressed.
    Risposta messaggio(const std::string& testo, Icona, Pulsanti) override {
        messaggi.push_back(testo);
        return Risposta::Ok;
    }
    // Records the code and still calls the base class, so the error file receives it too.
    void ScriviErrore(const std::string& codice) override {
        codici.push_back(codice);
        AmbienteQt::ScriviErrore(codice);
    }
    std::vector<std::string> messaggi;
    std::vector<std::string> codici;
};

// Uses the plain AmbienteQt on a fresh temporary installation, so `iniziale` itself must create
// the error file.
TEST(Iniziale, CreaIlFileErroriEMostraLaFinestra) {
    QTemporaryDir dir;
    const Installazione inst(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    AmbienteQt ambiente;
    auto finestra = iniziale(ambiente, inst, Italiano());
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_TRUE(Contenuto(inst.FileErrori()).contains("FILE DI SPECIFICA DEGLI ERRORI"));

    // From now on every recorded code lands in that file.
    ambiente.ScriviErrore("137-00-000");
    // A code written after startup is added to that same file.
    EXPECT_TRUE(Contenuto(inst.FileErrori()).contains("137-00-000"));
}

TEST(Iniziale, UnAvvioFallitoRegistraIlCodiceENonLasciaFinestre) {
    QTemporaryDir dir;
    // The installation folder cannot be made where a file stands.
    ASSERT_NO_THROW(ScriviContenuto(dir.filePath(QStringLiteral("zepa")), {}));
    const Installazione inst(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    AmbienteQtRegistrato ambiente;
    auto finestra = iniziale(ambiente, inst, Italiano());
    EXPECT_EQ(finestra, nullptr);
    ASSERT_FALSE(ambiente.codici.empty());
    // The last recorded code is the one from the failed startup.
    EXPECT_EQ(ambiente.codici.back(), "063-03-000");
    ASSERT_FALSE(ambiente.messaggi.empty());
    EXPECT_NE(ambiente.messaggi.back().find("non è stato possibile avviare ZEPA"), std::string::npos);
    // No top-level widget is left visible after the failure.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

}  // namespace
}  // namespace zepa::test
