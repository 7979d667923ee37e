#pragma once

// A working copy left in the folder by a run that did not end with "&Fine"
// (killed, crashed, power cut). It holds that run's edits of the reference
// tables, which only the termination would have carried into the template;
// the next new project would overwrite it without a word.
//
// Window side: at start, once the folder's lock is held (so that the file is
// surely no running program's) and the error file is ready, call
// `RecuperaCopiaDiLavoro` before the main window shows.

#include <QDateTime>
#include <QString>

#include "Ambiente.h"
#include "Installazione.h"

namespace zepa {

// Asks once whether to bring the copy's edits into the template. Yes: the
// copy replaces the template whole (or not at all) and goes. No: the template
// stays and the copy is kept aside under a dated name. A copy identical to
// the template holds no edits and simply goes; one that is not a usable
// project database never reaches the template and is kept aside, with a word
// to the user. Nothing is ever deleted that holds an edit. A failure to
// replace the template or to set the copy aside records "064-03-000" and
// says where the copy is.
void RecuperaCopiaDiLavoro(const Installazione& installazione, Ambiente& ambiente);

// The free name the copy is kept aside under: TEMPORANEO-yyyyMMdd-HHmmss.ZPR
// from the time it was last written, with -2, -3 ... when taken.
QString NomeCopiaAccantonata(const Installazione& installazione, const QDateTime& quando);

}  // namespace zepa
