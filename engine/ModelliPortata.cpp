/*
 * Computes three release rates (gas out of a hole, liquid out of a hole, vapour off a pool) as
 * chains of named steps, each value taken through `passo` or read through `dato` on the run
 * context. Within one chain, each step uses only values from earlier steps, so the order of the
 * calls is the order of the formulas. Any `Errore` thrown by a step is caught at the end of its
 * chain, reported through `fallito` with the chain's code, and turned into an empty result. The
 * `Contesto` overloads hand the work to `PerCorsa`, which runs the template on its own run, and
 * the explicit instantiations provide both values of `registra`.
 */
#include "ModelliPortata.h"

#include "Aritmetica.h"
#include "Costanti.h"
#include "Grandezze.h"
#include "Passi.h"

namespace zepa {

using namespace calcolo;
namespace gr = grandezze;

template <bool registra>
std::optional<double> CalcolaPortataGas(Corsa<registra>& ctx, const Lettura& Mt, const Lettura& Tt, const Lettura& pt,
                                        const Lettura& gammat, const Lettura& At, const Lettura& ct) {
    const char sep = ctx.separatore;
    try {
        // Read with `Dominio::OltreUno`, so `g - 1` is above zero in every division below; a ratio
        // of 1 or less is refused here like an unreadable text.
        const double g = dato(ctx, gr::gamma, gammat, Dominio::OltreUno);
        // Critical ratio `rc = (2/(g+1))^(g/(g-1))`: for `g = 1.4`, `(0.8333)^3.5` gives about
        // 0.528.
        const double rc = passo(ctx, gr::gas_rc, {g}, [&](auto ar) {
            return ar.pot(ar.div(2.0, ar.add(g, 1.0)), ar.div(g, ar.sub(g, 1.0)));
        });
        // Exponent `(g+1)/(g-1)`, shared by `F1` and `psi`: 6 for `g = 1.4`.
        const double e = passo(ctx, gr::gas_e, {g}, [&](auto ar) { return ar.div(ar.add(g, 1.0), ar.sub(g, 1.0)); });
        const double p = dato(ctx, gr::p, pt);
        const double rapporto =
            passo(ctx, gr::gas_pap, {costanti::pa, p}, [&](auto ar) { return ar.div(costanti::pa, p); });
        double Y = 1.0;
        // Only a ratio strictly below `rc` is sonic; a ratio equal to `rc` takes the sub-sonic
        // branch.
        if (rapporto < rc) {
            ctx.caso.T_RegimeEmissione.rinvia("flusso sonico");
            if (Traccia* tr = ctx.traccia) {
                tr->modello("flusso sonico: pa/p = " + TestoNumero(rapporto, sep) +
                            " è minore di rc = " + TestoNumero(rc, sep) + ", quindi Y = 1");
                // This step runs only while tracing, so `Y` keeps its initial 1.0 either way and
                // the step is only a record of it.
                passo(ctx, gr::gas_Yson, [](auto) { return 1.0; });
            }
        } else {
            ctx.caso.T_RegimeEmissione.rinvia("flusso sub-sonico");
            if (Traccia* tr = ctx.traccia)
                tr->modello("flusso sub-sonico: pa/p = " + TestoNumero(rapporto, sep) + " non è minore di rc = " +
                            TestoNumero(rc, sep) + ", quindi Y è il prodotto dei tre fattori di espansione");
            // `F1 = sqrt(((g+1)/2)^e * 2/(g-1))`; `F2` and `F3` depend on the pressure ratio, and
            // `Y` is their product.
            const double F1 = passo(ctx, gr::gas_F1, {g, e}, [&](auto ar) {
                return ar.pot(ar.mul(ar.pot(ar.div(ar.add(g, 1.0), 2.0), e), ar.div(2.0, ar.sub(g, 1.0))), 0.5);
            });
            const double F2 = passo(ctx, gr::gas_F2, {rapporto, g}, [&](auto ar) {
                return ar.pot(ar.sub(1.0, ar.pot(rapporto, ar.div(ar.sub(g, 1.0), g))), 0.5);
            });
            const double F3 =
                passo(ctx, gr::gas_F3, {rapporto, g}, [&](auto ar) { return ar.pot(rapporto, ar.div(1.0, g)); });
            Y = passo(ctx, gr::gas_Ysub, {F1, F2, F3}, [&](auto ar) { return ar.mul(F1, ar.mul(F2, F3)); });
        }
        // Written in both branches, after `Y` is final.
        ctx.caso.T_y.rinvia(Y, Formato::Semplice, sep);
        // `psi = sqrt(g * (2/(g+1))^e)`: for `g = 1.4`, `sqrt(1.4 * 0.3349)` is about 0.685.
        const double psi = passo(ctx, gr::gas_psi, {g, e}, [&](auto ar) {
            return ar.pot(ar.mul(g, ar.pot(ar.div(2.0, ar.add(g, 1.0)), e)), 0.5);
        });
        // `T` and `M` are read only here, so a bad temperature or molar mass fails after the
        // regime and `Y` texts are already written.
        const double T = dato(ctx, gr::T, Tt);
        const double M = dato(ctx, gr::M, Mt);
        // `q = p / sqrt(T*R/M)`, the pressure scaled by the gas's thermal speed term.
        const double q = passo(ctx, gr::gas_q, {p, T, costanti::R, M},
                               [&](auto ar) { return ar.div(p, ar.pot(ar.div(ar.mul(T, costanti::R), M), 0.5)); });
        const double A = dato(ctx, gr::A, At);
        const double c = dato(ctx, gr::c, ct);
        // `G = q * psi * A * c * Y`.
        return passo(ctx, gr::gas_G, {q, psi, A, c, Y},
                     [&](auto ar) { return ar.mul(q, ar.mul(psi, ar.mul(A, ar.mul(c, Y)))); });
    } catch (const Errore& err) {
        fallito(ctx, "calcolo della portata del gas", "003-01-000", err);
        return std::nullopt;
    }
}

template <bool registra>
std::optional<double> CalcolaPortataLiquido(Corsa<registra>& ctx, double c, double A, double rho, double hl, double hf,
                                            double pl) {
    try {
        // Pressure of the liquid head: `g * rho * (hl - hf)`.
        const double ph = passo(ctx, gr::liq_ph, {costanti::g, rho, hl, hf},
                                [&](auto ar) { return ar.mul(costanti::g, ar.mul(rho, ar.sub(hl, hf))); });
        // The pressure on the surface adds to the head's pressure.
        const double ptot = passo(ctx, gr::liq_pt, {ph, pl}, [&](auto ar) { return ar.add(ph, pl); });
        // `Q = sqrt(2 * rho * (ptot - pa)) * A * c`, driven by the excess over the ambient
        // pressure `pa`.
        return passo(ctx, gr::liq_Q, {ptot, costanti::pa, rho, A, c}, [&](auto ar) {
            return ar.mul(ar.pot(ar.mul(ar.sub(ptot, costanti::pa), ar.mul(rho, 2.0)), 0.5), ar.mul(A, c));
        });
    } catch (const Errore& err) {
        fallito(ctx, "calcolo della portata del liquido", "004-01-000", err,
                "Attenzione!Errore di calcolo della portata del liquido.", Icona::Avviso);
        return std::nullopt;
    }
}

template <bool registra>
std::optional<double> CalcolaPortataEvaporazione(Corsa<registra>& ctx, double Qliq, double rho, double ti, double hm,
                                                 double pv, double M, double T) {
    try {
        // Volume rate from mass rate and density; `Ap` spreads the volume released over `ti` to
        // the depth `hm`.
        const double Qv = passo(ctx, gr::poz_Qv, {Qliq, rho}, [&](auto ar) { return ar.div(Qliq, rho); });
        const double Ap = passo(ctx, gr::poz_Ap, {ti, Qv, hm}, [&](auto ar) { return ar.div(ar.mul(ti, Qv), hm); });
        // Radius of the circle with area `Ap`, used only by factor `c`.
        const double r =
            passo(ctx, gr::poz_r, {Ap, costanti::pi}, [&](auto ar) { return ar.pot(ar.div(Ap, costanti::pi), 0.5); });
        const double a = passo(ctx, gr::poz_a, {Ap}, [&](auto ar) { return ar.div(ar.mul(2.0, Ap), 1000.0); });
        const double b = passo(ctx, gr::poz_b, {costanti::w}, [&](auto ar) { return ar.pot(costanti::w, 0.78); });
        const double c = passo(ctx, gr::poz_c, {r}, [&](auto ar) { return ar.pot(r, -0.11); });
        // `d = pa * M / (R * T)`.
        const double d = passo(ctx, gr::poz_d, {costanti::pa, M, costanti::R, T},
                               [&](auto ar) { return ar.div(ar.div(ar.mul(costanti::pa, M), costanti::R), T); });
        // `e = 1 + pv/(pa - pv)`, which equals `pa/(pa - pv)`.
        const double e = passo(ctx, gr::poz_e, {pv, costanti::pa},
                               [&](auto ar) { return ar.add(1.0, ar.div(pv, ar.sub(costanti::pa, pv))); });
        // Logarithm of `e` in base `baseLogaritmo`, by change of base through natural logarithms.
        const double L = passo(ctx, gr::poz_L, {e, costanti::baseLogaritmo},
                               [&](auto ar) { return ar.div(ar.ln(e), ar.ln(costanti::baseLogaritmo)); });
        // Rate as the product of the five factors, multiplied left to right.
        return passo(ctx, gr::poz_G, {a, b, c, d, L},
                     [&](auto ar) { return ar.mul(ar.mul(ar.mul(ar.mul(a, b), c), d), L); });
    } catch (const Errore& err) {
        fallito(ctx, "calcolo della portata di evaporazione dalla pozza", "005-01-000", err,
                "Attenzione!Errore di calcolo della portata del gas.", Icona::Avviso);
        return std::nullopt;
    }
}

// The templates are defined only in this file, so each one is instantiated here for both values of
// `registra`.
template std::optional<double> CalcolaPortataGas(Corsa<false>&, const Lettura&, const Lettura&, const Lettura&,
                                                 const Lettura&, const Lettura&, const Lettura&);
template std::optional<double> CalcolaPortataGas(Corsa<true>&, const Lettura&, const Lettura&, const Lettura&,
                                                 const Lettura&, const Lettura&, const Lettura&);
template std::optional<double> CalcolaPortataLiquido(Corsa<false>&, double, double, double, double, double, double);
template std::optional<double> CalcolaPortataLiquido(Corsa<true>&, double, double, double, double, double, double);
template std::optional<double> CalcolaPortataEvaporazione(Corsa<false>&, double, double, double, double, double, double,
                                                          double);
template std::optional<double> CalcolaPortataEvaporazione(Corsa<true>&, double, double, double, double, double, double,
                                                          double);

std::optional<double> CalcolaPortataGas(Contesto& ctx, const Lettura& M, const Lettura& T, const Lettura& p,
                                        const Lettura& gamma, const Lettura& A, const Lettura& c) {
    // The lambda is generic, so `PerCorsa` can call it with either kind of run.
    return PerCorsa(ctx, [&](auto& corsa) { return CalcolaPortataGas(corsa, M, T, p, gamma, A, c); });
}

std::optional<double> CalcolaPortataLiquido(Contesto& ctx, double c, double A, double rho, double hl, double hf,
                                            double pl) {
    return PerCorsa(ctx, [&](auto& corsa) { return CalcolaPortataLiquido(corsa, c, A, rho, hl, hf, pl); });
}

std::optional<double> CalcolaPortataEvaporazione(Contesto& ctx, double Qliq, double rho, double ti, double hm,
                                                 double pv, double M, double T) {
    return PerCorsa(ctx, [&](auto& corsa) { return CalcolaPortataEvaporazione(corsa, Qliq, rho, ti, hm, pv, M, T); });
}

}  // namespace zepa
