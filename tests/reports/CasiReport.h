#pragma once

#include "CasoCalcolo.h"

namespace zepa::test {

// Complete cases for the workbooks, computed by the engine, with the project
// header filled: a gas with its rate computed from pressure and temperature,
// a gas with its rate typed, a liquid that does not evaporate. Numbers use
// the given decimal separator.
CasoCalcolo GasCalcolato(char separatore);
CasoCalcolo GasDigitato(char separatore);
CasoCalcolo Liquido(char separatore);

}  // namespace zepa::test
