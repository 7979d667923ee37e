// Writing one calculation note with its drawing, from a case already computed
// with its record: the time the user waits after "nota di calcolo (PDF)".
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "CasiTipo.h"
#include "DisegnoZona.h"
#include "Esegui.h"
#include "Misure.h"
#include "NotaDiCalcolo.h"
#include "Traccia.h"

namespace {

// A case computed together with its trace and outcome, which are the inputs both the note and the
// drawing take.
struct Calcolato {
    zepa::CasoCalcolo caso;
    zepa::Traccia traccia;
    zepa::EsitoCalcolo esito;
};

// Fills the case with the propane or the toluene test case and computes it once, before any
// timing. The gas case gets a fixed extension configuration. Any message goes to a silent
// environment.
void prepara(Calcolato& c, bool gas) {
    if (gas) {
        zepa::test::PropanoDaForo(c.caso);
        c.caso.T_ConfiguraEstensione = "forma cilindrica flusso sonico";
    } else {
        zepa::test::TolueneSottoPressione(c.caso);
    }
    zepa::bench::AmbienteMuto amb;
    zepa::Contesto ctx{c.caso, amb, ',', &c.traccia};
    c.esito = zepa::Esegui_Click(ctx);
}

// Only writing the note is timed, and every iteration overwrites the same PDF path.
void nota(benchmark::State& stato, bool gas) {
    Calcolato c;
    prepara(c, gas);
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("nota.pdf"));
    const zepa::NotaDiCalcolo n{c.caso, c.traccia, c.esito, ','};
    for (auto _ : stato)
        if (!n.Scrivi(percorso)) stato.SkipWithError("note not written");
}

// The zone geometry is computed once, outside the loop. When it is empty, every iteration is
// marked as an error.
void schema(benchmark::State& stato) {
    Calcolato c;
    prepara(c, true);
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("zona.svg"));
    const auto g = zepa::GeometriaDellaZona(c.caso, c.traccia, ',');
    for (auto _ : stato)
        if (!g || !zepa::ScriviSchemaZona(percorso, *g, ',')) stato.SkipWithError("drawing not written");
}

void NotaGas(benchmark::State& s) { nota(s, true); }
void NotaLiquido(benchmark::State& s) { nota(s, false); }
void Schema(benchmark::State& s) { schema(s); }

}  // namespace

// Ten repetitions each, with only their aggregates reported.
BENCHMARK(NotaGas)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(NotaLiquido)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(Schema)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Fonts without a display.
int main(int argc, char** argv) { return zepa::bench::EseguiMisure<QGuiApplication>(argc, argv); }
