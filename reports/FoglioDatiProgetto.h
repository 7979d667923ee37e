#pragma once

// The project's data sheet: every stored source that classifies, one row
// each. The window's command and `zepa-calcola --tutte --foglio-dati` gather
// the sources of a whole-project classification with this one rule.

#include <QString>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "ComandoDocumento.h"
#include "CalcoloProgetto.h"
#include "CasoCalcolo.h"
#include "FinestraProgetto.h"
#include "Installazione.h"
#include "LetturaProgettoIntero.h"

namespace zepa {

// Hand it every source of `ClassificaSorgenti` / `ClassificaProgetto`: the
// classified ones become rows, in the table's order; any other one is left
// out of the sheet and named (by its description, or its row when it has
// none) with the reason, for the one message afterwards.
class RaccoltaFoglioProgetto {
public:
    void operator()(const SorgenteClassificata& sorgente);

    const std::vector<CasoCalcolo>& casi() const { return casi_; }
    const std::vector<std::string>& escluse() const { return escluse_; }

private:
    std::vector<CasoCalcolo> casi_;
    std::vector<std::string> escluse_;
};

// "Salva e visualizza il foglio dati per il progetto corrente" and its
// toolbar button: every stored source of the project classified (the
// whole-project reading, each source as a new project on the file and the
// pick of it give it), the data sheet written and opened, and one message
// afterwards naming the sources left out.
//
// Window side: build one with the window's environment and please-wait
// window, call Produci() with the working copy's path.
class FoglioProgetto : public ComandoDocumento {
public:
    FoglioProgetto(Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione, char separatore,
                   ApriDocumento& apertura);

    // Where the sheet is saved: beside the single calculation's copy.
    QString copia() const;

    // True when the sheet was written and handed to a program. A file that
    // is no project, a sheet that cannot be written or opened: message and
    // "163-00-000".
    // With salvaCome, the sheet is written there ("Salva con nome") and not
    // opened.
    bool Produci(const QString& fileProgetto, const QString& salvaCome = {});
};

}  // namespace zepa
