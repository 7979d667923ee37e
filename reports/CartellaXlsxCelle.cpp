// Writing cells: values as a typed text, numbers, texts, empty cells, and a
// row given the look of another.
#include <algorithm>
#include <cmath>

#include "CartellaXlsxInterno.h"
#include "ValoreCella.h"

namespace zepa {

using namespace xlsx;

// The kind of cell comes from InterpretaTesto alone; each kind is handed to the setter that writes
// it, so all three paths share the same sheet and range checks.
bool CartellaXlsx::Imposta(int n, int riga, int colonna, std::string_view testo, char separatore) {
    const ValoreCella v = InterpretaTesto(testo, separatore);
    switch (v.tipo) {
    case ValoreCella::Tipo::Vuoto: return Svuota(n, riga, colonna);
    case ValoreCella::Tipo::Numero: return ImpostaNumero(n, riga, colonna, v.numero);
    case ValoreCella::Tipo::Testo: break;
    }
    return ImpostaTesto(n, riga, colonna, testo);
}

bool CartellaXlsx::Svuota(int n, int riga, int colonna) {
    Foglio* f = foglio(n);
    // An empty name means the row or column is out of range; checking it first keeps cella() from
    // creating a row for a bad position. A missing cell is still created, styled and counted in
    // the used range.
    if (!f || NomeCella(riga, colonna).empty()) return false;
    f->svuota(f->cella(riga, colonna));
    return true;
}

bool CartellaXlsx::ImpostaNumero(int n, int riga, int colonna, double valore) {
    Foglio* f = foglio(n);
    // Infinities and NaN are refused: to_chars would spell them as text that no spreadsheet reads
    // as a number.
    if (!f || NomeCella(riga, colonna).empty() || !std::isfinite(valore)) return false;
    pugi::xml_node c = f->cella(riga, colonna);
    // Clearing first drops the formula, the old value and the type attribute; with no type the
    // cell reads as a number.
    f->svuota(c);
    f->figlioValore(c, "v").text() = TestoNumero(valore).c_str();
    return true;
}

bool CartellaXlsx::ImpostaTesto(int n, int riga, int colonna, std::string_view testo) {
    Foglio* f = foglio(n);
    if (!f || NomeCella(riga, colonna).empty()) return false;
    pugi::xml_node c = f->cella(riga, colonna);
    f->svuota(c);
    // When only control characters were given, the cell stays emptied and the call still succeeds.
    const std::string pulito = SoloCaratteriXml(testo);
    if (pulito.empty()) return true;
    // An inline string leaves the shared texts part and its count untouched.
    c.append_attribute("t") = "inlineStr";
    pugi::xml_node t = f->figlioValore(c, "is").append_child(f->nome("t").c_str());
    // Without this, readers may trim leading or trailing spaces and fold tabs and line breaks.
    if (pulito.front() == ' ' || pulito.back() == ' ' || pulito.find_first_of("\t\n\r") != std::string::npos)
        t.append_attribute("xml:space") = "preserve";
    t.text() = pulito.c_str();
    return true;
}

bool CartellaXlsx::CopiaFormatoRiga(int n, int da, int a) {
    Foglio* f = foglio(n);
    if (!f || NomeCella(da, 1).empty() || NomeCella(a, 1).empty()) return false;
    if (da == a) return true;
    const pugi::xml_node origine = f->riga(da);
    pugi::xml_node destinazione = f->riga(a);
    // Removing before copying means an attribute that row da lacks is also dropped from row a.
    for (const char* attr : {"ht", "customHeight", "s", "customFormat"}) {
        destinazione.remove_attribute(attr);
        if (pugi::xml_attribute x = origine.attribute(attr)) destinazione.append_attribute(attr) = x.value();
    }
    // Cells of row a in columns that row da lacks keep their own style.
    for (pugi::xml_node c = origine.child(f->nC.c_str()); c; c = c.next_sibling(f->nC.c_str())) {
        int rr = 0, cc = 0;
        LeggiNomeCella(c.attribute("r").value(), rr, cc);
        pugi::xml_node nuova = f->cella(a, cc);
        nuova.remove_attribute("s");
        if (pugi::xml_attribute s = c.attribute("s")) nuova.append_attribute("s") = s.value();
    }
    if (pugi::xml_node fusioni = f->radice.child(f->nome("mergeCells").c_str())) {
        const std::string mergeCell = f->nome("mergeCell");
        // Only ranges within one row are indexed, built once per sheet: "B5:D5" becomes
        // fusioniRiga[5] = {(2,4)}, and copying row 5 to 8 adds "B8:D8".
        if (!f->fusioniIndicizzate) {
            // The merged ranges that lie within one row, by row: a table of a
            // thousand rows would otherwise scan every range for every row.
            for (pugi::xml_node m : fusioni.children(mergeCell.c_str())) {
                int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
                if (LeggiIntervallo(m.attribute("ref").value(), r1, c1, r2, c2) && r1 == r2)
                    f->fusioniRiga[r1].emplace_back(c1, c2);
            }
            f->fusioniIndicizzate = true;
        }
        const std::vector<std::pair<int, int>> daCopiare = f->fusioniRiga[da];
        std::vector<std::pair<int, int>>& esistenti = f->fusioniRiga[a];
        for (const auto& [c1, c2] : daCopiare) {
            // A range already there would make the sheet invalid twice over.
            if (std::find(esistenti.begin(), esistenti.end(), std::pair{c1, c2}) != esistenti.end()) continue;
            esistenti.emplace_back(c1, c2);
            const std::string ref = NomeCella(a, c1) + ":" + NomeCella(a, c2);
            fusioni.append_child(mergeCell.c_str()).append_attribute("ref") = ref.c_str();
            f->fusioniAggiunte += 1;
        }
        if (f->fusioniAggiunte > 0) {
            // The count is recomputed when the sheet is written.
            fusioni.remove_attribute("count");
        }
    }
    // Marked even when nothing differed, so the sheet is always rewritten on save.
    f->modificato = true;
    return true;
}

}  // namespace zepa
