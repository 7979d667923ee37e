// The list of a large project's sources read and classified in one pass, and
// the import of ten thousand rows into a project that has none.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BancaDati.h"
#include "DatabaseProva.h"
#include "ElencoSorgenti.h"
#include "ImportazioneSorgenti.h"
#include "LetturaProgetto.h"
#include "MemoriaSorgente.h"
#include "ProgettoGrande.h"
#include "TestoCsv.h"

namespace {

const QString modelloDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/ZEPA.ZPR");

using Grande = zepa::bench::FileGrande;

// "Classifica tutte": every stored source read and classified.
void BM_ClassificaElenco(benchmark::State& state) {
    Grande g(static_cast<int>(state.range(0)));
    if (!g.pronto) {
        state.SkipWithError("template not built");
        return;
    }
    for (auto _ : state) {
        zepa::ElencoSorgenti e;
        if (!zepa::ClassificaElenco(g.file, ',', e) || e.voci.size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("not read");
    }
}
BENCHMARK(BM_ClassificaElenco)->ArgName("sorgenti")->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Importa sorgenti…" of the export of a large project into a project
// without sources: reading the CSV text, checking and classifying each row,
// storing them all in one transaction.
void BM_ImportaSorgenti(benchmark::State& state) {
    Grande g(static_cast<int>(state.range(0)));
    if (!g.pronto) {
        state.SkipWithError("template not built");
        return;
    }
    zepa::ElencoSorgenti e;
    zepa::ClassificaElenco(g.file, ',', e);
    QString csv;
    for (const QStringList& r : zepa::TabellaEsportazione(e)) csv += zepa::RigaCsv(r, QLatin1Char(';'));
    const QByteArray dati = csv.toUtf8();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString vuoto = dir.filePath(QStringLiteral("vuoto.zpr"));
        QFile::copy(modelloDistribuito, vuoto);
        QFile::setPermissions(vuoto, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        zepa::test::EseguiSql(vuoto, QStringLiteral("DELETE FROM PROGETTO"));
        zepa::CompletaColonneProgetto(vuoto, ',');
        state.ResumeTiming();

        const auto tabella = zepa::LeggiCsv(zepa::DecodificaTesto(dati));
        zepa::LetturaProgetto lettura(vuoto, ',');
        const zepa::AnteprimaImportazione a = zepa::PreparaImportazione(lettura, vuoto, *tabella, ',');
        std::size_t memorizzate = 0;
        if (!zepa::MemorizzaImportazione(vuoto, a, false, ',', &memorizzate) ||
            memorizzate != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("not every row was stored");
    }
}
BENCHMARK(BM_ImportaSorgenti)->ArgName("righe")->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
