// Writes the three workbook templates the reports fill: the data sheet
// "zepa.xlsx" after the CEI 31-35 forms, and the calculation reports
// "zepa_SC.xlsx" (gas or vapour in single phase) and "ZEPA_LIQ_NE.xlsx"
// (liquid that does not evaporate). Run at build time:
//   zepa-modelli CARTELLA
// Only the cells of the cell maps belong to the program; everything else here
// (captions, units, formulas, print setup) is the templates' own, and a user
// may restyle an installed copy freely.
#include <xlsxwriter.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

// Cells are given as the maps give them: row and column from 1.
class Foglio {
public:
    Foglio(lxw_workbook* cartella, const char* nome) : ws_(workbook_add_worksheet(cartella, nome)) {}
    lxw_worksheet* ws() const { return ws_; }

    void larghezza(int da, int a, double l) { worksheet_set_column(ws_, colonna(da), colonna(a), l, nullptr); }
    void altezza(int r, double h) { worksheet_set_row(ws_, riga(r), h, nullptr); }
    void testo(int r, int c, const char* t, lxw_format* f) { worksheet_write_string(ws_, riga(r), colonna(c), t, f); }
    void vuota(int r, int c, lxw_format* f) { worksheet_write_blank(ws_, riga(r), colonna(c), f); }
    void unisci(int r1, int c1, int r2, int c2, const char* t, lxw_format* f) {
        if (r1 == r2 && c1 == c2) {
            if (*t)
                testo(r1, c1, t, f);
            else
                vuota(r1, c1, f);
            return;
        }
        worksheet_merge_range(ws_, riga(r1), colonna(c1), riga(r2), colonna(c2), t, f);
    }
    void formula(int r, int c, const char* f, lxw_format* formato) {
        worksheet_write_formula(ws_, riga(r), colonna(c), f, formato);
    }
    // A4, landscape unless verticale, one page wide (and one tall for a sheet
    // without a table that grows), the first righeTitolo rows on every page.
    void stampa(int righeTitolo, const char* piede, bool verticale = false) {
        if (verticale)
            worksheet_set_portrait(ws_);
        else
            worksheet_set_landscape(ws_);
        worksheet_set_paper(ws_, 9);
        worksheet_set_margins(ws_, 0.4, 0.4, 0.5, 0.6);
        worksheet_center_horizontally(ws_);
        worksheet_fit_to_pages(ws_, 1, righeTitolo > 0 ? 0 : 1);
        if (righeTitolo > 0) worksheet_repeat_rows(ws_, 0, riga(righeTitolo));
        worksheet_set_footer(ws_, piede);
        worksheet_gridlines(ws_, LXW_HIDE_ALL_GRIDLINES);
    }

private:
    static lxw_row_t riga(int r) { return static_cast<lxw_row_t>(r - 1); }
    static lxw_col_t colonna(int c) { return static_cast<lxw_col_t>(c - 1); }
    lxw_worksheet* ws_;
};

struct Formati {
    lxw_format* titolo;
    lxw_format* sottotitolo;
    lxw_format* norma;
    lxw_format* foglio;
    lxw_format* didascaliaIntestazione;
    lxw_format* valoreIntestazione;
    lxw_format* societa;
    lxw_format* sezione;
    lxw_format* colonnaTitolo;
    lxw_format* colonnaGruppo;
    lxw_format* colonnaUnita;
    lxw_format* colonnaNumero;
    lxw_format* datoTesto;
    lxw_format* datoNumero;
    lxw_format* datoPortata;
    lxw_format* didascalia;
    lxw_format* valore;
    lxw_format* valorePortata;
    lxw_format* valoreDecimali;  // volumes and extents, as the window shows them
    lxw_format* valoreIntero;    // persistence time
    lxw_format* datoDecimali;
    lxw_format* valoreTesto;
    lxw_format* unita;
    lxw_format* formulaTesto;
    lxw_format* legenda;
    lxw_format* calcolato;
    lxw_format* frase;
    lxw_format* zona;
    lxw_format* firma;
    lxw_format* nota;
    lxw_format* didascaliaFirma;
    lxw_format* estensioneZona;
    lxw_format* spazioFirma;
    lxw_format* sottotitoloSinistra;
};

lxw_format* Nuovo(lxw_workbook* wb, double punti, bool grassetto = false) {
    lxw_format* f = workbook_add_format(wb);
    format_set_font_name(f, "Arial");
    format_set_font_size(f, punti);
    if (grassetto) format_set_bold(f);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    return f;
}

constexpr lxw_color_t grigioChiaro = 0xE7E6E6;
constexpr lxw_color_t azzurro = 0xDDEBF7;

