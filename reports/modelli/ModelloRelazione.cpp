// The calculation reports: "zepa_SC.xlsx" (gas or vapour in single phase)
// and "ZEPA_LIQ_NE.xlsx" (liquid that does not evaporate), three sheets each.
#include <string>

#include "Modello.h"

namespace modelli {
namespace {

// The standards line in a shorter form, for row 2 of every report sheet, where it shares the row
// with the sheet's label in the last four columns.
const char* const normeBrevi = "Classificazione dei luoghi pericolosi - CEI EN 60079-10 (CEI 31-30), guida CEI 31-35";

// Where the header values stand on one sheet of a report.
struct PosizioniIntestazione {
    int ultima;               // last column of the sheet's layout
    int revisione;            // column of the revision, row 3
    int esecutore;            // column of the author, row 3
    int area;                 // column of the area, row 4
    int didascaliaEsecutore;  // columns of the author's caption, before its value
};

// Fills rows 1 to 5 with captions and blank framed value cells; row 6 stays free, so each sheet
// starts its first section at row 7. Every position is derived from p, so revisione must be at
// least 6, esecutore - didascaliaEsecutore must be greater than revisione and area at least 8, or
// the merged ranges run backwards. With the normal layout {18, 11, 14, 14, 1} the row 3 cells are:
// date C:H, "Revisione:" I:J, revision K:L, "Esecutore:" M, author N:R. Row 4 has plant F:L,
// "Area:" M and area N:R.
void IntestazioneReport(Foglio& s, const PosizioniIntestazione& p, const char* foglio) {
    const int u = p.ultima;
    s.altezza(1, 22);
    s.unisci(1, 1, 1, 8, "", Formato::societa);  // A1: the company
    s.unisci(1, 9, 1, u, "RELAZIONE DI CALCOLO", Formato::titolo);
    // The standards run from A to four columns before the last, and the sheet label takes the last
    // four: O:R with u = 18, W:Z on the gas emission sheet.
    s.unisci(2, 1, 2, u - 4, normeBrevi, Formato::norma);
    s.unisci(2, u - 3, 2, u, foglio, Formato::foglio);
    s.altezza(3, 16);
    s.altezza(4, 16);
    s.altezza(5, 16);
    // Row 3: date (C3), revision, author.
    s.unisci(3, 1, 3, 2, "Data:", Formato::didascaliaIntestazione);
    s.unisci(3, 3, 3, p.revisione - 3, "", Formato::valoreIntestazione);
    s.unisci(3, p.revisione - 2, 3, p.revisione - 1, "Revisione:", Formato::didascaliaIntestazione);
    // The revision ends just before the author's caption, which is didascaliaEsecutore columns
    // wide. On the gas emission sheet {26, 15, 26, 23, 3} the revision is O:V, the caption W:Y and
    // the author Z alone.
    s.unisci(3, p.revisione, 3, p.esecutore - 1 - p.didascaliaEsecutore, "", Formato::valoreIntestazione);
    s.unisci(3, p.esecutore - p.didascaliaEsecutore, 3, p.esecutore - 1, "Esecutore:", Formato::didascaliaIntestazione);
    s.unisci(3, p.esecutore, 3, u, "", Formato::valoreIntestazione);
    // Row 4: plant (F4) and area; row 5: drawing (F5).
    s.unisci(4, 1, 4, 5, "Impianto:", Formato::didascaliaIntestazione);
    s.unisci(4, 6, 4, p.area - 2, "", Formato::valoreIntestazione);
    // A one-column caption just left of the area value, so the plant's value ends two columns
    // before p.area.
    s.unisci(4, p.area - 1, 4, p.area - 1, "Area:", Formato::didascaliaIntestazione);
    s.unisci(4, p.area, 4, u, "", Formato::valoreIntestazione);
    s.unisci(5, 1, 5, 5, "Disegno di riferimento:", Formato::didascaliaIntestazione);
    s.unisci(5, 6, 5, u, "", Formato::valoreIntestazione);
}

// Sheets 1 and 3 of both reports and sheet 2 of the liquid report share the
// columns A:R: captions in B:K, values from L, units beside them.
constexpr PosizioniIntestazione intestazioneNormale{18, 11, 14, 14, 1};

// Widths of A:R shared by the sheets on the normal layout; B:K are narrow because Riga merges them
// into one caption cell.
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

// A sheet on the common columns, with its header.
void FoglioNormale(Foglio& s, const char* foglio) {
    ColonneNormali(s);
    IntestazioneReport(s, intestazioneNormale, foglio);
}

// A framed sentence the program writes across the sheet, B to the last column.
void Frase(Foglio& s, int r, int ultima) {
    s.altezza(r, 30);
    s.unisci(r, 2, r, ultima, "", Formato::frase);
}

// Unlike the framed sentences, a section title starts in column A and spans to ultima in the
// shaded section format.
void Sezione(Foglio& s, int r, const char* titolo, int ultima) {
    s.altezza(r, 18);
    s.unisci(r, 1, r, ultima, titolo, Formato::sezione);
}

// A caption in B:K, the value in L:N (or L:R for a long text), its unit in O.
void Riga(Foglio& s, int r, const char* didascalia, const char* unita, bool testoLungo = false,
          Formato formato = Formato::nessuno) {
    s.unisci(r, 2, r, 11, didascalia, Formato::didascalia);
    // A long text takes L:R, and neither the unit nor the format argument is written.
    if (testoLungo) {
        s.unisci(r, 12, r, 18, "", Formato::valoreTesto);
        return;
    }
    // An explicit format wins. Otherwise a row with a unit gets the numeric value cell and a row
    // without one gets the wrapped text cell. "Temperatura ambiente Ta" with "[K]" gives valore
    // plus the unit in O, and "Luogo" gives valoreTesto.
    s.unisci(r, 12, r, 14, "", formato != Formato::nessuno ? formato : unita ? Formato::valore : Formato::valoreTesto);
    if (unita) s.testo(r, 15, unita, Formato::unita);
}

// The value of row r in L:N and a factor with its caption in O:P and value Q.
void RigaConFattore(Foglio& s, int r, const char* didascalia, const char* fattore, const char* unitaFattore) {
    // Here the value in L:N is text (the grade or the efficacy), while the factor in Q is a
    // numeric cell with its unit in R. The factor's caption in O:P uses the header's right-aligned
    // bold format.
    s.unisci(r, 2, r, 11, didascalia, Formato::didascalia);
    s.unisci(r, 12, r, 14, "", Formato::valoreTesto);
    s.unisci(r, 15, r, 16, fattore, Formato::didascaliaIntestazione);
    s.vuota(r, 17, Formato::valore);
    s.testo(r, 18, unitaFattore, Formato::unita);
}

// Sheet 1 has four numbered sections at rows 7, 17, 33 and 43, each title followed by a blank row.
// Only the density row of section 2 and the release data of section 4 depend on liquido.
void DatiIngresso(Foglio& s, bool liquido) {
    FoglioNormale(s, "Foglio 1 di 3 - Dati di ingresso");
    Sezione(s, 7, "1. SORGENTE DI EMISSIONE", 18);
    Riga(s, 9, "Tipo di sorgente di emissione", nullptr, true);
    Riga(s, 10, "Sorgente di emissione (descrizione)", nullptr, true);
    RigaConFattore(s, 11, "Grado dell'emissione", "Fattore di sicurezza k:", "[-]");
    Riga(s, 12, "Emissione a livello del suolo", nullptr);
    Riga(s, 13, "Sostanza infiammabile", nullptr, true);
    Riga(s, 14, "Stato della sostanza", nullptr, true);
    Riga(s, 15, "Concentrazione iniziale X0", "[% vol]");

    Sezione(s, 17, "2. CARATTERISTICHE DELLA SOSTANZA INFIAMMABILE", 18);
    Riga(s, 19, "Nome", nullptr, true);
    Riga(s, 20, "Composizione", nullptr);
    Riga(s, 21, "Temperatura di infiammabilità", "[°C]");
    Riga(s, 22, "Densità relativa all'aria del gas o vapore", "[-]");
    // From row 23 the rows are counted, so the liquid's density shifts the rest down by one.
    // Section 2 then ends at row 30 on the gas sheet and at row 31 on the liquid one, and both
    // stay above section 3, which is fixed at row 33.
    int r = 23;
    if (liquido) Riga(s, r++, "Densità assoluta del liquido ρ", "[kg/m³]");
    Riga(s, r++, "Massa molecolare M", "[kg/kmol]");
    Riga(s, r++, "Limite inferiore di esplodibilità LEL in volume", "[% vol]");
    Riga(s, r++, "Limite inferiore di esplodibilità LEL in massa", "[kg/m³]");
    Riga(s, r++, "Temperatura di ebollizione", "[°C]");
    Riga(s, r++, "Tensione di vapore a 20 °C pv", "[Pa]");
    Riga(s, r++, "Temperatura di accensione", "[°C]");
    Riga(s, r++, "Gruppo e classe di temperatura", nullptr);
    Riga(s, r++, "Rapporto dei calori specifici γ = Cp/Cv", "[-]");

    Sezione(s, 33, "3. VENTILAZIONE", 18);
    Riga(s, 35, "Luogo", nullptr);
    RigaConFattore(s, 36, "Efficacia della ventilazione", "Fattore di efficacia f:", "[-]");
    s.altezza(36, 24);
    Riga(s, 37, "Disponibilità della ventilazione", nullptr);
    Riga(s, 38, "Temperatura ambiente Ta", "[K]");
    Riga(s, 39, "Ricambi d'aria nell'unità di tempo C", "[1/s]");
    Riga(s, 40, "Volume del luogo chiuso V0", "[m³]");
    Riga(s, 41, "Portata d'aria di ventilazione del luogo chiuso", "[m³/s]");

    Sezione(s, 43, "4. DATI DELL'EMISSIONE", 18);
    // The liquid case takes rows 45 to 50 against the gas case's 45 to 49, since surface pressure
    // and two heights replace pressure and temperature. The note at row 52 fits after either.
    if (liquido) {
        Riga(s, 45, "Portata di liquido data Qliq (alternativa 1)", "[kg/s]");
        Riga(s, 46, "Pressione sulla superficie del liquido pl", "[Pa]");
        Riga(s, 47, "Altezza del liquido hl", "[m]");
        Riga(s, 48, "Altezza del foro hf", "[m]");
        Riga(s, 49, "Area del foro A", "[m²]");
        Riga(s, 50, "Coefficiente di efflusso c", "[-]");
    } else {
        Riga(s, 45, "Portata di emissione data (dG/dt) (alternativa 1)", "[kg/s]");
        Riga(s, 46, "Pressione assoluta nel sistema di contenimento p", "[Pa]");
        Riga(s, 47, "Temperatura assoluta di efflusso T", "[K]");
        Riga(s, 48, "Area del foro A", "[m²]");
        Riga(s, 49, "Coefficiente di efflusso c", "[-]");
    }
    s.altezza(52, 36);
    // The note spans B:R at 36 points in the top-aligned wrapping format.
    s.unisci(52, 2, 52, 18,
             "I valori sono quelli del calcolo eseguito: le proprietà della sostanza vengono dalla tabella delle "
             "sostanze del progetto, i fattori k e f dalle tabelle dei gradi di emissione e dell'efficacia della "
             "ventilazione. Con la portata data (alternativa 1) la portata non si calcola dai dati del foro; il "
             "volume e la portata d'aria valgono solo per il luogo chiuso, da cui C = portata / volume.",
             Formato::nota);
    // These are the long-text rows of sections 1 and 2, given the same 16 points as the header
    // rows.
    for (int riga : {9, 10, 13, 14, 19}) s.altezza(riga, 16);
    // A list of some fifty rows reads best on an upright page.
    s.stampa(0, "&L&8ZEPA - relazione di calcolo&R&8Foglio 1 di 3", true);
}

// "= value unit" beside a caption: caption in B..(c-1), value from c.
void Risultato(Foglio& s, int r, int ultimaDidascalia, int valoreDa, int valoreA, const char* didascalia,
               const char* unita, Formato formato = Formato::nessuno) {
    // The caption runs from B to ultimaDidascalia, the value is merged from valoreDa to valoreA,
    // and the unit goes in the next column. For example, Risultato(s, 14, 6, 7, 10, ...) gives
    // caption B:F, value G:J and unit K. Formulas elsewhere read the value at valoreDa, the
    // merge's top-left cell.
    s.altezza(r, 18);
    s.unisci(r, 2, r, ultimaDidascalia, didascalia, Formato::didascaliaIntestazione);
    s.unisci(r, valoreDa, r, valoreA, "", formato != Formato::nessuno ? formato : Formato::valore);
    s.testo(r, valoreA + 1, unita, Formato::unita);
}

// Shows a formula as typeset text in Times New Roman italic; the sheet computes nothing here.
void Formula(Foglio& s, int r, int ultima, const char* testo) {
    s.altezza(r, 17);
    s.unisci(r, 2, r, ultima, testo, Formato::formulaTesto);
}

// The explanatory text under a formula, wrapped; callers with a one-line legend pass a height of
// 14 instead of the default 24.
void Legenda(Foglio& s, int r, int ultima, const char* testo, double altezza = 24) {
    s.altezza(r, altezza);
    s.unisci(r, 2, r, ultima, testo, Formato::legenda);
}

// Section 7 of sheet 2: the persistence time t in row r, in seconds from E
// and in minutes from L to the column minutiA, computed by the sheet.
void Persistenza(Foglio& s, int sezione, int r, int ultima, int minutiA) {
    // Lays out three rows from sezione (title, formula, legend), then the result at row r. The gas
    // sheet uses r = sezione + 3 (23, 26), the liquid one r = sezione + 4 (24, 28).
    Sezione(s, sezione, "7. TEMPO DI PERSISTENZA t", ultima);
    Formula(s, sezione + 1, ultima, "t = − (f / C) · ln( k · LEL / X0 )");
    Legenda(s, sezione + 2, ultima,
            "LEL in % vol, X0 concentrazione iniziale [% vol]; il logaritmo è preso in base 2,7172 come nella guida "
            "CEI 31-35.",
            14);
    // Seconds go in E:G in the whole-number format, with "s" in H; the minutes formula reads
    // column E, so the two must stay aligned.
    Risultato(s, r, 4, 5, 7, "t =", "s", Formato::valoreIntero);
    s.unisci(r, 10, r, 11, "pari a", Formato::didascaliaIntestazione);
    // The minutes span L to minutiA: L:M on the gas sheet, and L alone on the liquid one (minutiA
    // 12), which the writer turns into a plain cell.
    s.unisci(r, 12, r, minutiA, "", Formato::calcolato);
    // Written after the merge, so the formula replaces the empty string the merge puts in L; with
    // r = 26 it reads "=E26/60".
    s.formula(r, 12, ("=E" + std::to_string(r) + "/60").c_str(), Formato::calcolato);
    s.testo(r, minutiA + 1, "min", Formato::unita);
}

// The end of sheet 2, gas or liquid: from row r the note on the closed place
// and the note of the extent method, then the footer.
void FineEmissione(Foglio& s, int r, int ultima) {
    // Two framed sentence rows, r and r + 1, then the sheet 2 footer; no title rows are given, so
    // the printout is fitted to one page.
    Frase(s, r, ultima);
    Frase(s, r + 1, ultima);
    s.stampa(0, "&L&8ZEPA - relazione di calcolo&R&8Foglio 2 di 3");
}

// Sheet 2 of the gas report spans A:Z: the header's revision, author and area
// stand further right than on the other sheets.
void EmissioneGas(Foglio& s) {
    // A is 3 wide, B:Y narrow and Z wide, since Z alone holds the author's value in the header.
    s.larghezza(1, 1, 3);
    s.larghezza(2, 25, 3.9);
    s.larghezza(26, 26, 14);
    constexpr int u = 26;
    // These positions give date C:L, revision O:V, the author's caption W:Y and its value Z, and
    // then plant F:U, "Area:" V and area W:Z.
    IntestazioneReport(s, {u, 15, 26, 23, 3}, "Foglio 2 di 3 - Emissione");

    Sezione(s, 7, "5. PORTATA DI EMISSIONE DEL GAS O VAPORE (dG/dt)max", u);
    Formula(s, 8, u, "(dG/dt)max = c · A · p · ψ · Y · √( M / (R · T) )      ψ = √( γ · (2/(γ+1))^((γ+1)/(γ−1)) )");
    Legenda(s, 9, u,
            "c coefficiente di efflusso, A area del foro [m²], p pressione assoluta nel sistema di contenimento [Pa], "
            "T temperatura assoluta di efflusso [K], M massa molecolare [kg/kmol], R = 8314 J/(kmol·K). Flusso "
            "sonico se pa/p < (2/(γ+1))^(γ/(γ−1)), con pa = 101300 Pa; altrimenti sub-sonico con Y < 1.");
    // The flow regime is text in L:P; the expansion factor Y is in L:N with its unit in O.
    s.unisci(11, 2, 11, 11, "Regime di emissione", Formato::didascalia);
    s.unisci(11, 12, 11, 16, "", Formato::valoreTesto);
    s.unisci(12, 2, 12, 11, "Fattore di espansione Y (1 per flusso sonico)", Formato::didascalia);
    s.unisci(12, 12, 12, 14, "", Formato::valore);
    s.testo(12, 15, "[-]", Formato::unita);
    Risultato(s, 14, 6, 7, 10, "(dG/dt)max =", "kg/s", Formato::valorePortata);
    s.unisci(14, 13, 14, 14, "pari a", Formato::didascaliaIntestazione);
    s.unisci(14, 15, 14, 17, "", Formato::calcolato);
    // Converts the rate at G14, the top-left cell of the G:J merge made by Risultato, into kg/h.
    // It must follow the merge of O:Q, whose empty string it replaces.
    s.formula(14, 15, "=G14*3600", Formato::calcolato);
    s.testo(14, 18, "kg/h", Formato::unita);
    // Rows of 8 points, here and further down, are spacers between sections.
    s.altezza(15, 8);

    Sezione(s, 16, "6. VOLUME IPOTETICO DI ATMOSFERA ESPLOSIVA Vz", u);
    Formula(s, 17, u, "Vz = f · (dV/dt)min / C        (dV/dt)min = (dG/dt)max / (k · LEL) · Ta / 293");
    Legenda(s, 18, u,
            "f fattore di efficacia della ventilazione, k fattore di sicurezza del grado di emissione, LEL in kg/m³, "
            "Ta temperatura ambiente [K], C ricambi d'aria nell'unità di tempo [1/s].");
    Risultato(s, 19, 5, 6, 8, "Vz =", "m³", Formato::valoreDecimali);
    for (int r = 20; r <= 22; ++r) s.altezza(r, 8);

    // Section 7 fills rows 23 to 25, with t in E26 and the minutes in L26:M26, followed by "min"
    // in N.
    Persistenza(s, 23, 26, u, 13);
    for (int r = 27; r <= 28; ++r) s.altezza(r, 8);

    Sezione(s, 29, "8. ESTENSIONE DELLA ZONA PERICOLOSA", u);
    Legenda(s, 30, u,
            "L'estensione è calcolata con il metodo scelto nelle opzioni del calcolo (forma sferica, forma sferica "
            "BGT SHA1, forma cilindrica per flusso sonico o sub-sonico), a partire da Vz, dalla portata e dal "
            "fattore di sicurezza k.");
    s.altezza(31, 8);
    s.altezza(32, 8);
    // Both extents take P:R, with "m" in S.
    s.unisci(33, 2, 33, 15, "Estensione orizzontale calcolata", Formato::didascaliaIntestazione);
    s.unisci(33, 16, 33, 18, "", Formato::valoreDecimali);
    s.testo(33, 19, "m", Formato::unita);
    s.unisci(34, 2, 34, 15, "Estensione verticale calcolata", Formato::didascaliaIntestazione);
    s.unisci(34, 16, 34, 18, "", Formato::valoreDecimali);
    s.testo(34, 19, "m", Formato::unita);
    s.altezza(35, 8);
    s.unisci(36, 2, 36, 16, "Metodo di calcolo dell'estensione:", Formato::didascaliaIntestazione);
    s.unisci(36, 17, 36, u, "", Formato::valoreTesto);
    FineEmissione(s, 37, u);  // B37 and B38
}

// Sheet 2 for a liquid that does not evaporate, on the normal columns A:R. Section 5 holds the
// pool, the liquid rate and the vapour rate, followed by Vz, t and the extents.
void EmissioneLiquido(Foglio& s) {
    FoglioNormale(s, "Foglio 2 di 3 - Emissione");
    constexpr int u = 18;
    Sezione(s, 7, "5. EMISSIONE DI LIQUIDO CHE NON EVAPORA NELL'EMISSIONE", u);
    Legenda(s, 8, u,
            "Il liquido emesso forma una pozza sul suolo; la portata di emissione del vapore è quella di "
            "evaporazione dalla pozza.",
            14);
    // Row 10 stays empty between the emission time and the pool data.
    Riga(s, 9, "Tempo di emissione ti", "[s]");
    Riga(s, 11, "Profondità della pozza hm", "[m]");
    Riga(s, 12, "Area della pozza Ap = ti · Qliq / (ρ · hm)", "[m²]");
    Riga(s, 13, "Temperatura assoluta di efflusso T", "[K]");
    Formula(s, 14, u, "Qliq = c · A · √( 2 · ρ · (ptot − pa) )        ptot = pl + ρ · g · (hl − hf)");
    // Release rates take the engineering-notation format instead of the plain value one.
    Riga(s, 15, "Portata di liquido Qliq", "[kg/s]", false, Formato::valorePortata);
    Formula(s, 16, u,
            "(dG/dt)max = (2 · Ap / 1000) · w^0,78 · r^−0,11 · (pa · M / (R · T)) · ln( 1 + pv / (pa − pv) )");
    Riga(s, 17, "Portata di emissione del vapore (dG/dt)max", "[kg/s]", false, Formato::valorePortata);
    s.unisci(18, 2, 18, 11, "pari a", Formato::didascalia);
    s.unisci(18, 12, 18, 14, "", Formato::calcolato);
    // Reads the vapour rate at L17, the value cell Riga made at row 17; moving that row breaks
    // this formula.
    s.formula(18, 12, "=L17*3600", Formato::calcolato);
    s.testo(18, 15, "[kg/h]", Formato::unita);
    Legenda(s, 19, u,
            "Ap = ti · Qliq / (ρ · hm) area della pozza [m²], r = √(Ap / π) suo raggio [m], w = 0,5 m/s velocità "
            "dell'aria, pa = 101300 Pa, R = 8314 J/(kmol·K), g = 9,81 m/s², pl pressione sul liquido [Pa].");

    Sezione(s, 20, "6. VOLUME IPOTETICO DI ATMOSFERA ESPLOSIVA Vz", u);
    // Here the result comes before its formula, the reverse of the gas sheet.
    Risultato(s, 21, 5, 6, 8, "Vz =", "m³", Formato::valoreDecimali);
    Formula(s, 22, u, "Vz = f · (dV/dt)min / C        (dV/dt)min = (dG/dt)max / (k · LEL) · Ta / 293");

    // Section 7 fills rows 24 to 26 and leaves row 27 free, with t in E28 and the minutes in L28
    // alone.
    Persistenza(s, 24, 28, u, 12);

    Sezione(s, 30, "8. ESTENSIONE DELLA ZONA PERICOLOSA", u);
    Legenda(s, 31, u,
            "Per il liquido che non evapora nell'emissione l'estensione è calcolata dal raggio della pozza e dal "
            "volume Vz (metodo delle opzioni del calcolo).");
    // Each extent has its caption in B:L, value in M:N and "m" in O; rows 32 to 34 stay empty.
    Risultato(s, 35, 12, 13, 14, "Estensione orizzontale calcolata", "m", Formato::valoreDecimali);
    Risultato(s, 36, 12, 13, 14, "Estensione verticale calcolata", "m", Formato::valoreDecimali);
    FineEmissione(s, 38, u);  // B38 and B39
}

// Sheet 3 repeats Vz and t, each with a framed sentence below it. It then shows the degree and
// availability of ventilation, the zone and its extent, and two signature captions.
void Classificazione(Foglio& s) {
    FoglioNormale(s, "Foglio 3 di 3 - Classificazione");
    constexpr int u = 18;
    Sezione(s, 7, "9. GRADO DELLA VENTILAZIONE", u);
    Legenda(s, 9, u,
            "Il grado della ventilazione segue dal volume ipotetico Vz e dal tempo di persistenza t; il tipo di zona "
            "dal grado dell'emissione, dal grado e dalla disponibilità della ventilazione (CEI EN 60079-10, "
            "allegato B).");
    Risultato(s, 11, 5, 6, 8, "Vz =", "m³", Formato::valoreDecimali);
    Frase(s, 12, u);  // B12: sentence on Vz
    Risultato(s, 14, 5, 6, 8, "t =", "s", Formato::valoreIntero);
    Frase(s, 15, u);  // B15: sentence on t
    s.unisci(17, 2, 17, 10, "Grado della ventilazione:", Formato::didascaliaIntestazione);
    s.unisci(17, 11, 17, 15, "", Formato::valoreTesto);
    s.unisci(18, 2, 18, 10, "Disponibilità della ventilazione:", Formato::didascaliaIntestazione);
    s.unisci(18, 11, 18, 15, "", Formato::valoreTesto);
    Frase(s, 20, u);  // B20: sentence on the degree of ventilation

    Sezione(s, 22, "10. CLASSIFICAZIONE", u);
    s.unisci(24, 2, 24, u, "Tipo di zona pericolosa originata dalla sorgente di emissione:", Formato::didascalia);
    s.altezza(26, 26);
    s.unisci(26, 2, 26, u, "", Formato::zona);  // B26: the type of zone
    // The zone's extent as the program states it: the calculated one, or the
    // whole closed place with the sentence below.
    s.unisci(28, 2, 28, 10, "Estensione orizzontale della zona:", Formato::didascaliaIntestazione);
    // The extent format appends " m" to a number only, so the same K:L cell shows 2.50 m for a
    // length and a text value unchanged.
    s.unisci(28, 11, 28, 12, "", Formato::estensioneZona);
    s.unisci(29, 2, 29, 10, "Estensione verticale della zona:", Formato::didascaliaIntestazione);
    s.unisci(29, 11, 29, 12, "", Formato::estensioneZona);
    Frase(s, 31, u);  // B31: the zone fills its closed place

    // A tall empty row above the signature captions, whose format draws a thin line on top of
    // each: "Il tecnico" in B:G, "Data e firma" in L:Q.
    s.altezza(33, 30);
    s.unisci(34, 2, 34, 7, "Il tecnico", Formato::firma);
    s.unisci(34, 12, 34, 17, "Data e firma", Formato::firma);
    s.stampa(0, "&L&8ZEPA - relazione di calcolo&R&8Foglio 3 di 3");
}

}  // namespace

// Builds the three sheets with fixed names first and fills them by index, so fogli[0] to fogli[2]
// always exist. Only the title and sheet 2 depend on liquido, and DatiIngresso receives it to add
// the density and liquid release rows.
Cartella Relazione(bool liquido) {
    Cartella c{liquido ? "Relazione di calcolo - liquido che non evapora nell'emissione"
                       : "Relazione di calcolo - gas o vapore in singola fase",
               {Foglio("Dati di ingresso"), Foglio("Emissione"), Foglio("Classificazione")}};
    DatiIngresso(c.fogli[0], liquido);
    if (liquido)
        EmissioneLiquido(c.fogli[1]);
    else
        EmissioneGas(c.fogli[1]);
    Classificazione(c.fogli[2]);
    return c;
}

}  // namespace modelli
