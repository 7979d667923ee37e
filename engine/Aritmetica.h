#pragma once

// Arithmetic that fails where the platform the formulas were written for
// failed: division by zero, a fractional power of a negative number, a
// logarithm of zero or of a negative number, overflow. Plain double arithmetic
// would go on with an infinity or a NaN, and a later step could turn that into
// a harmless-looking zero.
// Internal to the engine: the failure never leaves the operation that meets it.

#include <cmath>
#include <string>
#include <string_view>

#include "Numeri.h"

namespace zepa::calcolo {

// Why a step failed, for the calculation note and the failure message; the
// caller decides the rest. spiegazione, when set, says it in the user's terms
// (which datum, with which text).
struct Errore {
    const char* motivo = "testo vuoto o non leggibile come numero";
    std::string spiegazione = {};

    std::string testo() const { return spiegazione.empty() ? std::string(motivo) : spiegazione; }
};

inline double finito(double v) {
    if (!std::isfinite(v)) throw Errore{"risultato fuori dall'intervallo dei numeri rappresentabili"};
    return v;
}

inline double div(double a, double b) {
    if (b == 0.0) throw Errore{"divisione per zero"};
    return finito(a / b);
}

inline double pot(double base, double esponente) {
    if (base == 0.0 && esponente < 0.0) throw Errore{"zero elevato a un esponente negativo"};
    if (base < 0.0 && std::trunc(esponente) != esponente) throw Errore{"potenza frazionaria di un numero negativo"};
    return finito(std::pow(base, esponente));
}

inline double ln(double v) {
    if (v <= 0.0) throw Errore{"logaritmo di un numero non positivo"};
    return finito(std::log(v));
}

inline double mul(double a, double b) { return finito(a * b); }
inline double add(double a, double b) { return finito(a + b); }
inline double sub(double a, double b) { return finito(a - b); }

inline double leggi(std::string_view testo, char separatore, Dominio dominio = Dominio::Qualsiasi) {
    const auto v = LeggiNumero(testo, separatore, dominio);
    if (!v) throw Errore{};
    return *v;
}

// The reading of every quantity the method needs above zero.
inline double leggiPositivo(std::string_view testo, char separatore) {
    return leggi(testo, separatore, Dominio::Positivo);
}

}  // namespace zepa::calcolo
