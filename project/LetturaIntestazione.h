#pragma once

// The project header as table GENERALE holds it: shared by the new-project
// command and the reading of a project for the command line, so that both
// give the case the same header.

#include "BancaDati.h"
#include "CasoCalcolo.h"
#include "FinestraProgetto.h"

namespace zepa {

// The first row of GENERALE: each of "Impianto", "Società", "Data",
// "Revisione", "Esecutore" that is not empty goes into its field. No row:
// nothing changes (and the case's copies keep theirs too). False when a
// column is missing.
bool IntestazioneDa(const RigheTabella& generale, Intestazione& intestazione);

// The main window's hidden copies of the header, which the reports read.
void CopiaIntestazione(const Intestazione& intestazione, CasoCalcolo& caso);

}  // namespace zepa
