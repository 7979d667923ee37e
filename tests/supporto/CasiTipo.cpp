/*
 * Fills a case's text fields with two base sources and two releases built on them, written as a
 * user types them, with decimal commas and exponents such as 3E+05. Each release function calls
 * its base first and then sets only release fields, so the base values stay as they are. A test
 * can call one of these and then change a single field.
 */
#include "CasiTipo.h"

#include <string>

#include "Esegui.h"

namespace zepa::test {

void Propano(CasoCalcolo& c) {
    c.t_stato = std::string(statoGas);
    c.t_MassaMolecolare = "44,1";
    c.T_CpCv = "1,13";
    c.T_LEL = "0,038";
    c.T_LELp = "2,1";
    c.t_GradoEmissione = "secondo";
    c.T_FattoreSicurezza = "0,5";
    c.T_FattoreEfficacia = "1";
    c.C_livelloSuolo = "No";
    c.c_luogo = "aperto";
    c.C_DispVent = "buona";
    c.T_ricambi = "0,03";
}

void Toluene(CasoCalcolo& c) {
    c.t_stato = std::string(statoLiquido);
    c.t_MassaMolecolare = "92,14";
    c.T_densita = "3,18";
    c.T_DensAsso = "867";
    c.T_LEL = "0,042";
    c.T_LELp = "1,1";
    c.T_TensioneVapore = "2900";
    c.t_GradoEmissione = "primo";
    c.T_FattoreSicurezza = "0,25";
    c.T_FattoreEfficacia = "2";
    c.C_livelloSuolo = "Sì";
    c.c_luogo = "aperto";
    c.C_DispVent = "adeguata";
    c.T_ricambi = "0,03";
}

void PropanoDaForo(CasoCalcolo& c) {
    Propano(c);
    // 3E+05 Pa and 1E-04 m2 are the header's 3 bar and 1 cm2 hole.
    c.T_stato_2 = "3E+05";
    c.T_stato_3 = "293";
    c.T_area_1 = "1E-04";
    c.T_area_0 = "0,61";
}

void TolueneSottoPressione(CasoCalcolo& c) {
    Toluene(c);
    c.T_stato_lne_2 = "3";
    c.T_stato_lne_3 = "0,5";
    // 2E+05 Pa and 1E-05 m2 are the header's 2 bar and 0,1 cm2 hole.
    c.T_stato_lne_4 = "2E+05";
    c.T_stato_lne_7 = "293";
    c.T_area_1 = "1E-05";
    c.T_area_0 = "0,61";
}

}  // namespace zepa::test
