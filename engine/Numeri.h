#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zepa {

// The display patterns of the results. The rendered text is what later steps
// read back, so the rounding here is part of the calculation.
enum class Formato {
    Scientifico,  // "##0E+00": engineering notation, whole mantissa of 1 to 3 digits
    DueDecimali,  // "#0.00", "##0.00", "###0.00"
    Intero,       // "####00", "###00"
    Semplice,     // the number's general text: up to 15 significant digits
};

// Reads a text as a number with the regional decimal separator: optional blanks
// around it, an optional sign, digits with at most one separator, an optional
// exponent. Nothing else (no grouping, no "inf" or "nan"); a value that does
// not fit a double is refused too.
std::optional<double> LeggiNumero(std::string_view testo, char separatore);

// What the method can use of a quantity. A temperature in kelvin, a rate, a
// pressure, a volume, an area, a density or a factor means nothing at zero or
// below, and a ratio of specific heats nothing at 1 or below: such a value is
// no more usable than a text that does not read as a number, and is refused
// exactly like one, at the same step and in the same way.
enum class Dominio { Qualsiasi, Positivo, OltreUno };

// LeggiNumero, refusing also a number outside the domain.
std::optional<double> LeggiNumero(std::string_view testo, char separatore, Dominio dominio);

// Renders a number by a display pattern. A value that is not finite renders as
// empty text, which every later step refuses to read.
std::string Formatta(double valore, Formato formato, char separatore);

inline std::string TestoSemplice(double valore, char separatore) {
    return Formatta(valore, Formato::Semplice, separatore);
}

}  // namespace zepa