Formati CreaFormati(lxw_workbook* wb) {
    Formati f{};
    f.titolo = Nuovo(wb, 13, true);
    format_set_align(f.titolo, LXW_ALIGN_RIGHT);
    f.sottotitolo = Nuovo(wb, 9, true);
    format_set_align(f.sottotitolo, LXW_ALIGN_RIGHT);
    f.norma = Nuovo(wb, 8);
    format_set_italic(f.norma);
    format_set_bottom(f.norma, LXW_BORDER_MEDIUM);
    f.foglio = Nuovo(wb, 8, true);
    format_set_align(f.foglio, LXW_ALIGN_RIGHT);
    format_set_bottom(f.foglio, LXW_BORDER_MEDIUM);
    f.didascaliaIntestazione = Nuovo(wb, 9, true);
    format_set_align(f.didascaliaIntestazione, LXW_ALIGN_RIGHT);
    f.valoreIntestazione = Nuovo(wb, 9);
    format_set_bottom(f.valoreIntestazione, LXW_BORDER_HAIR);
    format_set_align(f.valoreIntestazione, LXW_ALIGN_LEFT);
    format_set_indent(f.valoreIntestazione, 1);
    f.societa = Nuovo(wb, 12, true);
    format_set_align(f.societa, LXW_ALIGN_LEFT);
    f.sezione = Nuovo(wb, 10, true);
    format_set_bg_color(f.sezione, grigioChiaro);
    format_set_top(f.sezione, LXW_BORDER_THIN);
    format_set_bottom(f.sezione, LXW_BORDER_THIN);
    f.colonnaGruppo = Nuovo(wb, 8, true);
    format_set_align(f.colonnaGruppo, LXW_ALIGN_CENTER);
    format_set_text_wrap(f.colonnaGruppo);
    format_set_border(f.colonnaGruppo, LXW_BORDER_THIN);
    format_set_bg_color(f.colonnaGruppo, grigioChiaro);
    f.colonnaTitolo = Nuovo(wb, 8, true);
    format_set_align(f.colonnaTitolo, LXW_ALIGN_CENTER);
    format_set_text_wrap(f.colonnaTitolo);
    format_set_border(f.colonnaTitolo, LXW_BORDER_THIN);
    format_set_bg_color(f.colonnaTitolo, grigioChiaro);
    f.colonnaUnita = Nuovo(wb, 8);
    format_set_italic(f.colonnaUnita);
    format_set_align(f.colonnaUnita, LXW_ALIGN_CENTER);
    format_set_border(f.colonnaUnita, LXW_BORDER_THIN);
    format_set_bg_color(f.colonnaUnita, grigioChiaro);
    f.colonnaNumero = Nuovo(wb, 7);
    format_set_align(f.colonnaNumero, LXW_ALIGN_CENTER);
    format_set_border(f.colonnaNumero, LXW_BORDER_THIN);
    format_set_bottom(f.colonnaNumero, LXW_BORDER_MEDIUM);
    f.datoTesto = Nuovo(wb, 8);
    format_set_border(f.datoTesto, LXW_BORDER_THIN);
    format_set_text_wrap(f.datoTesto);
    format_set_align(f.datoTesto, LXW_ALIGN_LEFT);
    format_set_indent(f.datoTesto, 1);
    f.datoDecimali = Nuovo(wb, 8);
    format_set_border(f.datoDecimali, LXW_BORDER_THIN);
    format_set_align(f.datoDecimali, LXW_ALIGN_CENTER);
    format_set_num_format(f.datoDecimali, "0.00");
    format_set_text_wrap(f.datoDecimali);  // "tutto il locale" where the zone fills its place
    f.datoNumero = Nuovo(wb, 8);
    format_set_border(f.datoNumero, LXW_BORDER_THIN);
    format_set_align(f.datoNumero, LXW_ALIGN_CENTER);
    format_set_text_wrap(f.datoNumero);
    f.datoPortata = Nuovo(wb, 8);
    format_set_border(f.datoPortata, LXW_BORDER_THIN);
    format_set_align(f.datoPortata, LXW_ALIGN_CENTER);
    format_set_num_format(f.datoPortata, "##0.00E+00");
    f.didascalia = Nuovo(wb, 9);
    format_set_align(f.didascalia, LXW_ALIGN_LEFT);
    format_set_indent(f.didascalia, 1);
    f.valore = Nuovo(wb, 9, true);
    format_set_border(f.valore, LXW_BORDER_THIN);
    format_set_align(f.valore, LXW_ALIGN_CENTER);
    format_set_bg_color(f.valore, azzurro);
    // Release rates as the window shows them, in engineering notation.
    f.valorePortata = Nuovo(wb, 9, true);
    format_set_border(f.valorePortata, LXW_BORDER_THIN);
    format_set_align(f.valorePortata, LXW_ALIGN_CENTER);
    format_set_bg_color(f.valorePortata, azzurro);
    format_set_num_format(f.valorePortata, "##0.00E+00");
    f.valoreDecimali = Nuovo(wb, 9, true);
    format_set_border(f.valoreDecimali, LXW_BORDER_THIN);
    format_set_align(f.valoreDecimali, LXW_ALIGN_CENTER);
    format_set_bg_color(f.valoreDecimali, azzurro);
    format_set_num_format(f.valoreDecimali, "0.00");
    f.valoreIntero = Nuovo(wb, 9, true);
    format_set_border(f.valoreIntero, LXW_BORDER_THIN);
    format_set_align(f.valoreIntero, LXW_ALIGN_CENTER);
    format_set_bg_color(f.valoreIntero, azzurro);
    format_set_num_format(f.valoreIntero, "0");
    f.valoreTesto = Nuovo(wb, 9, true);
    format_set_border(f.valoreTesto, LXW_BORDER_THIN);
    format_set_align(f.valoreTesto, LXW_ALIGN_LEFT);
    format_set_indent(f.valoreTesto, 1);
    format_set_text_wrap(f.valoreTesto);
    format_set_bg_color(f.valoreTesto, azzurro);
    f.unita = Nuovo(wb, 9);
    format_set_italic(f.unita);
    format_set_align(f.unita, LXW_ALIGN_LEFT);
    format_set_indent(f.unita, 1);
    f.formulaTesto = Nuovo(wb, 10);
    format_set_font_name(f.formulaTesto, "Times New Roman");
    format_set_italic(f.formulaTesto);
    format_set_align(f.formulaTesto, LXW_ALIGN_LEFT);
    format_set_indent(f.formulaTesto, 2);
    f.legenda = Nuovo(wb, 8);
    format_set_align(f.legenda, LXW_ALIGN_LEFT);
    format_set_text_wrap(f.legenda);
    format_set_indent(f.legenda, 2);
    f.calcolato = Nuovo(wb, 9);
    format_set_border(f.calcolato, LXW_BORDER_HAIR);
    format_set_align(f.calcolato, LXW_ALIGN_CENTER);
    format_set_num_format(f.calcolato, "0.000");
    f.frase = Nuovo(wb, 9);
    format_set_text_wrap(f.frase);
    format_set_align(f.frase, LXW_ALIGN_LEFT);
    format_set_border(f.frase, LXW_BORDER_THIN);
    format_set_indent(f.frase, 1);
    f.zona = Nuovo(wb, 14, true);
    format_set_align(f.zona, LXW_ALIGN_CENTER);
    format_set_border(f.zona, LXW_BORDER_MEDIUM);
    format_set_bg_color(f.zona, azzurro);
    f.firma = Nuovo(wb, 9);
    format_set_top(f.firma, LXW_BORDER_THIN);
    format_set_align(f.firma, LXW_ALIGN_CENTER);
    f.didascaliaFirma = Nuovo(wb, 9, true);
    format_set_align(f.didascaliaFirma, LXW_ALIGN_RIGHT);
    format_set_align(f.didascaliaFirma, LXW_ALIGN_VERTICAL_BOTTOM);
    f.spazioFirma = Nuovo(wb, 9);
    format_set_bottom(f.spazioFirma, LXW_BORDER_THIN);
    f.estensioneZona = Nuovo(wb, 9, true);
    format_set_border(f.estensioneZona, LXW_BORDER_THIN);
    format_set_align(f.estensioneZona, LXW_ALIGN_CENTER);
    format_set_bg_color(f.estensioneZona, azzurro);
    // The unit goes with the number: the same cell may read "tutto il locale".
    format_set_num_format(f.estensioneZona, "0.00\" m\"");
    f.sottotitoloSinistra = Nuovo(wb, 8, true);
    format_set_align(f.sottotitoloSinistra, LXW_ALIGN_LEFT);
    f.nota = Nuovo(wb, 8);
    format_set_italic(f.nota);
    format_set_text_wrap(f.nota);
    format_set_align(f.nota, LXW_ALIGN_LEFT);
    format_set_align(f.nota, LXW_ALIGN_VERTICAL_TOP);
    return f;
}

