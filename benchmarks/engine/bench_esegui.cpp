#include <benchmark/benchmark.h>

#include <array>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "AmbienteMuto.h"
#include "CasiTipo.h"
#include "CasoCalcolo.h"
#include "Costanti.h"
#include "Esegui.h"
#include "Numeri.h"
#include "Traccia.h"

namespace {

// Every allocation of the program, counted: a run without a record must
// allocate nothing once the case's texts have grown to size.
std::atomic<long> allocazioni{0};

// Apart, so that the compiler does not pair an inlined free with the
// operator new it came from and warn of a mismatch.
[[gnu::noinline]] void libera(void* p) noexcept { std::free(p); }

}  // namespace

void* operator new(std::size_t n) {
    allocazioni.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { libera(p); }
void operator delete(void* p, std::size_t) noexcept { libera(p); }

namespace {

using zepa::bench::AmbienteMuto;
using C = zepa::CasoCalcolo;

zepa::CasoCalcolo casoGas() {
    zepa::CasoCalcolo c;
    zepa::test::PropanoDaForo(c);
    return c;
}

// In a closed room, so that the volume of the place takes part too.
zepa::CasoCalcolo casoLiquido() {
    zepa::CasoCalcolo c;
    zepa::test::TolueneSottoPressione(c);
    c.c_luogo = "chiuso";
    c.T_volume = "2000";
    c.T_ricambi = "1E-03";
    return c;
}

// Every result's text written when read, shown and full-precision, and the
// zone's: what a window, a report or a save reads after a run.
constexpr std::array testiRisultati{&C::T_portata,
                                    &C::T_RegimeEmissione,
                                    &C::T_y,
                                    &C::T_GradoVentilazione,
                                    &C::T_zona,
                                    &C::T_desc0,
                                    &C::T_desc1,
                                    &C::T_desc2,
                                    &C::T_desc3,
                                    &C::T_PortataLiquido,
                                    &C::T_Vz,
                                    &C::T_T,
                                    &C::T_estensione,
                                    &C::T_estensione_lne_altezza,
                                    &C::T_portata_valore,
                                    &C::T_PortataLiquido_valore,
                                    &C::T_Vz_valore,
                                    &C::T_T_valore,
                                    &C::T_estensione_valore,
                                    &C::T_estensione_lne_altezza_valore};

// One whole run from the dialog's confirmation. A run reads no result of the
// previous one, so the same case serves every iteration. The results' texts
// are written when first read: with conTesti every one of them is read after
// the run, as a window showing the case does; without, none is.
void esegui(benchmark::State& stato, zepa::CasoCalcolo (*crea)(), bool conTesti) {
    zepa::CasoCalcolo caso = crea();
    AmbienteMuto amb;
    zepa::Contesto ctx{caso, amb, ','};
    zepa::Esegui_Click(ctx);  // the case's texts grow to size
    for (auto campo : testiRisultati) benchmark::DoNotOptimize((caso.*campo).testo().data());
    const long prima = allocazioni.load();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(zepa::Esegui_Click(ctx));
        if (conTesti)
            for (auto campo : testiRisultati) benchmark::DoNotOptimize((caso.*campo).testo().data());
        benchmark::DoNotOptimize(&caso);
    }
    const long allocate = allocazioni.load() - prima;
    stato.counters["allocazioni"] = benchmark::Counter(static_cast<double>(allocate));
    if (caso.T_zona.empty() || amb.messaggi != 0) stato.SkipWithError("the case did not classify");
    if (allocate != 0) stato.SkipWithError("a run without a record allocated memory");
}

// The same run with the record of its steps, as the calculation note asks
// for it; the record is emptied, not freed, between runs.
void eseguiConTraccia(benchmark::State& stato, zepa::CasoCalcolo (*crea)()) {
    zepa::CasoCalcolo caso = crea();
    AmbienteMuto amb;
    zepa::Traccia traccia;
    zepa::Contesto ctx{caso, amb, ',', &traccia};
    for (auto _ : stato) {
        traccia.svuota();
        benchmark::DoNotOptimize(zepa::Esegui_Click(ctx));
        benchmark::DoNotOptimize(traccia.voci().data());
    }
    if (caso.T_zona.empty() || traccia.voci().empty() || amb.messaggi != 0)
        stato.SkipWithError("the case did not classify");
}

// The yardstick: the same cases' formulas on plain doubles, in the engine's
// order of operations, with no text read or written and no record. What a run
// costs beyond this is the engine's own overhead. Every input comes from the
// case's own texts, read once, and reaches the formulas through memory the
// compiler must reload each iteration: with inputs it could see, it would fold
// the powers and logarithms and the yardstick would measure less work than the
// engine does. The constants of the models stay constants, as in the engine.
struct Aritmetica {
    double G, Vz, t, estensione, altezza;
    int zona;
};

// The data of a case, as numbers.
struct DatiGas {
    double g, M, T, c, p, A, k, LEL, LELp, Ta, f, C, X0;
};

struct DatiLiquido {
    double c, A, rho, hl, hf, pl, ti, hm, pv, M, T, k, LEL, LELp, Ta, f, C, X0, V0;
};

// The data of a case read from its fields, in the order of the members of
// Dati (all doubles).
template <class Dati, std::size_t N>
Dati leggi(const zepa::CasoCalcolo& c, const std::array<zepa::TestoCampo zepa::CasoCalcolo::*, N>& campi) {
    static_assert(sizeof(Dati) == N * sizeof(double));
    std::array<double, N> v{};
    for (std::size_t i = 0; i < N; ++i) v[i] = zepa::LeggiNumero(c.*campi[i], ',').value_or(std::nan(""));
    Dati d;
    std::memcpy(&d, v.data(), sizeof d);
    return d;
}

DatiGas datiGas(const C& c) {
    return leggi<DatiGas>(c, std::array{&C::T_CpCv, &C::t_MassaMolecolare, &C::T_stato_3, &C::T_area_0, &C::T_stato_2,
                                        &C::T_area_1, &C::T_FattoreSicurezza, &C::T_LEL, &C::T_LELp,
                                        &C::T_TemperaturaAmbiente, &C::T_FattoreEfficacia, &C::T_ricambi, &C::T_Xo});
}

DatiLiquido datiLiquido(const C& c) {
    return leggi<DatiLiquido>(
        c, std::array{&C::T_area_0, &C::T_area_1, &C::T_DensAsso, &C::T_stato_lne_2, &C::T_stato_lne_3,
                      &C::T_stato_lne_4, &C::T_stato_lne_5, &C::T_stato_lne_6, &C::T_TensioneVapore,
                      &C::t_MassaMolecolare, &C::T_stato_lne_7, &C::T_FattoreSicurezza, &C::T_LEL, &C::T_LELp,
                      &C::T_TemperaturaAmbiente, &C::T_FattoreEfficacia, &C::T_ricambi, &C::T_Xo, &C::T_volume});
}

// Not inlined, so that its code can be read on its own (objdump) and shows
// every pow and log as a call made at run time.
[[gnu::noinline]] Aritmetica aritmeticaGas(const DatiGas& d) {
    namespace k = zepa::costanti;
    const double g = d.g;
    const double rc = std::pow(2.0 / (g + 1.0), g / (g - 1.0));
    const double e = (g + 1.0) / (g - 1.0);
    const double rapporto = k::pa / d.p;
    double Y = 1.0;
    if (!(rapporto < rc)) {
        const double F1 = std::pow(std::pow((g + 1.0) / 2.0, e) * (2.0 / (g - 1.0)), 0.5);
        const double F2 = std::pow(1.0 - std::pow(rapporto, (g - 1.0) / g), 0.5);
        const double F3 = std::pow(rapporto, 1.0 / g);
        Y = F1 * (F2 * F3);
    }
    const double psi = std::pow(g * std::pow(2.0 / (g + 1.0), e), 0.5);
    const double q = d.p / std::pow(d.T * k::R / d.M, 0.5);
    Aritmetica r{};
    r.G = q * (psi * (d.A * (d.c * Y)));
    r.Vz = d.Ta * (r.G / d.k / d.LEL) / k::Tref * d.f / d.C;
    r.t = std::log(d.k * d.LELp / d.X0) / std::log(k::baseLogaritmo) * (-d.f / d.C);
    // Open place, secondary grade: the zone's row by Vz against 0,5 and 6000 m3.
    r.zona = r.Vz < 0.5 ? 0 : r.Vz < 6000.0 ? 1 : (r.t < 3600.0 * 0.5 ? 1 : 2);
    // "forma sferica BGT SHA1", corrected to the sphere of volume Vz.
    double raggio = 45.6 * std::pow(r.G, 0.55);
    if (k::volumeSferaUnitaria * std::pow(raggio, 3.0) < r.Vz) raggio = std::pow(r.Vz * 3.0 / 4.0 / k::pi, k::unTerzo);
    r.estensione = raggio;
    r.altezza = raggio;
    return r;
}

[[gnu::noinline]] Aritmetica aritmeticaLiquido(const DatiLiquido& d) {
    namespace k = zepa::costanti;
    const double ptot = k::g * (d.rho * (d.hl - d.hf)) + d.pl;
    const double Qliq = std::pow((ptot - k::pa) * (d.rho * 2.0), 0.5) * (d.A * d.c);
    // Evaporation from the pool.
    const double Ap = d.ti * (Qliq / d.rho) / d.hm;
    const double rp = std::pow(Ap / k::pi, 0.5);
    const double L = std::log(1.0 + d.pv / (k::pa - d.pv)) / std::log(k::baseLogaritmo);
    Aritmetica r{};
    r.G = 2.0 * Ap / 1000.0 * std::pow(k::w, 0.78) * std::pow(rp, -0.11) * (k::pa * d.M / k::R / d.T) * L;
    r.Vz = d.Ta * (r.G / d.k / d.LEL) / k::Tref * d.f / d.C;
    r.t = std::log(d.k * d.LELp / d.X0) / std::log(k::baseLogaritmo) * (-d.f / d.C);
    // Closed room of V0: Vmax = 0,7 V0; a Vz above V0/8 fills the room.
    const double vmax = 0.7 * d.V0;
    r.zona = (r.Vz > d.V0 / 8.0 ? 4 : 0) + (r.Vz < 0.5 ? 0 : r.Vz < vmax ? 1 : 2);
    // The cylinder over the pool; the exponents by the vapour pressure.
    const bool bassa = d.pv <= 20000.0;
    double R = std::pow(d.pv / 100000.0, bassa ? 0.26 : 0.1) * std::pow(d.M, bassa ? -0.2 : -0.1) *
               std::pow(d.LELp * d.k, bassa ? -0.25 : -0.26) * std::pow(Ap, bassa ? 0.67 : 0.7) * (4.0 - 0.5);
    double h = R * 0.4;
    if (!(h * (std::pow(R, 2.0) * k::pi) > r.Vz)) {
        h = R / 2.0;
        R = std::pow((r.Vz + h * (std::pow(rp, 2.0) * k::pi)) / k::pi / h, 0.5);
    }
    r.estensione = R;
    r.altezza = h;
    return r;
}

// The yardstick is only honest if it computes what the engine computes: its
// figures are checked against one engine run of the same case.
bool StesseCifre(const Aritmetica& a, zepa::CasoCalcolo (*crea)()) {
    zepa::CasoCalcolo caso = crea();
    AmbienteMuto amb;
    zepa::Contesto ctx{caso, amb, ','};
    if (zepa::Esegui_Click(ctx) != zepa::EsitoCalcolo::Completato) return false;
    const auto uguale = [](double atteso, const std::string& testo) {
        const auto v = zepa::LeggiNumero(testo, ',');
        // The same operations in a different grouping may differ in the last bits.
        return v && std::fabs(*v - atteso) <= 1e-12 * std::fabs(atteso);
    };
    const bool ok = uguale(a.G, caso.T_portata_valore) && uguale(a.Vz, caso.T_Vz_valore) &&
                    uguale(a.t, caso.T_T_valore) && uguale(a.estensione, caso.T_estensione_valore) &&
                    uguale(a.altezza, caso.T_estensione_lne_altezza_valore);
    if (!ok)
        std::fprintf(stderr, "riferimento: G %s/%.17g Vz %s/%.17g t %s/%.17g R %s/%.17g h %s/%.17g\n",
                     caso.T_portata_valore.c_str(), a.G, caso.T_Vz_valore.c_str(), a.Vz, caso.T_T_valore.c_str(), a.t,
                     caso.T_estensione_valore.c_str(), a.estensione, caso.T_estensione_lne_altezza_valore.c_str(),
                     a.altezza);
    return ok;
}

template <class Dati>
void aritmetica(benchmark::State& stato, zepa::CasoCalcolo (*crea)(), Dati (*leggi)(const zepa::CasoCalcolo&),
                Aritmetica (*calcola)(const Dati&)) {
    Dati dati = leggi(crea());
    if (!StesseCifre(calcola(dati), crea)) stato.SkipWithError("il riferimento non dà le cifre del motore");
    for (auto _ : stato) {
        // As far as the compiler knows, every input may have changed.
        benchmark::DoNotOptimize(dati);
        benchmark::DoNotOptimize(calcola(dati));
    }
}

// The engine's run over its yardstick's, timed in turns: a block of runs of
// one, then a block of the other, for as long as the benchmark lasts. On a
// shared or virtual machine the speed of the whole machine changes from one
// second to the next (the same binary timed 285 or 425 ns a run in two
// starts a minute apart); measured a few seconds apart, the two figures can
// fall on different speeds, measured in turns they cannot. The figure is the
// median of the blocks' ratios, as a counter beside the medians of both
// times a run (the time shown is a whole block of both).
template <class Dati>
void rapporto(benchmark::State& stato, zepa::CasoCalcolo (*crea)(), Dati (*leggi)(const zepa::CasoCalcolo&),
              Aritmetica (*calcola)(const Dati&)) {
    using Orologio = std::chrono::steady_clock;
    constexpr int blocco = 2000;
    Dati dati = leggi(crea());
    zepa::CasoCalcolo caso = crea();
    AmbienteMuto amb;
    zepa::Contesto ctx{caso, amb, ','};
    zepa::Esegui_Click(ctx);  // the case's texts grow to size
    std::vector<double> rapporti, motori, aritmetiche;
    for (auto _ : stato) {
        const auto t0 = Orologio::now();
        for (int i = 0; i < blocco; ++i) {
            benchmark::DoNotOptimize(zepa::Esegui_Click(ctx));
            benchmark::DoNotOptimize(&caso);
        }
        const auto t1 = Orologio::now();
        for (int i = 0; i < blocco; ++i) {
            benchmark::DoNotOptimize(dati);
            benchmark::DoNotOptimize(calcola(dati));
        }
        const auto t2 = Orologio::now();
        const double motore = std::chrono::duration<double>(t1 - t0).count() / blocco;
        const double aritmetica = std::chrono::duration<double>(t2 - t1).count() / blocco;
        motori.push_back(motore * 1e9);
        aritmetiche.push_back(aritmetica * 1e9);
        rapporti.push_back(motore / aritmetica);
    }
    if (caso.T_zona.empty() || amb.messaggi != 0 || rapporti.empty()) {
        stato.SkipWithError("the case did not classify");
        return;
    }
    const auto mediana = [](std::vector<double>& v) {
        const auto mezzo = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
        std::nth_element(v.begin(), mezzo, v.end());
        return benchmark::Counter(*mezzo);
    };
    stato.counters["rapporto"] = mediana(rapporti);
    stato.counters["motore_ns"] = mediana(motori);
    stato.counters["aritmetica_ns"] = mediana(aritmetiche);
}

void RapportoGas(benchmark::State& s) { rapporto(s, casoGas, datiGas, aritmeticaGas); }
void RapportoLiquido(benchmark::State& s) { rapporto(s, casoLiquido, datiLiquido, aritmeticaLiquido); }

void AritmeticaGas(benchmark::State& s) { aritmetica(s, casoGas, datiGas, aritmeticaGas); }
void AritmeticaLiquido(benchmark::State& s) { aritmetica(s, casoLiquido, datiLiquido, aritmeticaLiquido); }

void Gas(benchmark::State& s) { esegui(s, casoGas, false); }
void Liquido(benchmark::State& s) { esegui(s, casoLiquido, false); }
void GasConTesti(benchmark::State& s) { esegui(s, casoGas, true); }
void LiquidoConTesti(benchmark::State& s) { esegui(s, casoLiquido, true); }
void GasConTraccia(benchmark::State& s) { eseguiConTraccia(s, casoGas); }
void LiquidoConTraccia(benchmark::State& s) { eseguiConTraccia(s, casoLiquido); }

}  // namespace

