#pragma once

// How the models run a step: with a record asked for, each step writes its
// operands before it computes and its value after; without one it only
// computes. Internal to the engine.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Aritmetica.h"
#include "Contesto.h"
#include "Traccia.h"

namespace zepa::calcolo {

template <class F>
inline double passo(Contesto& ctx, const DefGrandezza& def, std::initializer_list<double> operandi, F&& calcola) {
    ctx.passoInCorso = &def;
    Traccia* tr = ctx.traccia;
    if (!tr) return calcola();
    tr->inizia(def, operandi);
    const double v = calcola();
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

// A full-precision text the run just wrote, and its double.
inline void ricorda(Contesto& ctx, std::string_view testo, double valore) {
    if (testo.empty() || testo.size() > Contesto::ValoreScritto{}.testo.size()) return;
    Contesto::ValoreScritto& s = ctx.scritti[ctx.nScritti++ % ctx.scritti.size()];
    std::copy(testo.begin(), testo.end(), s.testo.begin());
    s.lunghezza = testo.size();
    s.valore = valore;
}

// The double of a text the run wrote, when it is one of them.
inline const double* ricordato(const Contesto& ctx, std::string_view testo) {
    const std::size_t n = std::min(ctx.nScritti, ctx.scritti.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Contesto::ValoreScritto& s = ctx.scritti[i];
        if (s.lunghezza == testo.size() && std::string_view(s.testo.data(), s.lunghezza) == testo) return &s.valore;
    }
    return nullptr;
}

// Reads a datum of the case, refusing a number outside the quantity's domain
// (most are physical quantities above zero); the record keeps its text and
// value. A datum that cannot be used fails the step with its own name.
inline double dato(Contesto& ctx, const DefGrandezza& def, std::string_view testo,
                   Dominio dominio = Dominio::Positivo) {
    const double* scritto = ricordato(ctx, testo);
    const auto v = scritto ? NelDominio(*scritto, dominio) : LeggiNumero(testo, ctx.separatore, dominio);
    if (!v) {
        Errore e{"dato non utilizzabile", DatoInutilizzabile(def, testo, dominio)};
        if (Traccia* tr = ctx.traccia) tr->errore(e.spiegazione);
        throw e;
    }
    if (Traccia* tr = ctx.traccia) tr->dato(def, testo, *v);
    return *v;
}

// A result as shown, with the value that later steps use.
inline void visualizzato(Contesto& ctx, const DefGrandezza& def, const std::string& testo, double valore) {
    if (Traccia* tr = ctx.traccia) tr->visualizzato(def, def.campo, testo, valore);
}

// The failure of a model: the record says what stopped, why, and the code;
// the same sentence, without the code, is kept in the context for the
// driver's failure message; the user sees the model's own message, when it
// has one; the code goes to the error file.
inline void fallito(Contesto& ctx, std::string_view operazione, std::string_view codice, const Errore& e,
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
