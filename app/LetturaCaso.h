#pragma once

#include <istream>
#include <string>

#include "CasoCalcolo.h"

namespace zepa {

// Fills a case from "name=value" lines (UTF-8). Blank lines and lines starting
// with '#' are skipped; blanks around names and values are dropped. On the
// first bad line (no '=', or a name the case does not hold) it stops and says
// which line, leaving `errore` set; the case may then be half filled and must
// not be computed.
// Results are outputs: a result given in the file is not taken (the field
// keeps the text of a case no calculation has touched), and `avviso` names
// the results that were dropped, so that a caller never echoes as computed a
// value it was handed.
// A byte-order mark before the first line is skipped. A line longer than
// lunghezzaMassimaRiga bytes, or more than righeMassime lines, refuse the
// file as soon as they are met.
inline constexpr std::size_t lunghezzaMassimaRiga = 4096;
inline constexpr int righeMassime = 100000;
struct EsitoLettura {
    bool ok = true;
    std::string errore;
    std::string avviso;
};
EsitoLettura LeggiCaso(std::istream& in, CasoCalcolo& caso);

}  // namespace zepa
