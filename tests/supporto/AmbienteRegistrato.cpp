/*
 * Records each message, beep and error code as one event in call order, and answers message boxes
 * from the front of risposte; messaggi() and codici() filter that single list by kind.
 */
#include "AmbienteRegistrato.h"

namespace zepa::test {

Risposta AmbienteRegistrato::messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) {
    eventi.push_back({Evento::Tipo::Messaggio, testo, icona, pulsanti});
    // With risposte {Si, Ok}, three boxes get Si, Ok, then Ok from the empty queue.
    if (risposte.empty()) return Risposta::Ok;
    const Risposta r = risposte.front();
    risposte.pop_front();
    return r;
}

void AmbienteRegistrato::beep() { eventi.push_back({Evento::Tipo::Beep, {}, Icona::Nessuna, Pulsanti::Ok}); }

void AmbienteRegistrato::ScriviErrore(const std::string& codice) {
    eventi.push_back({Evento::Tipo::Errore, codice, Icona::Nessuna, Pulsanti::Ok});
}

std::vector<std::string> AmbienteRegistrato::messaggi() const {
    std::vector<std::string> v;
    for (const auto& e : eventi)
        if (e.tipo == Evento::Tipo::Messaggio) v.push_back(e.testo);
    return v;
}

std::vector<std::string> AmbienteRegistrato::codici() const {
    std::vector<std::string> v;
    for (const auto& e : eventi)
        if (e.tipo == Evento::Tipo::Errore) v.push_back(e.testo);
    return v;
}

}  // namespace zepa::test
