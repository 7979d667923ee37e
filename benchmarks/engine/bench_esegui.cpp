#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "Ambiente.h"
#include "CasiTipo.h"
#include "CasoCalcolo.h"
#include "Costanti.h"
#include "Esegui.h"
#include "Numeri.h"
#include "Traccia.h"

namespace {

class Silenzioso : public zepa::Ambiente {
public:
    zepa::Risposta messaggio(const std::string&, zepa::Icona, zepa::Pulsanti) override { return zepa::Risposta::Ok; }
    void beep() override {}
    void ScriviErrore(const std::string&) override {}
};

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

// One whole run from the dialog's confirmation. A run reads no result of the
// previous one, so the same case serves every iteration.
void esegui(benchmark::State& stato, zepa::CasoCalcolo (*crea)()) {
    zepa::CasoCalcolo caso = crea();
    Silenzioso amb;
    zepa::Contesto ctx{caso, amb, ','};
    for (auto _ : stato) {
        benchmark::DoNotOptimize(zepa::Esegui_Click(ctx));
        benchmark::DoNotOptimize(caso.T_estensione.data());
    }
    if (caso.T_zona.empty()) stato.SkipWithError("the case did not classify");
}

// The same run with the record of its steps, as the calculation note asks
// for it; the record is emptied, not freed, between runs.
void eseguiConTraccia(benchmark::State& stato, zepa::CasoCalcolo (*crea)()) {
    zepa::CasoCalcolo caso = crea();
    Silenzioso amb;
    zepa::Traccia traccia;
    zepa::Contesto ctx{caso, amb, ',', &traccia};
    for (auto _ : stato) {
        traccia.svuota();
        benchmark::DoNotOptimize(zepa::Esegui_Click(ctx));
        benchmark::DoNotOptimize(traccia.voci().data());
    }
    if (caso.T_zona.empty() || traccia.voci().empty()) stato.SkipWithError("the case did not classify");
}

// The yardstick: the same cases' formulas on plain doubles, in the engine's
// order of operations, with no text read or written and no record. What a run
// costs beyond this is the engine's own overhead.
struct Aritmetica {
    double G, Vz, t, estensione, altezza;
    int zona;
};

Aritmetica aritmeticaGas(double p, double A) {
    namespace k = zepa::costanti;
    const double g = 1.13, M = 44.1, T = 293.0, c = 0.61;
    const double rc = std::pow(2.0 / (g + 1.0), g / (g - 1.0));
    const double e = (g + 1.0) / (g - 1.0);
    const double rapporto = k::pa / p;
    double Y = 1.0;
    if (!(rapporto < rc)) {
        const double F1 = std::pow(std::pow((g + 1.0) / 2.0, e) * (2.0 / (g - 1.0)), 0.5);
        const double F2 = std::pow(1.0 - std::pow(rapporto, (g - 1.0) / g), 0.5);
        const double F3 = std::pow(rapporto, 1.0 / g);
        Y = F1 * (F2 * F3);
    }
    const double psi = std::pow(g * std::pow(2.0 / (g + 1.0), e), 0.5);
    const double q = p / std::pow(T * k::R / M, 0.5);
    Aritmetica r{};
    r.G = q * (psi * (A * (c * Y)));
    // Volume and time with k = 0,5, LEL 0,038 kg/m3, LEL% 2,1, 313 K, f = 1,
    // C = 0,03 1/s, X0 = 100 %.
    const double ks = 0.5, LEL = 0.038, LELp = 2.1, Ta = 313.0, f = 1.0, C = 0.03, X0 = 100.0;
    r.Vz = Ta * (r.G / ks / LEL) / k::Tref * f / C;
    r.t = std::log(ks * LELp / X0) / std::log(k::baseLogaritmo) * (-f / C);
    // Open place, secondary grade: the zone's row by Vz against 0,5 and 6000 m3.
    r.zona = r.Vz < 0.5 ? 0 : r.Vz < 6000.0 ? 1 : (r.t < 3600.0 * 0.5 ? 1 : 2);
    // "forma sferica BGT SHA1", corrected to the sphere of volume Vz.
    double raggio = 45.6 * std::pow(r.G, 0.55);
    if (k::volumeSferaUnitaria * std::pow(raggio, 3.0) < r.Vz) raggio = std::pow(r.Vz * 3.0 / 4.0 / k::pi, k::unTerzo);
    r.estensione = raggio;
    r.altezza = raggio;
    return r;
}

Aritmetica aritmeticaLiquido(double A, double pl) {
    namespace k = zepa::costanti;
    const double c = 0.61, rho = 867.0, hl = 3.0, hf = 0.5, ti = 3600.0, hm = 5e-3, pv = 2900.0, M = 92.14;
    const double T = 293.0;
    const double ptot = k::g * (rho * (hl - hf)) + pl;
    const double Qliq = std::pow((ptot - k::pa) * (rho * 2.0), 0.5) * (A * c);
    // Evaporation from the pool.
    const double Ap = ti * (Qliq / rho) / hm;
    const double rp = std::pow(Ap / k::pi, 0.5);
    const double L = std::log(1.0 + pv / (k::pa - pv)) / std::log(k::baseLogaritmo);
    Aritmetica r{};
    r.G = 2.0 * Ap / 1000.0 * std::pow(k::w, 0.78) * std::pow(rp, -0.11) * (k::pa * M / k::R / T) * L;
    const double ks = 0.25, LEL = 0.042, LELp = 1.1, Ta = 313.0, f = 2.0, C = 1e-3, X0 = 100.0, V0 = 2000.0;
    r.Vz = Ta * (r.G / ks / LEL) / k::Tref * f / C;
    r.t = std::log(ks * LELp / X0) / std::log(k::baseLogaritmo) * (-f / C);
    // Closed room of V0: Vmax = 0,7 V0; a Vz above V0/8 fills the room.
    const double vmax = 0.7 * V0;
    r.zona = (r.Vz > V0 / 8.0 ? 4 : 0) + (r.Vz < 0.5 ? 0 : r.Vz < vmax ? 1 : 2);
    // The cylinder over the pool (vapour pressure up to 20000 Pa).
    double R = std::pow(pv / 100000.0, 0.26) * std::pow(M, -0.2) * std::pow(LELp * ks, -0.25) * std::pow(Ap, 0.67) *
               (4.0 - 0.5);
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
    Silenzioso amb;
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

void AritmeticaGas(benchmark::State& stato) {
    double p = 3e5, A = 1e-4;
    if (!StesseCifre(aritmeticaGas(p, A), casoGas)) stato.SkipWithError("il riferimento non dà le cifre del motore");
    for (auto _ : stato) {
        // The inputs pass through memory, as the engine's come from the case.
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(A);
        benchmark::DoNotOptimize(aritmeticaGas(p, A));
    }
}

void AritmeticaLiquido(benchmark::State& stato) {
    double A = 1e-5, pl = 2e5;
    if (!StesseCifre(aritmeticaLiquido(A, pl), casoLiquido))
        stato.SkipWithError("il riferimento non dà le cifre del motore");
    for (auto _ : stato) {
        benchmark::DoNotOptimize(A);
        benchmark::DoNotOptimize(pl);
        benchmark::DoNotOptimize(aritmeticaLiquido(A, pl));
    }
}

void Gas(benchmark::State& s) { esegui(s, casoGas); }
void Liquido(benchmark::State& s) { esegui(s, casoLiquido); }
void GasConTraccia(benchmark::State& s) { eseguiConTraccia(s, casoGas); }
void LiquidoConTraccia(benchmark::State& s) { eseguiConTraccia(s, casoLiquido); }

}  // namespace

// Each repetition runs for at least 0,2 s, so that a timer tick or a
// scheduler's pause is a small part of it; the median of the repetitions is
// the figure.
#define ZEPA_CASO(nome) BENCHMARK(nome)->MinTime(0.2)->Repetitions(10)->ReportAggregatesOnly(true)
ZEPA_CASO(Gas);
ZEPA_CASO(Liquido);
ZEPA_CASO(GasConTraccia);
ZEPA_CASO(LiquidoConTraccia);
BENCHMARK(AritmeticaGas)->Name("Aritmetica/Gas")->MinTime(0.2)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(AritmeticaLiquido)->Name("Aritmetica/Liquido")->MinTime(0.2)->Repetitions(10)->ReportAggregatesOnly(true);
