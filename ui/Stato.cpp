/*
 * Dialog for the release data of a gas, built on DialogoDatiEmissione. The constructor adds the
 * pressure and efflux-temperature entries to the base's rate and hole entries, binds the three
 * release entries to fields of CasoCalcolo, and lays everything out in a grid that ends with the
 * apply button. It hands that button ControllaDatiGas as the check and CopiaDatiGas as the copy.
 * Prepara sets the texts for the source type and shows the case's values. ControllaDatiGas accepts
 * either the rate alone, or pressure and temperature with the hole data, and records its verdict
 * in stato_errore.
 */
#include "Stato.h"

#include <exception>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zepa {

Stato::Stato(DipendenzeDatiEmissione dipendenze, QWidget* parent)
    : DialogoDatiEmissione(std::move(dipendenze), parent, 8850, 5850, "h_EmissioniStrutturali", "122-04-000",
                           "121-04-000") {
    setObjectName(QStringLiteral("Stato"));

    pressione_ = voce("L_stato_2", "T_stato_2", "L_stato_22", "h_PressioneAssoluta", "138-04-000");
    temperatura_ = voce("L_Stato_3", "T_Stato_3", "L_Stato_33");
    C_stato = pulsante("C_stato", QStringLiteral("A&pplica"));
    // portata_ comes from the base; each entry is paired with the CasoCalcolo member it stands
    // for.
    lega({{&portata_, &CasoCalcolo::T_stato_1},
          {&pressione_, &CasoCalcolo::T_stato_2},
          {&temperatura_, &CasoCalcolo::T_stato_3}});

    QGridLayout* g = griglia();
    int r = 0;
    g->addWidget(introduzione_, r++, 0, 1, 8);
    g->addWidget(intestazione("L_alternativa_1", QStringLiteral("Alternativa 1")), r++, 0, 1, 8);
    disponiPortata(g, r++, segnoInfo("L_i_stato_1"));
    g->addWidget(intestazione("L_alternativa_2", QStringLiteral("Alternativa 2")), r++, 0, 1, 8);
    // Pressure and temperature share one row, at columns 0 and 4; only the second call moves r on.
    riga(g, r, 0, segnoInfo("L_i_stato_2"), pressione_);
    riga(g, r++, 4, nullptr, temperatura_);
    disponiForo(g, r);
    disponi(
        g, C_stato, [this] { return ControllaDatiGas(); }, [this] { CopiaDatiGas(); });
}

void Stato::Prepara(const std::string& tipoSorgente, const std::string& areaForo,
                    const std::string& coefficienteFlusso) {
    // The five texts adapt the base's shared wording to a gas.
    preparaComuni(
        {"Il programma necessita di ulteriori informazioni per definire la portata di emissione di gas (dG/dt). E' "
         "possibile immettere manualmente questo valore (alternativa 1) oppure fornire ulteriori dati al programma "
         "(alternativa 2) per il calcolo di questa grandezza",
         "portata di emissione di gas (dG/dt)", "gas infiammabili", "gas",
         " con il comando MODIFICA->MODIFICA TABELLE SORGENTI D'EMISSIONE."},
        tipoSorgente, areaForo, coefficienteFlusso);
    scrivi(pressione_, QStringLiteral("Pressione assoluta all'interno del sistema di contenimento"),
           QStringLiteral("[Pa]"));
    scrivi(temperatura_, QStringLiteral("Temperatura assoluta di efflusso"), QStringLiteral("[K]"));

    // The release data are those of the last confirmation (or empty).
    mostraCaso();
    porta();
}

bool Stato::ControllaDatiGas() {
    Ambiente& ambiente = dipendenze_.ambiente;
    try {
        const char sep = separatore();
        bool accettabili = false;
        // Only emptiness decides which alternative is meant; whether the text is a number is left
        // to verifica.
        const bool pressione = !pressione_.casella->text().isEmpty();
        const bool temperatura = !temperatura_.casella->text().isEmpty();
        // Alternative 1 is taken when the rate field holds anything: rate "2" with temperature
        // "300" gives the conflict warning and stays not acceptable, whatever the rate's own check
        // says.
        if (!portata_.casella->text().isEmpty()) {
            const bool portata = verifica(portata_, "portata del gas infiammabile non corretta o mancante!", sep);
            if (pressione || temperatura) {
                ambiente.messaggio(
                    "Attenzione! Occorre scegliere tra le due alternative.\n"
                    "Rimuovere il valore di portata del gas infiammabile oppure rimuovere entrambi "
                    "i valori di pressione e temperatura",
                    Icona::Avviso);
            } else {
                accettabili = portata;
            }
        } else if (pressione && temperatura) {
            // Every field is checked, so that each wrong one shows up at once.
            const bool p = verifica(pressione_, "pressione non corretta o mancante!", sep);
            const bool t = verifica(temperatura_, "temperatura di efflusso non corretta o mancante!", sep);
            const bool a = verifica(area_, "area del foro non corretta o mancante!", sep);
            const bool c = verifica(coefficiente_, "coefficiente di flusso non corretto o mancante!", sep);
            accettabili = p && t && a && c;
        } else {
            // Reached when the rate is empty and at most one of pressure and temperature is
            // filled; the verdict stays false.
            ambiente.messaggio(
                "Attenzione! Inserire il valore di portata del gas infiammabile oppure compilare i "
                "campi pressione e temperatura",
                Icona::Nessuna);
        }
        stato_errore = !accettabili;
    } catch (const std::exception&) {
        ambiente.ScriviErrore("120-00-000");
    }
    return !stato_errore;
}

void Stato::CopiaDatiGas() {
    // Both alternatives are written, empty or not.
    copiaNelCaso();
    copiaForo();
}

}  // namespace zepa
