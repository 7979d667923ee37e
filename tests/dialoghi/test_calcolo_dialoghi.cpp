// Whole calculations through the dialogs: filled in and confirmed, they must
// give the results the engine gives for the same case written field by field,
// and the results zepa-calcola prints for that case.
#include <QLineEdit>
#include <map>
#include <sstream>

#include "Banco.h"
#include "CasiTipo.h"
#include "Contesto.h"
#include "Esegui.h"
#include "Stato.h"
#include "Stato_liq_ne.h"
#include "StrumentoProva.h"

namespace zepa::test {
namespace {

constexpr auto propano = Propano;
constexpr auto toluene = Toluene;

// Dialog field -> the case field a confirmation fills.
const std::vector<std::pair<const char*, const char*>> campiGas{
    {"T_stato_1", "T_stato_1"}, {"T_stato_2", "T_stato_2"}, {"T_Stato_3", "T_stato_3"}};
const std::vector<std::pair<const char*, const char*>> campiLiquido{
    {"T_stato_1", "T_stato_lne_1"}, {"T_stato_2", "T_stato_lne_2"}, {"T_Stato_3", "T_stato_lne_3"},
    {"T_stato_4", "T_stato_lne_4"}, {"T_stato_5", "T_stato_lne_5"}, {"T_stato_6", "T_stato_lne_6"},
    {"T_stato_7", "T_stato_lne_7"}};

// Runs the command-line tool on the case written as its input file and
// returns what it printed, by field, with its exit status.
std::pair<int, std::map<std::string, std::string>> calcolaDaRigaDiComando(const CasoCalcolo& k) {
    std::ostringstream ingresso;
    for (std::string_view nome : CasoCalcolo::nomi()) ingresso << nome << '=' << k.valore(nome) << '\n';
    const EsitoStrumento u = Esegui({"--separatore", ","}, ingresso.str());
    std::map<std::string, std::string> stampati;
    std::istringstream righe(u.out);
    for (std::string r; std::getline(righe, r);) {
        const auto uguale = r.find('=');
        if (uguale != std::string::npos) stampati[r.substr(0, uguale)] = r.substr(uguale + 1);
    }
    return {u.codice, stampati};
}

struct CasoCompleto {
    const char* nome;
    void (*sostanza)(CasoCalcolo&);
    const char* metodo;
    const char* flagTeffTa;
    std::vector<std::pair<const char*, std::string>> altri;     // place and ventilation beyond the substance's
    std::vector<std::pair<const char*, std::string>> rilascio;  // by dialog field name
    std::string area, coefficiente;
};

void PrintTo(const CasoCompleto& c, std::ostream* os) { *os << c.nome; }

class CalcoloDaiDialoghi : public BancoDialoghi, public ::testing::WithParamInterface<CasoCompleto> {};

TEST_P(CalcoloDaiDialoghi, RisultatiUgualiAlCalcoloDelCasoScrittoCampoPerCampo) {
    const CasoCompleto& c = GetParam();
    const bool gas = c.sostanza == propano;
    const auto& mappa = gas ? campiGas : campiLiquido;
    const auto prepara = [&](CasoCalcolo& k) {
        c.sostanza(k);
        k.T_ConfiguraEstensione = c.metodo;
        k.T_flagTeffTa = c.flagTeffTa;
        for (const auto& [nome, valore] : c.altri) ASSERT_TRUE(k.imposta(nome, valore)) << nome;
    };

    // The equivalent case, as the command-line tool would read it.
    CasoCalcolo diretto;
    prepara(diretto);
    for (const auto& [campoDialogo, valore] : c.rilascio) {
        const auto voce = std::find_if(mappa.begin(), mappa.end(),
                                       [&](const auto& m) { return std::string_view(m.first) == campoDialogo; });
        ASSERT_NE(voce, mappa.end()) << campoDialogo;
        diretto.imposta(voce->second, valore);
    }
    if (!gas && diretto.T_flagTeffTa == "Sì") diretto.T_stato_lne_7 = diretto.T_TemperaturaAmbiente;
    diretto.T_area_1 = c.area;
    diretto.T_area_0 = c.coefficiente;
    const auto [statoStrumento, stampati] = calcolaDaRigaDiComando(diretto);
    AmbienteRegistrato ambienteDiretto;
    Contesto ctxDiretto{diretto, ambienteDiretto, ','};
    const EsitoCalcolo esitoDiretto = Esegui_Click(ctxDiretto);
    EXPECT_EQ(statoStrumento, esitoDiretto == EsitoCalcolo::Completato ? 0 : 1);

    // The same through the dialog.
    prepara(caso);
    alCalcolo = [&] {
        Contesto ctx{caso, ambiente, separatore};
        Esegui_Click(ctx);
    };
    QDialog* d = gas ? static_cast<QDialog*>(apriGas("flangia", c.area, c.coefficiente))
                     : static_cast<QDialog*>(apriLiquido("pompa", c.area, c.coefficiente));
    ASSERT_NE(d, nullptr);
    for (const auto& [campoDialogo, valore] : c.rilascio)
        scrivi(campo(d, campoDialogo), QString::fromStdString(valore));
    clic(d, gas ? "C_stato" : "C_applica");
    ASSERT_EQ(calcoli, 1) << ::testing::PrintToString(nuoviEventi());

    // The run got as far as the classification, whatever became of the extent.
    EXPECT_NE(caso.T_GradoVentilazione, CasoCalcolo{}.T_GradoVentilazione);
    for (std::string_view nome : CasoCalcolo::nomiRisultati()) {
        const std::string r(nome);
        EXPECT_EQ(caso.valore(r), diretto.valore(r)) << r;
        const auto stampato = stampati.find(r);
        ASSERT_NE(stampato, stampati.end()) << "zepa-calcola did not print " << r;
        EXPECT_EQ(caso.valore(r), stampato->second) << r;
    }
    EXPECT_EQ(nuoviEventi(), ambienteDiretto.eventi);
}

INSTANTIATE_TEST_SUITE_P(
    DatiEmissione, CalcoloDaiDialoghi,
    ::testing::Values(
        CasoCompleto{
            "gas_portata_sferica", propano, "forma sferica", "Sì", {}, {{"T_stato_1", "0,00123"}}, "1E-04", "0,61"},
        CasoCompleto{"gas_pressione_sferica_BGT",
                     propano,
                     "forma sferica BGT SHA1",
                     "Sì",
                     {},
                     {{"T_stato_2", "3E+05"}, {"T_Stato_3", "293"}},
                     "1E-04",
                     "0,61"},
        CasoCompleto{"gas_pressione_cilindro_sonico",
                     propano,
                     "forma cilindrica flusso sonico",
                     "Sì",
                     {},
                     {{"T_stato_2", "3E+05"}, {"T_Stato_3", "293"}},
                     "1E-04",
                     "0,61"},
        CasoCompleto{"gas_portata_cilindro_subsonico",
                     propano,
                     "forma cilindrica flusso sub-sonico",
                     "Sì",
                     {},
                     {{"T_stato_1", "1E-03"}},
                     "1E-04",
                     "0,61"},
        // Without a pressure the sonic height cannot be found: the engine says
        // so the same way either way.
        CasoCompleto{"gas_portata_cilindro_sonico_senza_pressione",
                     propano,
                     "forma cilindrica flusso sonico",
                     "Sì",
                     {},
                     {{"T_stato_1", "1E-03"}},
                     "1E-04",
                     "0,61"},
        CasoCompleto{"gas_luogo_chiuso_grado_primo",
                     propano,
                     "forma sferica",
                     "Sì",
                     {{"c_luogo", "chiuso"},
                      {"T_ricambi", "0,01"},
                      {"T_volume", "500"},
                      {"T_PortataAria", "5"},
                      {"t_GradoEmissione", "primo"},
                      {"T_FattoreSicurezza", "0,25"},
                      {"C_DispVent", "scarsa"}},
                     {{"T_stato_2", "2E+05"}, {"T_Stato_3", "320"}},
                     "5E-06",
                     "0,8"},
        CasoCompleto{"liquido_altezze_sferica",
                     toluene,
                     "forma sferica",
                     "Sì",
                     {},
                     {{"T_stato_2", "3"}, {"T_Stato_3", "0,5"}, {"T_stato_4", "2E+05"}},
                     "1E-05",
                     "0,61"},
        CasoCompleto{"liquido_portata_sferica_BGT",
                     toluene,
                     "forma sferica BGT SHA1",
                     "No",
                     {},
                     {{"T_stato_1", "1,50"}, {"T_stato_7", "293"}},
                     "1E-05",
                     "0,61"},
        CasoCompleto{"liquido_altezze_cilindro_sonico",
                     toluene,
                     "forma cilindrica flusso sonico",
                     "No",
                     {{"T_TemperaturaAmbiente", "300"}},
                     {{"T_stato_2", "2"},
                      {"T_Stato_3", "0,2"},
                      {"T_stato_4", "101300"},
                      {"T_stato_5", "600"},
                      {"T_stato_6", "0,01"},
                      {"T_stato_7", "310"}},
                     "2E-05",
                     "0,7"},
        CasoCompleto{"liquido_portata_cilindro_subsonico",
                     toluene,
                     "forma cilindrica flusso sub-sonico",
                     "Sì",
                     {{"T_TemperaturaAmbiente", "290"}, {"T_Xo", "50"}},
                     {{"T_stato_1", "0,2"}},
                     "1E-05",
                     "0,61"}),
    [](const auto& p) { return std::string(p.param.nome); });

}  // namespace
}  // namespace zepa::test
