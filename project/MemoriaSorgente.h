#pragma once

// Storing a calculation case as a source of table PROGETTO: "&Salva calcolo"
// of the main window and `zepa-calcola --salva-sorgente` share it.
//
// The row holds what loading a stored source reads (`RigaDaCaso`), so that
// loading it again gives the same case; the results are never stored. A
// source is stored under its description; a description already stored,
// letter case ignored in every alphabet, is replaced only when the caller
// says so, and then the first such row (the one a load finds) is the one
// rewritten, in its place in the list. Values are always bound, never
// spliced into the statement.

#include <QString>

#include "CasoCalcolo.h"

namespace zepa {

class ScritturaBancaDati;

// Adds to PROGETTO, inside the connection's transaction, every optional
// column of `ColonneProgetto()` that the file lacks, as TEXT like the other
// stored values: a file made before such a column existed gains it, and its
// rows hold no value there. False (errore says why) when PROGETTO cannot be
// read or changed.
bool CompletaColonneProgetto(ScritturaBancaDati& db, QString* errore = nullptr);
// The same on a file, in a transaction of its own; nothing written when every
// column is there already.
bool CompletaColonneProgetto(const QString& file, char separatore, QString* errore = nullptr);

enum class EsitoMemoria {
    Memorizzata,     // a new row
    Sostituita,      // the stored row of that description rewritten
    GiaMemorizzata,  // the description is stored and replacing was not allowed: nothing changed
    Fallita,         // nothing changed; errore says why
};

// True when the description is stored in the file, letter case ignored; an
// empty description never is. A file that cannot be read gives false and
// errore (when given) says why.
bool SorgenteMemorizzata(const QString& file, const std::string& descrizione, char separatore,
                         QString* errore = nullptr);

// Stores the case in the file's PROGETTO under T_DescrizioneSorgente, in one
// transaction: all its columns or nothing; a file without the optional
// columns gains them in the same transaction. An empty description, a missing
// table or column, a file that is not a database or cannot be written fail.
EsitoMemoria MemorizzaSorgente(const QString& file, const CasoCalcolo& caso, bool sostituisci, char separatore,
                               QString* errore = nullptr);

}  // namespace zepa
