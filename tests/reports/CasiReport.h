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
// The computed gas in a closed place of 200 m³ that its zone fills (Vz above
// an eighth of the volume), the extent by the geometric sphere at ground level.
CasoCalcolo GasLocaleChiuso(char separatore);

}  // namespace zepa::test
