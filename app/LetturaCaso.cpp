#include "LetturaCaso.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace zepa {

namespace {

std::string_view pulisci(std::string_view s) {
    const auto spazio = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && spazio(s.front())) s.remove_prefix(1);
    while (!s.empty() && spazio(s.back())) s.remove_suffix(1);
    return s;
}

// The case's own name of a result field (it outlives the line read), or
// nothing for an input.
std::optional<std::string_view> risultato(std::string_view nome) {
    const auto r = CasoCalcolo::nomiRisultati();
    const auto it = std::find(r.begin(), r.end(), nome);
    return it == r.end() ? std::nullopt : std::optional(*it);
}

}  // namespace

EsitoLettura LeggiCaso(std::istream& in, CasoCalcolo& caso) {
    const CasoCalcolo nuovo;
    std::vector<std::string_view> scartati;
    std::string riga;
    for (int numero = 1; std::getline(in, riga); ++numero) {
        const std::string_view r = pulisci(riga);
        if (r.empty() || r.front() == '#') continue;
        const auto uguale = r.find('=');
        const std::string prefisso = "riga " + std::to_string(numero) + ": ";
        if (uguale == std::string_view::npos) return {false, prefisso + "manca il segno '=' (atteso nome=valore)", {}};
        const std::string_view nome = pulisci(r.substr(0, uguale));
        const std::string_view valore = pulisci(r.substr(uguale + 1));
        if (const auto ris = risultato(nome)) {
            // A result given as an untouched case holds it changes nothing.
            if (valore != nuovo.valore(*ris) && std::find(scartati.begin(), scartati.end(), *ris) == scartati.end())
                scartati.push_back(*ris);
            continue;
        }
        if (!caso.imposta(nome, std::string(valore)))
            return {false, prefisso + "campo sconosciuto \"" + std::string(nome) + "\"", {}};
    }
    EsitoLettura esito;
    if (!scartati.empty()) {
        esito.avviso = "il caso contiene dei risultati, svuotati prima del calcolo:";
        for (std::size_t i = 0; i < scartati.size(); ++i) (esito.avviso += i ? ", " : " ") += scartati[i];
    }
    return esito;
}

}  // namespace zepa
