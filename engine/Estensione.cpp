#include "Estensione.h"

#include "Aritmetica.h"
#include "Costanti.h"

namespace zepa {

using namespace calcolo;
using costanti::pi;
using costanti::unTerzo;
using costanti::volumeSferaUnitaria;

namespace {

// Radius of the sphere of volume Vz.
double raggioSfera(double Vz) { return pot(div(div(mul(Vz, 3.0), 4.0), pi), unTerzo); }

}  // namespace

std::optional<double> EstensioneSfericaGeometrica(Contesto& ctx, std::string_view livelloSuolo, double Vz) {
    try {
        const double divisore = livelloSuolo == "Sì" ? 4.0 : 2.0;
        double r = pot(div(div(mul(3.0, Vz), pi), divisore), unTerzo);
        if (mul(volumeSferaUnitaria, pot(r, 3.0)) < Vz) {
            r = raggioSfera(Vz);
            ctx.caso.t_desc00 = "estensione corretta per ottenere un volume della zona pericolosa uguale di Vz";
        }
        return r;
    } catch (const Errore&) {
        ctx.ambiente.ScriviErrore("013-01-000");
        return std::nullopt;
    }
}

std::optional<double> EstensioneSfericaBGT(Contesto& ctx, double Vz, double G) {
    try {
        double r = mul(45.6, pot(G, 0.55));
        if (mul(volumeSferaUnitaria, pot(r, 3.0)) < Vz) {
            r = raggioSfera(Vz);
            ctx.caso.t_desc00 = "estensione corretta per ottenere un volume della zona pericolosa uguale a Vz";
        }
        return r;
    } catch (const Errore&) {
        ctx.ambiente.messaggio(
            "Attenzione! si è verificato un errore nel calcolo dell'estensione con la formula BGT SH 1", Icona::Avviso);
        ctx.ambiente.ScriviErrore("018-01-000");
        return std::nullopt;
    }
}

AltezzaSonica AltezzaCilindroSonico(Contesto& ctx, std::string_view pt, double M, double k, double LELp, double A) {
    if (pt.empty()) {
        ctx.ambiente.messaggio(
            "Attenzione! \n"
            "il calcolo con estensione in forma cilindrica necessita del valore di PRESSIONE ALL'INTERNO DEL SISTEMA "
            "DI CONTENIMENTO. E possibile:\n"
            "1) fornire questo valore rilanciando il calcolo e inserire le grandezze richieste per l'ALTERNATIVA 2;\n"
            "scegliere un diverso metodo per il calcolo dell'estensione nel menu OPZIONI",
            Icona::Avviso);
        ctx.caso.AzzeraRisultati();
        ctx.ambiente.ScriviErrore("016-01-000");
        return {std::nullopt, true};
    }
    try {
        const double p = leggiPositivo(pt, ctx.separatore);
        const double h = mul(mul(mul(mul(16.5, pot(div(p, 100000.0), 0.5)), pot(M, -0.4)),
                                 pot(div(mul(LELp, k), 100.0), -1.0)),
                             pot(A, 0.5));
        return {h, false};
    } catch (const Errore&) {
        ctx.ambiente.ScriviErrore("016-01-000");
        return {std::nullopt, false};
    }
}

std::optional<double> RaggioCilindro(Contesto& ctx, std::string_view Vzt, std::string_view ht) {
    try {
        const double Vz = leggi(Vzt, ctx.separatore);
        const double h = leggi(ht, ctx.separatore);
        return pot(div(div(Vz, pi), h), 0.5);
    } catch (const Errore&) {
        ctx.ambiente.ScriviErrore("040-01-000");
        return std::nullopt;
    }
}

std::optional<EstensioneCilindro> EstensioneCilindricaSubsonica(Contesto& ctx, std::string_view Gt, double M,
                                                                double k, double LELp) {
    try {
        const double G = leggiPositivo(Gt, ctx.separatore);
        const double r = pot(div(div(div(div(mul(G, 86400.0), M), k), LELp), 0.5), 0.55);
        const double su = mul(0.5, r);
        const double giu = mul(1.2, r);
        ctx.caso.t_desc00 = "estensione verticale: verso l'alto = " +
                            Formatta(su, Formato::DueDecimali, ctx.separatore) + "m, verso il basso = " +
                            Formatta(giu, Formato::DueDecimali, ctx.separatore) + "m";
        return EstensioneCilindro{r, giu};
    } catch (const Errore&) {
        ctx.ambiente.messaggio(
            "Attenzione! si è verificato un errore nel calcolo dell'estensione con il metodo dell'estensione "
            "cilindrica",
            Icona::Avviso);
        ctx.ambiente.ScriviErrore("017-01-000");
        return std::nullopt;
    }
}

std::optional<EstensioneLne> EstensioneLiquido(Contesto& ctx, const DatiEstensioneLiquido& d) {
    try {
        const bool bassa = d.pv <= 20000.0;
        const double alfa = bassa ? 0.26 : 0.1;
        const double beta = bassa ? -0.2 : -0.1;
        const double gamma = bassa ? -0.25 : -0.26;
        const double delta = bassa ? 0.67 : 0.7;

        const double Ap = div(mul(d.ti, div(d.Qliq, d.rho)), d.hm);
        const double rp = pot(div(Ap, pi), 0.5);
        double R = mul(mul(mul(mul(pot(div(d.pv, 100000.0), alfa), pot(d.M, beta)), pot(mul(d.LELp, d.k), gamma)),
                           pot(Ap, delta)),
                       sub(4.0, 0.5));
        double h = mul(R, 0.4);
        if (mul(h, mul(pot(R, 2.0), pi)) > d.Vz) return EstensioneLne{R, h};

        h = div(R, 2.0);
        R = pot(div(div(add(d.Vz, mul(h, mul(pot(rp, 2.0), pi))), pi), h), 0.5);
        ctx.caso.t_desc00 = "estensione corretta per ottenere un volume della zona pericolosa uguale a Vz";
        return EstensioneLne{R, h};
    } catch (const Errore&) {
        ctx.ambiente.messaggio("errore di calcolo nel modulo ESTENSIONELNE", Icona::Nessuna);
        ctx.ambiente.ScriviErrore("014-01-000");
        return std::nullopt;
    }
}

}  // namespace zepa
