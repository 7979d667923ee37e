#include "VolumeIpotetico.h"

#include "Aritmetica.h"
#include "Costanti.h"

namespace zepa {

using namespace calcolo;

VolumeIpotetico CalcolaVolumeIpotetico(Contesto& ctx, std::string_view Gt, std::string_view kt,
                                       std::string_view LELt, std::string_view LELpt, double Ta, double f,
                                       std::string_view Ct, std::string_view X0t) {
    const char sep = ctx.separatore;
    VolumeIpotetico r;
    try {
        const double G = leggiPositivo(Gt, sep);
        const double k = leggiPositivo(kt, sep);
        const double a = div(G, k);
        const double b = div(a, leggiPositivo(LELt, sep));
        const double q = div(mul(Ta, b), costanti::Tref);
        const double C = leggiPositivo(Ct, sep);
        r.Vz = div(mul(q, f), C);
        const double s = div(mul(k, leggiPositivo(LELpt, sep)), leggiPositivo(X0t, sep));
        r.t = mul(div(ln(s), ln(costanti::baseLogaritmo)), div(-f, C));
    } catch (const Errore&) {
        ctx.ambiente.ScriviErrore("011-01-000");
    }
    return r;
}

}  // namespace zepa
