#pragma once

#include "CasoCalcolo.h"

namespace zepa::test {

// Two sources the tests and benchmarks share, with decimal commas: the
// substance, the grade and an open, ventilated place; each test adds the
// release data it is about.

// Propane, secondary grade, open place, good availability.
void Propano(CasoCalcolo& c);
// Toluene as a liquid that does not evaporate, primary grade, open place,
// adequate availability.
void Toluene(CasoCalcolo& c);

}  // namespace zepa::test