const char* const norme =
    "Classificazione dei luoghi con pericolo di esplosione per la presenza di gas - CEI EN 60079-10 (CEI 31-30), "
    "guida CEI 31-35";

const char* const normeBrevi = "Classificazione dei luoghi pericolosi - CEI EN 60079-10 (CEI 31-30), guida CEI 31-35";

void Proprieta(lxw_workbook* wb, const char* titolo) {
    // The library takes writable strings and copies them.
    std::string t = titolo, s = norme, a = "ZEPA";
    lxw_doc_properties p{};
    p.title = t.data();
    p.subject = s.data();
    p.author = a.data();
    workbook_set_properties(wb, &p);
}

// ---------------------------------------------------------------- data sheet

// Where a data sheet's header keeps date, revision, author and signature:
// the columns right of the drawing differ in width between the two sheets.
struct PosizioniFoglioDati {
    int ultima;     // last column of the sheet's layout
    int etichetta;  // first column of the captions "Data:", "Esecutore:", "Firma:"
    int data;       // date (row 2), author (row 3) and signature (row 4) from here
    int revisione;  // revision (row 2) from here; its caption just before
};

// Header of both sheets: company (B1), title, plant (I2), area (Q2), drawing
// (I3), date, revision and author, the signature's blank and the standards.
void IntestazioneFoglioDati(Foglio& s, const Formati& f, const char* titolo, const char* foglio,
                            const PosizioniFoglioDati& p) {
    const int u = p.ultima;
    s.altezza(1, 22);
    s.unisci(1, 2, 1, 14, "", f.societa);  // B1: the company
    s.unisci(1, 15, 1, u, titolo, f.titolo);
    s.altezza(2, 16);
    s.altezza(3, 16);
    s.altezza(4, 30);
    s.unisci(2, 2, 2, 8, "Impianto:", f.didascaliaIntestazione);
    s.unisci(2, 9, 2, 14, "", f.valoreIntestazione);
    s.unisci(2, 15, 2, 16, "Area:", f.didascaliaIntestazione);
    s.unisci(2, 17, 2, p.etichetta - 1, "", f.valoreIntestazione);
    s.unisci(2, p.etichetta, 2, p.data - 1, "Data:", f.didascaliaIntestazione);
    s.unisci(2, p.data, 2, p.revisione - 3, "", f.valoreIntestazione);
    s.unisci(2, p.revisione - 2, 2, p.revisione - 1, "Revisione:", f.didascaliaIntestazione);
    s.unisci(2, p.revisione, 2, u, "", f.valoreIntestazione);
    s.unisci(3, 2, 3, 8, "Disegno di riferimento:", f.didascaliaIntestazione);
    s.unisci(3, 9, 3, p.etichetta - 1, "", f.valoreIntestazione);
    s.unisci(3, p.etichetta, 3, p.data - 1, "Esecutore:", f.didascaliaIntestazione);
    s.unisci(3, p.data, 3, u, "", f.valoreIntestazione);
    // Row 4: the standards, and the place where the author signs by hand.
    s.unisci(4, 2, 4, p.etichetta - 1, norme, f.norma);
    s.unisci(4, p.etichetta, 4, p.data - 1, "Firma:", f.didascaliaFirma);
    s.unisci(4, p.data, 4, u, "", f.spazioFirma);
    s.unisci(5, 2, 5, 14, foglio, f.sottotitoloSinistra);
}

struct Colonna {
    int da, a;
    const char* titolo;  // row 7 (or rows 6-7 when gruppo is null)
    const char* unita;   // row 8
    const char* gruppo;  // row 6, shared with the following columns of the same group
    lxw_format* Formati::*dato;
};

void TabellaFoglioDati(Foglio& s, const Formati& f, std::initializer_list<Colonna> colonne, int righeDati) {
    s.altezza(6, 26);
    s.altezza(7, 38);
    s.altezza(8, 13);
    s.altezza(9, 11);
    int numero = 1;
    const Colonna* inizioGruppo = nullptr;
    for (const Colonna* c = colonne.begin(); c != colonne.end(); ++c) {
        if (c->gruppo) {
            // A group heading spans every following column of the same group.
            if (!inizioGruppo || inizioGruppo->gruppo != c->gruppo) {
                inizioGruppo = c;
                int fine = c->a;
                for (const Colonna* d = c; d != colonne.end() && d->gruppo == c->gruppo; ++d) fine = d->a;
                s.unisci(6, c->da, 6, fine, c->gruppo, f.colonnaGruppo);
            }
            s.unisci(7, c->da, 7, c->a, c->titolo, f.colonnaTitolo);
        } else {
            inizioGruppo = nullptr;
            s.unisci(6, c->da, 7, c->a, c->titolo, f.colonnaTitolo);
        }
        s.unisci(8, c->da, 8, c->a, c->unita, f.colonnaUnita);
        const std::string n = std::to_string(numero++);
        s.unisci(9, c->da, 9, c->a, n.c_str(), f.colonnaNumero);
        for (int r = 10; r < 10 + righeDati; ++r) s.unisci(r, c->da, r, c->a, "", f.*(c->dato));
    }
    for (int r = 10; r < 10 + righeDati; ++r) s.altezza(r, 26);
}

