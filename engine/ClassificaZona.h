#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Contesto.h"

namespace zepa {

// The note on the closed place (T_desc0) when Vz exceeds an eighth of the
// place's volume: the zone is the whole place, whatever extent follows.
inline constexpr const char* notaLocaleIntero = "il volume dell'area pericolosa deve essere esteso a tutto il locale";

// The case's zone fills its closed place: the extent computed afterwards does
// not bound it, and the deliverables say so instead.
inline bool ZonaEstesaATuttoIlLocale(const CasoCalcolo& caso) { return caso.T_desc0 == notaLocaleIntero; }

// The texts are the case's own, read while ClassificaZona runs.
struct DatiZona {
    std::string_view luogo;          // "aperto" or "chiuso"
    std::optional<double> V0;        // volume of the closed place, m3
    double Vz = 0;                   // m3, as displayed
    double t = 0;                    // s, as displayed
    std::string_view grado;          // "continuo", "primo", "secondo"
    std::string_view disponibilita;  // "buona", "adeguata", "scarsa"
};

// Degree of ventilation, type of zone and the sentences beside them. Writes
// T_zona, T_GradoVentilazione, T_desc1, T_desc2, T_desc3, T_desc0 together at
// the end, "" where the rules leave a value unset.
template <bool registra>
void ClassificaZona(Corsa<registra>& ctx, const DatiZona& dati);
// The same, with or without a record as the context asks.
void ClassificaZona(Contesto& ctx, const DatiZona& dati);

}  // namespace zepa
