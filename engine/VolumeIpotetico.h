#pragma once

#include <optional>
#include <string_view>

#include "Contesto.h"
#include "Lettura.h"

namespace zepa {

struct VolumeIpotetico {
    std::optional<double> Vz;  // m3
    std::optional<double> t;   // s
};

// Hypothetical volume and persistence time. G, k, LEL, LELp, C and X0 are the
// case's texts, each read at the step that first uses it; Ta and f come parsed.
// A failure records "011-01-000" and returns what was ready: Vz survives a
// failure in the persistence time.
template <bool registra>
VolumeIpotetico CalcolaVolumeIpotetico(Corsa<registra>& ctx, const Ingresso& G, const Lettura& k, const Lettura& LEL,
                                       const Lettura& LELp, double Ta, double f, const Lettura& C, const Lettura& X0);
// The same, with or without a record as the context asks.
VolumeIpotetico CalcolaVolumeIpotetico(Contesto& ctx, const Ingresso& G, const Lettura& k, const Lettura& LEL,
                                       const Lettura& LELp, double Ta, double f, const Lettura& C, const Lettura& X0);

}  // namespace zepa