constexpr int righeFoglioDati = 16;

bool FoglioDati(const std::string& percorso) {
    lxw_workbook* wb = workbook_new(percorso.c_str());
    if (!wb) return false;
    Proprieta(wb, "Foglio dati - classificazione dei luoghi con pericolo di esplosione");
    const Formati f = CreaFormati(wb);

    {
        Foglio s(wb, "Sostanze");
        s.larghezza(1, 1, 1.5);
        s.larghezza(2, 9, 3.2);    // B:I  name
        s.larghezza(10, 11, 11);   // J:K  composition
        s.larghezza(12, 13, 5.5);  // L:M  flash point
        s.larghezza(14, 15, 5.5);  // N:O  LEL kg/m3
        s.larghezza(16, 17, 5);    // P:Q  LEL % vol
        s.larghezza(18, 20, 4);    // R:T  vapour pressure
        s.larghezza(21, 23, 3.7);  // U:W  boiling temperature
        s.larghezza(24, 25, 5);    // X:Y  relative density
        s.larghezza(26, 27, 5.5);  // Z:AA ignition temperature
        s.larghezza(28, 29, 6);    // AB:AC group and class
        s.larghezza(30, 32, 6);    // AD:AF notes
        IntestazioneFoglioDati(s, f, "ELENCO DELLE SOSTANZE INFIAMMABILI E LORO CARATTERISTICHE",
                               "Foglio dati - foglio 1 di 2", {32, 24, 26, 30});
        TabellaFoglioDati(
            s, f,
            {{2, 9, "Nome", "", "Sostanza infiammabile", &Formati::datoTesto},
             {10, 11, "Composizione", "", "Sostanza infiammabile", &Formati::datoNumero},
             {12, 13, "Temperatura di infiammabilità", "[°C]", nullptr, &Formati::datoNumero},
             {14, 15, "in massa", "[kg/m³]", "Limite inferiore di esplodibilità LEL", &Formati::datoNumero},
             {16, 17, "in volume", "[% vol]", "Limite inferiore di esplodibilità LEL", &Formati::datoNumero},
             {18, 20, "Tensione di vapore a 20 °C", "[Pa]", nullptr, &Formati::datoNumero},
             {21, 23, "Temperatura di ebollizione", "[°C]", nullptr, &Formati::datoNumero},
             {24, 25, "Densità relativa all'aria del gas o vapore", "[-]", nullptr, &Formati::datoNumero},
             {26, 27, "Temperatura di accensione", "[°C]", nullptr, &Formati::datoNumero},
             {28, 29, "Gruppo e classe di temperatura", "", nullptr, &Formati::datoNumero},
             {30, 32, "Note", "", nullptr, &Formati::datoTesto}},
            righeFoglioDati);
        s.stampa(9, "&L&8ZEPA - foglio dati&R&8Pagina &P di &N");
    }
    {
        Foglio s(wb, "Sorgenti");
        s.larghezza(1, 1, 1.5);
        s.larghezza(2, 9, 3);      // B:I  source of release
        s.larghezza(10, 11, 4.5);  // J:K  grade
        s.larghezza(12, 13, 4.8);  // L:M  release rate
        s.larghezza(14, 15, 3.5);  // N:O  at ground level
        s.larghezza(16, 17, 6);    // P:Q  substance
        s.larghezza(18, 19, 8);    // R, S temperatures
        s.larghezza(20, 24, 2.2);  // T:X  pressure
        s.larghezza(25, 27, 3.8);  // Y:AA degree of ventilation
        s.larghezza(28, 30, 3.5);  // AB:AD availability
        s.larghezza(31, 32, 5);    // AE:AF type of zone
        s.larghezza(33, 34, 4.5);  // AG:AH vertical extent
        s.larghezza(35, 36, 4.5);  // AI:AJ horizontal extent
        s.larghezza(37, 39, 6.5);  // AK:AM notes
        IntestazioneFoglioDati(s, f, "ELENCO DELLE SORGENTI DI EMISSIONE", "Foglio dati - foglio 2 di 2",
                               {39, 25, 28, 33});
        TabellaFoglioDati(s, f,
                          {{2, 9, "Descrizione", "", "Sorgente di emissione", &Formati::datoTesto},
                           {10, 11, "Grado di emissione", "", nullptr, &Formati::datoNumero},
                           {12, 13, "Portata di emissione", "[kg/s]", nullptr, &Formati::datoPortata},
                           {14, 15, "Emissione a livello del suolo", "", nullptr, &Formati::datoNumero},
                           {16, 17, "Sostanza infiammabile", "", nullptr, &Formati::datoNumero},
                           {18, 18, "Temperatura di efflusso", "[K]", "Condizioni operative", &Formati::datoNumero},
                           {19, 19, "Temperatura operativa", "[K]", "Condizioni operative", &Formati::datoNumero},
                           {20, 24, "Pressione assoluta", "[Pa]", "Condizioni operative", &Formati::datoNumero},
                           {25, 27, "Grado", "", "Ventilazione", &Formati::datoNumero},
                           {28, 30, "Disponibilità", "", "Ventilazione", &Formati::datoNumero},
                           {31, 32, "Tipo di zona", "", "Zona pericolosa", &Formati::datoNumero},
                           {33, 34, "Estensione verticale", "[m]", "Zona pericolosa", &Formati::datoDecimali},
                           {35, 36, "Estensione orizzontale", "[m]", "Zona pericolosa", &Formati::datoDecimali},
                           {37, 39, "Note", "", nullptr, &Formati::datoTesto}},
                          righeFoglioDati);
        // A formula of the template's own: the count follows the rows filled.
        s.unisci(5, 31, 5, 36, "Sorgenti elencate:", f.didascaliaIntestazione);
        s.formula(5, 37, "=COUNTA(B10:B5000)", f.valoreIntestazione);
        s.stampa(9, "&L&8ZEPA - foglio dati&R&8Pagina &P di &N");
    }
    return workbook_close(wb) == LXW_NO_ERROR;
}

