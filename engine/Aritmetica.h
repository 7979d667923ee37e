#pragma once

// Arithmetic that fails where the platform the formulas were written for
// failed: division by zero, a fractional power of a negative number, a
// logarithm of zero or of a negative number, overflow. Plain double arithmetic
// would go on with an infinity or a NaN, and a later step could turn that into
// a harmless-looking zero.
// Internal to the engine: the failure never leaves the operation that meets it.

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "Numeri.h"

// Libera below finds a failure by the infinity or NaN it leaves: a build that
// assumes neither exists would fold its note to zero and let a failed step
// through as a number.
static_assert(std::numeric_limits<double>::is_iec559);
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "the engine needs infinities and NaN: build it without -ffast-math and -ffinite-math-only"
#endif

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

// The operations as a step's formula names them, in two ways that give the
// very same doubles. Controllata stops at the first operation that fails, with
// its reason. Libera computes on plain doubles and only notes whether some
// operation gave an infinity or a NaN, without a branch: each failure above
// gives one from finite operands (a division by zero, zero to a negative
// power, a fractional power of a negative number, a logarithm of zero or of a
// negative number, an overflow), and a finite result is no failure. A step
// runs free first; when the note shows something, it runs again checked, and
// stops where the operations stop one by one. A note that shows something
// with no failure behind it costs only that checked run, which gives the same
// doubles.
struct Controllata {
    static double div(double a, double b) { return calcolo::div(a, b); }
    static double pot(double base, double esponente) { return calcolo::pot(base, esponente); }
    static double ln(double v) { return calcolo::ln(v); }
    static double mul(double a, double b) { return calcolo::mul(a, b); }
    static double add(double a, double b) { return calcolo::add(a, b); }
    static double sub(double a, double b) { return calcolo::sub(a, b); }
};

class Libera {
public:
    explicit Libera(double& scarto) : scarto_(scarto) {}
    double div(double a, double b) const { return nota(a / b); }
    double pot(double base, double esponente) const { return nota(std::pow(base, esponente)); }
    double ln(double v) const { return nota(std::log(v)); }
    double mul(double a, double b) const { return nota(a * b); }
    double add(double a, double b) const { return nota(a + b); }
    double sub(double a, double b) const { return nota(a - b); }

private:
    // The sum of every value: an infinity or a NaN stays in it. Finite
    // values whose sum overflows are the harmless case above.
    double nota(double v) const {
        scarto_ += v;
        return v;
    }
    double& scarto_;
};

// A formula's value: free, or checked when the free run met an infinity or a
// NaN (then the checked run fails with the reason of the first operation).
// The checked run first points inCorso at passo, so that its failure can name
// the step.
template <class F, class Passo>
[[gnu::always_inline]] inline double valuta(F& calcola, const Passo*& inCorso, const Passo& passo) {
    double scarto = 0.0;
    const double v = calcola(Libera(scarto));
    if (std::isfinite(scarto)) [[likely]]
        return v;
    inCorso = &passo;
    return calcola(Controllata{});
}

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
