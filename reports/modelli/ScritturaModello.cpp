// The one writer of the templates: the formats they use, and the walk of a
// sheet's description into libxlsxwriter.
#include <xlsxwriter.h>

#include <array>
#include <cstdint>

#include "Modello.h"

namespace modelli {

// Defined outside the unnamed namespace so the data sheets' header can write it in row 4;
// Proprieta also stores it as the workbook's subject.
const char* const norme =
    "Classificazione dei luoghi con pericolo di esplosione per la presenza di gas - CEI EN 60079-10 (CEI 31-30), "
    "guida CEI 31-35";

namespace {

// Fill colours in libxlsxwriter's 0xRRGGBB form, used by the section, column-heading and value
// formats.
constexpr lxw_color_t grigioChiaro = 0xE7E6E6;
constexpr lxw_color_t azzurro = 0xDDEBF7;

// What one format sets beyond Arial, vertically centred; a border on all
// sides first, then the top and bottom ones that differ from it.
struct Aspetto {
    // The index under which CreaFormati stores this format. Entries name fields in declaration
    // order, as designated initializers require, and fields left out keep the defaults here.
    Formato formato;
    // Font size in points.
    double punti;
    bool grassetto = false;
    bool corsivo = false;
    std::uint8_t orizzontale = LXW_ALIGN_NONE;
    // CreaFormati always applies this, so every format is centred vertically unless its entry says
    // otherwise.
    std::uint8_t verticale = LXW_ALIGN_VERTICAL_CENTER;
    std::uint8_t bordo = LXW_BORDER_NONE;
    std::uint8_t sopra = LXW_BORDER_NONE;
    std::uint8_t sotto = LXW_BORDER_NONE;
    // LXW_COLOR_UNSET means no fill is set.
    lxw_color_t sfondo = LXW_COLOR_UNSET;
    // An Excel number format string; null keeps the general format.
    const char* numeri = nullptr;
    bool aCapo = false;
    // Indent level; 0 sets none.
    std::uint8_t rientro = 0;
    // Null means Arial.
    const char* carattere = nullptr;
};

using F = Formato;
constexpr std::uint8_t sinistra = LXW_ALIGN_LEFT, centro = LXW_ALIGN_CENTER, destra = LXW_ALIGN_RIGHT;
constexpr std::uint8_t sottile = LXW_BORDER_THIN, medio = LXW_BORDER_MEDIUM, capello = LXW_BORDER_HAIR;

// clang-format off
const Aspetto aspetti[] = {
    {.formato = F::titolo, .punti = 13, .grassetto = true, .orizzontale = destra},
    {.formato = F::sottotitolo, .punti = 9, .grassetto = true, .orizzontale = destra},
    {.formato = F::norma, .punti = 8, .corsivo = true, .sotto = medio},
    {.formato = F::foglio, .punti = 8, .grassetto = true, .orizzontale = destra, .sotto = medio},
    {.formato = F::didascaliaIntestazione, .punti = 9, .grassetto = true, .orizzontale = destra},
    {.formato = F::valoreIntestazione, .punti = 9, .orizzontale = sinistra, .sotto = capello, .rientro = 1},
    {.formato = F::societa, .punti = 12, .grassetto = true, .orizzontale = sinistra},
    {.formato = F::sezione, .punti = 10, .grassetto = true, .sopra = sottile, .sotto = sottile, .sfondo = grigioChiaro},
    {.formato = F::colonnaGruppo, .punti = 8, .grassetto = true, .orizzontale = centro, .bordo = sottile,
     .sfondo = grigioChiaro, .aCapo = true},
    {.formato = F::colonnaTitolo, .punti = 8, .grassetto = true, .orizzontale = centro, .bordo = sottile,
     .sfondo = grigioChiaro, .aCapo = true},
    {.formato = F::colonnaUnita, .punti = 8, .corsivo = true, .orizzontale = centro, .bordo = sottile,
     .sfondo = grigioChiaro},
    {.formato = F::colonnaNumero, .punti = 7, .orizzontale = centro, .bordo = sottile, .sotto = medio},
    {.formato = F::datoTesto, .punti = 8, .orizzontale = sinistra, .bordo = sottile, .aCapo = true, .rientro = 1},
    // Wraps: "tutto il locale" where the zone fills its place.
    {.formato = F::datoDecimali, .punti = 8, .orizzontale = centro, .bordo = sottile, .numeri = "0.00",
     .aCapo = true},
    {.formato = F::datoNumero, .punti = 8, .orizzontale = centro, .bordo = sottile, .aCapo = true},
    {.formato = F::datoPortata, .punti = 8, .orizzontale = centro, .bordo = sottile, .numeri = "##0.00E+00"},
    {.formato = F::didascalia, .punti = 9, .orizzontale = sinistra, .rientro = 1},
    {.formato = F::valore, .punti = 9, .grassetto = true, .orizzontale = centro, .bordo = sottile,
     .sfondo = azzurro},
    // Release rates as the window shows them, in engineering notation.
    {.formato = F::valorePortata, .punti = 9, .grassetto = true, .orizzontale = centro, .bordo = sottile,
     .sfondo = azzurro, .numeri = "##0.00E+00"},
    {.formato = F::valoreDecimali, .punti = 9, .grassetto = true, .orizzontale = centro, .bordo = sottile,
     .sfondo = azzurro, .numeri = "0.00"},
    {.formato = F::valoreIntero, .punti = 9, .grassetto = true, .orizzontale = centro, .bordo = sottile,
     .sfondo = azzurro, .numeri = "0"},
    {.formato = F::valoreTesto, .punti = 9, .grassetto = true, .orizzontale = sinistra, .bordo = sottile,
     .sfondo = azzurro, .aCapo = true, .rientro = 1},
    {.formato = F::unita, .punti = 9, .corsivo = true, .orizzontale = sinistra, .rientro = 1},
    {.formato = F::formulaTesto, .punti = 10, .corsivo = true, .orizzontale = sinistra, .rientro = 2,
     .carattere = "Times New Roman"},
    {.formato = F::legenda, .punti = 8, .orizzontale = sinistra, .aCapo = true, .rientro = 2},
    {.formato = F::calcolato, .punti = 9, .orizzontale = centro, .bordo = capello, .numeri = "0.000"},
    {.formato = F::frase, .punti = 9, .orizzontale = sinistra, .bordo = sottile, .aCapo = true, .rientro = 1},
    {.formato = F::zona, .punti = 14, .grassetto = true, .orizzontale = centro, .bordo = medio, .sfondo = azzurro},
    {.formato = F::firma, .punti = 9, .orizzontale = centro, .sopra = sottile},
    {.formato = F::didascaliaFirma, .punti = 9, .grassetto = true, .orizzontale = destra,
     .verticale = LXW_ALIGN_VERTICAL_BOTTOM},
    {.formato = F::spazioFirma, .punti = 9, .sotto = sottile},
    // The unit goes with the number: the same cell may read "tutto il locale".
    {.formato = F::estensioneZona, .punti = 9, .grassetto = true, .orizzontale = centro, .bordo = sottile,
     .sfondo = azzurro, .numeri = "0.00\" m\""},
    {.formato = F::sottotitoloSinistra, .punti = 8, .grassetto = true, .orizzontale = sinistra},
    {.formato = F::nota, .punti = 8, .corsivo = true, .orizzontale = sinistra, .verticale = LXW_ALIGN_VERTICAL_TOP,
     .aCapo = true},
};
// clang-format on

using Formati = std::array<lxw_format*, static_cast<std::size_t>(Formato::quanti)>;

// Creates one libxlsxwriter format per entry of aspetti and stores it at its Formato's index. A
// Formato with no entry, such as nessuno, stays null, and the library then writes with its default
// format. If two entries named the same Formato, the later one would win.
Formati CreaFormati(lxw_workbook* wb) {
    Formati formati{};
    for (const Aspetto& a : aspetti) {
        lxw_format* f = workbook_add_format(wb);
        format_set_font_name(f, a.carattere ? a.carattere : "Arial");
        format_set_font_size(f, a.punti);
        if (a.grassetto) format_set_bold(f);
        if (a.corsivo) format_set_italic(f);
        if (a.orizzontale != LXW_ALIGN_NONE) format_set_align(f, a.orizzontale);
        format_set_align(f, a.verticale);
        // The border sets all four sides, then top and bottom override it; colonnaNumero, for
        // example, gets thin sides and a medium bottom.
        if (a.bordo != LXW_BORDER_NONE) format_set_border(f, a.bordo);
        if (a.sopra != LXW_BORDER_NONE) format_set_top(f, a.sopra);
        if (a.sotto != LXW_BORDER_NONE) format_set_bottom(f, a.sotto);
        if (a.sfondo != LXW_COLOR_UNSET) format_set_bg_color(f, a.sfondo);
        if (a.numeri) format_set_num_format(f, a.numeri);
        if (a.aCapo) format_set_text_wrap(f);
        if (a.rientro) format_set_indent(f, a.rientro);
        // Each Formato in aspetti must be below Formato::quanti to fit the array.
        formati[static_cast<std::size_t>(a.formato)] = f;
    }
    return formati;
}

// Sets title, subject and author; the zeroed struct leaves every other property unset. The strings
// t, s and a must outlive the call, since the struct points into them.
void Proprieta(lxw_workbook* wb, const std::string& titolo) {
    // The library takes writable strings and copies them.
    std::string t = titolo, s = norme, a = "ZEPA";
    lxw_doc_properties p{};
    p.title = t.data();
    p.subject = s.data();
    p.author = a.data();
    workbook_set_properties(wb, &p);
}

// The templates count rows and columns from 1 and libxlsxwriter from 0, so row 14, column 7 (G)
// becomes (13, 6).
lxw_row_t Riga(int r) { return static_cast<lxw_row_t>(r - 1); }
lxw_col_t Colonna(int c) { return static_cast<lxw_col_t>(c - 1); }

// Page setup, applied after the cells: portrait or landscape from the sheet, fixed margins,
// centred across the page and without gridlines.
void Stampa(lxw_worksheet* ws, const Foglio& foglio) {
    const int righeTitolo = foglio.righeTitolo();
    if (foglio.verticale())
        worksheet_set_portrait(ws);
    else
        worksheet_set_landscape(ws);
    worksheet_set_paper(ws, 9);
    worksheet_set_margins(ws, 0.4, 0.4, 0.5, 0.6);
    worksheet_center_horizontally(ws);
    // With title rows, the sheet is fitted to one page wide and as many tall as needed, and those
    // rows repeat on each page. The data sheets pass 9, so rows 1 to 9 (0 to 8 here) repeat.
    // Without title rows, the whole sheet is fitted to one page.
    worksheet_fit_to_pages(ws, 1, righeTitolo > 0 ? 0 : 1);
    if (righeTitolo > 0) worksheet_repeat_rows(ws, 0, Riga(righeTitolo));
    worksheet_set_footer(ws, foglio.piede().c_str());
    worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
}

// Replays the sheet's elements in their order, so a later write to a cell replaces an earlier one;
// the templates rely on this when a formula follows the merge of its own cell.
void Scrivi(lxw_worksheet* ws, const Formati& formati, const Foglio& foglio) {
    for (const Elemento& e : foglio.elementi()) {
        lxw_format* f = formati[static_cast<std::size_t>(e.formato)];
        switch (e.tipo) {
        case Elemento::Tipo::larghezza:
            // Widths only, with no column format.
            worksheet_set_column(ws, Colonna(e.c1), Colonna(e.c2), e.misura, nullptr);
            break;
        case Elemento::Tipo::altezza: worksheet_set_row(ws, Riga(e.r1), e.misura, nullptr); break;
        case Elemento::Tipo::unione:
            // A range of one cell, such as the liquid sheet's minutes in L28, is written as a
            // plain cell instead.
            if (e.r1 != e.r2 || e.c1 != e.c2) {
                worksheet_merge_range(ws, Riga(e.r1), Colonna(e.c1), Riga(e.r2), Colonna(e.c2), e.testo.c_str(), f);
                break;
            }
            [[fallthrough]];
        case Elemento::Tipo::testo:
            // An empty text is written as a blank cell, so its border and fill still show.
            if (e.testo.empty())
                worksheet_write_blank(ws, Riga(e.r1), Colonna(e.c1), f);
            else
                worksheet_write_string(ws, Riga(e.r1), Colonna(e.c1), e.testo.c_str(), f);
            break;
        case Elemento::Tipo::formula: worksheet_write_formula(ws, Riga(e.r1), Colonna(e.c1), e.testo.c_str(), f); break;
        }
    }
    Stampa(ws, foglio);
}

}  // namespace

// Creates the workbook, sets its properties, builds the formats once for all sheets and writes
// each sheet in order. The file is completed by workbook_close, whose result is returned. Returns
// false at once when the workbook cannot be created.
bool ScriviCartella(const std::string& percorso, const Cartella& cartella) {
    lxw_workbook* wb = workbook_new(percorso.c_str());
    if (!wb) return false;
    Proprieta(wb, cartella.titolo);
    const Formati formati = CreaFormati(wb);
    for (const Foglio& foglio : cartella.fogli)
        Scrivi(workbook_add_worksheet(wb, foglio.nome().c_str()), formati, foglio);
    return workbook_close(wb) == LXW_NO_ERROR;
}

}  // namespace modelli