// ---------------------------------------------------------------- reports

// Where the header values stand on one sheet of a report.
struct PosizioniIntestazione {
    int ultima;               // last column of the sheet's layout
    int revisione;            // column of the revision, row 3
    int esecutore;            // column of the author, row 3
    int area;                 // column of the area, row 4
    int didascaliaEsecutore;  // columns of the author's caption, before its value
};

void IntestazioneReport(Foglio& s, const Formati& f, const PosizioniIntestazione& p, const char* foglio) {
    const int u = p.ultima;
    s.altezza(1, 22);
    s.unisci(1, 1, 1, 8, "", f.societa);  // A1: the company
    s.unisci(1, 9, 1, u, "RELAZIONE DI CALCOLO", f.titolo);
    s.unisci(2, 1, 2, u - 4, normeBrevi, f.norma);
    s.unisci(2, u - 3, 2, u, foglio, f.foglio);
    s.altezza(3, 16);
    s.altezza(4, 16);
    s.altezza(5, 16);
    // Row 3: date (C3), revision, author.
    s.unisci(3, 1, 3, 2, "Data:", f.didascaliaIntestazione);
    s.unisci(3, 3, 3, p.revisione - 3, "", f.valoreIntestazione);
    s.unisci(3, p.revisione - 2, 3, p.revisione - 1, "Revisione:", f.didascaliaIntestazione);
    s.unisci(3, p.revisione, 3, p.esecutore - 1 - p.didascaliaEsecutore, "", f.valoreIntestazione);
    s.unisci(3, p.esecutore - p.didascaliaEsecutore, 3, p.esecutore - 1, "Esecutore:", f.didascaliaIntestazione);
    s.unisci(3, p.esecutore, 3, u, "", f.valoreIntestazione);
    // Row 4: plant (F4) and area; row 5: drawing (F5).
    s.unisci(4, 1, 4, 5, "Impianto:", f.didascaliaIntestazione);
    s.unisci(4, 6, 4, p.area - 2, "", f.valoreIntestazione);
    s.unisci(4, p.area - 1, 4, p.area - 1, "Area:", f.didascaliaIntestazione);
    s.unisci(4, p.area, 4, u, "", f.valoreIntestazione);
    s.unisci(5, 1, 5, 5, "Disegno di riferimento:", f.didascaliaIntestazione);
    s.unisci(5, 6, 5, u, "", f.valoreIntestazione);
}

// Sheets 1 and 3 of both reports and sheet 2 of the liquid report share the
// columns A:R: captions in B:K, values from L, units beside them.
constexpr PosizioniIntestazione intestazioneNormale{18, 11, 14, 14, 1};

void ColonneNormali(Foglio& s) {
    s.larghezza(1, 1, 3);
    s.larghezza(2, 11, 3.6);
    s.larghezza(12, 12, 11);
    s.larghezza(13, 14, 10);
    s.larghezza(15, 15, 9);
    s.larghezza(16, 16, 13);
    s.larghezza(17, 17, 9);
    s.larghezza(18, 18, 8);
}

void Sezione(Foglio& s, const Formati& f, int r, const char* titolo, int ultima) {
    s.altezza(r, 18);
    s.unisci(r, 1, r, ultima, titolo, f.sezione);
}

// A caption in B:K, the value in L:N (or L:R for a long text), its unit in O.
void Riga(Foglio& s, const Formati& f, int r, const char* didascalia, const char* unita, bool testoLungo = false,
          lxw_format* formato = nullptr) {
    s.unisci(r, 2, r, 11, didascalia, f.didascalia);
    if (testoLungo) {
        s.unisci(r, 12, r, 18, "", f.valoreTesto);
        return;
    }
    s.unisci(r, 12, r, 14, "", formato ? formato : unita ? f.valore : f.valoreTesto);
    if (unita) s.testo(r, 15, unita, f.unita);
}

// The value of row r in L:N and a factor with its caption in O:P and value Q.
void RigaConFattore(Foglio& s, const Formati& f, int r, const char* didascalia, const char* fattore,
                    const char* unitaFattore) {
    s.unisci(r, 2, r, 11, didascalia, f.didascalia);
    s.unisci(r, 12, r, 14, "", f.valoreTesto);
    s.unisci(r, 15, r, 16, fattore, f.didascaliaIntestazione);
    s.vuota(r, 17, f.valore);
    s.testo(r, 18, unitaFattore, f.unita);
}

