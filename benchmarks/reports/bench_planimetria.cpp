// The plant's classification drawing of 1,000 positioned sources, from the
// classification already made: the time `--planimetria` adds to it, as PDF
// (target 1 s) and as DXF (target 0.3 s); and with an elevation section
// along a line across the whole plant, which cuts some hundred zones.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <random>

#include "Misure.h"
#include "Planimetria.h"

namespace {

// Places n sources at pseudo-random points over a 180 by 120 area, with radii from 0.5 to 6. The
// fixed seed 11 makes every run draw the same plant.
zepa::DatiPlanimetria Impianto(int n) {
    std::mt19937 g(11);
    std::uniform_real_distribution<double> x(0, 180), y(0, 120), r(0.5, 6);
    // Sources take these zones in turn by index modulo 5, so two in five are zona 2.
    const char* zone[] = {"zona 2", "zona 2", "zona 1", "zona 1 + zona 2", "zona 0"};
    zepa::DatiPlanimetria d;
    d.testata = {"Società", "Impianto", "DIS-001", "16/12/2026", "0", "Esecutore"};
    for (int i = 0; i < n; ++i) {
        zepa::SorgenteInPianta s;
        s.sigla = QStringLiteral("S%1").arg(i + 1);
        s.descrizione = QStringLiteral("Flangia della linea %1 verso il collettore di aspirazione").arg(i);
        s.sostanza = QStringLiteral("propano");
        s.grado = QStringLiteral("secondo");
        s.zona = QString::fromLatin1(zone[i % 5]);
        s.raggio = r(g);
        // The extension text is the radius with two decimals, e.g. 2.5 gives "2.50"; the same text
        // serves as the height.
        s.estensione = QString::number(s.raggio, 'f', 2);
        s.altezza = s.estensione;
        s.classificata = true;
        s.posizione = zepa::Posizione{x(g), y(g), 1.0};
        zepa::GeometriaZona z;
        // A zone of the source's radius, reaching that far above and below it.
        z.raggio = z.sopra = z.sotto = s.raggio;
        s.geometria = z;
        d.sorgenti.push_back(s);
    }
    return d;
}

// The plant is built before the loop, so only ScriviPlanimetria is timed, with the same file
// overwritten each iteration. On failure its error text becomes the skip reason. The suffix is the
// only difference between the output files.
void Scrivi(benchmark::State& state, const char* suffisso, const zepa::OpzioniPlanimetria& opzioni = {}) {
    const zepa::DatiPlanimetria d = Impianto(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.") + QLatin1String(suffisso));
    for (auto _ : state) {
        QString errore;
        if (!zepa::ScriviPlanimetria(file, d, opzioni, &errore)) state.SkipWithError(errore.toStdString().c_str());
    }
}

void PlanimetriaPdf(benchmark::State& state) { Scrivi(state, "pdf"); }
void PlanimetriaSvg(benchmark::State& state) { Scrivi(state, "svg"); }
void PlanimetriaDxf(benchmark::State& state) { Scrivi(state, "dxf"); }
// The section line runs at y = 60, halfway across the 120 depth, over the full 0–180 width, so it
// crosses the whole plant.
const zepa::OpzioniPlanimetria conSezione{zepa::FormatoFoglio::A3, 0, zepa::LineaSezione{{0, 60}, {180, 60}}};
void PlanimetriaPdfSezione(benchmark::State& state) { Scrivi(state, "pdf", conSezione); }
void PlanimetriaDxfSezione(benchmark::State& state) { Scrivi(state, "dxf", conSezione); }

}  // namespace

// Each drawing uses 1000 sources and five repetitions, with only aggregates reported.
BENCHMARK(PlanimetriaPdf)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PlanimetriaSvg)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PlanimetriaDxf)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PlanimetriaPdfSezione)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PlanimetriaDxfSezione)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A QGuiApplication supplies fonts; EseguiMisure picks the offscreen platform unless one is set.
int main(int argc, char** argv) { return zepa::bench::EseguiMisure<QGuiApplication>(argc, argv); }
