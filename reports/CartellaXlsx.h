#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zepa {

// An xlsx workbook opened from a file, with cells of its worksheets set and the
// whole saved under another name. Everything the workbook holds and this class
// does not touch (styles, merged cells, column widths, print setup, other
// sheets and parts, formulas) is written back byte for byte or, for a touched
// sheet, node for node. The workbook is marked for full recalculation on load
// and the cached results of formulas are dropped, so that every spreadsheet
// program computes them again from the new values.
class CartellaXlsx {
public:
    // Opens the file; nullptr, with the reason in errore, when it is not an
    // xlsx workbook (missing, unreadable, not a zip, no workbook part).
    // The package must hold its content types, the workbook's relationships
    // and, where they are named, readable shared texts and styles; the
    // reason names the part.
    static std::unique_ptr<CartellaXlsx> Apri(const QString& percorso, std::string& errore);
    // The same from the bytes of a file; nomeFile only names it in errore.
    static std::unique_ptr<CartellaXlsx> ApriDati(QByteArray dati, const std::string& nomeFile, std::string& errore);
    // True when the bytes read back as a workbook whose every sheet loads,
    // as a file just written must before it is reported done.
    static bool Verifica(const QByteArray& dati, std::string& errore);
    ~CartellaXlsx();
    CartellaXlsx(const CartellaXlsx&) = delete;
    CartellaXlsx& operator=(const CartellaXlsx&) = delete;

    // Number of worksheets, in the workbook's order.
    int NumeroFogli() const { return static_cast<int>(fogli_.size()); }
    // True when worksheet n (from 1) exists and its part reads as a sheet.
    bool HaFoglio(int foglio);
    // Why worksheet n does not load, naming its part; empty when it does.
    std::string MotivoFoglio(int foglio);
    // The last row the sheet holds (0 for none, -1 for no such sheet).
    int UltimaRiga(int foglio);

    // Assigns a value as a spreadsheet program assigns a typed text: a text
    // that reads as a number with this decimal separator becomes a number
    // cell, any other text a text cell, an empty text leaves the cell empty.
    // The cell keeps its style; a cell that does not exist yet is created in
    // row and column order, with the style of its row or column. False when
    // the sheet does not exist or the row or column is out of range.
    bool Imposta(int foglio, int riga, int colonna, std::string_view testo, char separatore);
    bool ImpostaNumero(int foglio, int riga, int colonna, double valore);
    bool ImpostaTesto(int foglio, int riga, int colonna, std::string_view testo);
    bool Svuota(int foglio, int riga, int colonna);

    // The values of a sheet as text, row by row from row 1 and column by
    // column from column A (an empty text for an empty cell): texts as they
    // are, numbers in the regional form with this decimal separator, the
    // cached results of formulas. Empty, with errore, for no such sheet.
    std::vector<std::vector<std::string>> Valori(int foglio, char separatore, std::string* errore = nullptr);

    // Gives row a the look of row da: height, the style of each cell and the
    // merged ranges that lie within row da. For tables that grow below the
    // rows a template prepared.
    bool CopiaFormatoRiga(int foglio, int da, int a);

    // Writes the workbook to a temporary file in the folder of percorso and
    // renames it over percorso: a half-written workbook never stands under
    // that name, and on failure an existing file there is left whole.
    bool Salva(const QString& percorso, std::string& errore);

    // Name of a cell, as "AB10"; empty for a row or column out of range.
    static std::string NomeCella(int riga, int colonna);

private:
    struct Foglio;
    CartellaXlsx() = default;
    Foglio* foglio(int n);
    bool leggiParte(const std::string& nome, std::string& contenuto) const;

    QByteArray dati_;  // the file as read
    struct Archivio;
    std::unique_ptr<Archivio> archivio_;  // read-only view of dati_
    std::string parteCartella_;           // "xl/workbook.xml"
    std::vector<std::string> fogli_;      // part name of each worksheet, in order
    std::map<int, std::unique_ptr<Foglio>> caricati_;
    std::string parteTesti_;       // the shared texts' part, when the workbook names one
    int testiCondivisi_ = 0;       // how many shared texts it holds
    std::set<int> testiMancanti_;  // sheets refused for a shared text that is not there
};

}  // namespace zepa
