#pragma once

#include <optional>
#include <string_view>

#include "Contesto.h"

namespace zepa {

struct VolumeIpotetico {
    std::optional<double> Vz;  // m3
    std::optional<double> t;   // s
};

// Hypothetical volume and persistence time. G, k, LEL, LELp, C and X0 are the
// case's texts, each read at the step that first uses it; Ta and f come parsed.
// A failure records "011-01-000" and returns what was ready: Vz survives a
// failure in the persistence time.
VolumeIpotetico CalcolaVolumeIpotetico(Contesto& ctx, const Ingresso& G, std::string_view k, std::string_view LEL,
                                       std::string_view LELp, double Ta, double f, std::string_view C,
                                       std::string_view X0);

}  // namespace zepa
