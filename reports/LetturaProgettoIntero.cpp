/*
 * Runs one whole-project reading behind the please-wait window, using an environment that keeps
 * message boxes back. Its warnings are collected in a string stream and handed to the caller, and
 * progress is redrawn at most once per hundredth. The two overloads wrap the drawing and report
 * readings into this same path.
 */
#include "LetturaProgettoIntero.h"

#include <exception>
#include <sstream>

#include "Planimetria.h"
#include "RelazioneProgetto.h"

namespace zepa {

Risposta AmbienteRaccolto::messaggio(const std::string&, Icona, Pulsanti pulsanti) {
    // An Ok box is simply acknowledged and a yes/no question gets No. Any other button set is
    // answered Annulla, so no per-source box stops the loop.
    switch (pulsanti) {
    case Pulsanti::Ok: return Risposta::Ok;
    case Pulsanti::SiNo: return Risposta::No;
    default: return Risposta::Annulla;
    }
}

int LeggiProgettoIntero(Ambiente& ambiente, FinestraProgetto& finestra, std::string& avvisi,
                        const LetturaIntera& leggi) {
    finestra.MostraAttendi("...classificazione delle sorgenti del progetto...");
    AmbienteRaccolto raccolto(ambiente);
    std::ostringstream err;
    int esito = 2;
    std::size_t ultimo = 0;
    try {
        esito = leggi(raccolto, err, [&finestra, &ultimo](std::size_t fatte, std::size_t totale) {
            // A step text per hundredth: thousands of repaints would cost
            // more than the classification.
            const std::size_t centesimi = totale == 0 ? 0 : fatte * 100 / totale;
            // The first call always draws. After that, a redraw happens only when the percentage
            // changes: with 400 sources, calls 1 to 3 stay at 0 and call 4 shows "sorgente 5 di
            // 400". With zero sources the percentage stays 0.
            if (fatte != 0 && centesimi == ultimo) return;
            ultimo = centesimi;
            finestra.MostraAttendi("...classificazione della sorgente " + std::to_string(fatte + 1) + " di " +
                                   std::to_string(totale) + "...");
        });
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        // An exception is reported like an unreadable project, and its text joins the warnings.
        esito = 2;
    }
    // avvisi is filled on every outcome, so a successful reading still returns its warnings.
    avvisi = err.str();
    return esito;
}

int LeggiProgettoIntero(Ambiente& ambiente, FinestraProgetto& finestra, std::string& avvisi, const QString& file,
                        char separatore, DatiPlanimetria& dati) {
    // The callback captures by reference, which is valid only because the reading runs before this
    // call returns.
    return LeggiProgettoIntero(ambiente, finestra, avvisi,
                               [&](Ambiente& raccolto, std::ostream& err, const AvanzamentoClassifica& avanzamento) {
                                   return RaccogliPlanimetria(file, raccolto, separatore, err, dati, avanzamento);
                               });
}

int LeggiProgettoIntero(Ambiente& ambiente, FinestraProgetto& finestra, std::string& avvisi, const QString& file,
                        char separatore, DatiRelazione& dati) {
    return LeggiProgettoIntero(ambiente, finestra, avvisi,
                               [&](Ambiente& raccolto, std::ostream& err, const AvanzamentoClassifica& avanzamento) {
                                   return RaccogliRelazione(file, raccolto, separatore, err, dati, avanzamento);
                               });
}

}  // namespace zepa
