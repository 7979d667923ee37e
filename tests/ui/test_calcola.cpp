#include <gtest/gtest.h>

#include <ostream>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

#include "Banco.h"
#include "ColoriEtichetta.h"
#include "ControlliInserimento.h"
#include "Presentazione.h"

namespace zepa::test {
namespace {

class Calcola : public BancoPresentazione {
protected:
    void SetUp() override {
        BancoPresentazione::SetUp();
        finestra();
        ApriNuovoProgetto();
        // The dialogs are not under test here: count the requests instead.
        finestra().apriDialogoEmissione() = [this](const RichiestaEmissione& r) {
            richieste.push_back(r);
            return true;
        };
    }
    std::vector<RichiestaEmissione> richieste;
};

const std::string obbligatorio = "Il campo sarà evidenziato in arancione per facilitarne l'individuazione";

TEST_F(Calcola, TuttoVuotoDaDieciMessaggiInOrdinePoiIDueNumerici) {
    finestra().AzzeraInserimento();
    ambiente.eventi.clear();
    ambiente.consenti();
    azione("Calcola")->trigger();

    const std::vector<std::string> righe = {
        "nella sezione CARATTERISTICHE DELL'EMISSIONE, non è stato inserito un valore per il LIVELLO RISPETTO "
        "SUOLO. Questo valore è necessario!",
        "nella sezione CARATTERISTICHE DELLA VENTILAZIONE, non è stato inserito un valore per il LUOGO. Questo "
        "valore è necessario!",
        "nella sezione CARATTERISTICHE DELLA VENTILAZIONE, non è stato inserito un valore per DISPONIBILITA DELLA "
        "VENTILAZIONE. Questo valore è necessario!",
        "nella sezione CARATTERISTICHE DELLA VENTILAZIONE, non è stato inserito un valore per il TEMPERATURA "
        "AMBIENTE. Questo valore è necessario!",
        "nella sezione CARATTERISTICHE DELLA VENTILAZIONE, non è stato inserito un valore per il CONCENTRAZIONE "
        "INIZIALE. Questo valore è necessario!",
        "nella sezione CARATTERISTICHE DELL'EMISSIONE, non è stato inserito un valore per la SOSTANZA "
        "INFIAMMABILE. Questo valore è necessario!",
        "nella sezione CARATTERISTICHE DELL'EMISSIONE, non è stato inserito un valore per lo STATO della sostanza "
        "infiammabile. Questo valore è necessario!",
        "nella sezione CARATTERISTICHE DELL'EMISSIONE, non è stato inserito un valore per il TIPO DI SORGENTE "
        "D'EMISSIONE. Questo valore è necessario!",
        "nella sezione CARATTERISTICHE DELL'EMISSIONE, non è stato inserito un valore per il GRADO D'EMISSIONE. "
        "Questo valore è necessario!",
        "nella sezione CARATTERISTICHE DELLA VENTILAZIONE, non è stato inserito un valore per il GRADO DI "
        "VENTILAZIONE. Questo valore è necessario!",
    };
    std::vector<std::string> attesi;
    for (const auto& r : righe) attesi.push_back("Attenzione!\n" + r + "\n" + obbligatorio);
    attesi.push_back("Attenzione! valore non corretto. Inserire un valore numerico");
    attesi.push_back("Attenzione! valore non corretto. Inserire un valore numerico");
    EXPECT_EQ(ambiente.messaggi(), attesi);

    std::vector<std::string> codici(10, "008-01-000");
    codici.push_back("010-00-000");
    codici.push_back("009-00-000");
    EXPECT_EQ(ambiente.codici(), codici);

    for (const char* e : {"L_livellosuolo", "L_luogo", "L_DispVent", "L_sostanza", "L_stato", "L_TipoSorgente",
                          "L_GradoEmissione", "L_ventilazione"})
        EXPECT_EQ(colore(e), ColoreRGB(ColoreEtichetta::Mancante)) << e;
    EXPECT_EQ(colore("L_Xo"), ColoreRGB(ColoreEtichetta::Errato));
    EXPECT_EQ(colore("L_TemperaturaAmbiente"), ColoreRGB(ColoreEtichetta::Errato));
    EXPECT_TRUE(richieste.empty());
}

TEST_F(Calcola, IngressiCompletiApronoLaRichiestaConLaRigaDelTipoSorgente) {
    CompilaTutto();
    azione("C_menu_calcolo")->trigger();
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].stato, "gas o vapore in singola fase");
    EXPECT_EQ(richieste[0].tipoSorgente, lista("cmb_Sorgente")->itemText(0).toStdString());
    EXPECT_EQ(richieste[0].areaForo, finestra().valore("T_sorgenteeeeee"));
    EXPECT_EQ(richieste[0].coefficienteFlusso, finestra().valore("T_sorgenteeeeeeeeee"));
    EXPECT_FALSE(richieste[0].areaForo.empty());
}

