#pragma once

// What the filling of a template does to a workbook, shared by the workbook
// fuzz targets: open it, set cells of every kind on its first sheets, copy a
// row's format below the last row, save it under another name and open the
// copy again. Whatever the input, the module must answer with a refusal or a
// workbook it can read back; a contradiction aborts, which libFuzzer records
// as a finding.

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "CartellaXlsx.h"

namespace zepa::fuzz {

namespace dettaglio {
inline std::string cartellaDiLavoro;
}

// A folder of its own for the files of one fuzzing process, made at the first
// call and removed at exit.
inline const std::string& CartellaDiLavoro() {
    std::string& cartella = dettaglio::cartellaDiLavoro;
    if (cartella.empty()) {
        std::string modello = (std::filesystem::temp_directory_path() / "zepa-fuzz-XXXXXX").string();
        if (!mkdtemp(modello.data())) std::abort();
        cartella = modello;
        std::atexit([] {
            std::error_code e;
            std::filesystem::remove_all(dettaglio::cartellaDiLavoro, e);
        });
    }
    return cartella;
}

// A failed check names its line before stopping, so that a finding says at
// once which promise the input broke.
inline void Verifica(bool condizione, const char* file = __builtin_FILE(), int riga = __builtin_LINE()) {
    if (condizione) return;
    std::fprintf(stderr, "verifica fallita: %s:%d\n", file, riga);
    std::abort();
}

// One edit of the fill and the cell content it must leave.
struct Modifica {
    enum class Come { ImpostaVirgola, ImpostaPunto, Testo, Numero, Svuota } come;
    int riga, colonna;
    std::string_view testo;
    double numero;
    enum class Esito { Numero, Testo, Vuota } esito;
    double numeroAtteso;
    std::string_view testoAtteso;
};

constexpr int rigaMassima = 1048576;
constexpr int colonnaMassima = 16384;

inline const std::vector<Modifica>& Modifiche() {
    using C = Modifica::Come;
    using E = Modifica::Esito;
    static const std::vector<Modifica> m = {
        {C::ImpostaVirgola, 1, 1, "3,25", 0, E::Numero, 3.25, {}},
        {C::ImpostaPunto, 2, 3, "-1.5E-03", 0, E::Numero, -1.5e-3, {}},
        {C::ImpostaVirgola, 2, 2, "2.5", 0, E::Testo, 0, "2.5"},  // a point is no separator here
        {C::ImpostaPunto, 2, 4, "1,5", 0, E::Testo, 0, "1,5"},
        {C::Testo, 4, 28, " a < b & \"c\"\tè ", 0, E::Testo, 0, " a < b & \"c\"\tè "},
        {C::Testo, 4, 29, "fine\x01riga", 0, E::Testo, 0, "fineriga"},  // no control characters in XML
        {C::ImpostaVirgola, 3, 2, "", 0, E::Vuota, 0, {}},
        {C::Svuota, 3, 1, {}, 0, E::Vuota, 0, {}},
        {C::Numero, 10, 5, {}, 1e300, E::Numero, 1e300, {}},
        {C::ImpostaPunto, rigaMassima, colonnaMassima, "x", 0, E::Testo, 0, "x"},
    };
    return m;
}

inline bool Applica(CartellaXlsx& c, int foglio, const Modifica& m) {
    switch (m.come) {
    case Modifica::Come::ImpostaVirgola: return c.Imposta(foglio, m.riga, m.colonna, m.testo, ',');
    case Modifica::Come::ImpostaPunto: return c.Imposta(foglio, m.riga, m.colonna, m.testo, '.');
    case Modifica::Come::Testo: return c.ImpostaTesto(foglio, m.riga, m.colonna, m.testo);
    case Modifica::Come::Numero: return c.ImpostaNumero(foglio, m.riga, m.colonna, m.numero);
    case Modifica::Come::Svuota: return c.Svuota(foglio, m.riga, m.colonna);
    }
    return false;
}

// The row that receives row 1's format: below the sheet's rows and the edits.
inline int RigaCopiata(int ultimaRiga) { return std::max(ultimaRiga, 10) + 1; }

// Sheets the fill touches: the first few, as the templates have.
constexpr int fogliToccati = 3;
// Sheets whose readability is compared before and after.
constexpr int fogliControllati = 8;

struct Esito {
    bool salvata = false;
    bool compilato[fogliToccati + 1] = {};  // per sheet, whether the edits went in
    int copiata[fogliToccati + 1] = {};     // per sheet, the row given row 1's format (0 for none)
};

// Fills the workbook at ingresso as a template is filled and saves it at
// uscita. With modifica false only opens and saves, for a copy to compare
// with.
inline Esito Esercita(const QString& ingresso, const QString& uscita, bool modifica) {
    Esito esito;
    std::string errore;
    auto c = CartellaXlsx::Apri(ingresso, errore);
    if (!c) {
        Verifica(!errore.empty());
        return esito;
    }
    const int fogli = c->NumeroFogli();
    Verifica(fogli >= 0);
    const int controllati = std::min(fogli, fogliControllati);
    std::vector<bool> leggibile(static_cast<std::size_t>(controllati + 1));
    for (int n = 1; n <= controllati; ++n) {
        leggibile[static_cast<std::size_t>(n)] = c->HaFoglio(n);
        Verifica(c->UltimaRiga(n) >= (leggibile[static_cast<std::size_t>(n)] ? 0 : -1));
    }
    // No sheet outside the workbook, no cell outside the sheet.
    Verifica(!c->HaFoglio(0) && !c->HaFoglio(fogli + 1) && c->UltimaRiga(fogli + 1) == -1);
    Verifica(!c->Imposta(fogli + 1, 1, 1, "1", ','));
    Verifica(!c->ImpostaNumero(1, 0, 1, 1.0) && !c->ImpostaTesto(1, 1, 0, "a") && !c->Svuota(1, rigaMassima + 1, 1));
    Verifica(!c->ImpostaTesto(1, 1, colonnaMassima + 1, "a"));

    if (modifica) {
        for (int n = 1; n <= std::min(controllati, fogliToccati); ++n) {
            const bool ok = leggibile[static_cast<std::size_t>(n)];
            const int ultima = c->UltimaRiga(n);
            const int a = RigaCopiata(ultima);
            if (ok && a < rigaMassima) {
                // Twice: a merged range already in the row is not added again.
                Verifica(c->CopiaFormatoRiga(n, 1, a) && c->CopiaFormatoRiga(n, 1, a));
                esito.copiata[n] = a;
            }
            for (const Modifica& m : Modifiche()) Verifica(Applica(*c, n, m) == ok);
            esito.compilato[n] = ok;
            Verifica(!c->ImpostaNumero(n, 1, 1, std::numeric_limits<double>::quiet_NaN()));
            if (ok) Verifica(c->UltimaRiga(n) == rigaMassima);
        }
    }
    if (!c->Salva(uscita, errore)) {
        Verifica(!errore.empty());
        return esito;
    }
    esito.salvata = true;

    // The copy opens as the original did, every sheet as readable as before.
    auto copia = CartellaXlsx::Apri(uscita, errore);
    Verifica(copia != nullptr);
    Verifica(copia->NumeroFogli() == fogli);
    for (int n = 1; n <= controllati; ++n) {
        Verifica(copia->HaFoglio(n) == leggibile[static_cast<std::size_t>(n)]);
        if (modifica && n <= fogliToccati && leggibile[static_cast<std::size_t>(n)])
            Verifica(copia->UltimaRiga(n) == rigaMassima);
    }
    return esito;
}

}  // namespace zepa::fuzz
