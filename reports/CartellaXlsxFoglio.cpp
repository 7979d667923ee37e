// A worksheet of the workbook: loading its XML, finding and creating rows
// and cells, writing it back; and the values of a sheet as text.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "CartellaXlsxInterno.h"
#include "Numeri.h"

namespace zepa {

namespace {

// True when no attribute name repeats on the element.
bool AttributiUnici(const pugi::xml_node& n) {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
            if (std::string_view(a.name()) == b.name()) return false;
    return true;
}

}  // namespace

using namespace xlsx;

bool CartellaXlsx::Foglio::carica(const std::string& xml) {
    if (!doc.load_buffer(xml.data(), xml.size(), opzioniLettura, pugi::encoding_utf8)) return false;
    radice = doc.document_element();
    if (NomeLocale(radice) != "worksheet") return false;
    const std::string_view n = radice.name();
    px = std::string(n.substr(0, n.size() - std::string_view("worksheet").size()));
    nR = nome("row");
    nC = nome("c");
    nF = nome("f");
    nV = nome("v");
    nIs = nome("is");
    dati = radice.child(nome("sheetData").c_str());
    if (!dati) return false;
    // Rows and cells may leave their position implied; give each its
    // explicit reference so that later insertions can rely on it.
    int ultimaRiga = 0;
    for (pugi::xml_node r = dati.child(nR.c_str()); r; r = r.next_sibling(nR.c_str())) {
        // A row number given but not a number is refused, not taken as the
        // next row: the row would keep its unreadable name and a later edit
        // of that row would go into a second row of the same number.
        const int ir = Intero(r.attribute("r"), r.attribute("r") ? 0 : ultimaRiga + 1);
        if (ir <= ultimaRiga || ir > righeMassime) return false;
        if (!r.attribute("r")) r.append_attribute("r") = ir;
        ultimaRiga = ir;
        righe.emplace(ir, r);
        int ultimaColonna = 0;
        if (!AttributiUnici(r)) return false;
        for (pugi::xml_node c = r.child(nC.c_str()); c; c = c.next_sibling(nC.c_str())) {
            // XML allows a name once per element; a cell with two types would
            // keep the second after a fill changed the first.
            if (!AttributiUnici(c)) return false;
            int rr = 0, cc = 0;
            if (c.attribute("r")) {
                if (!LeggiNomeCella(c.attribute("r").value(), rr, cc) || rr != ir) return false;
            } else {
                // A position implied past the last column has no name
                // to write back: the sheet is not one the format allows.
                cc = ultimaColonna + 1;
                if (cc > colonneMassime) return false;
                c.append_attribute("r") = NomeCella(ir, cc).c_str();
            }
            ultimaColonna = cc;
        }
    }
    if (pugi::xml_node cols = radice.child(nome("cols").c_str()))
        for (pugi::xml_node c = cols.child(nome("col").c_str()); c; c = c.next_sibling(nome("col").c_str()))
            if (c.attribute("style"))
                stiliColonne.push_back(
                    {Intero(c.attribute("min"), 0), Intero(c.attribute("max"), 0), Intero(c.attribute("style"), 0)});
    if (pugi::xml_node d = radice.child(nome("dimension").c_str()))
        if (!LeggiIntervallo(d.attribute("ref").value(), r1, c1, r2, c2)) r1 = c1 = r2 = c2 = 0;
    return true;
}

pugi::xml_node CartellaXlsx::Foglio::riga(int ir) {
    if (auto it = righe.find(ir); it != righe.end()) return it->second;
    auto dopo = righe.upper_bound(ir);
    pugi::xml_node r =
        dopo == righe.end() ? dati.append_child(nR.c_str()) : dati.insert_child_before(nR.c_str(), dopo->second);
    r.append_attribute("r") = ir;
    righe.emplace(ir, r);
    return r;
}

int CartellaXlsx::Foglio::stileNuovaCella(const pugi::xml_node& r, int colonna) const {
    if (r.attribute("customFormat").as_bool()) return Intero(r.attribute("s"), 0);
    for (const auto& s : stiliColonne)
        if (colonna >= s.da && colonna <= s.a) return s.stile;
    return 0;
}

pugi::xml_node CartellaXlsx::Foglio::cella(int ir, int colonna) {
    pugi::xml_node r = riga(ir);
    pugi::xml_node prima;
    for (pugi::xml_node c = r.child(nC.c_str()); c; c = c.next_sibling(nC.c_str())) {
        int rr = 0, cc = 0;
        LeggiNomeCella(c.attribute("r").value(), rr, cc);
        if (cc == colonna) return c;
        if (cc > colonna) {
            prima = c;
            break;
        }
    }
    // A cell placed past the row's stated span would contradict it; the
    // span is only a hint, so it goes.
    r.remove_attribute("spans");
    pugi::xml_node c = prima ? r.insert_child_before(nC.c_str(), prima) : r.append_child(nC.c_str());
    c.append_attribute("r") = NomeCella(ir, colonna).c_str();
    if (const int s = stileNuovaCella(r, colonna); s != 0) c.append_attribute("s") = s;
    allarga(ir, colonna);
    return c;
}

void CartellaXlsx::Foglio::allarga(int ir, int colonna) {
    if (r1 == 0) {
        r1 = r2 = ir;
        c1 = c2 = colonna;
    } else {
        r1 = std::min(r1, ir);
        r2 = std::max(r2, ir);
        c1 = std::min(c1, colonna);
        c2 = std::max(c2, colonna);
    }
}

void CartellaXlsx::Foglio::svuota(pugi::xml_node c) {
    c.remove_attribute("t");
    for (const std::string* n : {&nF, &nV, &nIs})
        while (pugi::xml_node f = c.child(n->c_str())) c.remove_child(f);
    modificato = true;
}

pugi::xml_node CartellaXlsx::Foglio::figlioValore(pugi::xml_node c, const char* locale) {
    // The value elements precede a possible extension list.
    if (pugi::xml_node ext = c.child(nome("extLst").c_str())) return c.insert_child_before(nome(locale).c_str(), ext);
    return c.append_child(nome(locale).c_str());
}

std::string CartellaXlsx::Foglio::serializza() {
    // Cached results of formulas would show the template's figures until
    // a program recalculates; without them every reader must compute.
    for (auto& [ir, r] : righe)
        for (pugi::xml_node c = r.child(nC.c_str()); c; c = c.next_sibling(nC.c_str()))
            if (c.child(nF.c_str())) {
                while (pugi::xml_node v = c.child(nV.c_str())) c.remove_child(v);
                c.remove_attribute("t");
            }
    if (fusioniAggiunte > 0) {
        if (pugi::xml_node fusioni = radice.child(nome("mergeCells").c_str())) {
            std::size_t quante = 0;
            for (pugi::xml_node m = fusioni.first_child(); m; m = m.next_sibling()) ++quante;
            fusioni.remove_attribute("count");
            fusioni.prepend_attribute("count") = static_cast<unsigned long long>(quante);
        }
    }
    if (r1 != 0) {
        pugi::xml_node d = radice.child(nome("dimension").c_str());
        if (d) {
            const std::string ref = NomeCella(r1, c1) + ":" + NomeCella(r2, c2);
            if (d.attribute("ref"))
                d.attribute("ref") = ref.c_str();
            else
                d.append_attribute("ref") = ref.c_str();
        }
    }
    return Serializza(doc);
}

std::vector<std::vector<std::string>> CartellaXlsx::Valori(int n, char separatore, std::string* errore) {
    std::vector<std::vector<std::string>> righe;
    Foglio* f = foglio(n);
    if (!f) {
        if (errore != nullptr) *errore = "il foglio " + std::to_string(n) + " non c'è o non si legge";
        return righe;
    }
    std::vector<std::string> stringhe;
    if (!parteTesti_.empty()) {
        std::string xml;
        pugi::xml_document doc;
        if (leggiParte(parteTesti_, xml) && doc.load_buffer(xml.data(), xml.size()))
            for (pugi::xml_node si : doc.document_element().children())
                if (NomeLocale(si) == "si") stringhe.push_back(TestoRuns(si));
    }
    for (const auto& [ir, r] : f->righe) {
        std::vector<std::string> riga;
        for (pugi::xml_node c = r.child(f->nC.c_str()); c; c = c.next_sibling(f->nC.c_str())) {
            int rr = 0, cc = 0;
            if (!LeggiNomeCella(c.attribute("r").value(), rr, cc)) continue;
            const std::string_view tipo = c.attribute("t").value();
            const pugi::xml_node v = c.child(f->nV.c_str());
            std::string testo;
            if (tipo == "inlineStr") {
                testo = TestoRuns(c.child(f->nIs.c_str()));
            } else if (tipo == "s") {
                const long k = std::strtol(v.text().get(), nullptr, 10);
                if (k >= 0 && static_cast<std::size_t>(k) < stringhe.size())
                    testo = stringhe[static_cast<std::size_t>(k)];
            } else if (tipo == "str" || tipo == "e") {
                testo = v.text().get();
            } else if (tipo == "b") {
                testo = std::string_view(v.text().get()) == "1" ? "VERO" : "FALSO";
            } else if (v) {
                // A number, in the regional form the program reads numbers in.
                // Read as the format writes it, whatever the C locale says.
                const std::string_view t = v.text().get();
                double x = 0;
                const auto esito = std::from_chars(t.data(), t.data() + t.size(), x);
                testo = (esito.ec == std::errc() && std::isfinite(x)) ? TestoSemplice(x, separatore) : std::string(t);
            }
            if (riga.size() < static_cast<std::size_t>(cc)) riga.resize(static_cast<std::size_t>(cc));
            riga[static_cast<std::size_t>(cc - 1)] = std::move(testo);
        }
        if (righe.size() < static_cast<std::size_t>(ir)) righe.resize(static_cast<std::size_t>(ir));
        righe[static_cast<std::size_t>(ir - 1)] = std::move(riga);
    }
    return righe;
}

}  // namespace zepa
