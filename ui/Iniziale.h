#pragma once

#include <QLocale>
#include <memory>

#include "Installazione.h"

namespace zepa {

class AmbienteQt;
class Presentazione;

// The start sequence, run once by the program before its event loop: the
// installation folder made ready and locked for this run (with the leftovers
// of an interrupted file replacement removed), the error file created anew, a
// working copy left by a run that did not end offered back to the template,
// the main window loaded (regional check, date, sections hidden) and shown.
// When another running program holds the folder, a message says so and no
// window is given. A failure records "063-03-000", tells the user, and gives
// no window: the program then ends.
std::unique_ptr<Presentazione> iniziale(AmbienteQt& ambiente, const Installazione& installazione,
                                        const QLocale& locale);

}  // namespace zepa