// Each repetition runs for at least 0,2 s, so that a timer tick or a
// scheduler's pause is a small part of it; the median of the repetitions is
// the figure.
#define ZEPA_CASO(nome) BENCHMARK(nome)->MinTime(0.2)->Repetitions(10)->ReportAggregatesOnly(true)
ZEPA_CASO(Gas);
ZEPA_CASO(Liquido);
ZEPA_CASO(GasConTesti)->Name("Gas/ConTesti");
ZEPA_CASO(LiquidoConTesti)->Name("Liquido/ConTesti");
ZEPA_CASO(GasConTraccia);
ZEPA_CASO(LiquidoConTraccia);
BENCHMARK(AritmeticaGas)->Name("Aritmetica/Gas")->MinTime(0.2)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(AritmeticaLiquido)->Name("Aritmetica/Liquido")->MinTime(0.2)->Repetitions(10)->ReportAggregatesOnly(true);
// The goal's figure: the engine over its yardstick, timed in turns; 100
// blocks of 2 000 runs of each, about a tenth of a second, per repetition.
BENCHMARK(RapportoGas)->Name("Rapporto/Gas")->Iterations(100)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(RapportoLiquido)->Name("Rapporto/Liquido")->Iterations(100)->Repetitions(10)->ReportAggregatesOnly(true);
