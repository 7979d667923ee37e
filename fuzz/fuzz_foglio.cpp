// A worksheet inside a sound workbook: the bytes become xl/worksheets/sheet1.xml
// of a fixed minimal package, so that every input reaches the sheet's XML and
// the cell logic instead of stopping at the zip layer. The workbook is filled
// as a template is filled and saved; in the saved sheet every edit must stand
// with the value it was given, and every other cell (formulas included) must
// be the cell of a copy saved without edits.

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EsercizioCartella.h"
#include "LibreriaZip.h"

namespace {

using zepa::LibreriaZip;
using zepa::fuzz::Verifica;

constexpr const char* parteFoglio = "xl/worksheets/sheet1.xml";

// The package around the sheet.
const std::pair<const char*, std::string_view> partiFisse[] = {
    {"[Content_Types].xml",
     R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
     R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
     R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
     R"(<Default Extension="xml" ContentType="application/xml"/>)"
     R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
     R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
     R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
     R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)"
     R"(</Types>)"},
    {"_rels/.rels",
     R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
     R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
     R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
     R"(</Relationships>)"},
    {"xl/workbook.xml", R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                        R"(<sheets><sheet name="Foglio1" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
    {"xl/_rels/workbook.xml.rels",
     R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
     R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
     R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
     R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
     R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
     R"(</Relationships>)"},
    {"xl/styles.xml",
     R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
     R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
     R"(<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts>)"
     R"(<fills count="1"><fill><patternFill patternType="none"/></fill></fills>)"
     R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
     R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
     R"(<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
     R"(<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/></cellXfs>)"
     R"(</styleSheet>)"},
    {"xl/sharedStrings.xml",
     R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
     R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1">)"
     R"(<si><t>Titolo</t></si></sst>)"},
};

std::string cartella;
QString ingresso, senzaModifiche, compilata;

// The package, stored without compression: its writing is not under test.
void ScriviCartella(const std::string& percorso, std::string_view foglio) {
    std::string motivo;
    const LibreriaZip* lz = LibreriaZip::Carica(motivo);
    Verifica(lz != nullptr);
    int e = 0;
    zip_t* z = lz->zip_open(percorso.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &e);
    Verifica(z != nullptr);
    const auto aggiungi = [z, lz](const char* nome, std::string_view contenuto) {
        zip_source_t* s = lz->zip_source_buffer(z, contenuto.data(), contenuto.size(), 0);
        Verifica(s != nullptr);
        const zip_int64_t i = lz->zip_file_add(z, nome, s, ZIP_FL_ENC_UTF_8);
        Verifica(i >= 0);
        lz->zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    };
    for (const auto& [nome, contenuto] : partiFisse) aggiungi(nome, contenuto);
    aggiungi(parteFoglio, foglio);
    Verifica(lz->zip_close(z) == 0);
}

std::string LeggiFoglio(const QString& percorso) {
    std::string motivo;
    const LibreriaZip* lz = LibreriaZip::Carica(motivo);
    Verifica(lz != nullptr);
    int e = 0;
    zip_t* z = lz->zip_open(percorso.toStdString().c_str(), ZIP_RDONLY, &e);
    Verifica(z != nullptr);
    zip_stat_t st;
    Verifica(lz->zip_stat(z, parteFoglio, 0, &st) == 0);
    std::string xml(static_cast<std::size_t>(st.size), '\0');
    zip_file_t* f = lz->zip_fopen(z, parteFoglio, 0);
    Verifica(f != nullptr);
    Verifica(lz->zip_fread(f, xml.data(), st.size) == static_cast<zip_int64_t>(st.size));
    lz->zip_fclose(f);
    lz->zip_discard(z);
    return xml;
}

struct ScritturaStringa : pugi::xml_writer {
    std::string testo;
    void write(const void* dati, std::size_t n) override { testo.append(static_cast<const char*>(dati), n); }
};

// The cells of a saved sheet: the first of each name, and all the others by
// name and content (their style aside), in document order.
struct CelleSalvate {
    pugi::xml_document doc;
    std::string px;
    std::map<std::string, pugi::xml_node> prime;
    std::vector<std::pair<std::string, std::string>> altre;

