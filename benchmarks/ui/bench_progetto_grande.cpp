#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTableView>
#include <algorithm>
#include <memory>

#include "Ambiente.h"
#include "Installazione.h"
#include "FinestraElencoSorgenti.h"
#include "ModelloElenco.h"
#include "Presentazione.h"
#include "ProgettoGrande.h"

namespace {

class AmbienteMuto : public zepa::Ambiente {
public:
    zepa::Risposta messaggio(const std::string&, zepa::Icona, zepa::Pulsanti) override {
        ++messaggi;
        return zepa::Risposta::Ok;
    }
    void beep() override {}
    void ScriviErrore(const std::string&) override { ++messaggi; }
    int messaggi = 0;
};

// A user folder whose template holds this many stored sources, made from the
// shipped example project at run time (the shipped template holds none).
struct Cartella {
    explicit Cartella(int sorgenti) {
        inst = zepa::Installazione(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
        const QString grande = dir.filePath(QStringLiteral("grande.zpr"));
        pronta = dir.isValid() && inst.PreparaCartella() &&
                 zepa::bench::CreaProgettoGrande(QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr"), grande, sorgenti) &&
                 QFile::remove(inst.Modello()) && QFile::rename(grande, inst.Modello());
    }
    QTemporaryDir dir;
    zepa::Installazione inst{QString(), QString()};
    bool pronta = false;
};

// "Apri nuovo progetto" on a template with many stored sources, in a running
// program, until the window has handled every event it caused: the longest
// time the window does not answer the user.
void BM_NuovoProgettoGrande(benchmark::State& state) {
    Cartella c(static_cast<int>(state.range(0)));
    if (!c.pronta) {
        state.SkipWithError("template not built");
        return;
    }
    AmbienteMuto ambiente;
    zepa::Presentazione f(ambiente, c.inst, QLocale(QLocale::Italian, QLocale::Italy));
    f.show();
    QApplication::processEvents();
    auto* lista = f.findChild<QComboBox*>(QStringLiteral("T_DescrizioneSorgente"));
    for (auto _ : state) {
        f.NuovoProgetto();
        QApplication::processEvents();
    }
    if (lista->count() != state.range(0) || ambiente.messaggi != 0) state.SkipWithError("the list is not complete");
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
    Cartella c(static_cast<int>(state.range(0)));
    if (!c.pronta) {
        state.SkipWithError("template not built");
        return;
    }
    AmbienteMuto ambiente;
    zepa::Presentazione f(ambiente, c.inst, QLocale(QLocale::Italian, QLocale::Italy));
    f.show();
    QApplication::processEvents();
    f.NuovoProgetto();
    QApplication::processEvents();
    auto* lista = f.findChild<QComboBox*>(QStringLiteral("T_DescrizioneSorgente"));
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
    if (ambiente.messaggi != 0) state.SkipWithError("loading reported a failure");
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
struct ElencoAperto {
    explicit ElencoAperto(int sorgenti) : c(sorgenti) {
        if (!c.pronta) return;
        f = std::make_unique<zepa::Presentazione>(ambiente, c.inst, QLocale(QLocale::Italian, QLocale::Italy));
        f->show();
        QApplication::processEvents();
        f->NuovoProgetto();
        QApplication::processEvents();
    }
    zepa::FinestraElencoSorgenti* Apri() {
        f->ElencoSorgenti_Click();
        QApplication::processEvents();
        return f->elencoSorgenti();
    }
    Cartella c;
    AmbienteMuto ambiente;
    std::unique_ptr<zepa::Presentazione> f;
};

void BM_ApriElencoSorgenti(benchmark::State& state) {
    ElencoAperto e(static_cast<int>(state.range(0)));
    if (!e.c.pronta) {
        state.SkipWithError("template not built");
        return;
    }
    for (auto _ : state) {
        zepa::FinestraElencoSorgenti* w = e.Apri();
        if (!w || w->modello()->rowCount() != state.range(0)) state.SkipWithError("the list is not complete");
        state.PauseTiming();
        if (w) w->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApriElencoSorgenti)->ArgName("sorgenti")->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OrdinaElencoSorgenti(benchmark::State& state) {
    ElencoAperto e(static_cast<int>(state.range(0)));
    zepa::FinestraElencoSorgenti* w = e.c.pronta ? e.Apri() : nullptr;
    if (!w) {
        state.SkipWithError("template not built");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        // Zone, description, X, rate: text and number columns, both ways.
        const int colonne[] = {zepa::ModelloElenco::Zona, zepa::ModelloElenco::Sorgente, zepa::ModelloElenco::X,
                               zepa::ModelloElenco::Portata};
        w->griglia()->sortByColumn(colonne[i % 4], (i / 4) % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
        ++i;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OrdinaElencoSorgenti)->ArgName("sorgenti")->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_FiltraElencoSorgenti(benchmark::State& state) {
    ElencoAperto e(static_cast<int>(state.range(0)));
    zepa::FinestraElencoSorgenti* w = e.c.pronta ? e.Apri() : nullptr;
    if (!w) {
        state.SkipWithError("template not built");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        const QString testi[] = {QStringLiteral("K-101"), QString(), QStringLiteral("#99"), QStringLiteral("pompa")};
        const QString zone[] = {QString(), QStringLiteral("zona 1"), QString(), QStringLiteral("zona 2")};
        w->ImpostaFiltro(testi[i % 4], zone[i % 4]);
        ++i;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FiltraElencoSorgenti)->ArgName("sorgenti")->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
