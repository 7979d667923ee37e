#pragma once

// Resets of the inputs of the case.
//
// Window side: call them on the case, then show the case again; the plain
// lists (`C_livelloSuolo`, `c_luogo`, `C_DispVent`) are left with their items
// and nothing selected (empty text in the case), the database lists with an
// empty shown text. The cursors keep their rows.

#include "CasoCalcolo.h"

namespace zepa {

// Empties every input of the main window, the description included. The
// results are emptied too when the ambient temperature or the initial
// concentration had a text, as editing those fields does.
void AzzeraInserimento(CasoCalcolo& caso);

// Empties what a stored source brings with it: area, drawing, position on the
// plant, ventilation of the place, release data and the two option texts
// stored with a source. The lists, the ambient temperature, the initial concentration, the factors, the
// hole data and the results stay. Runs just before a stored source is loaded.
void AzzeraDatiSorgente(CasoCalcolo& caso);

}  // namespace zepa
