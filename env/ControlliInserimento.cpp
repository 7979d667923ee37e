#include "ControlliInserimento.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Numeri.h"

namespace zepa {

namespace {

const std::string valoreNonNumerico = "Attenzione! valore non corretto. Inserire un valore numerico";

void SegnalaCampo(QLabel* etichetta, const std::string& messaggio, Ambiente& ambiente) {
    ambiente.messaggio(
        "Attenzione!\n" + messaggio + "\nIl campo sarà evidenziato in arancione per facilitarne l'individuazione",
        Icona::Avviso);
    ImpostaColoreEtichetta(etichetta, ColoreEtichetta::Mancante);
    ambiente.ScriviErrore("008-01-000");
}

}  // namespace

QString TestoMostrato(const QWidget* campo) {
    if (const auto* t = qobject_cast<const QLineEdit*>(campo)) return t->text();
    if (const auto* l = qobject_cast<const QComboBox*>(campo)) return l->currentText();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(campo)) return p->toPlainText();
    return {};
}

bool VerificaCampoObbligatorio(std::string_view tipo, QLabel* etichetta, const QWidget* campo,
                               const std::string& messaggio, Ambiente& ambiente, char separatore) {
    const std::string testo = TestoMostrato(campo).toStdString();
    bool valido = !testo.empty();
    if (valido && tipo == "N") {
        // The reciprocal must exist: zero is as unusable as no number at all.
        const auto numero = LeggiNumero(testo, separatore);
        valido = numero.has_value() && *numero != 0.0;
    }
    if (valido) return true;
    SegnalaCampo(etichetta, messaggio, ambiente);
    return false;
}

bool VerificaCampoPositivo(QLabel* etichetta, const QWidget* campo, const std::string& messaggio,
                           const std::string& sottoZero, Ambiente& ambiente, char separatore) {
    if (!VerificaCampoObbligatorio("N", etichetta, campo, messaggio, ambiente, separatore)) return false;
    const auto numero = LeggiNumero(TestoMostrato(campo).toStdString(), separatore);
    if (numero && *numero > 0.0) return true;
    SegnalaCampo(etichetta, sottoZero, ambiente);
    return false;
}

bool VerificaConcentrazioneIniziale(const QString& testo, FinestraPrincipale& finestra) {
    const std::string t = testo.toStdString();
    const auto numero = LeggiNumero(t, finestra.separatore());
    if (!numero) {
        finestra.ambiente().messaggio(valoreNonNumerico, Icona::Nessuna);
        finestra.coloraEtichetta("L_Xo", ColoreEtichetta::Errato);
        finestra.ambiente().ScriviErrore("010-00-000");
        return false;
    }
    if (*numero > 0.0 && *numero <= 100.0) {
        finestra.imposta("T_Xo", t);
    } else {
        finestra.ambiente().messaggio(
            "Attenzione! Il valore di CONCENTRAZIONE INIZIALE deve essere compreso tra 0 e 100. Il valore verrà "
            "ora impostato a 100",
            Icona::Nessuna);
        finestra.imposta("T_Xo", "100");
    }
    return true;
}

bool VerificaTemperaturaAmbiente(const QString& testo, FinestraPrincipale& finestra) {
    const std::string t = testo.toStdString();
    const auto numero = LeggiNumero(t, finestra.separatore());
    // Kelvin start at absolute zero: a temperature not above it is a typo
    // (degrees Celsius, a stray sign), and the calculation would divide by it.
    if (!numero || *numero <= 0.0) {
        finestra.ambiente().messaggio(!numero ? valoreNonNumerico
                                              : "Attenzione! valore non corretto. La TEMPERATURA AMBIENTE, in gradi "
                                                "Kelvin, deve essere maggiore di zero",
                                      Icona::Nessuna);
        finestra.coloraEtichetta("L_TemperaturaAmbiente", ColoreEtichetta::Errato);
        finestra.ambiente().ScriviErrore("009-00-000");
        return false;
    }
    if (*numero > 250.0 && *numero < 350.0) {
        finestra.imposta("T_TemperaturaAmbiente", t);
        return true;
    }
    finestra.ambiente().messaggio(*numero <= 250.0
                                      ? "Avvertimento!\n Il valore di TEMPERATURA AMBIENTE è un po' basso; "
                                        "ricordarsi che deve essere espresso in gradi Kelvin."
                                      : "Avvertimento!\n Il valore di TEMPERATURA AMBIENTE è un po' alto.",
                                  Icona::Informazione);
    finestra.coloraEtichetta("L_TemperaturaAmbiente", ColoreEtichetta::Avvertimento);
    return true;
}

}  // namespace zepa