void DatiIngresso(Foglio& s, const Formati& f, bool liquido) {
    ColonneNormali(s);
    IntestazioneReport(s, f, intestazioneNormale, "Foglio 1 di 3 - Dati di ingresso");
    Sezione(s, f, 7, "1. SORGENTE DI EMISSIONE", 18);
    Riga(s, f, 9, "Tipo di sorgente di emissione", nullptr, true);
    Riga(s, f, 10, "Sorgente di emissione (descrizione)", nullptr, true);
    RigaConFattore(s, f, 11, "Grado dell'emissione", "Fattore di sicurezza k:", "[-]");
    Riga(s, f, 12, "Emissione a livello del suolo", nullptr);
    Riga(s, f, 13, "Sostanza infiammabile", nullptr, true);
    Riga(s, f, 14, "Stato della sostanza", nullptr, true);
    Riga(s, f, 15, "Concentrazione iniziale X0", "[% vol]");

    Sezione(s, f, 17, "2. CARATTERISTICHE DELLA SOSTANZA INFIAMMABILE", 18);
    Riga(s, f, 19, "Nome", nullptr, true);
    Riga(s, f, 20, "Composizione", nullptr);
    Riga(s, f, 21, "Temperatura di infiammabilità", "[°C]");
    Riga(s, f, 22, "Densità relativa all'aria del gas o vapore", "[-]");
    int r = 23;
    if (liquido) Riga(s, f, r++, "Densità assoluta del liquido ρ", "[kg/m³]");
    Riga(s, f, r++, "Massa molecolare M", "[kg/kmol]");
    Riga(s, f, r++, "Limite inferiore di esplodibilità LEL in volume", "[% vol]");
    Riga(s, f, r++, "Limite inferiore di esplodibilità LEL in massa", "[kg/m³]");
    Riga(s, f, r++, "Temperatura di ebollizione", "[°C]");
    Riga(s, f, r++, "Tensione di vapore a 20 °C pv", "[Pa]");
    Riga(s, f, r++, "Temperatura di accensione", "[°C]");
    Riga(s, f, r++, "Gruppo e classe di temperatura", nullptr);
    Riga(s, f, r++, "Rapporto dei calori specifici γ = Cp/Cv", "[-]");

    Sezione(s, f, 33, "3. VENTILAZIONE", 18);
    Riga(s, f, 35, "Luogo", nullptr);
    RigaConFattore(s, f, 36, "Efficacia della ventilazione", "Fattore di efficacia f:", "[-]");
    s.altezza(36, 24);
    Riga(s, f, 37, "Disponibilità della ventilazione", nullptr);
    Riga(s, f, 38, "Temperatura ambiente Ta", "[K]");
    Riga(s, f, 39, "Ricambi d'aria nell'unità di tempo C", "[1/s]");
    Riga(s, f, 40, "Volume del luogo chiuso V0", "[m³]");
    Riga(s, f, 41, "Portata d'aria di ventilazione del luogo chiuso", "[m³/s]");

    Sezione(s, f, 43, "4. DATI DELL'EMISSIONE", 18);
    if (liquido) {
        Riga(s, f, 45, "Portata di liquido data Qliq (alternativa 1)", "[kg/s]");
        Riga(s, f, 46, "Pressione sulla superficie del liquido pl", "[Pa]");
        Riga(s, f, 47, "Altezza del liquido hl", "[m]");
        Riga(s, f, 48, "Altezza del foro hf", "[m]");
        Riga(s, f, 49, "Area del foro A", "[m²]");
        Riga(s, f, 50, "Coefficiente di efflusso c", "[-]");
    } else {
        Riga(s, f, 45, "Portata di emissione data (dG/dt) (alternativa 1)", "[kg/s]");
        Riga(s, f, 46, "Pressione assoluta nel sistema di contenimento p", "[Pa]");
        Riga(s, f, 47, "Temperatura assoluta di efflusso T", "[K]");
        Riga(s, f, 48, "Area del foro A", "[m²]");
        Riga(s, f, 49, "Coefficiente di efflusso c", "[-]");
    }
    s.altezza(52, 36);
    s.unisci(52, 2, 52, 18,
             "I valori sono quelli del calcolo eseguito: le proprietà della sostanza vengono dalla tabella delle "
             "sostanze del progetto, i fattori k e f dalle tabelle dei gradi di emissione e dell'efficacia della "
             "ventilazione. Con la portata data (alternativa 1) la portata non si calcola dai dati del foro; il "
             "volume e la portata d'aria valgono solo per il luogo chiuso, da cui C = portata / volume.",
             f.nota);
    for (int riga : {9, 10, 13, 14, 19}) s.altezza(riga, 16);
    // A list of some fifty rows reads best on an upright page.
    s.stampa(0, "&L&8ZEPA - relazione di calcolo&R&8Foglio 1 di 3", true);
}

// "= value unit" beside a caption: caption in B..(c-1), value from c.
void Risultato(Foglio& s, const Formati& f, int r, int ultimaDidascalia, int valoreDa, int valoreA,
               const char* didascalia, const char* unita, lxw_format* formato = nullptr) {
    s.altezza(r, 18);
    s.unisci(r, 2, r, ultimaDidascalia, didascalia, f.didascaliaIntestazione);
    s.unisci(r, valoreDa, r, valoreA, "", formato ? formato : f.valore);
    s.testo(r, valoreA + 1, unita, f.unita);
}

void Formula(Foglio& s, const Formati& f, int r, int ultima, const char* testo) {
    s.altezza(r, 17);
    s.unisci(r, 2, r, ultima, testo, f.formulaTesto);
}

void Legenda(Foglio& s, const Formati& f, int r, int ultima, const char* testo, double altezza = 24) {
    s.altezza(r, altezza);
    s.unisci(r, 2, r, ultima, testo, f.legenda);
}

