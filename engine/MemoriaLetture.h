#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "CasoCalcolo.h"
#include "Numeri.h"

namespace zepa {

namespace memoria {

// One field's text as last read, with its number and the field's mark then
// (0 if it had none). Longer texts are no data a user types and are simply
// read each time. No initialisers: the memory starts as zeros, and a key 0
// (no text is empty) matches no text, a mark 0 no field.
struct alignas(64) Ricordo {
    std::array<char, 32> testo;
    std::uint16_t chiave;  // the text's length and the separator, compared at once
    bool numero;
    double valore;
    std::uint64_t marca;
};
inline std::uint16_t chiave(std::size_t lunghezza, char separatore) {
    return static_cast<std::uint16_t>(lunghezza | (std::size_t{static_cast<unsigned char>(separatore)} << 8));
}

// One place per field of the case, found by where the field lies in its case:
// no two of its inputs overlap, so a field's offset divided by any step no
// larger than an input is its own index, the same in every case (a copy, a
// moved case, the next case of a project). The step is a power of two, and a
// place as large as a step's double, so that finding a place costs a mask and
// an add where a division by the size of an input cost a multiplication and
// five more instructions on every datum a run reads. An input the case does
// not hold has no place. One memory per thread.
inline constexpr std::size_t passoPosti = sizeof(Ricordo) / 2;
static_assert(passoPosti <= sizeof(TestoCampo) && (passoPosti & (passoPosti - 1)) == 0);
inline constexpr std::size_t posti = sizeof(CasoCalcolo) / passoPosti + 1;
inline Ricordo* posto(const CasoCalcolo& caso, const TestoCampo& campo) {
    const auto scarto = reinterpret_cast<std::uintptr_t>(&campo) - reinterpret_cast<std::uintptr_t>(&caso);
    if (scarto >= sizeof(CasoCalcolo)) return nullptr;
    static thread_local std::array<Ricordo, posti> memoria;
    return &memoria[scarto / passoPosti];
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
// Inline: most callers compare with a literal, whose length then chooses the
// words at compile time.
[[gnu::always_inline]] inline bool uguali(const char* a, const char* b, std::size_t n) {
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

// The mark a place keeps for a field: its own, or 0 (which no field has) for
// one without a mark.
inline std::uint64_t marcaDa(const TestoCampo& campo) {
    return campo.marca() == TestoCampo::senzaMarca ? 0 : campo.marca();
}

// A text not found in its place: read, and remembered there with its mark.
std::optional<double> leggiERicorda(Ricordo& r, std::string_view testo, char separatore, std::uint64_t marca);

}  // namespace memoria

// LeggiNumero for a field of the case a run reads, remembering the text in
// the field's own place: the same case run again (and a datum read by several
// steps of one run) finds its input unchanged and takes its number without
// reading the digits again. An input whose mark is the one its place kept was
// written by nobody since (TestoCampo): with the same separator, its number
// is the one kept, and nothing else is looked at. Any other (a write since, a
// copy of another content, another case whose same field holds another text,
// a field without a mark) is found again only by its whole content and the
// separator, which are all a number depends on, or read afresh; its place
// then keeps its mark. Nothing is kept in the case. Inline, so that an input
// unchanged costs two comparisons and little else: a run reads a few dozen.
[[gnu::always_inline]] inline std::optional<double> LeggiCampo(const CasoCalcolo& caso, const TestoCampo& campo,
                                                               char separatore) {
    memoria::Ricordo* r = memoria::posto(caso, campo);
    if (r && r->marca == campo.marca() && static_cast<char>(r->chiave >> 8) == separatore)
        return r->numero ? std::optional(r->valore) : std::nullopt;
    const std::size_t n = campo.size();
    if (!r || n - 1 >= memoria::Ricordo{}.testo.size()) return LeggiNumero(campo, separatore);
    if (r->chiave != memoria::chiave(n, separatore) || !memoria::uguali(r->testo.data(), campo.data(), n))
        return memoria::leggiERicorda(*r, campo, separatore, memoria::marcaDa(campo));
    r->marca = memoria::marcaDa(campo);
    return r->numero ? std::optional(r->valore) : std::nullopt;
}

// Two texts the same, compared by whole words when they are short: the engine
// tells a state, a place or a method by its text on every run.
[[gnu::always_inline]] inline bool StessoTesto(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return a.size() <= 32 ? memoria::uguali(a.data(), b.data(), a.size()) : a == b;
}

}  // namespace zepa
