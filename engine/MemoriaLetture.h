#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "Numeri.h"

namespace zepa {

namespace memoria {

// One text read, with its number and where it lay. Longer texts are no data a
// user types and are simply read each time. No initialisers: the memory starts
// as zeros, and a key 0 (no text is empty) marks an empty place.
struct Ricordo {
    const char* dove;
    std::array<char, 32> testo;
    std::uint16_t chiave;  // the text's length and the separator, compared at once
    double valore;
    bool numero;
};
inline std::uint16_t chiave(std::size_t lunghezza, char separatore) {
    return static_cast<std::uint16_t>(lunghezza | (std::size_t{static_cast<unsigned char>(separatore)} << 8));
}
using Coppia = std::array<Ricordo, 2>;

// Pairs of places, the pair chosen by where the text lies: a case's fields
// keep their place from run to run, so each finds its own, and two fields
// whose pair is the same share it. A text that finds no place only costs a
// reading; the content decides, never the place. One memory per thread.
inline constexpr unsigned bitCoppie = 8;
inline Coppia& coppia(const char* dove) {
    static thread_local std::array<Coppia, std::size_t{1} << bitCoppie> memoria;
    // Fibonacci hashing: fields a few dozen bytes apart land far apart.
    const auto indirizzo = reinterpret_cast<std::uintptr_t>(dove);
    return memoria[(indirizzo * 0x9E3779B97F4A7C15u) >> (64 - bitCoppie)];
}

template <class Parola>
Parola diverse(const char* a, const char* b, std::size_t da) {
    Parola x, y;
    std::memcpy(&x, a + da, sizeof x);
    std::memcpy(&y, b + da, sizeof y);
    return x ^ y;
}

// Whether the n bytes at a and b (1 <= n <= 32) are the same, in a few whole
// words: two that may overlap cover n bytes between one word and two, four
// cover up to 32. Nothing before a or past a + n is read: the text is the
// caller's, and may end where its memory ends.
inline bool uguali(const char* a, const char* b, std::size_t n) {
    using P8 = std::uint64_t;
    using P4 = std::uint32_t;
    if (n >= 8) {
        P8 d = diverse<P8>(a, b, 0) | diverse<P8>(a, b, n - 8);
        if (n > 16) d |= diverse<P8>(a, b, 8) | diverse<P8>(a, b, n - 16);
        return d == 0;
    }
    if (n >= 4) return (diverse<P4>(a, b, 0) | diverse<P4>(a, b, n - 4)) == 0;
    // 1 to 3 bytes: the first, the middle one and the last.
    return a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1];
}

// A text not found: read, and remembered in the place it had, or an empty
// one, or the second of the pair.
std::optional<double> leggiERicorda(Coppia& coppia, std::string_view testo, char separatore);

}  // namespace memoria

// LeggiNumero for the data a run reads, remembering the texts it read: the
// same case run again (and a datum read by several steps of one run) finds
// its texts unchanged and takes their numbers without reading the digits
// again. A text is found again only by its whole content and the separator,
// which are all a number depends on, so whatever wrote the text since
// (an edit by one digit, another separator, imposta(), a direct write) it is
// read afresh; nothing is kept in the case. Inline, so that a text found
// costs its comparison and little else: a run reads a few dozen.
inline std::optional<double> LeggiDato(std::string_view testo, char separatore) {
    if (testo.empty() || testo.size() > memoria::Ricordo{}.testo.size()) return LeggiNumero(testo, separatore);
    memoria::Coppia& coppia = memoria::coppia(testo.data());
    const memoria::Ricordo& r = coppia[0].dove == testo.data() ? coppia[0] : coppia[1];
    if (r.chiave != memoria::chiave(testo.size(), separatore) ||
        !memoria::uguali(r.testo.data(), testo.data(), testo.size()))
        return memoria::leggiERicorda(coppia, testo, separatore);
    return r.numero ? std::optional(r.valore) : std::nullopt;
}

// Two texts the same, compared by whole words when they are short: the engine
// tells a state, a place or a method by its text on every run.
inline bool StessoTesto(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return a.size() <= 32 ? memoria::uguali(a.data(), b.data(), a.size()) : a == b;
}

inline std::optional<double> LeggiDato(std::string_view testo, char separatore, Dominio dominio) {
    const auto v = LeggiDato(testo, separatore);
    return v ? NelDominio(*v, dominio) : v;
}

}  // namespace zepa
