#pragma once

// Classifying stored sources of a project database without windows.
//
// Command-line side: `zepa-calcola --progetto FILE --sorgente DESCRIZIONE`
// calls `CasoDaProgetto` and then runs the engine on the case as usual;
// `--tutte` calls `ClassificaProgetto`. Reports (a data sheet of the whole
// project) call `ClassificaSorgenti` and get each source's computed case. The
// given file is only read, once, read-only (`LetturaProgetto`).

#include <QString>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "Ambiente.h"
#include "CasoCalcolo.h"
#include "LetturaProgetto.h"
#include "Traccia.h"

namespace zepa {

// The case of one stored source, as the main window holds it right after the
// user picked it from a new project on that file, with the proposed hole data
// confirmed: ready for Esegui_Click. Nothing, with the reason in errore, when
// the file does not open as a project or holds no such source.
std::optional<CasoCalcolo> CasoDaProgetto(const QString& file, const std::string& descrizione, Ambiente& ambiente,
                                          char separatore, std::string& errore);

// One stored source as the classification of a whole project leaves it.
struct SorgenteClassificata {
    enum class Esito {
        Classificata,  // the calculation completed
        NonConclusa,   // loaded, but the calculation stopped (its messages went to the Ambiente)
        NonCaricata,   // the row does not load or lacks a required input: motivo says which column
    };
    std::size_t riga = 0;  // in PROGETTO, from 1
    Esito esito = Esito::Classificata;
    std::string motivo;
    // The case after the calculation; as far as it was loaded when the row
    // did not load. Only a classified source's results are results.
    CasoCalcolo caso;
    // The record of the calculation's steps, when the caller asked for it
    // (the project's report prints each source's note from it); empty
    // otherwise and for a row that did not load.
    Traccia traccia;
};

// After each stored row: how many rows are done, out of how many.
using AvanzamentoClassifica = std::function<void(std::size_t fatte, std::size_t totale)>;

// Classifies every stored source in table order, each from the state of a new
// project on that file, and hands each to perSorgente as soon as it is done.
// A row without a description is reported on err and skipped; a row whose
// description repeats an earlier one (letter case aside) gets a warning and is
// skipped, since the window loads the first of them for both. Returns 0 when
// every distinct source was classified, 1 when one was not (no description,
// not loaded, or the calculation did not complete), 2 when the file does not
// open as a project (message on err naming what is wrong, nothing classified).
// conTraccia: each calculation records its steps in the source's traccia.
int ClassificaSorgenti(const QString& file, Ambiente& ambiente, char separatore, std::ostream& err,
                       const std::function<void(const SorgenteClassificata&)>& perSorgente,
                       const AvanzamentoClassifica& avanzamento = {}, bool conTraccia = false);

// As ClassificaSorgenti, writing one ";"-separated row per source after a
// header row: description, substance, state, grade, then the results. A
// source that was not classified keeps its result columns empty.
// ogniSorgente, when given, also receives each source after its row is written.
int ClassificaProgetto(const QString& file, Ambiente& ambiente, char separatore, std::ostream& out, std::ostream& err,
                       const AvanzamentoClassifica& avanzamento = {},
                       const std::function<void(const SorgenteClassificata&)>& ogniSorgente = {});

}  // namespace zepa
