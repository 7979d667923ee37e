// The project's calculation report, from the project file to the PDF: the
// shipped example project (six sources) and one of 100 sources made from it,
// each classified once and written with its note. Split into the
// classification (`RaccogliRelazione`) and the writing (`ScriviRelazione`)
// so that the cost of each shows.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <optional>
#include <sstream>

#include "Misure.h"
#include "ProgettoGrande.h"
#include "RelazioneProgetto.h"

namespace {

// The project of `sorgenti` sources: the example itself for 6, otherwise one
// made from it in `grande`'s folder.
QString Progetto(std::optional<zepa::bench::FileGrande>& grande, int sorgenti) {
    if (sorgenti <= 6) return QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr");
    grande.emplace(sorgenti);
    return grande->pronto ? grande->file : QString();
}

bool Raccogli(const QString& progetto, zepa::DatiRelazione& dati) {
    zepa::bench::AmbienteMuto muto;
    std::ostringstream avvisi;
    return zepa::RaccogliRelazione(progetto, muto, ',', avvisi, dati) != 2;
}

void RelazioneIntera(benchmark::State& state) {
    QTemporaryDir dir;
    std::optional<zepa::bench::FileGrande> grande;
    const QString progetto = Progetto(grande, static_cast<int>(state.range(0)));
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
    std::optional<zepa::bench::FileGrande> grande;
    zepa::DatiRelazione dati;
    if (!Raccogli(Progetto(grande, static_cast<int>(state.range(0))), dati)) {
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

int main(int argc, char** argv) { return zepa::bench::EseguiMisure<QGuiApplication>(argc, argv); }
