/*
 * These tests check CasoCalcolo, a case whose fields are texts reached both as members and by
 * name. They cover the initial texts, lookups with accented names, the uniqueness and reachability
 * of every name that nomi() lists, and AzzeraRisultati. The clearing tests first set every named
 * field to "x". After the call, an empty field has been cleared and an "x" has been kept.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CasoCalcolo.h"

using zepa::CasoCalcolo;

// Rows with "" assert that the field starts empty; they are not just left unchecked.
TEST(CasoCalcolo, TestiInizialiDeiCampi) {
    const CasoCalcolo c;
    const std::pair<const char*, const char*> iniziali[] = {
        {"T_TemperaturaAmbiente", "313"},
        {"T_Xo", "100"},
        {"T_ConfiguraEstensione", "forma sferica BGT SHA1"},
        {"T_flagTeffTa", "Sì"},
        {"T_stato_lne_5", "3600"},
        {"T_stato_lne_6", "5e-3"},
        {"T_y", "Y"},
        {"T_GradoVentilazione", "GradoVentilazione"},
        {"T_desc1", "Desc1"},
        {"T_desc2", "Desc2"},
        {"T_desc3", "Desc3"},
        {"T_portata", ""},
        {"c_luogo", ""},
        {"T_ricambi", ""},
    };
    for (const auto& [nome, testo] : iniziali) EXPECT_EQ(c.valore(nome), testo) << nome;
}

// The accented name "T_densità" reaches the member T_densita. An unknown name makes imposta return
// false, campo return nullptr and valore return "".
TEST(CasoCalcolo, AccessoPerNomeEPerMembroVedonoLoStessoCampo) {
    CasoCalcolo c;
    EXPECT_TRUE(c.imposta("T_densità", "1,52"));
    EXPECT_EQ(c.T_densita, "1,52");
    c.T_Tinfiammabilita = "-104";
    EXPECT_EQ(c.valore("T_Tinfiammabilità"), "-104");
    EXPECT_TRUE(c.imposta("T_società", "ACME"));
    EXPECT_EQ(c.T_societa, "ACME");
    // The unaccented spelling is not a name of the case.
    EXPECT_FALSE(c.imposta("T_densita", "x"));
    EXPECT_EQ(c.campo("nessuno"), nullptr);
    EXPECT_EQ(c.valore("nessuno"), "");
}

// insert(...).second is false on a repeated name. The names listed after the loop must appear
// spelled exactly as given, lowercase prefixes included.
TEST(CasoCalcolo, NomiUniciEOgnunoRaggiungibile) {
    CasoCalcolo c;
    std::set<std::string_view> visti;
    for (std::string_view n : CasoCalcolo::nomi()) {
        EXPECT_TRUE(visti.insert(n).second) << n;
        ASSERT_NE(c.campo(n), nullptr) << n;
    }
    for (const char* n :
         {"T_Sostanza", "t_stato", "t_sorgente", "t_GradoEmissione", "t_fattoreEfficaciaDescrizione", "cmb_Sostanza",
          "cmb_Stato", "cmb_Sorgente", "cmb_GradoEmissione", "cmb_Ventilazione", "C_livelloSuolo", "c_luogo",
          "C_DispVent", "T_Impianto", "T_Data", "T_Revisione", "T_Esecutore"})
        EXPECT_TRUE(visti.count(n)) << n;
}

// Fourteen fields are expected empty: the shown results and the values behind them. Every other
// field must still hold "x".
TEST(CasoCalcolo, AzzeraRisultatiSvuotaSoloIRisultatiCheLeModificheInvalidano) {
    CasoCalcolo c;
    for (std::string_view n : CasoCalcolo::nomi()) c.imposta(n, "x");
    c.AzzeraRisultati();
    const std::set<std::string_view> svuotati{"T_portata", "T_RegimeEmissione", "T_Vz", "T_T", "T_zona", "T_estensione",
                                              "T_estensione_lne_altezza", "T_desc0", "t_desc00",
                                              // with each shown result, the value behind it
                                              "T_portata_valore", "T_Vz_valore", "T_T_valore", "T_estensione_valore",
                                              "T_estensione_lne_altezza_valore"};
    for (std::string_view n : CasoCalcolo::nomi()) EXPECT_EQ(c.valore(n), svuotati.count(n) ? "" : "x") << n;
}

TEST(CasoCalcolo, IRisultatiSonoCampiDelCasoEComprendonoQuelliAzzerati) {
    // The results are the fields a calculation writes: every one it clears is
    // among them, and no input is.
    CasoCalcolo c;
    for (std::string_view n : CasoCalcolo::nomi()) c.imposta(n, "x");
    c.AzzeraRisultati();
    std::set<std::string_view> risultati;
    for (std::string_view n : CasoCalcolo::nomiRisultati()) {
        ASSERT_NE(c.campo(n), nullptr) << n;
        risultati.insert(n);
    }
    // nomiRisultati lists 21 names, more than the 14 that are cleared, so some results survive
    // AzzeraRisultati.
    EXPECT_EQ(risultati.size(), 21u);
    // Because every field was "x", the empty ones are exactly those cleared, and each of them must
    // be a result.
    for (std::string_view n : CasoCalcolo::nomi()) {
        if (c.valore(n).empty()) {
            EXPECT_TRUE(risultati.count(n)) << n;
        }
    }
    // A sample of input fields, none of which may be counted as a result.
    for (const char* ingresso : {"T_stato_1", "T_ricambi", "T_LEL", "T_ConfiguraEstensione", "T_TemperaturaAmbiente"})
        EXPECT_FALSE(risultati.count(ingresso)) << ingresso;
}
