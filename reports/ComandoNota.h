#pragma once

#include <QString>
#include <functional>

#include "Ambiente.h"
#include "CasoCalcolo.h"

namespace zepa {

// Hands a written file to the desktop's viewer; false when no program took
// it. The window passes its one opener (ApriDocumento).
using AperturaDocumento = std::function<bool(const QString& percorso)>;

inline constexpr const char* nomeFileNota = "NotaDiCalcolo.pdf";
inline constexpr const char* codiceNotaNonScritta = "150-04-000";
inline constexpr const char* codiceNotaNonAperta = "151-04-000";

// "&Visualizza" -> "nota di calcolo (PDF)": the note of the calculation the
// case holds, written to `percorso` and opened. The record comes from running
// the same calculation again on a copy of the case, silently (its messages and
// codes were given by the run itself); the note is written only when that run
// gives back exactly the results the case shows, so it cannot describe another
// calculation. False, after its message and code, when there is no current
// calculation, the file cannot be written or no viewer takes it.
// With no `apri` the note is only written (the "Salva con nome" command).
// `finito` runs once the work is done, before any message or the viewer (the
// window closes its wait window there).
bool MostraNotaDiCalcolo(const CasoCalcolo& caso, Ambiente& ambiente, char separatore, const QString& percorso,
                         const AperturaDocumento& apri, const std::function<void()>& finito = {});

}  // namespace zepa
