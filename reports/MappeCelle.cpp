#include "MappeCelle.h"

#include <algorithm>
#include <string_view>
#include <initializer_list>
#include <utility>

#include "ClassificaZona.h"
#include "ElencoSorgenti.h"
#include "Esegui.h"
#include "Traccia.h"

namespace zepa {

namespace {

// Where a text of the case goes on a sheet.
struct Posto {
    int riga;
    int colonna;
    const std::string* testo;
};

// Each text to its cell of sheet foglio, in the order given.
void Colloca(int foglio, std::initializer_list<Posto> posti, std::vector<Cella>& celle) {
    for (const Posto& p : posti) celle.push_back({foglio, p.riga, p.colonna, *p.testo});
}

// The same along one row: each text to its column.
void CollocaRiga(int foglio, int riga, std::initializer_list<std::pair<int, const std::string*>> colonne,
                 std::vector<Cella>& celle) {
    for (const auto& [colonna, testo] : colonne) celle.push_back({foglio, riga, colonna, *testo});
}

// Sheet 1 of the data sheet, one substance in row r.
void Sostanza(const CasoCalcolo& c, int r, std::vector<Cella>& celle) {
    CollocaRiga(1, r,
                {{2, &c.T_sostanzaaaa.testo()},
                 {10, &c.T_composizione.testo()},
                 {12, &c.T_Tinfiammabilita.testo()},
                 {14, &c.T_LEL.testo()},
                 {16, &c.T_LELp.testo()},
                 {18, &c.T_TensioneVapore.testo()},
                 {21, &c.T_Tebollizione.testo()},
                 {24, &c.T_densita.testo()},
                 {26, &c.T_Taccensione.testo()},
                 {28, &c.T_Gruppo.testo()}},
                celle);
}

// Sheet 2 of the data sheet, one source in row r: first the three cells that
// depend on the state, then the others.
void Sorgente(const CasoCalcolo& c, int r, std::vector<Cella>& celle) {
    // "Temperatura operativa" is the substance's temperature in its
    // containment, the one the release model used: the efflux temperature,
    // T_stato_3 for the gas, T_stato_lne_7 for the liquid. Without it (a gas
    // rate typed directly) the cell stays empty: another temperature, the
    // ambient one, would pass for a figure the engineer never gave.
    if (c.t_stato == statoGas) {
        celle.push_back({2, r, 19, c.T_stato_3});
        celle.push_back({2, r, 18, c.T_stato_3});
        celle.push_back({2, r, 20, c.T_stato_2});
    } else if (c.t_stato == statoLiquido) {
        celle.push_back({2, r, 19, c.T_stato_lne_7});
        celle.push_back({2, r, 18, c.T_stato_lne_7});
        celle.push_back({2, r, 20, c.T_stato_lne_4});
    }
    // A zone that fills its closed place has no extent of its own: the
    // sphere's radius would read as a zone of that size.
    const bool intero = ZonaEstesaATuttoIlLocale(c);
    const std::string locale = estensioneLocaleIntero;
    CollocaRiga(2, r,
                {{2, &c.T_DescrizioneSorgente.testo()},
                 {10, &c.T_gradoEmissioneeee.testo()},
                 {12, &c.T_portata.testo()},
                 {14, &c.C_livelloSuolo.testo()},
                 {16, &c.T_sostanzaaaa.testo()},
                 {25, &c.T_GradoVentilazione.testo()},
                 {28, &c.C_DispVent.testo()},
                 {31, &c.T_zona.testo()},
                 {33, intero ? &locale : &c.T_estensione_lne_altezza.testo()},
                 {35, intero ? &locale : &c.T_estensione.testo()}},
                celle);
    celle.push_back({2, r, 37, NotaLocaleIntero(c)});
}

// The header of both sheets of the data sheet: company, plant, area and
// drawing at the same places on both, date, revision and author where each
// sheet's columns leave them room.
struct IntestazioneDati {
    std::string societa, impianto, area, disegno, data, revisione, esecutore;
};

void IntestazioneFoglioDati(int foglio, const IntestazioneDati& i, std::vector<Cella>& celle) {
    const bool primo = foglio == 1;
    celle.push_back({foglio, 1, 2, i.societa});
    celle.push_back({foglio, 2, 9, i.impianto});
    celle.push_back({foglio, 2, 17, i.area});
    celle.push_back({foglio, 2, primo ? 26 : 28, i.data});
    celle.push_back({foglio, 2, primo ? 30 : 33, i.revisione});
    celle.push_back({foglio, 3, 9, i.disegno});
    celle.push_back({foglio, 3, primo ? 26 : 28, i.esecutore});
}

IntestazioneDati DelCaso(const CasoCalcolo& c) {
    return {c.T_societa, c.T_Impianto, c.T_area, c.T_Disegno, c.T_Data, c.T_Revisione, c.T_Esecutore};
}

// The header of a report's sheet; sheet 2 of the gas report has its own
// places for revision, author and area.
void IntestazioneReport(const CasoCalcolo& c, int foglio, bool secondoGas, std::vector<Cella>& celle) {
    celle.push_back({foglio, 1, 1, c.T_societa});
    celle.push_back({foglio, 3, 3, c.T_Data});
    celle.push_back({foglio, 3, secondoGas ? 15 : 11, c.T_Revisione});
    celle.push_back({foglio, 3, secondoGas ? 26 : 14, c.T_Esecutore});
    celle.push_back({foglio, 4, 6, c.T_Impianto});
    celle.push_back({foglio, 4, secondoGas ? 23 : 14, c.T_area});
    celle.push_back({foglio, 5, 6, c.T_Disegno});
}

void DatiIngresso(const CasoCalcolo& c, bool liquido, std::vector<Cella>& celle) {
    IntestazioneReport(c, 1, false, celle);
    const auto L = [&](int riga, const std::string& testo) { celle.push_back({1, riga, 12, testo}); };
    const auto Q = [&](int riga, const std::string& testo) { celle.push_back({1, riga, 17, testo}); };
    L(9, c.t_sorgente);
    L(10, c.T_DescrizioneSorgente);
    L(11, c.t_GradoEmissione);
    Q(11, c.T_FattoreSicurezza);
    L(12, c.C_livelloSuolo);
    L(13, c.T_Sostanza);
    L(14, c.t_stato);
    L(15, c.T_Xo);
    L(19, c.T_Sostanza);
    L(20, c.T_composizione);
    L(21, c.T_Tinfiammabilita);
    L(22, c.T_densita);
    // The liquid report has the absolute density in row 23 and every later
    // property one row lower.
    const int d = liquido ? 1 : 0;
    if (liquido) L(23, c.T_DensAsso);
    L(23 + d, c.t_MassaMolecolare);
    L(24 + d, c.T_LELp);
    L(25 + d, c.T_LEL);
    L(26 + d, c.T_Tebollizione);
    L(27 + d, c.T_TensioneVapore);
    L(28 + d, c.T_Taccensione);
    L(29 + d, c.T_Gruppo);
    L(30 + d, c.T_CpCv);
    L(35, c.c_luogo);
    L(36, c.t_fattoreEfficaciaDescrizione);
    Q(36, c.T_FattoreEfficacia);
    L(37, c.C_DispVent);
    L(38, c.T_TemperaturaAmbiente);
    // What the ventilation puts into Vz and t: the air changes, and for a
    // closed place the volume and the air flow they come from.
    L(39, c.T_ricambi);
    L(40, c.T_volume);
    L(41, c.T_PortataAria);
    // The release data as the dialog took them, the rate typed directly
    // (first alternative) or the data it is computed from.
    if (liquido) {
        L(45, c.T_stato_lne_1);
        L(46, c.T_stato_lne_4);
        L(47, c.T_stato_lne_2);
        L(48, c.T_stato_lne_3);
        L(49, c.T_area_1);
        L(50, c.T_area_0);
    } else {
        L(45, c.T_stato_1);
        L(46, c.T_stato_2);
        L(47, c.T_stato_3);
        L(48, c.T_area_1);
        L(49, c.T_area_0);
    }
}

void Classificazione(const CasoCalcolo& c, std::vector<Cella>& celle) {
    IntestazioneReport(c, 3, false, celle);
    Colloca(3,
            {{11, 6, &c.T_Vz.testo()},
             {12, 2, &c.T_desc1.testo()},
             {14, 6, &c.T_T.testo()},
             {15, 2, &c.T_desc2.testo()},
             {17, 11, &c.T_GradoVentilazione.testo()},
             {18, 11, &c.C_DispVent.testo()},
             {20, 2, &c.T_desc3.testo()},
             {26, 2, &c.T_zona.testo()}},
            celle);
    const bool intero = ZonaEstesaATuttoIlLocale(c);
    celle.push_back({3, 28, 11, intero ? std::string(estensioneLocaleIntero) : c.T_estensione});
    celle.push_back({3, 29, 11, intero ? std::string(estensioneLocaleIntero) : c.T_estensione_lne_altezza});
    celle.push_back(
        {3, 31, 2, intero ? NotaLocaleIntero(c) + ": l'estensione calcolata sul foglio 2 non delimita la zona" : ""});
}

// The pool's area of the evaporation, from the record of the same
// calculation run again on a copy (its messages and codes were the run's
// own). Empty when that run does not give the rates the case shows: the case
// holds no current calculation, and a figure of another one would mislead.
std::string AreaPozza(const CasoCalcolo& caso, char separatore) {
    CasoCalcolo copia = caso;
    Traccia traccia;
    AmbienteMuto muto;
    Contesto ctx{copia, muto, separatore, &traccia};
    Esegui_Click(ctx);
    if (copia.T_PortataLiquido != caso.T_PortataLiquido || copia.T_portata != caso.T_portata) return {};
    const Voce* ap = traccia.trova("poz.Ap");
    return ap && ap->conValore ? TestoNumero(ap->valore, separatore) : std::string();
}

}  // namespace

std::string NotaLocaleIntero(const CasoCalcolo& c) {
    if (!ZonaEstesaATuttoIlLocale(c)) return {};
    return "zona estesa a tutto il locale" + (c.T_volume.empty() ? std::string() : " (V0 = " + c.T_volume + " m³)");
}

std::vector<Cella> CelleFoglioDati(const CasoCalcolo& c) {
    std::vector<Cella> celle;
    const IntestazioneDati intestazione = DelCaso(c);
    IntestazioneFoglioDati(1, intestazione, celle);
    Sostanza(c, primaRigaFoglioDati, celle);
    Sorgente(c, primaRigaFoglioDati, celle);
    IntestazioneFoglioDati(2, intestazione, celle);
    return celle;
}

std::vector<Cella> CelleFoglioDatiProgetto(const std::vector<CasoCalcolo>& casi) {
    std::vector<Cella> celle;
    if (casi.empty()) return celle;
    const auto comune = [&](TestoCampo CasoCalcolo::*campo) {
        const std::string& primo = casi.front().*campo;
        const bool uguali =
            std::all_of(casi.begin(), casi.end(), [&](const CasoCalcolo& c) { return c.*campo == primo; });
        return uguali ? primo : std::string();
    };
    // The project header is one for every source; area and drawing are each
    // source's own.
    IntestazioneDati intestazione = DelCaso(casi.front());
    intestazione.area = comune(&CasoCalcolo::T_area);
    intestazione.disegno = comune(&CasoCalcolo::T_Disegno);
    IntestazioneFoglioDati(1, intestazione, celle);
    IntestazioneFoglioDati(2, intestazione, celle);
    std::vector<const std::string*> sostanze;
    int rigaSostanza = primaRigaFoglioDati;
    int rigaSorgente = primaRigaFoglioDati;
    for (const CasoCalcolo& c : casi) {
        // A substance is known by its name; a source without one still gets
        // its row on sheet 2.
        if (!c.T_sostanzaaaa.empty() && std::none_of(sostanze.begin(), sostanze.end(),
                                                     [&](const std::string* s) { return *s == c.T_sostanzaaaa; })) {
            sostanze.push_back(&c.T_sostanzaaaa.testo());
            Sostanza(c, rigaSostanza++, celle);
        }
        Sorgente(c, rigaSorgente++, celle);
    }
    return celle;
}

std::vector<Cella> CelleReportGas(const CasoCalcolo& c) {
    std::vector<Cella> celle;
    DatiIngresso(c, false, celle);
    IntestazioneReport(c, 2, true, celle);
    Colloca(2,
            {{11, 12, &c.T_RegimeEmissione.testo()},
             {12, 12, &c.T_y.testo()},
             {14, 7, &c.T_portata.testo()},
             {19, 6, &c.T_Vz.testo()},
             {26, 5, &c.T_T.testo()},
             {33, 16, &c.T_estensione.testo()},
             {34, 16, &c.T_estensione_lne_altezza.testo()},
             {36, 17, &c.T_ConfiguraEstensione.testo()},
             {37, 2, &c.T_desc0.testo()},
             {38, 2, &c.t_desc00.testo()}},
            celle);
    Classificazione(c, celle);
    return celle;
}

std::vector<Cella> CelleReportLiquido(const CasoCalcolo& c, char separatore) {
    std::vector<Cella> celle;
    DatiIngresso(c, true, celle);
    IntestazioneReport(c, 2, false, celle);
    const std::string areaPozza = AreaPozza(c, separatore);
    Colloca(2,
            {{9, 12, &c.T_stato_lne_5.testo()},
             {11, 12, &c.T_stato_lne_6.testo()},
             {12, 12, &areaPozza},
             {13, 12, &c.T_stato_lne_7.testo()},
             {15, 12, &c.T_PortataLiquido.testo()},
             {17, 12, &c.T_portata.testo()},
             {21, 6, &c.T_Vz.testo()},
             {28, 5, &c.T_T.testo()},
             {35, 13, &c.T_estensione.testo()},
             {36, 13, &c.T_estensione_lne_altezza.testo()},
             {38, 2, &c.T_desc0.testo()},
             {39, 2, &c.t_desc00.testo()}},
            celle);
    Classificazione(c, celle);
    return celle;
}

}  // namespace zepa
