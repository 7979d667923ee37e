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

// The copy of a project file's run (its record `OrigineCopiaDiLavoro` names
// the file) never reaches the template: the question names the file and
// offers to save the work there. Yes: under the file's lock, and only if the
// file is as the run last read or wrote it (a source stored since by another
// program is not lost), the copy replaces the file whole; otherwise, or with
// No, the copy is kept aside under a dated name, to be opened and saved under
// a name of the user's. A failure to save or set aside records "180-03-000"
// and says where the work is.
//
// The copy of a new project's run: asks once whether to bring the copy's
// edits of the reference tables into the template (`RiportaNelModello`: never
// its stored sources; a copy that holds some is kept aside whatever the
// answer). No: the template stays and the copy is kept aside under a dated
// name. A copy identical to the template holds no edits and simply goes; one
// that is not a usable project database never reaches the template and is
// kept aside, with a word to the user. Nothing is ever deleted that holds an
// edit. A failure to replace the template or to set the copy aside records
// "064-03-000" and says where the copy is.
void RecuperaCopiaDiLavoro(const Installazione& installazione, Ambiente& ambiente);

// The free name the copy is kept aside under: TEMPORANEO-yyyyMMdd-HHmmss.ZPR
// from the time it was last written, with -2, -3 ... when taken.
QString NomeCopiaAccantonata(const Installazione& installazione, const QDateTime& quando);

}  // namespace zepa
