// Writing one calculation note with its drawing, from a case already computed
// with its record: the time the user waits after "nota di calcolo (PDF)".
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "Ambiente.h"
#include "CasiTipo.h"
#include "DisegnoZona.h"
#include "Esegui.h"
#include "NotaDiCalcolo.h"
#include "Traccia.h"

namespace {

class Silenzioso : public zepa::Ambiente {
public:
    zepa::Risposta messaggio(const std::string&, zepa::Icona, zepa::Pulsanti) override { return zepa::Risposta::Ok; }
    void beep() override {}
    void ScriviErrore(const std::string&) override {}
};

struct Calcolato {
    zepa::CasoCalcolo caso;
    zepa::Traccia traccia;
    zepa::EsitoCalcolo esito;
};

void prepara(Calcolato& c, bool gas) {
    if (gas) {
        zepa::test::Propano(c.caso);
        c.caso.T_stato_2 = "3E+05";
        c.caso.T_stato_3 = "293";
        c.caso.T_area_1 = "1E-04";
        c.caso.T_area_0 = "0,61";
        c.caso.T_ConfiguraEstensione = "forma cilindrica flusso sonico";
    } else {
        zepa::test::Toluene(c.caso);
        c.caso.T_stato_lne_2 = "3";
        c.caso.T_stato_lne_3 = "0,5";
        c.caso.T_stato_lne_4 = "2E+05";
        c.caso.T_stato_lne_7 = "293";
        c.caso.T_area_1 = "1E-05";
        c.caso.T_area_0 = "0,61";
    }
    Silenzioso amb;
    zepa::Contesto ctx{c.caso, amb, ',', &c.traccia};
    c.esito = zepa::Esegui_Click(ctx);
}

void nota(benchmark::State& stato, bool gas) {
    Calcolato c;
    prepara(c, gas);
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("nota.pdf"));
    const zepa::NotaDiCalcolo n{c.caso, c.traccia, c.esito, ','};
    for (auto _ : stato)
        if (!n.Scrivi(percorso)) stato.SkipWithError("note not written");
}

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

BENCHMARK(NotaGas)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(NotaLiquido)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(Schema)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    // Fonts without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
