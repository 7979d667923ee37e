#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTableView>
#include <algorithm>
#include <memory>

#include "FinestraElencoSorgenti.h"
#include "Installazione.h"
#include "Misure.h"
#include "ModelloElenco.h"
#include "Presentazione.h"
#include "ProgettoGrande.h"

namespace {

using zepa::bench::AmbienteMuto;

// A user folder whose template holds this many stored sources, made from the
// shipped example project at run time (the shipped template holds none).
struct Cartella {
    explicit Cartella(int sorgenti) : grande(sorgenti) {
        inst = zepa::Installazione(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
        pronta = grande.pronto && dir.isValid() && inst.PreparaCartella() && QFile::remove(inst.Modello()) &&
                 QFile::rename(grande.file, inst.Modello());
    }
    zepa::bench::FileGrande grande;
    QTemporaryDir dir;
    zepa::Installazione inst{QString(), QString()};
    bool pronta = false;
};

// The main window shown on such a folder, with a new project opened when
// asked, every event it caused handled.
struct FinestraGrande {
    FinestraGrande(int sorgenti, bool nuovoProgetto) : c(sorgenti) {
        if (!c.pronta) return;
        f = std::make_unique<zepa::Presentazione>(ambiente, c.inst, QLocale(QLocale::Italian, QLocale::Italy));
        f->show();
        QApplication::processEvents();
        if (!nuovoProgetto) return;
        f->NuovoProgetto();
        QApplication::processEvents();
    }
    // False, and the benchmark skipped, when the template could not be made.
    bool Pronta(benchmark::State& state) const {
        if (!c.pronta) state.SkipWithError("template not built");
        return c.pronta;
    }
    QComboBox* Sorgenti() const { return f->findChild<QComboBox*>(QStringLiteral("T_DescrizioneSorgente")); }
    zepa::FinestraElencoSorgenti* ApriElenco() {
        f->ElencoSorgenti_Click();
        QApplication::processEvents();
        return f->elencoSorgenti();
    }
    Cartella c;
    AmbienteMuto ambiente;
    std::unique_ptr<zepa::Presentazione> f;
};

// "Apri nuovo progetto" on a template with many stored sources, in a running
// program, until the window has handled every event it caused: the longest
// time the window does not answer the user.
void BM_NuovoProgettoGrande(benchmark::State& state) {
    FinestraGrande g(static_cast<int>(state.range(0)), false);
    if (!g.Pronta(state)) return;
    for (auto _ : state) {
        g.f->NuovoProgetto();
        QApplication::processEvents();
    }
    if (g.Sorgenti()->count() != state.range(0) || g.ambiente.messaggi != 0)
        state.SkipWithError("the list is not complete");
}
BENCHMARK(BM_NuovoProgettoGrande)
    ->ArgName("sorgenti")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Opening the list of stored sources and picking one, spread over the list,
// until the window has shown the loaded source.
void BM_ScegliSorgente(benchmark::State& state) {
    FinestraGrande g(static_cast<int>(state.range(0)), true);
    if (!g.Pronta(state)) return;
    QComboBox* lista = g.Sorgenti();
    int i = 0;
    for (auto _ : state) {
        const int scelta = (i++ * 997) % lista->count();
        lista->showPopup();
        QApplication::processEvents();
        lista->setCurrentIndex(scelta);
        lista->hidePopup();
        emit lista->activated(scelta);
        QApplication::processEvents();
    }
    if (g.ambiente.messaggi != 0) state.SkipWithError("loading reported a failure");
}
BENCHMARK(BM_ScegliSorgente)
    ->ArgName("sorgenti")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The window "Elenco sorgenti" on a project of ten thousand sources: opening
// it (reading and classifying every source, the grid shown), then sorting by
// a column and filtering by zone and by text, each until the window has
// handled every event it caused.
void BM_ApriElencoSorgenti(benchmark::State& state) {
    FinestraGrande g(static_cast<int>(state.range(0)), true);
    if (!g.Pronta(state)) return;
    for (auto _ : state) {
        zepa::FinestraElencoSorgenti* w = g.ApriElenco();
        if (!w || w->modello()->rowCount() != state.range(0)) state.SkipWithError("the list is not complete");
        state.PauseTiming();
        if (w) w->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApriElencoSorgenti)->ArgName("sorgenti")->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// One step per iteration on the list open over the large project, the
// iteration's number given to the step, and the list redrawn after each; the
// benchmark skipped when the list does not open.
template <typename Passo>
void SullElencoAperto(benchmark::State& state, Passo passo) {
    FinestraGrande g(static_cast<int>(state.range(0)), true);
    zepa::FinestraElencoSorgenti* w = g.c.pronta ? g.ApriElenco() : nullptr;
    if (!w) {
        state.SkipWithError("template not built");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        passo(*w, i++);
        QApplication::processEvents();
    }
}

void BM_OrdinaElencoSorgenti(benchmark::State& state) {
    SullElencoAperto(state, [](zepa::FinestraElencoSorgenti& w, int i) {
        // Zone, description, X, rate: text and number columns, both ways.
        const int colonne[] = {zepa::ModelloElenco::Zona, zepa::ModelloElenco::Sorgente, zepa::ModelloElenco::X,
                               zepa::ModelloElenco::Portata};
        w.griglia()->sortByColumn(colonne[i % 4], (i / 4) % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}
BENCHMARK(BM_OrdinaElencoSorgenti)->ArgName("sorgenti")->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_FiltraElencoSorgenti(benchmark::State& state) {
    SullElencoAperto(state, [](zepa::FinestraElencoSorgenti& w, int i) {
        const QString testi[] = {QStringLiteral("K-101"), QString(), QStringLiteral("#99"), QStringLiteral("pompa")};
        const QString zone[] = {QString(), QStringLiteral("zona 1"), QString(), QStringLiteral("zona 2")};
        w.ImpostaFiltro(testi[i % 4], zone[i % 4]);
    });
}
BENCHMARK(BM_FiltraElencoSorgenti)->ArgName("sorgenti")->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) { return zepa::bench::EseguiMisure<QApplication>(argc, argv); }