TEST_F(Calcola, StatoNonCalcolatoLoDiceEColoraLoStatoDiRosso) {
    CompilaTutto();
    scegli("cmb_Stato", QStringLiteral("gas liquefatto in pressione"));
    ambiente.consenti(1);
    azione("Calcola")->trigger();
    EXPECT_TRUE(richieste.empty());
    ASSERT_EQ(ambiente.messaggi(),
              std::vector<std::string>{"gas liquefatto in pressione\nLo stato della sostanza prescelto non è "
                                       "supportato.\nSelezionare un differente stato!"});
    EXPECT_EQ(ambiente.eventi.back().icona, Icona::Avviso);
    EXPECT_EQ(colore("L_stato"), ColoreRGB(ColoreEtichetta::Errato));
}

struct Concentrazione {
    const char* testo;
    const char* dopo;
    bool messaggio;
    bool risultato;
};

void PrintTo(const Concentrazione& c, std::ostream* os) { *os << '"' << c.testo << '"'; }

class ConcentrazioneIniziale : public Calcola, public ::testing::WithParamInterface<Concentrazione> {};

TEST_P(ConcentrazioneIniziale, LimitiEValoreScritto) {
    const Concentrazione& c = GetParam();
    campo("T_Xo")->setText(QString::fromUtf8(c.testo));
    if (c.messaggio) ambiente.consenti(1);
    EXPECT_EQ(VerificaConcentrazioneIniziale(QString::fromUtf8(c.testo), finestra()), c.risultato);
    EXPECT_EQ(campo("T_Xo")->text().toStdString(), c.dopo);
    EXPECT_EQ(ambiente.messaggi().size(), c.messaggio ? 1u : 0u);
    if (c.messaggio && c.risultato) {
        EXPECT_EQ(ambiente.messaggi().front(),
                  "Attenzione! Il valore di CONCENTRAZIONE INIZIALE deve essere compreso tra 0 e 100. Il valore "
                  "verrà ora impostato a 100");
    }
    if (!c.risultato) {
        EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"010-00-000"});
        EXPECT_EQ(colore("L_Xo"), ColoreRGB(ColoreEtichetta::Errato));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limiti, ConcentrazioneIniziale,
    ::testing::Values(Concentrazione{"0", "100", true, true}, Concentrazione{"150", "100", true, true},
                      Concentrazione{"100", "100", false, true}, Concentrazione{"100,5", "100", true, true},
                      Concentrazione{"0,001", "0,001", false, true}, Concentrazione{"-5", "100", true, true},
                      Concentrazione{"-", "-", true, false}, Concentrazione{"1e", "1e", true, false}));

struct Temperatura {
    const char* testo;
    const char* messaggio;  // empty: none
    ColoreEtichetta colore;
    bool risultato;
};

void PrintTo(const Temperatura& t, std::ostream* os) { *os << '"' << t.testo << '"'; }

class TemperaturaAmbiente : public Calcola, public ::testing::WithParamInterface<Temperatura> {};

TEST_P(TemperaturaAmbiente, AvvertimentiSenzaFermareIlCalcolo) {
    const Temperatura& t = GetParam();
    campo("T_TemperaturaAmbiente")->setText(QString::fromUtf8(t.testo));
    const std::string messaggio = t.messaggio;
    if (!messaggio.empty()) ambiente.consenti(1);
    EXPECT_EQ(VerificaTemperaturaAmbiente(QString::fromUtf8(t.testo), finestra()), t.risultato);
    if (messaggio.empty()) {
        EXPECT_TRUE(ambiente.messaggi().empty());
    } else {
        EXPECT_EQ(ambiente.messaggi(), std::vector<std::string>{messaggio});
    }
    EXPECT_EQ(colore("L_TemperaturaAmbiente"), ColoreRGB(t.colore));
    EXPECT_EQ(ambiente.codici().empty(), t.risultato);
}

