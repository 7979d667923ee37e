#include <benchmark/benchmark.h>

#include "Ambiente.h"
#include "CasoCalcolo.h"
#include "Esegui.h"

namespace {

class Silenzioso : public zepa::Ambiente {
public:
    zepa::Risposta messaggio(const std::string&, zepa::Icona, zepa::Pulsanti) override { return zepa::Risposta::Ok; }
    void beep() override {}
    void ScriviErrore(const std::string&) override {}
};

zepa::CasoCalcolo casoGas() {
    zepa::CasoCalcolo c;
    c.t_stato = std::string(zepa::statoGas);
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
    c.T_stato_2 = "3E+05";
    c.T_stato_3 = "293";
    c.T_area_1 = "1E-04";
    c.T_area_0 = "0,61";
    return c;
}

zepa::CasoCalcolo casoLiquido() {
    zepa::CasoCalcolo c;
    c.t_stato = std::string(zepa::statoLiquido);
    c.t_MassaMolecolare = "92,14";
    c.T_densita = "3,18";
    c.T_DensAsso = "867";
    c.T_LEL = "0,042";
    c.T_LELp = "1,1";
    c.T_TensioneVapore = "2900";
    c.t_GradoEmissione = "primo";
    c.T_FattoreSicurezza = "0,25";
    c.T_FattoreEfficacia = "2";
    c.c_luogo = "chiuso";
    c.T_volume = "2000";
    c.C_DispVent = "adeguata";
    c.T_ricambi = "1E-03";
    c.T_stato_lne_2 = "3";
    c.T_stato_lne_3 = "0,5";
    c.T_stato_lne_4 = "2E+05";
    c.T_stato_lne_7 = "293";
    c.T_area_1 = "1E-05";
    c.T_area_0 = "0,61";
    return c;
}

// One whole run from the dialog's confirmation. A run reads no result of the
// previous one, so the same case serves every iteration.
void esegui(benchmark::State& stato, zepa::CasoCalcolo (*crea)()) {
    zepa::CasoCalcolo caso = crea();
    Silenzioso amb;
    zepa::Contesto ctx{caso, amb, ','};
    for (auto _ : stato) {
        benchmark::DoNotOptimize(zepa::Esegui_Click(ctx));
        benchmark::DoNotOptimize(caso.T_estensione.data());
    }
    if (caso.T_zona.empty()) stato.SkipWithError("the case did not classify");
}

void Gas(benchmark::State& s) { esegui(s, casoGas); }
void Liquido(benchmark::State& s) { esegui(s, casoLiquido); }

}  // namespace

BENCHMARK(Gas)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(Liquido)->Repetitions(10)->ReportAggregatesOnly(true);
