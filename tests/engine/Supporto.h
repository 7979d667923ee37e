#pragma once

#include "AmbienteRegistrato.h"
#include "CasoCalcolo.h"
#include "Contesto.h"

namespace zepa::test {

// A case, a recorder and a context on them, with the decimal comma of an
// Italian desktop unless a test says otherwise.
struct Banco {
    CasoCalcolo caso;
    AmbienteRegistrato amb;
    Contesto ctx{caso, amb, ','};
};

}  // namespace zepa::test