    CelleSalvate(const QString& percorso, const std::set<std::string>& escluse, int rigaEsclusa) {
        const std::string xml = LeggiFoglio(percorso);
        Verifica(doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                                 pugi::encoding_utf8));
        const std::string_view radice = doc.document_element().name();
        px = std::string(radice.substr(0, radice.size() - std::string_view("worksheet").size()));
        const pugi::xml_node dati = doc.document_element().child((px + "sheetData").c_str());
        Verifica(bool(dati));
        // The ranges keep the name's pointer: the names must outlive them.
        const std::string nomeRiga = px + "row", nomeCella = px + "c";
        for (pugi::xml_node r : dati.children(nomeRiga.c_str())) {
            const bool esclusa = r.attribute("r").as_int() == rigaEsclusa;
            for (pugi::xml_node c : r.children(nomeCella.c_str())) {
                const std::string nome = c.attribute("r").value();
                Verifica(!nome.empty());  // every cell is written with its name
                prime.emplace(nome, c);
                if (escluse.count(nome) || esclusa) continue;
                c.remove_attribute("s");
                ScritturaStringa w;
                c.print(w, "", pugi::format_raw);
                altre.emplace_back(nome, std::move(w.testo));
            }
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cartella = zepa::fuzz::CartellaDiLavoro();
    ingresso = QString::fromStdString(cartella + "/modello.xlsx");
    senzaModifiche = QString::fromStdString(cartella + "/copia.xlsx");
    compilata = QString::fromStdString(cartella + "/compilata.xlsx");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    ScriviCartella(cartella + "/modello.xlsx", std::string_view(reinterpret_cast<const char*>(dati), n));
    const zepa::fuzz::Esito copia = zepa::fuzz::Esercita(ingresso, senzaModifiche, false);
    const zepa::fuzz::Esito esito = zepa::fuzz::Esercita(ingresso, compilata, true);
    // The same sheet saves with and without edits, or neither way.
    Verifica(copia.salvata == esito.salvata);
    if (!esito.salvata || !esito.compilato[1]) return 0;  // sheet 1 did not read as a sheet

    std::set<std::string> toccate;
    for (const auto& m : zepa::fuzz::Modifiche()) toccate.insert(zepa::CartellaXlsx::NomeCella(m.riga, m.colonna));
    const CelleSalvate prima(senzaModifiche, toccate, esito.copiata[1]);
    const CelleSalvate dopo(compilata, toccate, esito.copiata[1]);
    Verifica(prima.altre == dopo.altre);

    using E = zepa::fuzz::Modifica::Esito;
    const std::string& px = dopo.px;
    for (const auto& m : zepa::fuzz::Modifiche()) {
        const auto it = dopo.prime.find(zepa::CartellaXlsx::NomeCella(m.riga, m.colonna));
        Verifica(it != dopo.prime.end());
        const pugi::xml_node c = it->second;
        Verifica(!c.child((px + "f").c_str()));
        const pugi::xml_node v = c.child((px + "v").c_str());
        const pugi::xml_node is = c.child((px + "is").c_str());
        const std::string_view t = c.attribute("t").value();
        switch (m.esito) {
        case E::Numero:
            Verifica(v && !is && t.empty());
            Verifica(std::strtod(v.text().get(), nullptr) == m.numeroAtteso);
            break;
        case E::Testo:
            Verifica(!v && is && t == "inlineStr");
            Verifica(is.child((px + "t").c_str()).text().get() == m.testoAtteso);
            break;
        case E::Vuota: Verifica(!v && !is && t.empty()); break;
        }
    }
    return 0;
}
