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

// One line, up to its line feed; false at the end of the input. A line
// longer than the bound stops the reading at the bound: a file with no line
// feed (/dev/zero, a binary file) is refused after a few kilobytes, never
// read whole into memory.
bool LeggiRiga(std::istream& in, std::string& riga, bool& troppoLunga) {
    riga.clear();
    troppoLunga = false;
    std::streambuf* b = in.rdbuf();
    if (!b) return false;
    for (;;) {
        const auto c = b->sbumpc();
        if (c == std::char_traits<char>::eof()) return !riga.empty();
        if (c == '\n') return true;
        if (riga.size() >= lunghezzaMassimaRiga) {
            troppoLunga = true;
            return true;
        }
        riga += static_cast<char>(c);
    }
}

}  // namespace

EsitoLettura LeggiCaso(std::istream& in, CasoCalcolo& caso) {
    const CasoCalcolo nuovo;
    std::vector<std::string_view> scartati;
    std::string riga;
    bool troppoLunga = false;
    for (int numero = 1; LeggiRiga(in, riga, troppoLunga); ++numero) {
        if (troppoLunga)
            return {false,
                    "riga " + std::to_string(numero) + ": più lunga di " + std::to_string(lunghezzaMassimaRiga) +
                        " caratteri (il file non è un caso di calcolo?)",
                    {}};
        if (numero > righeMassime)
            return {false, "più di " + std::to_string(righeMassime) + " righe (il file non è un caso di calcolo?)", {}};
        // A byte-order mark, as some editors put before UTF-8 text, is no
        // part of the first name.
        if (numero == 1 && riga.rfind("\xEF\xBB\xBF", 0) == 0) riga.erase(0, 3);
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
