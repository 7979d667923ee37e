#pragma once

// How the models run a step: with a record asked for, each step writes its
// operands before it computes and its value after; without one it only
// computes. Each function takes the run's context (Corsa), which says at
// compile time whether there is a record: the run without one holds no
// test of it. Internal to the engine.

#include <cstddef>
#include <utility>
#include <optional>
#include <string>
#include <string_view>

#include "Aritmetica.h"
#include "Contesto.h"
#include "Lettura.h"
#include "MemoriaLetture.h"
#include "Traccia.h"

namespace zepa::calcolo {

// One step of a model: calcola gives its value, by the operations it is
// handed (Controllata, Libera). The operands, in the order of
// its formula, are written only into a record: taken as an array, which the
// compiler keeps in registers, so that a run without a record does not even
// gather them.
//
// The step under way is named in the context only for a checked run, the one
// that can fail with an operation's reason (fallito); a free run cannot fail.
template <class Cx, std::size_t N, class F>
inline double passo(Cx& ctx, const DefGrandezza& def, const double (&operandi)[N], F&& calcola) {
    Traccia* tr = ctx.traccia;
    if (!tr) return valuta(calcola, ctx.passoInCorso, def);
    ctx.passoInCorso = &def;
    [&]<std::size_t... i>(std::index_sequence<i...>) { tr->inizia(def, {operandi[i]...}); }
    (std::make_index_sequence<N>());
    const double v = calcola(Controllata{});
    tr->concludi(v);
    return v;
}

// A step without operands: a constant of the method.
template <class Cx, class F>
inline double passo(Cx& ctx, const DefGrandezza& def, F&& calcola) {
    Traccia* tr = ctx.traccia;
    if (!tr) return valuta(calcola, ctx.passoInCorso, def);
    ctx.passoInCorso = &def;
    tr->inizia(def, {});
    const double v = calcola(Controllata{});
    tr->concludi(v);
    return v;
}

// Why a datum cannot be used, in the user's terms: the quantity, its symbol
// and the text it holds.
inline std::string DatoInutilizzabile(const DefGrandezza& def, std::string_view testo, Dominio dominio) {
    return std::string(def.descrizione) + " " + std::string(def.simbolo) +
           (testo.empty() ? std::string(": il valore manca")
                          : ": «" + std::string(testo) +
                                (dominio == Dominio::Qualsiasi  ? "» non si legge come numero"
                                 : dominio == Dominio::Positivo ? "» non è un numero maggiore di zero"
                                                                : "» non è un numero maggiore di 1"));
}

// The datum's value once read, if it lies in the quantity's domain; the
// record keeps its text and value. A datum that cannot be used fails the step
// with its own name. The text (a case's text, or a result of this run, whose
// text is written only when read) is asked for only by the record and the
// failure.
template <class Cx, class Testo>
[[noreturn, gnu::cold, gnu::noinline]] void inutilizzabile(Cx& ctx, const DefGrandezza& def, const Testo& testo,
                                                           Dominio dominio) {
    Errore e{"dato non utilizzabile", DatoInutilizzabile(def, std::string_view(testo), dominio)};
    if (Traccia* tr = ctx.traccia) tr->errore(e.spiegazione);
    throw e;
}

template <class Cx, class Testo>
double accettato(Cx& ctx, const DefGrandezza& def, std::optional<double> v, const Testo& testo, Dominio dominio) {
    if (!v) inutilizzabile(ctx, def, testo, dominio);
    if (Traccia* tr = ctx.traccia) tr->dato(def, std::string_view(testo), *v);
    return *v;
}

// Reads a datum of the case, refusing a number outside the quantity's domain
// (most are physical quantities above zero); a number the run has already
// read in the same text is taken as it is.
// Inline at every step that reads, so that a remembered text costs its
// comparison and no call.
template <class Cx>
[[gnu::always_inline]] inline double dato(Cx& ctx, const DefGrandezza& def, const Lettura& l,
                                          Dominio dominio = Dominio::Positivo) {
    const auto letto = l.numero  ? l.numero
                       : l.campo ? LeggiCampo(ctx.caso, *l.campo, ctx.separatore)
                                 : LeggiNumero(l.testo(), ctx.separatore);
    return accettato(ctx, def, letto ? NelDominio(*letto, dominio) : letto, l, dominio);
}

// A result of this run read back by a later step: the value as computed,
// which its text reads back as, unless the text has been replaced since.
template <class Cx>
[[gnu::always_inline]] inline double dato(Cx& ctx, const DefGrandezza& def, const TestoRisultato& risultato,
                                          Dominio dominio = Dominio::Positivo) {
    const auto calcolato = risultato.valoreCalcolato();
    if (!calcolato) return dato(ctx, def, std::string_view(risultato.testo()), dominio);
    return accettato(ctx, def, NelDominio(*calcolato, dominio), risultato, dominio);
}

// What a model receives: a text of the case or a result of this run.
template <class Cx>
inline double letto(Cx& ctx, const DefGrandezza& def, const Ingresso& l, Dominio dominio = Dominio::Positivo) {
    return l.risultato() ? dato(ctx, def, *l.risultato(), dominio) : dato(ctx, def, l.testo(), dominio);
}

// A result as shown, with the value that later steps use: the record alone
// needs its text.
template <class Cx>
inline void visualizzato(Cx& ctx, const DefGrandezza& def, const TestoRisultato& testo, double valore) {
    if (Traccia* tr = ctx.traccia) tr->visualizzato(def, def.campo, testo.testo(), valore);
}

// The failure of a model: the record says what stopped, why, and the code;
// the same sentence, without the code, is kept in the context for the
// driver's failure message; the user sees the model's own message, when it
// has one; the code goes to the error file.
template <class Cx>
void fallito(Cx& ctx, std::string_view operazione, std::string_view codice, const Errore& e,
             std::string_view messaggio = {}, Icona icona = Icona::Avviso) {
    std::string frase = std::string(operazione);
    if (e.spiegazione.empty() && ctx.passoInCorso)
        frase += ", passo " + std::string(ctx.passoInCorso->simbolo) + " (" +
                 std::string(ctx.passoInCorso->descrizione) + ")";
    frase += ": " + e.testo();
    if (Traccia* tr = ctx.traccia)
        tr->errore(std::string(operazione) + ": " + e.motivo + " (codice " + std::string(codice) + ")");
    ctx.guasto = std::move(frase);
    if (!messaggio.empty()) ctx.ambiente.messaggio(std::string(messaggio), icona);
    ctx.ambiente.ScriviErrore(std::string(codice));
}

}  // namespace zepa::calcolo
