#pragma once

// Classifying stored sources of a project database without windows.
//
// Command-line side: `zepa-calcola --progetto FILE --sorgente DESCRIZIONE`
// calls `CasoDaProgetto` and then runs the engine on the case as usual;
// `--tutte` calls `ClassificaProgetto`. The given file is only read: the
// lifecycle runs on a copy of it in a temporary folder.

#include <QString>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "Ambiente.h"
#include "CasoCalcolo.h"

namespace zepa {

// What the release-data dialogs propose when they open: the hole area and the
// discharge coefficient of the chosen source type, confirmed as they are.
void ConfermaDatiProposti(CasoCalcolo& caso);

// The case of one stored source, as the main window holds it right after the
// user picked it from a new project on that file, with the proposed hole data
// confirmed: ready for Esegui_Click. Nothing, with the reason in errore, when
// the file does not open as a project or holds no such source.
std::optional<CasoCalcolo> CasoDaProgetto(const QString& file, const std::string& descrizione, Ambiente& ambiente,
                                          char separatore, std::string& errore);

// Classifies every stored source, each from a fresh project, and writes one
// ";"-separated row per distinct description after a header row. Returns 0
// when every calculation completed, 1 when one did not, 2 when the file does
// not open as a project. ogniCaso, when given, receives each source's case
// after its calculation, in the order of the rows.
int ClassificaProgetto(const QString& file, Ambiente& ambiente, char separatore, std::ostream& out,
                       std::ostream& err, const std::function<void(const CasoCalcolo&)>& ogniCaso = {});

}  // namespace zepa
