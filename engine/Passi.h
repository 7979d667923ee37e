#pragma once

// How the models run a step: with a record asked for, each step writes its
// operands before it computes and its value after; without one it only
// computes. Internal to the engine.

#include <initializer_list>
#include <string>
#include <string_view>

#include "Aritmetica.h"
#include "Contesto.h"
#include "Traccia.h"

namespace zepa::calcolo {

template <class F>
inline double passo(Contesto& ctx, const DefGrandezza& def, std::initializer_list<double> operandi, F&& calcola) {
    Traccia* tr = ctx.traccia;
    if (!tr) return calcola();
    tr->inizia(def, operandi);
    const double v = calcola();
    tr->concludi(v);
    return v;
}

// Reads a datum of the case, refusing a number outside the quantity's domain
// (most are physical quantities above zero); the record keeps its text and
// value, or says which field could not be read and why.
inline double dato(Contesto& ctx, const DefGrandezza& def, std::string_view testo,
                   Dominio dominio = Dominio::Positivo) {
    Traccia* tr = ctx.traccia;
    if (!tr) return leggi(testo, ctx.separatore, dominio);
    try {
        const double v = leggi(testo, ctx.separatore, dominio);
        tr->dato(def, testo, v);
        return v;
    } catch (const Errore&) {
        tr->errore(std::string(def.descrizione) + " " + std::string(def.simbolo) + ": il campo " +
                   std::string(def.campo) +
                   (testo.empty() ? std::string(" è vuoto")
                                  : " contiene «" + std::string(testo) +
                                        (dominio == Dominio::Qualsiasi  ? "», che non si legge come numero"
                                         : dominio == Dominio::Positivo ? "», che non è un numero maggiore di zero"
                                                                        : "», che non è un numero maggiore di 1")));
        throw;
    }
}

// A displayed result read back by a later step.
inline void visualizzato(Contesto& ctx, const DefGrandezza& def, const std::string& testo) {
    Traccia* tr = ctx.traccia;
    if (!tr) return;
    tr->visualizzato(def, def.campo, testo, LeggiNumero(testo, ctx.separatore));
}

// The failure of a model, for the record: what stopped, why, and the code.
inline void fallito(Contesto& ctx, std::string_view operazione, std::string_view codice, const Errore& e) {
    if (Traccia* tr = ctx.traccia)
        tr->errore(std::string(operazione) + ": " + e.motivo + " (codice " + std::string(codice) + ")");
}

}  // namespace zepa::calcolo
