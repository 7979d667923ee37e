#include "MemoriaLetture.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zepa {

namespace {

// One text read, with its number and where it lay. Longer texts are no data a
// user types and are simply read each time. No initialisers: the memory starts
// as zeros, and a separator 0 marks an empty place.
struct Ricordo {
    const char* dove;
    std::array<char, 30> testo;
    std::uint8_t lunghezza;
    char separatore;
    double valore;
    bool numero;
};

// Pairs of places, the pair chosen by where the text lies: a case's fields
// keep their place from run to run, so each finds its own, and two fields
// whose pair is the same share it. A text that finds no place only costs a
// reading; the content decides, never the place.
constexpr unsigned bitCoppie = 8;
thread_local std::array<std::array<Ricordo, 2>, std::size_t{1} << bitCoppie> memoria;

// Apart from the search, so that finding a text costs no more than the
// comparison. The text takes the place it had, or an empty one, or the
// second of the pair.
[[gnu::noinline]] std::optional<double> leggiERicorda(std::array<Ricordo, 2>& coppia, std::string_view testo,
                                                      char separatore) {
    const auto v = LeggiNumero(testo, separatore);
    Ricordo& r = coppia[0].dove == testo.data() || coppia[0].separatore == 0 ? coppia[0] : coppia[1];
    r.dove = testo.data();
    std::memcpy(r.testo.data(), testo.data(), testo.size());
    r.lunghezza = static_cast<std::uint8_t>(testo.size());
    r.separatore = separatore;
    r.numero = v.has_value();
    r.valore = v.value_or(0.0);
    return v;
}

}  // namespace

std::optional<double> LeggiDato(std::string_view testo, char separatore) {
    if (testo.empty() || testo.size() > Ricordo{}.testo.size() || separatore == 0)
        return LeggiNumero(testo, separatore);
    // Fibonacci hashing: fields a few dozen bytes apart land far apart.
    const auto indirizzo = reinterpret_cast<std::uintptr_t>(testo.data());
    auto& coppia = memoria[(indirizzo * 0x9E3779B97F4A7C15u) >> (64 - bitCoppie)];
    const Ricordo& r = coppia[0].dove == testo.data() ? coppia[0] : coppia[1];
    if (r.separatore != separatore || r.lunghezza != testo.size()) return leggiERicorda(coppia, testo, separatore);
    // A data text is a few characters: a loop here is cheaper than a call.
    for (std::size_t i = 0; i < testo.size(); ++i)
        if (r.testo[i] != testo[i]) return leggiERicorda(coppia, testo, separatore);
    return r.numero ? std::optional(r.valore) : std::nullopt;
}

}  // namespace zepa
