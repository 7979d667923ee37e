#pragma once

#include <optional>
#include <string>

#include "Contesto.h"

namespace zepa {

struct DatiZona {
    std::string luogo;          // "aperto" or "chiuso"
    std::optional<double> V0;   // volume of the closed place, m3
    double Vz = 0;              // m3, as displayed
    double t = 0;               // s, as displayed
    std::string grado;          // "continuo", "primo", "secondo"
    std::string disponibilita;  // "buona", "adeguata", "scarsa"
};

// Degree of ventilation, type of zone and the sentences beside them. Writes
// T_zona, T_GradoVentilazione, T_desc1, T_desc2, T_desc3, T_desc0 together at
// the end, "" where the rules leave a value unset.
void ClassificaZona(Contesto& ctx, const DatiZona& dati);

}  // namespace zepa
