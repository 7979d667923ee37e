/*
 * Computes the hypothetical volume Vz and the persistence time t as one chain of steps, each using
 * the values before it, with each datum read just before its first use. Any Errore from a read or
 * an operation ends the chain, fallito records it, and the function returns whatever r already
 * held.
 */
#include "VolumeIpotetico.h"

#include "Aritmetica.h"
#include "Costanti.h"
#include "Grandezze.h"
#include "Passi.h"

namespace zepa {

using namespace calcolo;
namespace gr = grandezze;

template <bool registra>
VolumeIpotetico CalcolaVolumeIpotetico(Corsa<registra>& ctx, const Ingresso& Gt, const Lettura& kt, const Lettura& LELt,
                                       const Lettura& LELpt, double Ta, double f, const Lettura& Ct,
                                       const Lettura& X0t) {
    // Both members stay empty until their step completes, which shows the caller how far the chain
    // got.
    VolumeIpotetico r;
    try {
        // letto, not dato: G may be a result of this run, whose computed value is taken without
        // reading its text.
        const double G = letto(ctx, gr::Gvis, Gt);
        const double k = dato(ctx, gr::k, kt);
        const double a = passo(ctx, gr::vol_a, {G, k}, [&](auto ar) { return ar.div(G, k); });
        const double LEL = dato(ctx, gr::LEL, LELt);
        const double b = passo(ctx, gr::vol_b, {a, LEL}, [&](auto ar) { return ar.div(a, LEL); });
        const double q = passo(ctx, gr::vol_q, {Ta, b, costanti::Tref},
                               [&](auto ar) { return ar.div(ar.mul(Ta, b), costanti::Tref); });
        const double C = dato(ctx, gr::C, Ct);
        // Vz is stored before LELp and X0 are read, so a failure there or in s or t still leaves
        // Vz.
        r.Vz = passo(ctx, gr::vol_Vz, {q, f, C}, [&](auto ar) { return ar.div(ar.mul(q, f), C); });
        const double LELp = dato(ctx, gr::LELp, LELpt);
        const double X0 = dato(ctx, gr::X0, X0t);
        const double s = passo(ctx, gr::vol_s, {k, LELp, X0}, [&](auto ar) { return ar.div(ar.mul(k, LELp), X0); });
        // ln s / ln base is the logarithm of s in that base, then scaled by -f/C.
        r.t = passo(ctx, gr::vol_t, {s, costanti::baseLogaritmo, f, C},
                    [&](auto ar) { return ar.mul(ar.div(ar.ln(s), ar.ln(costanti::baseLogaritmo)), ar.div(-f, C)); });
    } catch (const Errore& err) {
        fallito(ctx, "calcolo del volume ipotetico e del tempo di persistenza", "011-01-000", err);
    }
    return r;
}

// The template is defined only here, so both run kinds are instantiated explicitly.
template VolumeIpotetico CalcolaVolumeIpotetico(Corsa<false>&, const Ingresso&, const Lettura&, const Lettura&,
                                                const Lettura&, double, double, const Lettura&, const Lettura&);
template VolumeIpotetico CalcolaVolumeIpotetico(Corsa<true>&, const Ingresso&, const Lettura&, const Lettura&,
                                                const Lettura&, double, double, const Lettura&, const Lettura&);

VolumeIpotetico CalcolaVolumeIpotetico(Contesto& ctx, const Ingresso& G, const Lettura& k, const Lettura& LEL,
                                       const Lettura& LELp, double Ta, double f, const Lettura& C, const Lettura& X0) {
    return PerCorsa(ctx, [&](auto& corsa) { return CalcolaVolumeIpotetico(corsa, G, k, LEL, LELp, Ta, f, C, X0); });
}

}  // namespace zepa