// Sheet 2 of the gas report spans A:Z: the header's revision, author and area
// stand further right than on the other sheets.
void EmissioneGas(Foglio& s, const Formati& f) {
    s.larghezza(1, 1, 3);
    s.larghezza(2, 25, 3.9);
    s.larghezza(26, 26, 14);
    constexpr int u = 26;
    IntestazioneReport(s, f, {u, 15, 26, 23, 3}, "Foglio 2 di 3 - Emissione");

    Sezione(s, f, 7, "5. PORTATA DI EMISSIONE DEL GAS O VAPORE (dG/dt)max", u);
    Formula(s, f, 8, u, "(dG/dt)max = c · A · p · ψ · Y · √( M / (R · T) )      ψ = √( γ · (2/(γ+1))^((γ+1)/(γ−1)) )");
    Legenda(s, f, 9, u,
            "c coefficiente di efflusso, A area del foro [m²], p pressione assoluta nel sistema di contenimento [Pa], "
            "T temperatura assoluta di efflusso [K], M massa molecolare [kg/kmol], R = 8314 J/(kmol·K). Flusso "
            "sonico se pa/p < (2/(γ+1))^(γ/(γ−1)), con pa = 101300 Pa; altrimenti sub-sonico con Y < 1.");
    s.unisci(11, 2, 11, 11, "Regime di emissione", f.didascalia);
    s.unisci(11, 12, 11, 16, "", f.valoreTesto);
    s.unisci(12, 2, 12, 11, "Fattore di espansione Y (1 per flusso sonico)", f.didascalia);
    s.unisci(12, 12, 12, 14, "", f.valore);
    s.testo(12, 15, "[-]", f.unita);
    Risultato(s, f, 14, 6, 7, 10, "(dG/dt)max =", "kg/s", f.valorePortata);
    s.unisci(14, 13, 14, 14, "pari a", f.didascaliaIntestazione);
    s.unisci(14, 15, 14, 17, "", f.calcolato);
    s.formula(14, 15, "=G14*3600", f.calcolato);
    s.testo(14, 18, "kg/h", f.unita);
    s.altezza(15, 8);

    Sezione(s, f, 16, "6. VOLUME IPOTETICO DI ATMOSFERA ESPLOSIVA Vz", u);
    Formula(s, f, 17, u, "Vz = f · (dV/dt)min / C        (dV/dt)min = (dG/dt)max / (k · LEL) · Ta / 293");
    Legenda(s, f, 18, u,
            "f fattore di efficacia della ventilazione, k fattore di sicurezza del grado di emissione, LEL in kg/m³, "
            "Ta temperatura ambiente [K], C ricambi d'aria nell'unità di tempo [1/s].");
    Risultato(s, f, 19, 5, 6, 8, "Vz =", "m³", f.valoreDecimali);
    for (int r = 20; r <= 22; ++r) s.altezza(r, 8);

    Sezione(s, f, 23, "7. TEMPO DI PERSISTENZA t", u);
    Formula(s, f, 24, u, "t = − (f / C) · ln( k · LEL / X0 )");
    Legenda(s, f, 25, u,
            "LEL in % vol, X0 concentrazione iniziale [% vol]; il logaritmo è preso in base 2,7172 come nella guida "
            "CEI 31-35.",
            14);
    Risultato(s, f, 26, 4, 5, 7, "t =", "s", f.valoreIntero);
    s.unisci(26, 10, 26, 11, "pari a", f.didascaliaIntestazione);
    s.unisci(26, 12, 26, 13, "", f.calcolato);
    s.formula(26, 12, "=E26/60", f.calcolato);
    s.testo(26, 14, "min", f.unita);
    for (int r = 27; r <= 28; ++r) s.altezza(r, 8);

    Sezione(s, f, 29, "8. ESTENSIONE DELLA ZONA PERICOLOSA", u);
    Legenda(s, f, 30, u,
            "L'estensione è calcolata con il metodo scelto nelle opzioni del calcolo (forma sferica, forma sferica "
            "BGT SHA1, forma cilindrica per flusso sonico o sub-sonico), a partire da Vz, dalla portata e dal "
            "fattore di sicurezza k.");
    s.altezza(31, 8);
    s.altezza(32, 8);
    s.unisci(33, 2, 33, 15, "Estensione orizzontale calcolata", f.didascaliaIntestazione);
    s.unisci(33, 16, 33, 18, "", f.valoreDecimali);
    s.testo(33, 19, "m", f.unita);
    s.unisci(34, 2, 34, 15, "Estensione verticale calcolata", f.didascaliaIntestazione);
    s.unisci(34, 16, 34, 18, "", f.valoreDecimali);
    s.testo(34, 19, "m", f.unita);
    s.altezza(35, 8);
    s.unisci(36, 2, 36, 16, "Metodo di calcolo dell'estensione:", f.didascaliaIntestazione);
    s.unisci(36, 17, 36, u, "", f.valoreTesto);
    s.altezza(37, 30);
    s.unisci(37, 2, 37, u, "", f.frase);  // B37: note on the closed place
    s.altezza(38, 30);
    s.unisci(38, 2, 38, u, "", f.frase);  // B38: note of the extent method
    s.stampa(0, "&L&8ZEPA - relazione di calcolo&R&8Foglio 2 di 3");
}

void EmissioneLiquido(Foglio& s, const Formati& f) {
    ColonneNormali(s);
    constexpr int u = 18;
    IntestazioneReport(s, f, intestazioneNormale, "Foglio 2 di 3 - Emissione");
    Sezione(s, f, 7, "5. EMISSIONE DI LIQUIDO CHE NON EVAPORA NELL'EMISSIONE", u);
    Legenda(s, f, 8, u,
            "Il liquido emesso forma una pozza sul suolo; la portata di emissione del vapore è quella di "
            "evaporazione dalla pozza.",
            14);
    Riga(s, f, 9, "Tempo di emissione ti", "[s]");
    Riga(s, f, 11, "Profondità della pozza hm", "[m]");
    Riga(s, f, 12, "Area della pozza Ap = ti · Qliq / (ρ · hm)", "[m²]");
    Riga(s, f, 13, "Temperatura assoluta di efflusso T", "[K]");
    Formula(s, f, 14, u, "Qliq = c · A · √( 2 · ρ · (ptot − pa) )        ptot = pl + ρ · g · (hl − hf)");
    Riga(s, f, 15, "Portata di liquido Qliq", "[kg/s]", false, f.valorePortata);
    Formula(s, f, 16, u,
            "(dG/dt)max = (2 · Ap / 1000) · w^0,78 · r^−0,11 · (pa · M / (R · T)) · ln( 1 + pv / (pa − pv) )");
    Riga(s, f, 17, "Portata di emissione del vapore (dG/dt)max", "[kg/s]", false, f.valorePortata);
    s.unisci(18, 2, 18, 11, "pari a", f.didascalia);
    s.unisci(18, 12, 18, 14, "", f.calcolato);
    s.formula(18, 12, "=L17*3600", f.calcolato);
    s.testo(18, 15, "[kg/h]", f.unita);
    Legenda(s, f, 19, u,
            "Ap = ti · Qliq / (ρ · hm) area della pozza [m²], r = √(Ap / π) suo raggio [m], w = 0,5 m/s velocità "
            "dell'aria, pa = 101300 Pa, R = 8314 J/(kmol·K), g = 9,81 m/s², pl pressione sul liquido [Pa].");

    Sezione(s, f, 20, "6. VOLUME IPOTETICO DI ATMOSFERA ESPLOSIVA Vz", u);
    Risultato(s, f, 21, 5, 6, 8, "Vz =", "m³", f.valoreDecimali);
    Formula(s, f, 22, u, "Vz = f · (dV/dt)min / C        (dV/dt)min = (dG/dt)max / (k · LEL) · Ta / 293");

    Sezione(s, f, 24, "7. TEMPO DI PERSISTENZA t", u);
    Formula(s, f, 25, u, "t = − (f / C) · ln( k · LEL / X0 )");
    Legenda(s, f, 26, u,
            "LEL in % vol, X0 concentrazione iniziale [% vol]; il logaritmo è preso in base 2,7172 come nella guida "
            "CEI 31-35.",
            14);
    Risultato(s, f, 28, 4, 5, 7, "t =", "s", f.valoreIntero);
    s.unisci(28, 10, 28, 11, "pari a", f.didascaliaIntestazione);
    s.unisci(28, 12, 28, 12, "", f.calcolato);
    s.formula(28, 12, "=E28/60", f.calcolato);
    s.testo(28, 13, "min", f.unita);

    Sezione(s, f, 30, "8. ESTENSIONE DELLA ZONA PERICOLOSA", u);
    Legenda(s, f, 31, u,
            "Per il liquido che non evapora nell'emissione l'estensione è calcolata dal raggio della pozza e dal "
            "volume Vz (metodo delle opzioni del calcolo).");
    Risultato(s, f, 35, 12, 13, 14, "Estensione orizzontale calcolata", "m", f.valoreDecimali);
    Risultato(s, f, 36, 12, 13, 14, "Estensione verticale calcolata", "m", f.valoreDecimali);
    s.altezza(38, 30);
    s.unisci(38, 2, 38, u, "", f.frase);  // B38: note on the closed place
    s.altezza(39, 30);
    s.unisci(39, 2, 39, u, "", f.frase);  // B39: note of the extent method
    s.stampa(0, "&L&8ZEPA - relazione di calcolo&R&8Foglio 2 di 3");
}

