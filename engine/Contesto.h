#pragma once

#include "Ambiente.h"
#include "CasoCalcolo.h"
#include "Traccia.h"

#include <string>

namespace zepa {

// What every step of a calculation works with: the case, the world outside and
// the user's decimal separator (used both to read texts and to write results).
struct Contesto {
    CasoCalcolo& caso;
    Ambiente& ambiente;
    char separatore;
    // The record of the steps, for the calculation note; null when nobody asked.
    Traccia* traccia = nullptr;
    // The step under way, kept also without a record, so that a failure can
    // name it; and the last failure of a model, said in the user's terms.
    const DefGrandezza* passoInCorso = nullptr;
    std::string guasto = {};
};

namespace calcolo {
template <bool registra>
struct TracciaDellaCorsa {
    Traccia* traccia;
};
// A run without a record: no record to test, ever.
template <>
struct TracciaDellaCorsa<false> {
    static constexpr Traccia* traccia = nullptr;
};
}  // namespace calcolo

// A run's context as the models see it, with whether a record is kept fixed
// when the engine is compiled: each model is compiled twice, once for each.
// The run without a record, the one every recalculation makes, then carries
// no test of the record at its steps, data and results, and none of the
// record's bookkeeping; the run with one writes each step as before. Both
// come from the same source of each formula and rule. The members are the
// context's own, so a model writes to the context it was given.
template <bool registra>
struct Corsa : calcolo::TracciaDellaCorsa<registra> {
    explicit Corsa(Contesto& c)
        : calcolo::TracciaDellaCorsa<registra>(tracciaDi(c)),
          caso(c.caso),
          ambiente(c.ambiente),
          separatore(c.separatore),
          passoInCorso(c.passoInCorso),
          guasto(c.guasto) {}

    CasoCalcolo& caso;
    Ambiente& ambiente;
    const char separatore;
    const DefGrandezza*& passoInCorso;
    std::string& guasto;

private:
    static calcolo::TracciaDellaCorsa<registra> tracciaDi(const Contesto& c) {
        if constexpr (registra)
            return {c.traccia};
        else
            return {};
    }
};

// A model's run on a context, compiled for a record or without one as the
// context asks: the entry that the tests and any caller outside a whole run
// use.
template <class Modello>
decltype(auto) PerCorsa(Contesto& ctx, Modello&& modello) {
    if (ctx.traccia) {
        Corsa<true> corsa(ctx);
        return modello(corsa);
    }
    Corsa<false> corsa(ctx);
    return modello(corsa);
}

}  // namespace zepa
