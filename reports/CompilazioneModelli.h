#pragma once

// Filling a workbook template with a case and saving the copy: the one
// implementation behind the main window's commands and zepa-calcola.

#include <QString>
#include <string>
#include <vector>

#include "CasoCalcolo.h"
#include "MappeCelle.h"

namespace zepa {

enum class EsitoScrittura {
    Riuscita,
    ModelloIllegibile,   // template missing, not a workbook, a sheet missing, a cell not writable
    SalvataggioFallito,  // the copy could not be written; an earlier copy is left whole
};

// Opens the template, checks that its first `fogli` worksheets exist, writes
// the cells and saves the whole workbook as destinazione (temporary file and
// rename). With estendiTabella, the data rows below the ones the template
// prepared take the look of the first data row.
EsitoScrittura ScriviCartella(const QString& modello, const std::vector<Cella>& celle, int fogli,
                              const QString& destinazione, char separatore, std::string& errore,
                              bool estendiTabella = false);

EsitoScrittura ScriviFoglioDati(const CasoCalcolo& caso, const QString& modello, const QString& destinazione,
                                char separatore, std::string& errore);
EsitoScrittura ScriviFoglioDatiProgetto(const std::vector<CasoCalcolo>& casi, const QString& modello,
                                        const QString& destinazione, char separatore, std::string& errore);
EsitoScrittura ScriviReportGas(const CasoCalcolo& caso, const QString& modello, const QString& destinazione,
                               char separatore, std::string& errore);
EsitoScrittura ScriviReportLiquido(const CasoCalcolo& caso, const QString& modello, const QString& destinazione,
                                   char separatore, std::string& errore);

}  // namespace zepa
