// A workbook template as data: each sheet is the list of what stands in it
// (widths, heights, captions, blank value cells, merges, formulas) in the
// order written, and one writer (ScriviCartella) turns any such description
// into an xlsx file. The sheets only describe; they never touch the library.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace modelli {

// The cell formats of the templates; ScritturaModello.cpp holds what each
// one looks like.
enum class Formato {
    nessuno,  // a width or height, or "the shape's own choice" in a helper
    titolo,
    sottotitolo,
    norma,
    foglio,
    didascaliaIntestazione,
    valoreIntestazione,
    societa,
    sezione,
    colonnaGruppo,
    colonnaTitolo,
    colonnaUnita,
    colonnaNumero,
    datoTesto,
    datoDecimali,
    datoNumero,
    datoPortata,
    didascalia,
    valore,
    valorePortata,
    valoreDecimali,  // volumes and extents, as the window shows them
    valoreIntero,    // persistence time
    valoreTesto,
    unita,
    formulaTesto,
    legenda,
    calcolato,
    frase,
    zona,
    firma,
    didascaliaFirma,
    spazioFirma,
    estensioneZona,
    sottotitoloSinistra,
    nota,
    quanti
};

struct Elemento {
    enum class Tipo { larghezza, altezza, unione, testo, formula };
    Tipo tipo;
    int r1, c1, r2, c2;  // from 1, as the cell maps count
    double misura;       // width or height
    std::string testo;   // caption, or the formula
    Formato formato;
};

// Cells are given as the maps give them: row and column from 1. A merge of
// one cell is a plain cell: a caption, or a blank one carrying its format.
class Foglio {
public:
    explicit Foglio(std::string nome) : nome_(std::move(nome)) {}

    void larghezza(int da, int a, double l) { aggiungi({Elemento::Tipo::larghezza, 0, da, 0, a, l, {}, {}}); }
    void altezza(int r, double h) { aggiungi({Elemento::Tipo::altezza, r, 0, r, 0, h, {}, {}}); }
    void testo(int r, int c, const char* t, Formato f) { aggiungi({Elemento::Tipo::testo, r, c, r, c, 0, t, f}); }
    void vuota(int r, int c, Formato f) { testo(r, c, "", f); }
    void unisci(int r1, int c1, int r2, int c2, const std::string& t, Formato f) {
        aggiungi({Elemento::Tipo::unione, r1, c1, r2, c2, 0, t, f});
    }
    void formula(int r, int c, const char* testo, Formato f) {
        aggiungi({Elemento::Tipo::formula, r, c, r, c, 0, testo, f});
    }
    // A4, landscape unless verticale, one page wide (and one tall for a sheet
    // without a table that grows), the first righeTitolo rows on every page.
    void stampa(int righeTitolo, const char* piede, bool verticale = false) {
        righeTitolo_ = righeTitolo;
        piede_ = piede;
        verticale_ = verticale;
    }

    const std::string& nome() const { return nome_; }
    const std::vector<Elemento>& elementi() const { return elementi_; }
    int righeTitolo() const { return righeTitolo_; }
    const std::string& piede() const { return piede_; }
    bool verticale() const { return verticale_; }

private:
    void aggiungi(Elemento e) { elementi_.push_back(std::move(e)); }
    std::string nome_;
    std::vector<Elemento> elementi_;
    int righeTitolo_ = 0;
    std::string piede_;
    bool verticale_ = false;
};

struct Cartella {
    std::string titolo;  // the document's title in its properties
    std::vector<Foglio> fogli;
};

extern const char* const norme;

Cartella FoglioDati();
Cartella Relazione(bool liquido);

// Writes the workbook; false when the file could not be written whole.
bool ScriviCartella(const std::string& percorso, const Cartella& cartella);

}  // namespace modelli
