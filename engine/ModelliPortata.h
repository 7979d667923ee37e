#pragma once

#include <optional>
#include <string_view>

#include "Contesto.h"

namespace zepa {

// Gas or vapour in single phase out of a hole, sonic or sub-sonic; kg/s.
// Reads each text at the step that first uses it and writes T_RegimeEmissione
// and T_y as soon as each is known. On failure records "003-01-000".
std::optional<double> CalcolaPortataGas(Contesto& ctx, std::string_view M, std::string_view T, std::string_view p,
                                        std::string_view gamma, std::string_view A, std::string_view c);

// Liquid out of a hole under its head and the pressure on its surface; kg/s.
std::optional<double> CalcolaPortataLiquido(Contesto& ctx, double c, double A, double rho, double hl, double hf,
                                            double pl);

// Vapour given off by the pool that the liquid forms on the ground; kg/s.
std::optional<double> CalcolaPortataEvaporazione(Contesto& ctx, double Qliq, double rho, double ti, double hm,
                                                 double pv, double M, double T);

}  // namespace zepa
