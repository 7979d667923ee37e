#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Ambiente.h"

namespace zepa::test {

// An environment that keeps, in order, every message, beep and recorded code,
// and answers message boxes from a queue (Ok when the queue is empty).
class AmbienteRegistrato : public Ambiente {
public:
    struct Evento {
        enum class Tipo { Messaggio, Beep, Errore } tipo;
        std::string testo;  // message text or error code
        Icona icona = Icona::Nessuna;
        Pulsanti pulsanti = Pulsanti::Ok;
        bool operator==(const Evento&) const = default;
    };

    Risposta messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) override;
    void beep() override;
    void ScriviErrore(const std::string& codice) override;

    std::vector<std::string> messaggi() const;
    std::vector<std::string> codici() const;

    std::vector<Evento> eventi;
    std::deque<Risposta> risposte;
};

}  // namespace zepa::test
