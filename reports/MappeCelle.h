#pragma once

#include <string>
#include <vector>

#include "CasoCalcolo.h"

namespace zepa {

// One value of a case bound for one cell of a template: worksheet (from 1),
// row and column (from 1), and the field's text as the window shows it.
struct Cella {
    int foglio;
    int riga;
    int colonna;
    std::string testo;
    bool operator==(const Cella&) const = default;
};

// The data sheet's cell map: sheet 1 the substance, sheet 2 the source of
// release, each with its header (company, plant, area, drawing, date,
// revision, author; the signature is the template's blank), data in row 10.
std::vector<Cella> CelleFoglioDati(const CasoCalcolo& caso);

// The data sheet of several sources in one workbook: on sheet 2 one row per
// case from row 10 down, on sheet 1 each substance once, in the order first
// met, from row 10 down. The header carries the project header of the first
// case, and the area and drawing only when every case shares them.
std::vector<Cella> CelleFoglioDatiProgetto(const std::vector<CasoCalcolo>& casi);
// The first data row of both sheets of the data sheet.
inline constexpr int primaRigaFoglioDati = 10;

// The calculation reports' cell maps: three sheets each, in the order the
// cells are written. The liquid report states the pool's area, which only the
// record of the calculation holds: the case's numbers use `separatore`.
std::vector<Cella> CelleReportGas(const CasoCalcolo& caso);
std::vector<Cella> CelleReportLiquido(const CasoCalcolo& caso, char separatore);

// What the deliverables write where a zone fills its closed place: in the
// extent cells instead of the extent, and as the note of the source.
inline constexpr const char* estensioneLocaleIntero = "tutto il locale";
std::string NotaLocaleIntero(const CasoCalcolo& caso);

}  // namespace zepa
