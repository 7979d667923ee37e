// The parts of the workbook module that its files share and its callers
// never see: the helpers over cell names and XML, the archive and a loaded
// worksheet. Included only by the CartellaXlsx*.cpp files.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CartellaXlsx.h"
#include "LibreriaZip.h"

namespace zepa {

namespace xlsx {

// The sheet size limits of the format.
constexpr int righeMassime = 1048576;
constexpr int colonneMassime = 16384;
// The largest part read, uncompressed: far beyond any sheet a template or its
// filling holds, and a bound on what a damaged or hostile file can make the
// program allocate.
constexpr zip_uint64_t parteMassima = zip_uint64_t{256} << 20;
constexpr unsigned opzioniLettura = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// Reads "AB10" into column and row; false for anything else.
bool LeggiNomeCella(std::string_view nome, int& riga, int& colonna);
// "A1:C3" or "A1" into its corners.
bool LeggiIntervallo(std::string_view ref, int& r1, int& c1, int& r2, int& c2);
int Intero(const pugi::xml_attribute& a, int altrimenti);
// An attribute in the relationships namespace, whatever its prefix ("r:id").
pugi::xml_attribute AttributoId(const pugi::xml_node& n);
std::string_view NomeLocale(const pugi::xml_node& n);
pugi::xml_node FiglioLocale(const pugi::xml_node& n, std::string_view locale);
// Joins a relationship target to the folder of the part that owns it.
std::string RisolviDestinazione(const std::string& cartella, std::string_view destinazione);
std::string CartellaDi(const std::string& parte);
std::string Serializza(const pugi::xml_document& doc);
// Characters XML 1.0 cannot carry; a typed text never holds them on purpose.
std::string SoloCaratteriXml(std::string_view testo);
std::string TestoNumero(double v);
// The text of an element holding runs of text (a shared string, an inline
// string): every <t> inside it, phonetic runs aside.
std::string TestoRuns(const pugi::xml_node& n);

}  // namespace xlsx

struct CartellaXlsx::Archivio {
    const LibreriaZip* lz = nullptr;
    zip_t* zip = nullptr;
    ~Archivio() {
        if (zip) lz->zip_discard(zip);
    }
};

// A worksheet loaded for reading and editing: its XML, its rows by number,
// the column styles new cells take and the used range to write back.
struct CartellaXlsx::Foglio {
    pugi::xml_document doc;
    std::string px;  // the prefix of the sheet's element names, "" or "x:"
    pugi::xml_node radice;
    pugi::xml_node dati;  // sheetData
    std::map<int, pugi::xml_node> righe;
    struct StileColonne {
        int da, a, stile;
    };
    std::vector<StileColonne> stiliColonne;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;  // the used range the dimension element states
    bool modificato = false;
    std::map<int, std::vector<std::pair<int, int>>> fusioniRiga;  // single-row merged ranges: columns
    bool fusioniIndicizzate = false;
    std::size_t fusioniAggiunte = 0;

    std::string nome(const char* locale) const { return px + locale; }
    // The names looked up for every cell, made once.
    std::string nR, nC, nF, nV, nIs;

    // False when the XML is not a worksheet the format allows.
    bool carica(const std::string& xml);
    // The row, created in its place when the sheet lacks it.
    pugi::xml_node riga(int ir);
    // The style a new cell takes: its row's, else its column's.
    int stileNuovaCella(const pugi::xml_node& r, int colonna) const;
    // The cell, created in row and column order when the sheet lacks it.
    pugi::xml_node cella(int ir, int colonna);
    // Widens the used range to hold the cell.
    void allarga(int ir, int colonna);
    // Empties the cell's value and formula; the style stays.
    void svuota(pugi::xml_node c);
    pugi::xml_node figlioValore(pugi::xml_node c, const char* locale);
    // The sheet's XML as it is to be saved.
    std::string serializza();
};

}  // namespace zepa
