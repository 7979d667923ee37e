#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zepa {

// The display patterns of the results. What a pattern renders is for the eye
// only: later steps use the value as computed, which the case keeps beside
// the shown text (Formato::Pieno).
enum class Formato {
    Scientifico,  // "##0.00E+00": engineering notation, mantissa of 1 to 3 digits and two decimals
    DueDecimali,  // "#0.00", "##0.00", "###0.00"
    Intero,       // "####00", "###00"
    Semplice,     // the number's general text: up to 15 significant digits
    Pieno,        // the shortest text that reads back as the very same double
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

// The value if it lies in the domain. Inline: every datum a run reads passes here.
inline std::optional<double> NelDominio(double valore, Dominio dominio) {
    switch (dominio) {
    case Dominio::Qualsiasi: return valore;
    case Dominio::Positivo: return valore > 0.0 ? std::optional(valore) : std::nullopt;
    case Dominio::OltreUno: return valore > 1.0 ? std::optional(valore) : std::nullopt;
    }
    return std::nullopt;
}

// LeggiNumero, refusing also a number outside the domain.
std::optional<double> LeggiNumero(std::string_view testo, char separatore, Dominio dominio);

// Renders a number by a display pattern. A value that is not finite renders as
// empty text, which every later step refuses to read.
std::string Formatta(double valore, Formato formato, char separatore);
// The same text into `testo`, reusing its room: a run writes its results with
// it and allocates nothing once the case's texts have grown to size.
void FormattaIn(std::string& testo, double valore, Formato formato, char separatore);

// Whether a pattern can show the value: finite, with no more figures than a
// double carries (fixed point below 1E+13 with two decimals, 1E+15 whole) and
// an exponent of two digits in engineering notation. A result that does not
// fit would be shown as a text that is not its value.
// Inline: every result of a run passes here; only a value in engineering
// notation outside 1E-90..1E+90 needs its digits (EntraNelFormatoScientifico).
bool EntraNelFormatoScientifico(double valore);
inline bool EntraNelFormato(double valore, Formato formato) {
    const double a = std::fabs(valore);  // not finite: every comparison below is false
    switch (formato) {
    case Formato::DueDecimali: return a < 1e13;
    case Formato::Intero: return a < 1e15;
    case Formato::Semplice:
    case Formato::Pieno: return a <= std::numeric_limits<double>::max();
    case Formato::Scientifico:
        // Between 1E-90 and 1E+90 the exponent of ten, even after the rounding
        // to 15 digits and of the mantissa to two decimals, stays within
        // -90..+93: two digits, without writing the number.
        return a == 0.0 || (a >= 1e-90 && a <= 1e90) || EntraNelFormatoScientifico(valore);
    }
    return false;
}

// A result: the shown text by its pattern into `mostrato` and the full-precision
// text (Formato::Pieno) into `completo`, as Formatta writes them, both reusing
// their room. False, and neither touched, for a value the pattern cannot show
// (EntraNelFormato).
bool ScriviRisultato(double valore, Formato formato, char separatore, std::string& mostrato, std::string& completo);

inline std::string TestoSemplice(double valore, char separatore) {
    return Formatta(valore, Formato::Semplice, separatore);
}

inline std::string TestoPieno(double valore, char separatore) { return Formatta(valore, Formato::Pieno, separatore); }

}  // namespace zepa
