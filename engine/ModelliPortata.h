#pragma once

#include <optional>
#include <string_view>

#include "Contesto.h"
#include "Lettura.h"

namespace zepa {

// Gas or vapour in single phase out of a hole, sonic or sub-sonic; kg/s.
// Reads each text at the step that first uses it and writes T_RegimeEmissione
// and T_y as soon as each is known. On failure records "003-01-000".
template <bool registra>
std::optional<double> CalcolaPortataGas(Corsa<registra>& ctx, const Lettura& M, const Lettura& T, const Lettura& p,
                                        const Lettura& gamma, const Lettura& A, const Lettura& c);

// Liquid out of a hole under its head and the pressure on its surface; kg/s.
template <bool registra>
std::optional<double> CalcolaPortataLiquido(Corsa<registra>& ctx, double c, double A, double rho, double hl, double hf,
                                            double pl);

// Vapour given off by the pool that the liquid forms on the ground; kg/s.
template <bool registra>
std::optional<double> CalcolaPortataEvaporazione(Corsa<registra>& ctx, double Qliq, double rho, double ti, double hm,
                                                 double pv, double M, double T);

// The same, with or without a record as the context asks.
std::optional<double> CalcolaPortataGas(Contesto& ctx, const Lettura& M, const Lettura& T, const Lettura& p,
                                        const Lettura& gamma, const Lettura& A, const Lettura& c);
std::optional<double> CalcolaPortataLiquido(Contesto& ctx, double c, double A, double rho, double hl, double hf,
                                            double pl);
std::optional<double> CalcolaPortataEvaporazione(Contesto& ctx, double Qliq, double rho, double ti, double hm,
                                                 double pv, double M, double T);

}  // namespace zepa
