#include "LetturaCaso.h"

#include <string_view>

namespace zepa {

namespace {

std::string_view pulisci(std::string_view s) {
    const auto spazio = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && spazio(s.front())) s.remove_prefix(1);
    while (!s.empty() && spazio(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

EsitoLettura LeggiCaso(std::istream& in, CasoCalcolo& caso) {
    std::string riga;
    for (int numero = 1; std::getline(in, riga); ++numero) {
        const std::string_view r = pulisci(riga);
        if (r.empty() || r.front() == '#') continue;
        const auto uguale = r.find('=');
        const std::string prefisso = "riga " + std::to_string(numero) + ": ";
        if (uguale == std::string_view::npos) return {false, prefisso + "manca il segno '=' (atteso nome=valore)"};
        const std::string_view nome = pulisci(r.substr(0, uguale));
        if (!caso.imposta(nome, std::string(pulisci(r.substr(uguale + 1)))))
            return {false, prefisso + "campo sconosciuto \"" + std::string(nome) + "\""};
    }
    return {};
}

}  // namespace zepa
