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

// The two releases most runs start from, changing one thing at a time:
// propane through a 1 cm2 hole at 3 bar and 293 K (sonic flow, zone 2), and
// toluene out of a 0,1 cm2 hole under 3 m of liquid and 2 bar at 293 K.
void PropanoDaForo(CasoCalcolo& c);
void TolueneSottoPressione(CasoCalcolo& c);

}  // namespace zepa::test
