/*
 * Dialog for the release data of a liquid that does not evaporate, built on DialogoDatiEmissione
 * like the gas dialog. It adds three more entries, for the pool time, pool depth and efflux
 * temperature, which both alternatives need. The constructor binds the rate and the six added
 * entries to the T_stato_lne_1 to T_stato_lne_7 fields of CasoCalcolo, keeps the temperature
 * entry's starting palette and lays out the grid. Prepara applies the case's efflux-temperature
 * option each time it runs. ControllaDatiLiquido sets stato_liq_ne_errore from every field, and
 * CopiaDatiLiquido copies the entries, then rewrites the case's rate as a plain number.
 */
#include "Stato_liq_ne.h"

#include <exception>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Numeri.h"

namespace zepa {

Stato_liq_ne::Stato_liq_ne(DipendenzeDatiEmissione dipendenze, QWidget* parent)
    : DialogoDatiEmissione(std::move(dipendenze), parent, 8895, 7155, nullptr, nullptr, "126-04-000") {
    setObjectName(QStringLiteral("Stato_liq_ne"));

    tempo_ = voce("L_stato_5", "T_stato_5", "L_stato_55", "h_TempoEmissione", "130-04-000");
    profondita_ = voce("L_stato_6", "T_stato_6", "L_stato_66", "h_pozza", "131-04-000");
    temperatura_ = voce("L_stato_7", "T_stato_7", "L_stato_77");
    altezzaLiquido_ = voce("L_stato_2", "T_stato_2", "L_stato_22", "h_liquido_ne", "127-04-000");
    altezzaForo_ = voce("L_Stato_3", "T_Stato_3", "L_Stato_33", "h_liquido_ne", "128-04-000");
    pressione_ = voce("L_stato_4", "T_stato_4", "L_stato_44", "h_liquido_ne", "129-04-000");
    C_applica = pulsante("C_applica", QStringLiteral("A&pplica"));
    lega({{&portata_, &CasoCalcolo::T_stato_lne_1},
          {&altezzaLiquido_, &CasoCalcolo::T_stato_lne_2},
          {&altezzaForo_, &CasoCalcolo::T_stato_lne_3},
          {&pressione_, &CasoCalcolo::T_stato_lne_4},
          {&tempo_, &CasoCalcolo::T_stato_lne_5},
          {&profondita_, &CasoCalcolo::T_stato_lne_6},
          {&temperatura_, &CasoCalcolo::T_stato_lne_7}});
    // Taken before Prepara can grey the field, so that each Prepara starts from the untouched
    // colours.
    tavolozzaNormale_ = temperatura_.casella->palette();

    QGridLayout* g = griglia();
    int r = 0;
    g->addWidget(introduzione_, r++, 0, 1, 8);
    // Pool time and depth share the first row of data (columns 0 and 4); the temperature gets a
    // row alone.
    riga(g, r, 0, segnoInfo("L_i_stato_5"), tempo_);
    riga(g, r++, 4, segnoInfo("L_i_stato_6"), profondita_);
    riga(g, r++, 0, nullptr, temperatura_);
    g->addWidget(intestazione("L_alternativa_1", QStringLiteral("alternativa 1")), r++, 0, 1, 8);
    // Unlike the gas dialog, the rate row has no info sign.
    disponiPortata(g, r++, nullptr);
    g->addWidget(intestazione("L_alternativa_2", QStringLiteral("alternativa 2")), r++, 0, 1, 8);
    riga(g, r, 0, segnoInfo("L_i_stato_2"), altezzaLiquido_);
    riga(g, r++, 4, segnoInfo("L_i_Stato_3"), altezzaForo_);
    riga(g, r++, 0, segnoInfo("L_i_stato_4"), pressione_);
    disponiForo(g, r);
    disponi(
        g, C_applica, [this] { return ControllaDatiLiquido(); }, [this] { CopiaDatiLiquido(); });
}

void Stato_liq_ne::Prepara(const std::string& tipoSorgente, const std::string& areaForo,
                           const std::string& coefficienteFlusso) {
    preparaComuni(
        {"Il programma necessita di ulteriori informazioni per definire la portata del liquido e successivamente del "
         "vapore in emissione dalla pozza (dG/dt). E' possibile immettere manualmente questo valore oppure fornire "
         "ulteriori dati al programma per il calcolo di questa grandezza",
         "portata di emissione del liquido (Qliq)", "liquido infiammabile", "liquido", ""},
        tipoSorgente, areaForo, coefficienteFlusso);
    scrivi(altezzaLiquido_, QStringLiteral("altezza del liquido rispetto la base del contenitore"),
           QStringLiteral("[m]"));
    scrivi(altezzaForo_, QStringLiteral("altezza del foro di emissione rispetto la base del contenitore"),
           QStringLiteral("[m]"));
    scrivi(pressione_, QStringLiteral("Pressione imposta sulla superficie del liquido"), QStringLiteral("[Pa]"));
    scrivi(tempo_, QStringLiteral("Tempo di emissione o alimentazione della pozza"), QStringLiteral("[s]"));
    scrivi(profondita_, QStringLiteral("Profondità della pozza"), QStringLiteral("[m]"));
    scrivi(temperatura_, QStringLiteral("Temperatura assoluta d'efflusso"), QStringLiteral("[K]"));

    // The option holds at once: the case takes the ambient temperature even if
    // the dialog is then cancelled. A dialog prepared again follows the option
    // as it is now, either way.
    CasoCalcolo& caso = dipendenze_.caso;
    // Only the exact text "Sì" turns the option on; any other value leaves the temperature
    // editable.
    const bool comeAmbiente = caso.T_flagTeffTa == "Sì";
    // Written into the case before mostraCaso, so the entry shows the ambient value rather than
    // the last one typed.
    if (comeAmbiente) caso.T_stato_lne_7 = caso.T_TemperaturaAmbiente;
    mostraCaso();
    QPalette p = tavolozzaNormale_;
    // Greyed by drawing the text in the palette's Dark colour; otherwise the saved palette puts
    // back the normal colours that a previous Prepara may have changed.
    if (comeAmbiente) p.setColor(QPalette::Text, p.color(QPalette::Dark));
    QLineEdit* efflusso = temperatura_.casella;
    efflusso->setPalette(p);
    efflusso->setReadOnly(comeAmbiente);
    porta();
}

bool Stato_liq_ne::ControllaDatiLiquido() {
    Ambiente& ambiente = dipendenze_.ambiente;
    try {
        const char sep = separatore();
        bool alternativa = false;
        const bool altezzaLiquido = !altezzaLiquido_.casella->text().isEmpty();
        const bool altezzaForo = !altezzaForo_.casella->text().isEmpty();
        const bool pressione = !pressione_.casella->text().isEmpty();
        if (!portata_.casella->text().isEmpty()) {
            const bool portata = verifica(portata_, "portata del liquido non corretto o mancante!", sep);
            // Any one of the three alternative-2 fields filled next to the rate is a conflict:
            // rate "0,5" with only a pressure gives the warning and leaves alternativa false.
            if (altezzaLiquido || altezzaForo || pressione) {
                ambiente.messaggio(
                    "Attenzione! Occorre scegliere tra le due alternative.\n"
                    "Rimuovere il valore di portata del liquido oppure rimuovere i valori di altezza "
                    "del liquido e pressione",
                    Icona::Avviso);
            } else {
                alternativa = portata;
            }
        } else if (altezzaLiquido && altezzaForo && pressione) {
            // Alternative 2 needs all three fields; with only one or two of them filled, the else
            // below warns instead.
            const bool hl = verifica(altezzaLiquido_, "altezza del liquido non corretta o mancante!", sep);
            const bool hf = verifica(altezzaForo_, "Altezza del foro non corretta o mancante!", sep);
            const bool pl = verifica(pressione_, "pressione sul liquido non corretta o mancante!", sep);
            alternativa = hl && hf && pl;
        } else {
            ambiente.messaggio(
                "Attenzione! Inserire il valore di portata del liquido oppure compilare i campi "
                "altezza del liquido, altezza del foro e pressione",
                Icona::Avviso);
        }
        // The pool and hole data are needed by either alternative, and all are
        // checked whatever came before so that every wrong field shows up.
        const bool ti = verifica(tempo_, "tempo di emissione non corretto o mancante!", sep);
        const bool hm = verifica(profondita_, "profondità della pozza non corretta o mancante!", sep);
        const bool te = verifica(temperatura_, "temperatura di efflusso mancante!", sep);
        const bool c = verifica(coefficiente_, "coefficiente di flusso non corretto o mancante!", sep);
        const bool a = verifica(area_, "area del foro non corretta o mancante!", sep);
        // One failing field is enough: an acceptable alternative with a depth that fails its check
        // still sets the flag true.
        stato_liq_ne_errore = !(alternativa && ti && hm && te && c && a);
    } catch (const std::exception&) {
        ambiente.ScriviErrore("125-00-000");
    }
    // A failure before the assignment above leaves the flag as the previous check set it.
    return !stato_liq_ne_errore;
}

// The rate is normalised only after copiaNelCaso has put the entry's text in the case.
void Stato_liq_ne::CopiaDatiLiquido() {
    copiaNelCaso();
    copiaForo();
    // The rate goes in as the text of its number, so that the case holds one
    // spelling of it whatever the user typed (1,50 becomes 1,5).
    TestoCampo& portata = dipendenze_.caso.T_stato_lne_1;
    // An empty rate, as with alternative 2, stays empty; a text that LeggiNumero cannot read is
    // left as typed.
    if (!portata.empty()) {
        const char sep = separatore();
        if (const auto v = LeggiNumero(portata.testo(), sep)) portata = TestoSemplice(*v, sep);
    }
}

}  // namespace zepa
