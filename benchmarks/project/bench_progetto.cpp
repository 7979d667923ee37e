#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "AmbienteRegistrato.h"
#include "Azzeramenti.h"
#include "CasoCalcolo.h"
#include "FinestraRegistrata.h"
#include "Installazione.h"
#include "Progetto.h"

namespace {

// The shipped template and placeholder copied into a fresh user folder: the
// size and content a user's new project really has.
struct Cartella {
    Cartella() {
        inst = zepa::Installazione(dir.filePath("zepa"), QStringLiteral(ZEPA_SHARE_DIR));
        pronta = dir.isValid() && QFile::exists(inst.cartellaDistribuita() + "/ZEPA.ZPR") && inst.PreparaCartella();
    }
    QTemporaryDir dir;
    zepa::Installazione inst{QString(), QString()};
    bool pronta = false;
};

void NuovoProgetto(benchmark::State& state) {
    Cartella c;
    if (!c.pronta) {
        state.SkipWithError("template not built");
        return;
    }
    zepa::CasoCalcolo caso;
    zepa::test::AmbienteRegistrato ambiente;
    zepa::test::FinestraRegistrata finestra;
    zepa::Progetto progetto(caso, ambiente, finestra, c.inst, ',');
    for (auto _ : state) {
        progetto.NuovoProgetto();
        benchmark::DoNotOptimize(progetto.elencoSorgenti().data());
    }
    if (!ambiente.eventi.empty()) state.SkipWithError("the new project reported a failure");
}
BENCHMARK(NuovoProgetto)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void CaricaSorgente(benchmark::State& state) {
    Cartella c;
    if (!c.pronta) {
        state.SkipWithError("template not built");
        return;
    }
    zepa::CasoCalcolo caso;
    zepa::test::AmbienteRegistrato ambiente;
    zepa::test::FinestraRegistrata finestra;
    zepa::Progetto progetto(caso, ambiente, finestra, c.inst, ',');
    progetto.NuovoProgetto();
    const std::vector<std::string> descrizioni = progetto.elencoSorgenti();
    if (descrizioni.empty()) {
        state.SkipWithError("no stored source");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        zepa::AzzeraDatiSorgente(caso);
        progetto.CaricaSorgente(descrizioni[i++ % descrizioni.size()]);
        benchmark::DoNotOptimize(caso.T_area.data());
    }
    if (!ambiente.eventi.empty()) state.SkipWithError("loading reported a failure");
}
BENCHMARK(CaricaSorgente)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// Qt SQL loads its driver as a plugin and needs the application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
