#pragma once

// The constants of the models, with the values the guide's formulas use: pi is
// 3.14 and the logarithms are taken in base 2.7172, not e. Changing them to the
// exact values would change every classification.
namespace zepa::costanti {

inline constexpr double R = 8314.0;     // J/(kmol K)
inline constexpr double pa = 101300.0;  // Pa
inline constexpr double g = 9.81;       // m/s2
inline constexpr double w = 0.5;        // m/s, air speed over the pool
inline constexpr double pi = 3.14;
inline constexpr double baseLogaritmo = 2.7172;
inline constexpr double Tref = 293.0;                                // K
inline constexpr double unTerzo = static_cast<double>(1.0f / 3.0f);  // 0.33333334
inline constexpr double volumeSferaUnitaria = 4.0 / 3.0 * pi;

}  // namespace zepa::costanti
