#include "MappeCelle.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>

#include "Esegui.h"

namespace zepa {

namespace {

// Sheet 1 of the data sheet, one substance in row r.
void Sostanza(const CasoCalcolo& c, int r, std::vector<Cella>& celle) {
    for (const auto& [colonna, testo] : {std::pair{2, &c.T_sostanzaaaa},
                                         {10, &c.T_composizione},
                                         {12, &c.T_Tinfiammabilita},
                                         {14, &c.T_LEL},
                                         {16, &c.T_LELp},
                                         {18, &c.T_TensioneVapore},
                                         {21, &c.T_Tebollizione},
                                         {24, &c.T_densita},
                                         {26, &c.T_Taccensione},
                                         {28, &c.T_Gruppo}})
        celle.push_back({1, r, colonna, *testo});
}

// Sheet 2 of the data sheet, one source in row r: first the three cells that
// depend on the state, then the others.
void Sorgente(const CasoCalcolo& c, int r, std::vector<Cella>& celle) {
    if (c.t_stato == statoGas) {
        celle.push_back({2, r, 19, c.T_stato_3.empty() ? c.T_TemperaturaAmbiente : c.T_stato_3});
        celle.push_back({2, r, 18, c.T_stato_3});
        celle.push_back({2, r, 20, c.T_stato_2});
    } else if (c.t_stato == statoLiquido) {
        celle.push_back({2, r, 18, c.T_stato_lne_7});
        celle.push_back({2, r, 20, c.T_stato_lne_4});
    }
    for (const auto& [colonna, testo] : {std::pair{2, &c.T_DescrizioneSorgente},
                                         {10, &c.T_gradoEmissioneeee},
                                         {12, &c.T_portata},
                                         {14, &c.C_livelloSuolo},
                                         {16, &c.T_sostanzaaaa},
                                         {25, &c.T_GradoVentilazione},
                                         {28, &c.C_DispVent},
                                         {31, &c.T_zona},
                                         {33, &c.T_estensione_lne_altezza},
                                         {35, &c.T_estensione}})
        celle.push_back({2, r, colonna, *testo});
}

void IntestazioneFoglioDati(int foglio, const std::string& impianto, const std::string& area,
                            const std::string& disegno, std::vector<Cella>& celle) {
    celle.push_back({foglio, 2, 9, impianto});
    celle.push_back({foglio, 2, 17, area});
    celle.push_back({foglio, 3, 9, disegno});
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
}

void Classificazione(const CasoCalcolo& c, std::vector<Cella>& celle) {
    IntestazioneReport(c, 3, false, celle);
    for (const auto& [riga, colonna, testo] : {std::tuple{11, 6, &c.T_Vz},
                                               {12, 2, &c.T_desc1},
                                               {14, 6, &c.T_T},
                                               {15, 2, &c.T_desc2},
                                               {17, 11, &c.T_GradoVentilazione},
                                               {18, 11, &c.C_DispVent},
                                               {20, 2, &c.T_desc3},
                                               {26, 2, &c.T_zona}})
        celle.push_back({3, riga, colonna, *testo});
}

}  // namespace

std::vector<Cella> CelleFoglioDati(const CasoCalcolo& c) {
    std::vector<Cella> celle;
    IntestazioneFoglioDati(1, c.T_Impianto, c.T_area, c.T_Disegno, celle);
    Sostanza(c, primaRigaFoglioDati, celle);
    Sorgente(c, primaRigaFoglioDati, celle);
    IntestazioneFoglioDati(2, c.T_Impianto, c.T_area, c.T_Disegno, celle);
    return celle;
}

std::vector<Cella> CelleFoglioDatiProgetto(const std::vector<CasoCalcolo>& casi) {
    std::vector<Cella> celle;
    if (casi.empty()) return celle;
    const auto comune = [&](std::string CasoCalcolo::*campo) {
        const std::string& primo = casi.front().*campo;
        const bool uguali =
            std::all_of(casi.begin(), casi.end(), [&](const CasoCalcolo& c) { return c.*campo == primo; });
        return uguali ? primo : std::string();
    };
    const std::string impianto = casi.front().T_Impianto;
    const std::string area = comune(&CasoCalcolo::T_area);
    const std::string disegno = comune(&CasoCalcolo::T_Disegno);
    IntestazioneFoglioDati(1, impianto, area, disegno, celle);
    IntestazioneFoglioDati(2, impianto, area, disegno, celle);
    std::vector<const std::string*> sostanze;
    int rigaSostanza = primaRigaFoglioDati;
    int rigaSorgente = primaRigaFoglioDati;
    for (const CasoCalcolo& c : casi) {
        // A substance is known by its name; a source without one still gets
        // its row on sheet 2.
        if (!c.T_sostanzaaaa.empty() && std::none_of(sostanze.begin(), sostanze.end(),
                                                     [&](const std::string* s) { return *s == c.T_sostanzaaaa; })) {
            sostanze.push_back(&c.T_sostanzaaaa);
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
    for (const auto& [riga, colonna, testo] : {std::tuple{11, 12, &c.T_RegimeEmissione},
                                               {12, 12, &c.T_y},
                                               {14, 7, &c.T_portata},
                                               {19, 6, &c.T_Vz},
                                               {26, 5, &c.T_T},
                                               {33, 16, &c.T_estensione},
                                               {34, 16, &c.T_estensione_lne_altezza},
                                               {36, 17, &c.T_ConfiguraEstensione},
                                               {37, 2, &c.T_desc0},
                                               {38, 2, &c.t_desc00}})
        celle.push_back({2, riga, colonna, *testo});
    Classificazione(c, celle);
    return celle;
}

std::vector<Cella> CelleReportLiquido(const CasoCalcolo& c) {
    std::vector<Cella> celle;
    DatiIngresso(c, true, celle);
    IntestazioneReport(c, 2, false, celle);
    for (const auto& [riga, colonna, testo] : {std::tuple{9, 12, &c.T_stato_lne_5},
                                               {11, 12, &c.T_stato_lne_6},
                                               {13, 12, &c.T_stato_lne_7},
                                               {15, 12, &c.T_PortataLiquido},
                                               {17, 12, &c.T_portata},
                                               {21, 6, &c.T_Vz},
                                               {28, 5, &c.T_T},
                                               {35, 13, &c.T_estensione},
                                               {36, 13, &c.T_estensione_lne_altezza},
                                               {38, 2, &c.T_desc0},
                                               {39, 2, &c.t_desc00}})
        celle.push_back({2, riga, colonna, *testo});
    Classificazione(c, celle);
    return celle;
}

}  // namespace zepa
