#pragma once

// Resets of the inputs of the case.
//
// Window side: call them on the case, then show the case again; the plain
// lists (`C_livelloSuolo`, `c_luogo`, `C_DispVent`) are left with their items
// and nothing selected (empty text in the case), the database lists with an
// empty shown text. The cursors keep their rows.

#include "CasoCalcolo.h"

#include <string>

namespace zepa {

// The option texts a source that is not stored starts from: the initial texts
// of the case until the options dialog sets others. A stored source brings
// its own.
struct OpzioniSorgente {
    std::string T_ConfiguraEstensione;
    std::string T_flagTeffTa;
    std::string T_stato_lne_5;  // emission time
    std::string T_stato_lne_6;  // pool depth
};
OpzioniSorgente OpzioniIniziali();
// The options as the case holds them now (after the options dialog applied them).
OpzioniSorgente OpzioniDelCaso(const CasoCalcolo& caso);

// Empties every input of the main window, the description included, and
// gives the source the option texts. The results are emptied too when the
// ambient temperature or the initial concentration had a text, as editing
// those fields does.
void AzzeraInserimento(CasoCalcolo& caso, const OpzioniSorgente& opzioni = OpzioniIniziali());

// A source that is not stored starts anew in what the main window does not
// show: no release data of the source shown before, the hole data left to the
// source type, the option texts given. What the window shows stays.
void NuovaSorgente(CasoCalcolo& caso, const OpzioniSorgente& opzioni = OpzioniIniziali());

// Empties what a stored source brings with it: area, drawing, position on the
// plant, ventilation of the place, release data with the hole data, and the
// two option texts stored with a source. The lists, the ambient temperature,
// the initial concentration, the factors and the results stay. Runs just
// before a stored source is loaded.
void AzzeraDatiSorgente(CasoCalcolo& caso);

}  // namespace zepa
