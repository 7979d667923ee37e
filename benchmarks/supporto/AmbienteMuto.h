#pragma once

// The silent environment of the benchmarks, apart from Misure.h so that a
// benchmark of the engine alone needs no Qt. Header only.
#include <string>

#include "Ambiente.h"

namespace zepa::bench {

// Nothing is shown during a measured run: a message would be a fault anyway,
// so the messages and codes are counted for the benchmark to refuse its run.
class AmbienteMuto : public Ambiente {
public:
    Risposta messaggio(const std::string&, Icona, Pulsanti) override {
        ++messaggi;
        return Risposta::Ok;
    }
    void beep() override {}
    void ScriviErrore(const std::string&) override { ++messaggi; }
    int messaggi = 0;
};

}  // namespace zepa::bench
