#include "ModelliPortata.h"

#include "Aritmetica.h"
#include "Costanti.h"
#include "Grandezze.h"
#include "Passi.h"

namespace zepa {

using namespace calcolo;
namespace gr = grandezze;

std::optional<double> CalcolaPortataGas(Contesto& ctx, const Lettura& Mt, const Lettura& Tt, const Lettura& pt,
                                        const Lettura& gammat, const Lettura& At, const Lettura& ct) {
    const char sep = ctx.separatore;
    try {
        const double g = dato(ctx, gr::gamma, gammat, Dominio::OltreUno);
        const double rc = passo(ctx, gr::gas_rc, {g}, [&] { return pot(div(2.0, add(g, 1.0)), div(g, sub(g, 1.0))); });
        const double e = passo(ctx, gr::gas_e, {g}, [&] { return div(add(g, 1.0), sub(g, 1.0)); });
        const double p = dato(ctx, gr::p, pt);
        const double rapporto = passo(ctx, gr::gas_pap, {costanti::pa, p}, [&] { return div(costanti::pa, p); });
        double Y = 1.0;
        if (rapporto < rc) {
            ctx.caso.T_RegimeEmissione.rinvia("flusso sonico");
            if (Traccia* tr = ctx.traccia) {
                tr->modello("flusso sonico: pa/p = " + TestoNumero(rapporto, sep) +
                            " è minore di rc = " + TestoNumero(rc, sep) + ", quindi Y = 1");
                passo(ctx, gr::gas_Yson, [] { return 1.0; });
            }
        } else {
            ctx.caso.T_RegimeEmissione.rinvia("flusso sub-sonico");
            if (Traccia* tr = ctx.traccia)
                tr->modello("flusso sub-sonico: pa/p = " + TestoNumero(rapporto, sep) + " non è minore di rc = " +
                            TestoNumero(rc, sep) + ", quindi Y è il prodotto dei tre fattori di espansione");
            const double F1 = passo(ctx, gr::gas_F1, {g, e}, [&] {
                return pot(mul(pot(div(add(g, 1.0), 2.0), e), div(2.0, sub(g, 1.0))), 0.5);
            });
            const double F2 = passo(ctx, gr::gas_F2, {rapporto, g},
                                    [&] { return pot(sub(1.0, pot(rapporto, div(sub(g, 1.0), g))), 0.5); });
            const double F3 = passo(ctx, gr::gas_F3, {rapporto, g}, [&] { return pot(rapporto, div(1.0, g)); });
            Y = passo(ctx, gr::gas_Ysub, {F1, F2, F3}, [&] { return mul(F1, mul(F2, F3)); });
        }
        ctx.caso.T_y.rinvia(Y, Formato::Semplice, sep);
        const double psi =
            passo(ctx, gr::gas_psi, {g, e}, [&] { return pot(mul(g, pot(div(2.0, add(g, 1.0)), e)), 0.5); });
        const double T = dato(ctx, gr::T, Tt);
        const double M = dato(ctx, gr::M, Mt);
        const double q = passo(ctx, gr::gas_q, {p, T, costanti::R, M},
                               [&] { return div(p, pot(div(mul(T, costanti::R), M), 0.5)); });
        const double A = dato(ctx, gr::A, At);
        const double c = dato(ctx, gr::c, ct);
        return passo(ctx, gr::gas_G, {q, psi, A, c, Y}, [&] { return mul(q, mul(psi, mul(A, mul(c, Y)))); });
    } catch (const Errore& err) {
        fallito(ctx, "calcolo della portata del gas", "003-01-000", err);
        return std::nullopt;
    }
}

std::optional<double> CalcolaPortataLiquido(Contesto& ctx, double c, double A, double rho, double hl, double hf,
                                            double pl) {
    try {
        const double ph =
            passo(ctx, gr::liq_ph, {costanti::g, rho, hl, hf}, [&] { return mul(costanti::g, mul(rho, sub(hl, hf))); });
        const double ptot = passo(ctx, gr::liq_pt, {ph, pl}, [&] { return add(ph, pl); });
        return passo(ctx, gr::liq_Q, {ptot, costanti::pa, rho, A, c},
                     [&] { return mul(pot(mul(sub(ptot, costanti::pa), mul(rho, 2.0)), 0.5), mul(A, c)); });
    } catch (const Errore& err) {
        fallito(ctx, "calcolo della portata del liquido", "004-01-000", err,
                "Attenzione!Errore di calcolo della portata del liquido.", Icona::Avviso);
        return std::nullopt;
    }
}

std::optional<double> CalcolaPortataEvaporazione(Contesto& ctx, double Qliq, double rho, double ti, double hm,
                                                 double pv, double M, double T) {
    try {
        const double Qv = passo(ctx, gr::poz_Qv, {Qliq, rho}, [&] { return div(Qliq, rho); });
        const double Ap = passo(ctx, gr::poz_Ap, {ti, Qv, hm}, [&] { return div(mul(ti, Qv), hm); });
        const double r = passo(ctx, gr::poz_r, {Ap, costanti::pi}, [&] { return pot(div(Ap, costanti::pi), 0.5); });
        const double a = passo(ctx, gr::poz_a, {Ap}, [&] { return div(mul(2.0, Ap), 1000.0); });
        const double b = passo(ctx, gr::poz_b, {costanti::w}, [&] { return pot(costanti::w, 0.78); });
        const double c = passo(ctx, gr::poz_c, {r}, [&] { return pot(r, -0.11); });
        const double d = passo(ctx, gr::poz_d, {costanti::pa, M, costanti::R, T},
                               [&] { return div(div(mul(costanti::pa, M), costanti::R), T); });
        const double e =
            passo(ctx, gr::poz_e, {pv, costanti::pa}, [&] { return add(1.0, div(pv, sub(costanti::pa, pv))); });
        const double L = passo(ctx, gr::poz_L, {e, costanti::baseLogaritmo},
                               [&] { return div(ln(e), ln(costanti::baseLogaritmo)); });
        return passo(ctx, gr::poz_G, {a, b, c, d, L}, [&] { return mul(mul(mul(mul(a, b), c), d), L); });
    } catch (const Errore& err) {
        fallito(ctx, "calcolo della portata di evaporazione dalla pozza", "005-01-000", err,
                "Attenzione!Errore di calcolo della portata del gas.", Icona::Avviso);
        return std::nullopt;
    }
}

}  // namespace zepa
