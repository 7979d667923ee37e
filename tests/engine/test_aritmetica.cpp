// A step's formula runs on plain doubles when nobody asked for a record, and
// operation by operation with its checks when the record is written: the two
// give the same value, or fail with the same reason, whatever the operands.

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "Grandezze.h"
#include "Passi.h"
#include "Supporto.h"

using zepa::test::Banco;
namespace calcolo = zepa::calcolo;

namespace {

// What a step ended with: its value, or the reason it stopped.
using Esito = std::variant<double, std::string>;

template <class F>
Esito esegui(F formula, bool conTraccia) {
    Banco b;
    zepa::Traccia traccia;
    if (conTraccia) b.ctx.traccia = &traccia;
    try {
        return calcolo::passo(b.ctx, zepa::grandezze::vol_a, {1.0}, formula);
    } catch (const calcolo::Errore& e) {
        return std::string(e.motivo);
    }
}

// Operands the compiler cannot see, so that each operation runs.
volatile double zero = 0.0, uno = 1.0, grande = 1e200, massimo = DBL_MAX;

struct Caso {
    const char* come;
    std::function<Esito(bool)> esegui;
    Esito atteso;
};

template <class F>
std::function<Esito(bool)> formula(F f) {
    return [f](bool conTraccia) { return esegui(f, conTraccia); };
}

const std::string perZero = "divisione per zero";
const std::string polo = "zero elevato a un esponente negativo";
const std::string frazionaria = "potenza frazionaria di un numero negativo";
const std::string logaritmo = "logaritmo di un numero non positivo";
const std::string fuori = "risultato fuori dall'intervallo dei numeri rappresentabili";

}  // namespace

// Each failure of an operation, alone and hidden under a later operation that
// would turn its infinity back into a finite number (1 / ∞ = 0): the run
// without a record must fail with the same reason as the checked one, never
// go on with the finite number.
TEST(Aritmetica, SenzaTracciaComeConTraccia) {
    const Caso casi[] = {
        {"divisione", formula([](auto ar) { return ar.div(ar.add(uno, 1.0), ar.sub(3.0, uno)); }), 1.0},
        {"potenza", formula([](auto ar) { return ar.pot(ar.div(2.0, ar.add(1.4, uno)), ar.div(1.4, 0.4)); }),
         calcolo::pot(2.0 / 2.4, 1.4 / 0.4)},
        {"potenza intera di un negativo", formula([](auto ar) { return ar.pot(ar.sub(zero, 2.0), 2.0); }), 4.0},
        {"logaritmo", formula([](auto ar) { return ar.div(ar.ln(ar.mul(uno, 8.0)), ar.ln(2.0)); }),
         calcolo::ln(8.0) / calcolo::ln(2.0)},
        {"per zero", formula([](auto ar) { return ar.div(uno, zero); }), perZero},
        {"zero per zero", formula([](auto ar) { return ar.div(zero, zero); }), perZero},
        {"per zero, nascosta", formula([](auto ar) { return ar.div(uno, ar.div(uno, zero)); }), perZero},
        {"polo", formula([](auto ar) { return ar.pot(zero, -1.0); }), polo},
        {"polo, nascosto", formula([](auto ar) { return ar.div(uno, ar.pot(zero, -0.5)); }), polo},
        {"frazionaria", formula([](auto ar) { return ar.pot(ar.sub(zero, 8.0), 1.0 / 3.0); }), frazionaria},
        {"frazionaria, nascosta", formula([](auto ar) { return ar.mul(zero, ar.pot(ar.sub(zero, 8.0), 0.5)); }),
         frazionaria},
        {"logaritmo di zero", formula([](auto ar) { return ar.ln(zero); }), logaritmo},
        {"logaritmo di zero, nascosto", formula([](auto ar) { return ar.div(uno, ar.ln(zero)); }), logaritmo},
        {"logaritmo di un negativo", formula([](auto ar) { return ar.ln(ar.sub(zero, uno)); }), logaritmo},
        {"prodotto", formula([](auto ar) { return ar.mul(grande, grande); }), fuori},
        {"prodotto, nascosto", formula([](auto ar) { return ar.div(uno, ar.mul(grande, grande)); }), fuori},
        {"somma", formula([](auto ar) { return ar.sub(uno, ar.add(massimo, massimo)); }), fuori},
        {"differenza", formula([](auto ar) { return ar.div(uno, ar.sub(-massimo, massimo)); }), fuori},
        {"potenza troppo grande", formula([](auto ar) { return ar.div(uno, ar.pot(grande, 2.0)); }), fuori},
        // Each value finite, their sum past the largest double: no failure.
        {"valori grandi", formula([](auto ar) { return ar.div(ar.mul(massimo, 0.9), uno); }), DBL_MAX * 0.9},
    };
    for (const Caso& c : casi) {
        const Esito controllato = c.esegui(true);
        EXPECT_EQ(controllato, c.atteso) << c.come;
        EXPECT_EQ(c.esegui(false), controllato) << c.come;
    }
}
