#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <memory>

#include "Installazione.h"
#include "Misure.h"
#include "Presentazione.h"

namespace {

long long Adesso() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

using zepa::bench::AmbienteMuto;

struct Misura {
    double avvio = 0;  // seconds
    double nuovo = 0;  // seconds
    double piccoMb = 0;
};

bool Avvia(Misura& m) {
    QProcess p;
    p.setProgram(QStringLiteral(ZEPA_AVVIO_MISURATO));
    p.setArguments({QString::number(Adesso())});
    p.start();
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return false;
    const QList<QByteArray> campi = p.readAllStandardOutput().trimmed().split(' ');
    if (campi.size() != 3) return false;
    m.avvio = campi[0].toDouble() / 1e9;
    m.nuovo = campi[1].toDouble() / 1e9;
    m.piccoMb = campi[2].toDouble() / 1024.0;
    return true;
}

// A whole start as the user makes it: a new process, the start sequence, the
// main window exposed. Also reports the new project in that fresh process and
// the peak memory after it.
void BM_AvvioFinoAllaFinestra(benchmark::State& state) {
    double picco = 0;
    double nuovo = 0;
    for (auto _ : state) {
        Misura m;
        if (!Avvia(m)) {
            state.SkipWithError("l'avvio misurato non è riuscito");
            return;
        }
        state.SetIterationTime(m.avvio);
        picco = std::max(picco, m.piccoMb);
        nuovo += m.nuovo;
    }
    state.counters["picco_MB"] = picco;
    state.counters["primo_nuovo_progetto_ms"] = nuovo * 1000.0 / static_cast<double>(state.iterations());
    // The criterion is the median of the repetitions' times.
}
BENCHMARK(BM_AvvioFinoAllaFinestra)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// "Apri nuovo progetto" until the sections show, in a running program: the
// template copied, the five cursors reopened, lists and header read.
void BM_NuovoProgetto(benchmark::State& state) {
    QTemporaryDir dir;
    const zepa::Installazione inst(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    inst.PreparaCartella();
    AmbienteMuto ambiente;
    zepa::Presentazione f(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
    f.show();
    QApplication::processEvents();
    for (auto _ : state) {
        f.NuovoProgetto();
        QApplication::processEvents();
        if (!f.controllo("Frame1")->isVisible()) state.SkipWithError("sezioni nascoste");
    }
}
BENCHMARK(BM_NuovoProgetto)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return zepa::bench::EseguiMisure<QApplication>(argc, argv); }
