// Filling and saving the workbooks. Targets: one three-sheet calculation
// report below 15 ms (median), a project data sheet of 1,000 sources below
// 300 ms. A spreadsheet program's start alone takes seconds.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "CasiReport.h"
#include "CompilazioneModelli.h"

namespace {

// The gas case's workbook written from a template of the installation into
// a copy, as the window's command does, over and over.
using ScritturaCartella = zepa::EsitoScrittura (*)(const zepa::CasoCalcolo&, const QString&, const QString&, char,
                                                   std::string&);
void Cartella(benchmark::State& stato, ScritturaCartella scrivi, const char* modello, const char* copia) {
    QTemporaryDir dir;
    const zepa::CasoCalcolo caso = zepa::test::GasCalcolato(',');
    const QString daModello = QStringLiteral(ZEPA_SHARE_DIR "/") + QLatin1String(modello);
    const QString scritta = dir.filePath(QLatin1String(copia));
    for (auto _ : stato) {
        std::string errore;
        if (scrivi(caso, daModello, scritta, ',', errore) != zepa::EsitoScrittura::Riuscita)
            stato.SkipWithError(errore.c_str());
    }
}

void ReportGas(benchmark::State& stato) { Cartella(stato, zepa::ScriviReportGas, "zepa_SC.xlsx", "zepa_sf.xlsx"); }
BENCHMARK(ReportGas)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FoglioDati(benchmark::State& stato) { Cartella(stato, zepa::ScriviFoglioDati, "zepa.xlsx", "zepa_.xlsx"); }
BENCHMARK(FoglioDati)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A project of 1,000 sources with 50 substances among them.
void FoglioDatiProgetto(benchmark::State& stato) {
    QTemporaryDir dir;
    std::vector<zepa::CasoCalcolo> casi;
    const zepa::CasoCalcolo gas = zepa::test::GasCalcolato(',');
    const zepa::CasoCalcolo liquido = zepa::test::Liquido(',');
    for (int i = 0; i < stato.range(0); ++i) {
        zepa::CasoCalcolo c = i % 3 == 0 ? liquido : gas;
        c.T_DescrizioneSorgente = "Sorgente " + std::to_string(i + 1);
        c.T_sostanzaaaa = "sostanza " + std::to_string(i % 50);
        casi.push_back(std::move(c));
    }
    const QString modello = QStringLiteral(ZEPA_SHARE_DIR "/zepa.xlsx");
    const QString copia = dir.filePath(QStringLiteral("progetto.xlsx"));
    for (auto _ : stato) {
        std::string errore;
        if (zepa::ScriviFoglioDatiProgetto(casi, modello, copia, ',', errore) != zepa::EsitoScrittura::Riuscita)
            stato.SkipWithError(errore.c_str());
    }
}
BENCHMARK(FoglioDatiProgetto)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
