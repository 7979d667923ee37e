// The project's calculation report, from the project file to the PDF: the
// shipped example project (six sources) and one of 100 sources made from it,
// each classified once and written with its note. Split into the
// classification (`RaccogliRelazione`) and the writing (`ScriviRelazione`)
// so that the cost of each shows.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <sstream>

#include "ProgettoGrande.h"
#include "RelazioneProgetto.h"

namespace {

class Muto : public zepa::Ambiente {
public:
    zepa::Risposta messaggio(const std::string&, zepa::Icona, zepa::Pulsanti) override { return zepa::Risposta::Ok; }
    void beep() override {}
    void ScriviErrore(const std::string&) override {}
};

// The project of state.range(0) sources: the example itself for 6.
QString Progetto(const QTemporaryDir& dir, int sorgenti) {
    const QString esempio = QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr");
    if (sorgenti <= 6) return esempio;
    const QString grande = dir.filePath(QStringLiteral("grande.zpr"));
    return zepa::bench::CreaProgettoGrande(esempio, grande, sorgenti) ? grande : QString();
}

bool Raccogli(const QString& progetto, zepa::DatiRelazione& dati) {
    Muto muto;
    std::ostringstream avvisi;
    return zepa::RaccogliRelazione(progetto, muto, ',', avvisi, dati) != 2;
}

void RelazioneIntera(benchmark::State& state) {
    QTemporaryDir dir;
    const QString progetto = Progetto(dir, static_cast<int>(state.range(0)));
    const QString pdf = dir.filePath(QStringLiteral("relazione.pdf"));
    zepa::IndiceRelazione indice;
    for (auto _ : state) {
        zepa::DatiRelazione dati;
        QString errore;
        if (!Raccogli(progetto, dati) || !zepa::ScriviRelazione(pdf, dati, ',', &errore, &indice)) {
            state.SkipWithError("relazione non scritta");
            return;
        }
    }
    state.counters["pagine"] = indice.pagine;
}

void RelazioneSoloScrittura(benchmark::State& state) {
    QTemporaryDir dir;
    zepa::DatiRelazione dati;
    if (!Raccogli(Progetto(dir, static_cast<int>(state.range(0))), dati)) {
        state.SkipWithError("progetto non letto");
        return;
    }
    const QString pdf = dir.filePath(QStringLiteral("relazione.pdf"));
    for (auto _ : state) {
        QString errore;
        if (!zepa::ScriviRelazione(pdf, dati, ',', &errore)) state.SkipWithError(errore.toStdString().c_str());
    }
}

}  // namespace

BENCHMARK(RelazioneIntera)->Arg(6)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(RelazioneSoloScrittura)
    ->Arg(6)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
