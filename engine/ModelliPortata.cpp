#include "ModelliPortata.h"

#include "Aritmetica.h"
#include "Costanti.h"

namespace zepa {

using namespace calcolo;

std::optional<double> CalcolaPortataGas(Contesto& ctx, std::string_view Mt, std::string_view Tt,
                                        std::string_view pt, std::string_view gammat, std::string_view At,
                                        std::string_view ct) {
    const char sep = ctx.separatore;
    try {
        const double g = leggi(gammat, sep, Dominio::OltreUno);
        const double rc = pot(div(2.0, add(g, 1.0)), div(g, sub(g, 1.0)));
        const double e = div(add(g, 1.0), sub(g, 1.0));
        const double p = leggiPositivo(pt, sep);
        const double rapporto = div(costanti::pa, p);
        double Y = 1.0;
        if (rapporto < rc) {
            ctx.caso.T_RegimeEmissione = "flusso sonico";
        } else {
            ctx.caso.T_RegimeEmissione = "flusso sub-sonico";
            const double F1 = pot(mul(pot(div(add(g, 1.0), 2.0), e), div(2.0, sub(g, 1.0))), 0.5);
            const double F2 = pot(sub(1.0, pot(rapporto, div(sub(g, 1.0), g))), 0.5);
            const double F3 = pot(rapporto, div(1.0, g));
            Y = mul(F1, mul(F2, F3));
        }
        ctx.caso.T_y = TestoSemplice(Y, sep);
        const double psi = pot(mul(g, pot(div(2.0, add(g, 1.0)), e)), 0.5);
        const double T = leggiPositivo(Tt, sep);
        const double M = leggiPositivo(Mt, sep);
        const double q = div(p, pot(div(mul(T, costanti::R), M), 0.5));
        const double A = leggiPositivo(At, sep);
        const double c = leggiPositivo(ct, sep);
        return mul(q, mul(psi, mul(A, mul(c, Y))));
    } catch (const Errore&) {
        ctx.ambiente.ScriviErrore("003-01-000");
        return std::nullopt;
    }
}

std::optional<double> CalcolaPortataLiquido(Contesto& ctx, double c, double A, double rho, double hl, double hf,
                                            double pl) {
    try {
        const double ph = mul(costanti::g, mul(rho, sub(hl, hf)));
        const double ptot = add(ph, pl);
        return mul(pot(mul(sub(ptot, costanti::pa), mul(rho, 2.0)), 0.5), mul(A, c));
    } catch (const Errore&) {
        ctx.ambiente.messaggio("Attenzione!Errore di calcolo della portata del liquido.", Icona::Avviso);
        ctx.ambiente.ScriviErrore("004-01-000");
        return std::nullopt;
    }
}

std::optional<double> CalcolaPortataEvaporazione(Contesto& ctx, double Qliq, double rho, double ti, double hm,
                                                 double pv, double M, double T) {
    try {
        const double Qv = div(Qliq, rho);
        const double Ap = div(mul(ti, Qv), hm);
        const double r = pot(div(Ap, costanti::pi), 0.5);
        const double a = div(mul(2.0, Ap), 1000.0);
        const double b = pot(costanti::w, 0.78);
        const double c = pot(r, -0.11);
        const double d = div(div(mul(costanti::pa, M), costanti::R), T);
        const double e = add(1.0, div(pv, sub(costanti::pa, pv)));
        const double L = div(ln(e), ln(costanti::baseLogaritmo));
        return mul(mul(mul(mul(a, b), c), d), L);
    } catch (const Errore&) {
        ctx.ambiente.messaggio("Attenzione!Errore di calcolo della portata del gas.", Icona::Avviso);
        ctx.ambiente.ScriviErrore("005-01-000");
        return std::nullopt;
    }
}

}  // namespace zepa
