#pragma once

// The plant of the drawing's tests, placed by hand: the six sources of the
// shipped project classified by the whole-project reading, and beside them
// the cases the drawing must get right (two overlapping zone-2 sources, a
// zone 1 inside a zone 2, a closed place whose zone fills it, a source
// without position, one that does not classify).

#include <QString>

#include "Planimetria.h"

namespace zepa::test {

// modello: the project file of the six sources (the shipped ZEPA.ZPR).
DatiPlanimetria ImpiantoDiProva(const QString& modello);

// A classified source made in memory, as the whole-project reading hands it.
SorgenteClassificata Classificata(const std::string& descrizione, const std::string& zona,
                                  const std::string& estensione, const std::string& area = {},
                                  bool tuttoIlLocale = false);

}  // namespace zepa::test
