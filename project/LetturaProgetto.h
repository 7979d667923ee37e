#pragma once

// One reading of a project database for many stored sources.
//
// The file is opened once, read-only; table PROGETTO is read in one pass and
// the reference tables and the header once. Each stored source's case is then
// made in memory, as the main window holds it right after the user opened a
// new project on this file and picked that source (`CaricaRigaSorgente`, the
// rules the window's `CaricaSorgente` uses), with the proposed hole data
// confirmed as the release-data dialog would: ready for `Esegui_Click`.
//
// Callers: the classification of a whole project and of one stored source
// (`CalcoloProgetto`). Not for the window, which reads its working copy at
// each operation.

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "BancaDati.h"
#include "CaricamentoSorgente.h"
#include "CasoCalcolo.h"
#include "CursoriProgetto.h"

namespace zepa {

// What the release-data dialogs propose when they open: the hole area and the
// discharge coefficient of the chosen source type, confirmed as they are.
void ConfermaDatiProposti(CasoCalcolo& caso);

class LetturaProgetto {
public:
    LetturaProgetto(const QString& file, char separatore);
    LetturaProgetto(const LetturaProgetto&) = delete;
    LetturaProgetto& operator=(const LetturaProgetto&) = delete;

    // False when the file cannot be a project: missing, not a database, a
    // table or a column missing, no substance or no source type to start
    // from (a new project on it would end the program). errore() says which.
    bool pronta() const { return errore_.empty(); }
    const std::string& errore() const { return errore_; }

    // The rows of PROGETTO, in the table's order.
    std::size_t righe() const { return progetto_.righe.size(); }
    // The stored description of a row; Null when it has none.
    const Valore& descrizione(std::size_t riga) const;
    // The rows as read, with the place of each column: for the callers that
    // show or change the stored values themselves (the list of sources, the
    // import). colonneLette() has every column of the table.
    const RigheTabella& tabella() const { return progetto_; }
    const ColonneSorgente& colonneLette() const { return *colonne_; }
    // The row number of a row in the file; nothing for a table without them.
    std::optional<qint64> rowid(std::size_t riga) const;
    // The first row whose description equals the text without regard to
    // letter case, as the window's lookup finds it.
    std::optional<std::size_t> TrovaSorgente(const std::string& descrizione) const;

    // The case of a row. False when it cannot be classified: the row does
    // not load (a value its plain list does not hold), or it leaves empty an
    // input that the main window requires before it calculates (a stored
    // name its table does not hold leaves its list empty); motivo then says
    // which column is at fault, and caso holds what was loaded.
    bool Caso(std::size_t riga, CasoCalcolo& caso, std::string* motivo = nullptr);
    // The same for a row that is not stored (yet), laid out as tabella()'s.
    bool CasoDaRiga(const std::vector<Valore>& riga, CasoCalcolo& caso, std::string* motivo = nullptr);

private:
    std::string errore_;
    CasoCalcolo caso_;  // the cursors below write their rows into it
    CursoriProgetto cursori_;
    // Right after the new project, before the pick: the case and the row
    // current in each cursor.
    CasoCalcolo nuovo_;
    std::array<int, 5> righeNuovo_{};
    RigheTabella progetto_;
    std::optional<ColonneSorgente> colonne_;
    int indiceRowid_ = -1;
};

}  // namespace zepa
