#pragma once

// The commands of zepa-calcola on a project database other than classifying
// its sources: each takes the checked options and returns the exit status.

#include <ostream>

#include "ArgomentiCalcola.h"

namespace zepa::calcola {

// A case file stored as a source of a project database, by the rules of
// "&Salva calcolo"; a description already stored only with --sostituisci.
int salvaSorgente(const Argomenti& a, std::ostream& out, std::ostream& err);

// The sources of a table stored into the project by the rules of "Importa
// sorgenti…": into a copy first, which replaces the project file whole once
// every accepted row is in. Exit 0 only when every row was stored.
int importaSorgenti(const Argomenti& a, std::ostream& out, std::ostream& err);

// Every stored source with its results, in the table "Esporta sorgenti…"
// writes.
int esportaSorgenti(const Argomenti& a, std::ostream& out, std::ostream& err);

// The plant's classification drawing: every stored source classified, the
// drawing written from those classifications. 3 when nothing was written.
int planimetria(const Argomenti& a, std::ostream& out, std::ostream& err, bool conAvanzamento);

// The project's calculation report: every stored source classified once, the
// report written from those classifications. 3 when nothing was written.
int relazione(const Argomenti& a, std::ostream& out, std::ostream& err, bool conAvanzamento);

}  // namespace zepa::calcola
