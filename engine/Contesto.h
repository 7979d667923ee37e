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

}  // namespace zepa