void Classificazione(Foglio& s, const Formati& f) {
    ColonneNormali(s);
    constexpr int u = 18;
    IntestazioneReport(s, f, intestazioneNormale, "Foglio 3 di 3 - Classificazione");
    Sezione(s, f, 7, "9. GRADO DELLA VENTILAZIONE", u);
    Legenda(s, f, 9, u,
            "Il grado della ventilazione segue dal volume ipotetico Vz e dal tempo di persistenza t; il tipo di zona "
            "dal grado dell'emissione, dal grado e dalla disponibilità della ventilazione (CEI EN 60079-10, "
            "allegato B).");
    Risultato(s, f, 11, 5, 6, 8, "Vz =", "m³", f.valoreDecimali);
    s.altezza(12, 30);
    s.unisci(12, 2, 12, u, "", f.frase);  // B12: sentence on Vz
    Risultato(s, f, 14, 5, 6, 8, "t =", "s", f.valoreIntero);
    s.altezza(15, 30);
    s.unisci(15, 2, 15, u, "", f.frase);  // B15: sentence on t
    s.unisci(17, 2, 17, 10, "Grado della ventilazione:", f.didascaliaIntestazione);
    s.unisci(17, 11, 17, 15, "", f.valoreTesto);
    s.unisci(18, 2, 18, 10, "Disponibilità della ventilazione:", f.didascaliaIntestazione);
    s.unisci(18, 11, 18, 15, "", f.valoreTesto);
    s.altezza(20, 30);
    s.unisci(20, 2, 20, u, "", f.frase);  // B20: sentence on the degree of ventilation

    Sezione(s, f, 22, "10. CLASSIFICAZIONE", u);
    s.unisci(24, 2, 24, u, "Tipo di zona pericolosa originata dalla sorgente di emissione:", f.didascalia);
    s.altezza(26, 26);
    s.unisci(26, 2, 26, u, "", f.zona);  // B26: the type of zone
    // The zone's extent as the program states it: the calculated one, or the
    // whole closed place with the sentence below.
    s.unisci(28, 2, 28, 10, "Estensione orizzontale della zona:", f.didascaliaIntestazione);
    s.unisci(28, 11, 28, 12, "", f.estensioneZona);
    s.unisci(29, 2, 29, 10, "Estensione verticale della zona:", f.didascaliaIntestazione);
    s.unisci(29, 11, 29, 12, "", f.estensioneZona);
    s.altezza(31, 30);
    s.unisci(31, 2, 31, u, "", f.frase);  // B31: the zone fills its closed place

    s.altezza(33, 30);
    s.unisci(34, 2, 34, 7, "Il tecnico", f.firma);
    s.unisci(34, 12, 34, 17, "Data e firma", f.firma);
    s.stampa(0, "&L&8ZEPA - relazione di calcolo&R&8Foglio 3 di 3");
}

bool Report(const std::string& percorso, bool liquido) {
    lxw_workbook* wb = workbook_new(percorso.c_str());
    if (!wb) return false;
    Proprieta(wb, liquido ? "Relazione di calcolo - liquido che non evapora nell'emissione"
                          : "Relazione di calcolo - gas o vapore in singola fase");
    const Formati f = CreaFormati(wb);
    Foglio ingresso(wb, "Dati di ingresso");
    DatiIngresso(ingresso, f, liquido);
    Foglio emissione(wb, "Emissione");
    Foglio classificazione(wb, "Classificazione");
    if (liquido) {
        EmissioneLiquido(emissione, f);
        Classificazione(classificazione, f);
    } else {
        EmissioneGas(emissione, f);
        Classificazione(classificazione, f);
    }
    return workbook_close(wb) == LXW_NO_ERROR;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("uso: zepa-modelli CARTELLA\n", stderr);
        return 2;
    }
    const std::string cartella = argv[1];
    const bool ok = FoglioDati(cartella + "/zepa.xlsx") && Report(cartella + "/zepa_SC.xlsx", false) &&
                    Report(cartella + "/ZEPA_LIQ_NE.xlsx", true);
    if (!ok) std::fputs("zepa-modelli: impossibile scrivere i modelli\n", stderr);
    return ok ? 0 : 1;
}
