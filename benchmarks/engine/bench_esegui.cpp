#include <benchmark/benchmark.h>

#include "Ambiente.h"
#include "CasiTipo.h"
#include "CasoCalcolo.h"
#include "Esegui.h"
#include "Traccia.h"

namespace {

class Silenzioso : public zepa::Ambiente {
public:
    zepa::Risposta messaggio(const std::string&, zepa::Icona, zepa::Pulsanti) override { return zepa::Risposta::Ok; }
    void beep() override {}
    void ScriviErrore(const std::string&) override {}
};

zepa::CasoCalcolo casoGas() {
    zepa::CasoCalcolo c;
    zepa::test::Propano(c);
    c.T_stato_2 = "3E+05";
    c.T_stato_3 = "293";
    c.T_area_1 = "1E-04";
    c.T_area_0 = "0,61";
    return c;
}

// In a closed room, so that the volume of the place takes part too.
zepa::CasoCalcolo casoLiquido() {
    zepa::CasoCalcolo c;
    zepa::test::Toluene(c);
    c.c_luogo = "chiuso";
    c.T_volume = "2000";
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

// The same run with the record of its steps, as the calculation note asks
// for it; the record is emptied, not freed, between runs.
void eseguiConTraccia(benchmark::State& stato, zepa::CasoCalcolo (*crea)()) {
    zepa::CasoCalcolo caso = crea();
    Silenzioso amb;
    zepa::Traccia traccia;
    zepa::Contesto ctx{caso, amb, ',', &traccia};
    for (auto _ : stato) {
        traccia.svuota();
        benchmark::DoNotOptimize(zepa::Esegui_Click(ctx));
        benchmark::DoNotOptimize(traccia.voci().data());
    }
    if (caso.T_zona.empty() || traccia.voci().empty()) stato.SkipWithError("the case did not classify");
}

void Gas(benchmark::State& s) { esegui(s, casoGas); }
void Liquido(benchmark::State& s) { esegui(s, casoLiquido); }
void GasConTraccia(benchmark::State& s) { eseguiConTraccia(s, casoGas); }
void LiquidoConTraccia(benchmark::State& s) { eseguiConTraccia(s, casoLiquido); }

}  // namespace

BENCHMARK(Gas)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(Liquido)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(GasConTraccia)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(LiquidoConTraccia)->Repetitions(10)->ReportAggregatesOnly(true);
