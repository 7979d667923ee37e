#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <ostream>
#include <streambuf>

#include "AmbienteRegistrato.h"
#include "Azzeramenti.h"
#include "CalcoloProgetto.h"
#include "CasoCalcolo.h"
#include "FinestraRegistrata.h"
#include "Installazione.h"
#include "Misure.h"
#include "Progetto.h"
#include "ProgettoGrande.h"

namespace {

const QString modelloDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/ZEPA.ZPR");
// The large projects repeat the six example sources: the template holds none.
const QString esempioDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr");

// Large projects made once per run from the shipped template; 0 stands for
// the template itself.
QString Progetto(int sorgenti) {
    static QTemporaryDir dir;
    static std::map<int, QString> fatti;
    if (sorgenti == 0) return modelloDistribuito;
    auto [it, nuovo] = fatti.try_emplace(sorgenti, dir.filePath(QStringLiteral("p%1.zpr").arg(sorgenti)));
    if (nuovo && !zepa::bench::CreaProgettoGrande(esempioDistribuito, it->second, sorgenti)) it->second.clear();
    return it->second;
}

// A fresh user folder whose template is the given project: the size and
// content a user's new project really has.
struct Cartella {
    explicit Cartella(const QString& modello) {
        inst = zepa::Installazione(dir.filePath("zepa"), QStringLiteral(ZEPA_SHARE_DIR));
        pronta = dir.isValid() && !modello.isEmpty() && QFile::exists(modello) && inst.PreparaCartella() &&
                 QFile::remove(inst.Modello()) && QFile::copy(modello, inst.Modello());
    }
    QTemporaryDir dir;
    zepa::Installazione inst{QString(), QString()};
    bool pronta = false;
};

// Counts what is written and keeps nothing.
class Scarico : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The project as the window holds it, on a user folder whose template is the
// large project of that many sources.
struct ProgettoAperto {
    explicit ProgettoAperto(int sorgenti) : c(Progetto(sorgenti)) {}
    // False, and the benchmark skipped, when the template could not be made.
    bool Pronto(benchmark::State& state) const {
        if (!c.pronta) state.SkipWithError("template not built");
        return c.pronta;
    }
    Cartella c;
    zepa::CasoCalcolo caso;
    zepa::test::AmbienteRegistrato ambiente;
    zepa::test::FinestraRegistrata finestra;
    zepa::Progetto progetto{caso, ambiente, finestra, c.inst, ','};
};

// The new project's runs: on the shipped template, and on a project of
// 10,000 sources; five repetitions, only their aggregates reported.
void ModelloEGrande(benchmark::internal::Benchmark* b) {
    b->ArgName("sorgenti")->Arg(0)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly(true);
}

void NuovoProgetto(benchmark::State& state) {
    ProgettoAperto p(static_cast<int>(state.range(0)));
    if (!p.Pronto(state)) return;
    zepa::Progetto& progetto = p.progetto;
    for (auto _ : state) {
        progetto.NuovoProgetto();
        benchmark::DoNotOptimize(progetto.elencoSorgenti().data());
    }
    state.counters["sorgenti"] = static_cast<double>(progetto.elencoSorgenti().size());
    if (!p.ambiente.eventi.empty()) state.SkipWithError("the new project reported a failure");
}
BENCHMARK(NuovoProgetto)->Apply(ModelloEGrande)->Unit(benchmark::kMillisecond);

// Picking a stored source in a new project: the sources of the list taken in
// turn, spread over the whole table.
void CaricaSorgente(benchmark::State& state) {
    ProgettoAperto p(static_cast<int>(state.range(0)));
    if (!p.Pronto(state)) return;
    zepa::Progetto& progetto = p.progetto;
    progetto.NuovoProgetto();
    const std::vector<std::string> descrizioni = progetto.elencoSorgenti();
    if (descrizioni.empty()) {
        state.SkipWithError("no stored source");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        zepa::AzzeraDatiSorgente(p.caso);
        progetto.CaricaSorgente(descrizioni[(i++ * 997) % descrizioni.size()]);
        benchmark::DoNotOptimize(p.caso.T_area.data());
    }
    if (!p.ambiente.eventi.empty()) state.SkipWithError("loading reported a failure");
}
BENCHMARK(CaricaSorgente)->Apply(ModelloEGrande)->Unit(benchmark::kMicrosecond);

// zepa-calcola --progetto FILE --tutte, everything included but the process
// start: reading the project, every source loaded and classified, the rows
// written.
void Tutte(benchmark::State& state) {
    const QString file = Progetto(static_cast<int>(state.range(0)));
    if (file.isEmpty() || !QFile::exists(file)) {
        state.SkipWithError("template not built");
        return;
    }
    Scarico scarico;
    std::ostream nulla(&scarico);
    zepa::test::AmbienteRegistrato ambiente;
    int esito = 0;
    for (auto _ : state) esito = zepa::ClassificaProgetto(file, ambiente, ',', nulla, nulla);
    if (esito != 0) state.SkipWithError("a source was not classified");
    state.counters["per_sorgente"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Tutte)
    ->ArgName("sorgenti")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// Qt SQL loads its driver as a plugin and needs the application object.
int main(int argc, char** argv) { return zepa::bench::EseguiMisure<QCoreApplication>(argc, argv); }
