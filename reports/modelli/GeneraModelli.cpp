// Writes the three workbook templates the reports fill: the data sheet
// "zepa.xlsx" after the CEI 31-35 forms, and the calculation reports
// "zepa_SC.xlsx" (gas or vapour in single phase) and "ZEPA_LIQ_NE.xlsx"
// (liquid that does not evaporate). Run at build time:
//   zepa-modelli CARTELLA
// Only the cells of the cell maps belong to the program; everything else here
// (captions, units, formulas, print setup) is the templates' own, and a user
// may restyle an installed copy freely. Each sheet is described as data
// (ModelloFoglioDati.cpp, ModelloRelazione.cpp) and written by one writer
// (ScritturaModello.cpp).
#include <cstdio>
#include <string>

#include "Modello.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("uso: zepa-modelli CARTELLA\n", stderr);
        return 2;
    }
    const std::string cartella = argv[1];
    const bool ok = modelli::ScriviCartella(cartella + "/zepa.xlsx", modelli::FoglioDati()) &&
                    modelli::ScriviCartella(cartella + "/zepa_SC.xlsx", modelli::Relazione(false)) &&
                    modelli::ScriviCartella(cartella + "/ZEPA_LIQ_NE.xlsx", modelli::Relazione(true));
    if (!ok) std::fputs("zepa-modelli: impossibile scrivere i modelli\n", stderr);
    return ok ? 0 : 1;
}
