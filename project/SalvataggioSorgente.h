#pragma once

// `zepa-calcola --progetto FILE --salva-sorgente CASO`: a case stored as a
// source of a project file, by the rules of the window's "&Salva calcolo".
//
// Under the project file's lock (`BloccoProgetto`: one writer at a time, the
// window included), the source is stored into a copy first and read back
// from it as the window and the project-wide commands read it; it must load,
// with the values the case gave, and classify as the window requires before
// it enables "&Salva calcolo" (its checks of the initial concentration and
// the ambient temperature, then the calculation). Only then does the copy
// replace the project file, whole. Otherwise the file stays byte for byte and
// err says why.

#include <QString>
#include <iosfwd>

#include "CasoCalcolo.h"

namespace zepa {

// Exit status: 0 stored (out gets "memorizzata=..." or "sostituita=..."),
// 1 not stored (the reason on err), 2 the project file is not a usable
// project. Names of the case (substance, state, source type, grade,
// ventilation) are taken as users type them, letter case aside, and stored
// with the tables' own spelling.
int SalvaSorgenteNelProgetto(const QString& progetto, CasoCalcolo caso, bool sostituisci, char separatore,
                             std::ostream& out, std::ostream& err);

}  // namespace zepa