const char* const basso =
    "Avvertimento!\n Il valore di TEMPERATURA AMBIENTE è un po' basso; ricordarsi che deve essere espresso in gradi "
    "Kelvin.";
const char* const alto = "Avvertimento!\n Il valore di TEMPERATURA AMBIENTE è un po' alto.";
const char* const sottoZero =
    "Attenzione! valore non corretto. La TEMPERATURA AMBIENTE, in gradi Kelvin, deve essere maggiore di zero";

INSTANTIATE_TEST_SUITE_P(Limiti, TemperaturaAmbiente,
                         ::testing::Values(Temperatura{"250", basso, ColoreEtichetta::Avvertimento, true},
                                           Temperatura{"251", "", ColoreEtichetta::Normale, true},
                                           Temperatura{"349", "", ColoreEtichetta::Normale, true},
                                           Temperatura{"350", alto, ColoreEtichetta::Avvertimento, true},
                                           Temperatura{"0,5", basso, ColoreEtichetta::Avvertimento, true},
                                           // Not above absolute zero: unusable, not merely low.
                                           Temperatura{"0", sottoZero, ColoreEtichetta::Errato, false},
                                           Temperatura{"-0,0", sottoZero, ColoreEtichetta::Errato, false},
                                           Temperatura{"-20", sottoZero, ColoreEtichetta::Errato, false},
                                           Temperatura{"3E+02", "", ColoreEtichetta::Normale, true},
                                           Temperatura{"e",
                                                       "Attenzione! valore non corretto. Inserire un valore numerico",
                                                       ColoreEtichetta::Errato, false}));

// A temperature not above 0 K stops the request like a text that is no
// number: the check's code, a red caption, no dialog.
TEST_F(Calcola, TemperaturaNonSopraLoZeroAssolutoFermaIlCalcolo) {
    CompilaTutto();
    campo("T_TemperaturaAmbiente")->setText(QStringLiteral("0"));
    ambiente.consenti(1);
    azione("Calcola")->trigger();
    EXPECT_TRUE(richieste.empty());
    EXPECT_EQ(ambiente.messaggi(), std::vector<std::string>{sottoZero});
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"009-00-000"});
    EXPECT_EQ(colore("L_TemperaturaAmbiente"), ColoreRGB(ColoreEtichetta::Errato));
}

// A warning about the temperature does not stop the request.
TEST_F(Calcola, TemperaturaInsolitaAvvisaMaProsegue) {
    CompilaTutto();
    campo("T_TemperaturaAmbiente")->setText(QStringLiteral("360"));
    ambiente.consenti(1);
    azione("Calcola")->trigger();
    EXPECT_EQ(richieste.size(), 1u);
    EXPECT_EQ(colore("L_TemperaturaAmbiente"), ColoreRGB(ColoreEtichetta::Avvertimento));
}

TEST_F(Calcola, VerificaNumericaRifiutaLoZeroEAccettaINegativi) {
    QLineEdit valore;
    QLabel didascalia;
    const struct {
        const char* testo;
        bool valido;
    } casi[] = {{"0", false}, {"0,0", false}, {"", false}, {"abc", false}, {"-3", true}, {"2,5E-3", true}};
    for (const auto& c : casi) {
        ambiente.eventi.clear();
        ImpostaColoreEtichetta(&didascalia, ColoreEtichetta::Normale);
        valore.setText(QString::fromUtf8(c.testo));
        if (!c.valido) ambiente.consenti(1);
        EXPECT_EQ(VerificaCampoObbligatorio("N", &didascalia, &valore, "riga", ambiente, ','), c.valido) << c.testo;
        EXPECT_EQ(ColoreAttuale(&didascalia),
                  ColoreRGB(c.valido ? ColoreEtichetta::Normale : ColoreEtichetta::Mancante))
            << c.testo;
        EXPECT_EQ(ambiente.codici(), c.valido ? std::vector<std::string>{} : std::vector<std::string>{"008-01-000"});
    }
    // Presence only: any text will do.
    valore.setText(QStringLiteral("0"));
    EXPECT_TRUE(VerificaCampoObbligatorio("", &didascalia, &valore, "riga", ambiente, ','));
}

}  // namespace
}  // namespace zepa::test
