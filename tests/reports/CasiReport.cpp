#include "CasiReport.h"

#include <string_view>

#include "AmbienteRegistrato.h"
#include "CasiTipo.h"
#include "Esegui.h"

namespace zepa::test {

namespace {

void Intestazione(CasoCalcolo& c) {
    c.T_societa = "Impianti Rossi S.p.A.";
    c.T_Impianto = "Unità di distillazione U-100";
    c.T_Data = "16/12/2026";
    c.T_Revisione = "B";
    c.T_Esecutore = "ing. Bianchi";
    c.T_area = "Area stoccaggio GPL";
    c.T_Disegno = "P&ID 100-02 rev. 3";
}

// The shared cases are written with decimal commas.
void ConSeparatore(CasoCalcolo& c, char separatore) {
    if (separatore == ',') return;
    for (std::string_view nome : CasoCalcolo::nomi()) {
        std::string* t = c.campo(nome);
        if (nome == "T_DescrizioneSorgente" || nome.substr(0, 6) == "T_desc" || nome == "t_desc00") continue;
        for (char& ch : *t)
            if (ch == ',') ch = separatore;
    }
}

CasoCalcolo Calcolato(CasoCalcolo c, char separatore) {
    ConSeparatore(c, separatore);
    AmbienteRegistrato ambiente;
    Contesto ctx{c, ambiente, separatore};
    Esegui_Click(ctx);
    return c;
}

// What the workbooks print of a source beside the numbers the engine reads.
struct Descrizione {
    const char* sorgente;
    const char* sostanza;
    const char* composizione;
    const char* infiammabilita;
    const char* ebollizione;
    const char* accensione;
    const char* tipo;
};

void Descrivi(CasoCalcolo& c, const Descrizione& d) {
    Intestazione(c);
    c.T_DescrizioneSorgente = d.sorgente;
    c.T_Sostanza = c.T_sostanzaaaa = c.cmb_Sostanza = d.sostanza;
    c.T_composizione = d.composizione;
    c.T_Tinfiammabilita = d.infiammabilita;
    c.T_Tebollizione = d.ebollizione;
    c.T_Taccensione = d.accensione;
    c.T_Gruppo = "IIA T1";
    c.t_sorgente = d.tipo;
    c.T_gradoEmissioneeee = c.t_GradoEmissione;
    c.t_fattoreEfficaciaDescrizione = "ventilazione naturale all'aperto";
}

void PropanoCompleto(CasoCalcolo& c) {
    test::Propano(c);
    Descrivi(c, {"Flangia FL-12, linea propano", "propano", "C3H8", "-104", "-42", "470",
                 "Flangia con guarnizione in fibra compressa"});
    c.T_densita = "1,52";
}

// The flange's propane through a hole of 2,5 mm2 with a discharge coefficient
// of 0,61, 3 bar and 293 K upstream unless the rate is typed.
CasoCalcolo Flangia(bool aPressione) {
    CasoCalcolo c;
    PropanoCompleto(c);
    if (aPressione) {
        c.T_stato_2 = "3E+05";
        c.T_stato_3 = "293";
    }
    c.T_area_1 = "2,5E-06";
    c.T_area_0 = "0,61";
    return c;
}

}  // namespace

CasoCalcolo GasCalcolato(char separatore) { return Calcolato(Flangia(true), separatore); }

CasoCalcolo GasLocaleChiuso(char separatore) {
    CasoCalcolo c = Flangia(true);
    c.T_DescrizioneSorgente = "Valvola V-7, cabina di decompressione";
    c.C_livelloSuolo = "Sì";
    c.c_luogo = "chiuso";
    c.T_volume = "200";
    c.T_PortataAria = "0,3";
    c.T_ricambi = "1,5E-03";
    c.t_fattoreEfficaciaDescrizione = "ventilazione artificiale generale";
    c.T_ConfiguraEstensione = "forma sferica";
    return Calcolato(c, separatore);
}

CasoCalcolo GasDigitato(char separatore) {
    CasoCalcolo c = Flangia(false);
    c.T_stato_1 = "1E-03";
    return Calcolato(c, separatore);
}

CasoCalcolo Liquido(char separatore) {
    CasoCalcolo c;
    test::Toluene(c);
    Descrivi(c, {"Tenuta pompa P-204", "toluene", "C7H8", "4", "111", "480", "Tenuta meccanica singola di pompa"});
    c.T_CpCv = "1,06";
    c.T_stato_lne_1 = "0,02";
    c.T_stato_lne_7 = "303";
    c.T_stato_lne_4 = "2E+05";
    c.T_area_1 = "1E-05";
    c.T_area_0 = "0,6";
    return Calcolato(c, separatore);
}

}  // namespace zepa::test
