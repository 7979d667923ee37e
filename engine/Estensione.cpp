#include "Estensione.h"

#include "Aritmetica.h"
#include "Costanti.h"
#include "Grandezze.h"
#include "Passi.h"

namespace zepa {

using namespace calcolo;
using costanti::pi;
using costanti::unTerzo;
using costanti::volumeSferaUnitaria;
namespace gr = grandezze;

namespace {

// Radius of the sphere of volume Vz, when the first radius gave a smaller sphere.
template <class Cx>
double raggioSfera(Cx& ctx, const DefGrandezza& def, double Vz) {
    return passo(ctx, def, {Vz, pi, unTerzo},
                 [&](auto ar) { return ar.pot(ar.div(ar.div(ar.mul(Vz, 3.0), 4.0), pi), unTerzo); });
}

template <class Cx>
void regola(Cx& ctx, const std::string& testo) {
    if (Traccia* tr = ctx.traccia) tr->regola(testo);
}

template <class Cx>
std::string confronto(Cx& ctx, double Vs, double Vz, bool corretto) {
    return "Vs = " + TestoNumero(Vs, ctx.separatore) + " m³ " + (corretto ? "è minore di" : "non è minore di") +
           " Vz = " + TestoNumero(Vz, ctx.separatore) + " m³" +
           (corretto ? ": il raggio si corregge con quello della sfera di volume Vz" : ": nessuna correzione");
}

// Both sphere methods: a sphere smaller than Vz gives way to the sphere of
// volume Vz, and the case says so with the method's own sentence.
template <class Cx>
double almenoVz(Cx& ctx, double r, double Vz, const DefGrandezza& volume, const DefGrandezza& corretto,
                std::string_view nota) {
    const double Vs = passo(ctx, volume, {pi, r}, [&](auto ar) { return ar.mul(volumeSferaUnitaria, ar.pot(r, 3.0)); });
    if (ctx.traccia) regola(ctx, confronto(ctx, Vs, Vz, Vs < Vz));
    if (!(Vs < Vz)) return r;
    const double rc = raggioSfera(ctx, corretto, Vz);
    ctx.caso.t_desc00.modificabile().assign(nota);
    return rc;
}

}  // namespace

template <bool registra>
std::optional<double> EstensioneSfericaGeometrica(Corsa<registra>& ctx, std::string_view livelloSuolo, double Vz) {
    try {
        const double divisore = livelloSuolo == "Sì" ? 4.0 : 2.0;
        if (ctx.traccia)
            regola(ctx, livelloSuolo == "Sì" ? "emissione a livello del suolo: d = 4"
                                             : "emissione non a livello del suolo (risposta «" +
                                                   std::string(livelloSuolo) + "»): d = 2");
        const double r = passo(ctx, gr::sfg_r, {Vz, pi, divisore, unTerzo},
                               [&](auto ar) { return ar.pot(ar.div(ar.div(ar.mul(3.0, Vz), pi), divisore), unTerzo); });
        return almenoVz(ctx, r, Vz, gr::sfg_V, gr::sfg_rc,
                        "estensione corretta per ottenere un volume della zona pericolosa uguale di Vz");
    } catch (const Errore& err) {
        fallito(ctx, "estensione sferica", "013-01-000", err);
        return std::nullopt;
    }
}

template <bool registra>
std::optional<double> EstensioneSfericaBGT(Corsa<registra>& ctx, double Vz, double G) {
    try {
        const double r = passo(ctx, gr::bgt_r, {G}, [&](auto ar) { return ar.mul(45.6, ar.pot(G, 0.55)); });
        return almenoVz(ctx, r, Vz, gr::bgt_V, gr::bgt_rc,
                        "estensione corretta per ottenere un volume della zona pericolosa uguale a Vz");
    } catch (const Errore& err) {
        fallito(ctx, "estensione sferica BGT SHA1", "018-01-000", err,
                "Attenzione! si è verificato un errore nel calcolo dell'estensione con la formula BGT SH 1",
                Icona::Avviso);
        return std::nullopt;
    }
}

template <bool registra>
AltezzaSonica AltezzaCilindroSonico(Corsa<registra>& ctx, const Lettura& pt, double M, double k, double LELp,
                                    double A) {
    if (pt.testo().empty()) {
        if (Traccia* tr = ctx.traccia)
            tr->errore(
                "estensione cilindrica (flusso sonico): manca la pressione all'interno del sistema di "
                "contenimento (campo T_stato_2 vuoto, portata data direttamente); risultati azzerati "
                "(codice 016-01-000)");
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
        const double p = dato(ctx, gr::p, pt);
        const double h = passo(ctx, gr::son_h, {p, M, LELp, k, A}, [&](auto ar) {
            return ar.mul(ar.mul(ar.mul(ar.mul(16.5, ar.pot(ar.div(p, 100000.0), 0.5)), ar.pot(M, -0.4)),
                                 ar.pot(ar.div(ar.mul(LELp, k), 100.0), -1.0)),
                          ar.pot(A, 0.5));
        });
        return {h, false};
    } catch (const Errore& err) {
        fallito(ctx, "altezza del cilindro (flusso sonico)", "016-01-000", err);
        return {std::nullopt, false};
    }
}

template <bool registra>
std::optional<double> RaggioCilindro(Corsa<registra>& ctx, const Ingresso& Vzt, const Ingresso& ht) {
    try {
        const double Vz = letto(ctx, gr::Vzvis, Vzt, Dominio::Qualsiasi);
        const double h = letto(ctx, gr::Hvis, ht, Dominio::Qualsiasi);
        return passo(ctx, gr::cil_r, {Vz, pi, h}, [&](auto ar) { return ar.pot(ar.div(ar.div(Vz, pi), h), 0.5); });
    } catch (const Errore& err) {
        fallito(ctx, "raggio del cilindro", "040-01-000", err);
        return std::nullopt;
    }
}

template <bool registra>
std::optional<EstensioneCilindro> EstensioneCilindricaSubsonica(Corsa<registra>& ctx, const Ingresso& Gt, double M,
                                                                double k, double LELp) {
    try {
        const double G = letto(ctx, gr::Gvis, Gt);
        const double r = passo(ctx, gr::sub_r, {G, M, k, LELp}, [&](auto ar) {
            return ar.pot(ar.div(ar.div(ar.div(ar.div(ar.mul(G, 86400.0), M), k), LELp), 0.5), 0.55);
        });
        const double su = passo(ctx, gr::sub_su, {r}, [&](auto ar) { return ar.mul(0.5, r); });
        const double giu = passo(ctx, gr::sub_giu, {r}, [&](auto ar) { return ar.mul(1.2, r); });
        // Written into the case's text, which keeps its room from run to run
        // (no number is read from it, so losing its mark costs nothing).
        std::string& nota = ctx.caso.t_desc00.modificabile();
        nota.assign("estensione verticale: verso l'alto = ");
        nota += Formatta(su, Formato::DueDecimali, ctx.separatore);
        nota += "m, verso il basso = ";
        nota += Formatta(giu, Formato::DueDecimali, ctx.separatore);
        nota += "m";
        return EstensioneCilindro{r, giu};
    } catch (const Errore& err) {
        fallito(ctx, "estensione cilindrica (flusso sub-sonico)", "017-01-000", err,
                "Attenzione! si è verificato un errore nel calcolo dell'estensione con il metodo dell'estensione "
                "cilindrica",
                Icona::Avviso);
        return std::nullopt;
    }
}

template <bool registra>
std::optional<EstensioneLne> EstensioneLiquido(Corsa<registra>& ctx, const DatiEstensioneLiquido& d) {
    try {
        const bool bassa = d.pv <= 20000.0;
        const double alfa = bassa ? 0.26 : 0.1;
        const double beta = bassa ? -0.2 : -0.1;
        const double gamma = bassa ? -0.25 : -0.26;
        const double delta = bassa ? 0.67 : 0.7;
        if (ctx.traccia) {
            const auto n = [&](double v) { return TestoNumero(v, ctx.separatore); };
            regola(ctx, "pv = " + n(d.pv) + " Pa " + (bassa ? "≤" : ">") + " 20000 Pa: esponenti α = " + n(alfa) +
                            ", β = " + n(beta) + ", γe = " + n(gamma) + ", δ = " + n(delta));
        }

        const double Ap = passo(ctx, gr::lne_Ap, {d.ti, d.Qliq, d.rho, d.hm},
                                [&](auto ar) { return ar.div(ar.mul(d.ti, ar.div(d.Qliq, d.rho)), d.hm); });
        const double rp = passo(ctx, gr::lne_rp, {Ap, pi}, [&](auto ar) { return ar.pot(ar.div(Ap, pi), 0.5); });
        double R = passo(ctx, gr::lne_R, {d.pv, alfa, d.M, beta, d.LELp, d.k, gamma, Ap, delta}, [&](auto ar) {
            return ar.mul(ar.mul(ar.mul(ar.mul(ar.pot(ar.div(d.pv, 100000.0), alfa), ar.pot(d.M, beta)),
                                        ar.pot(ar.mul(d.LELp, d.k), gamma)),
                                 ar.pot(Ap, delta)),
                          ar.sub(4.0, 0.5));
        });
        double h = passo(ctx, gr::lne_h, {R}, [&](auto ar) { return ar.mul(R, 0.4); });
        const double Vc =
            passo(ctx, gr::lne_V, {h, R, pi}, [&](auto ar) { return ar.mul(h, ar.mul(ar.pot(R, 2.0), pi)); });
        if (Vc > d.Vz) {
            if (ctx.traccia)
                regola(ctx, "Vc = " + TestoNumero(Vc, ctx.separatore) + " m³ è maggiore di Vz = " +
                                TestoNumero(d.Vz, ctx.separatore) + " m³: nessuna correzione");
            return EstensioneLne{R, h};
        }
        if (ctx.traccia)
            regola(ctx, "Vc = " + TestoNumero(Vc, ctx.separatore) +
                            " m³ non è maggiore di Vz = " + TestoNumero(d.Vz, ctx.separatore) +
                            " m³: altezza e raggio si correggono perché la zona contenga Vz");

        const double R0 = R;
        h = passo(ctx, gr::lne_hc, {R0}, [&](auto ar) { return ar.div(R0, 2.0); });
        R = passo(ctx, gr::lne_Rc, {d.Vz, h, rp, pi}, [&](auto ar) {
            return ar.pot(ar.div(ar.div(ar.add(d.Vz, ar.mul(h, ar.mul(ar.pot(rp, 2.0), pi))), pi), h), 0.5);
        });
        ctx.caso.t_desc00 = "estensione corretta per ottenere un volume della zona pericolosa uguale a Vz";
        return EstensioneLne{R, h};
    } catch (const Errore& err) {
        fallito(ctx, "estensione per il liquido", "014-01-000", err, "errore di calcolo nel modulo ESTENSIONELNE",
                Icona::Nessuna);
        return std::nullopt;
    }
}

template std::optional<double> EstensioneSfericaGeometrica(Corsa<false>&, std::string_view, double);
template std::optional<double> EstensioneSfericaGeometrica(Corsa<true>&, std::string_view, double);
template std::optional<double> EstensioneSfericaBGT(Corsa<false>&, double, double);
template std::optional<double> EstensioneSfericaBGT(Corsa<true>&, double, double);
template AltezzaSonica AltezzaCilindroSonico(Corsa<false>&, const Lettura&, double, double, double, double);
template AltezzaSonica AltezzaCilindroSonico(Corsa<true>&, const Lettura&, double, double, double, double);
template std::optional<double> RaggioCilindro(Corsa<false>&, const Ingresso&, const Ingresso&);
template std::optional<double> RaggioCilindro(Corsa<true>&, const Ingresso&, const Ingresso&);
template std::optional<EstensioneCilindro> EstensioneCilindricaSubsonica(Corsa<false>&, const Ingresso&, double, double,
                                                                         double);
template std::optional<EstensioneCilindro> EstensioneCilindricaSubsonica(Corsa<true>&, const Ingresso&, double, double,
                                                                         double);
template std::optional<EstensioneLne> EstensioneLiquido(Corsa<false>&, const DatiEstensioneLiquido&);
template std::optional<EstensioneLne> EstensioneLiquido(Corsa<true>&, const DatiEstensioneLiquido&);

std::optional<double> EstensioneSfericaGeometrica(Contesto& ctx, std::string_view livelloSuolo, double Vz) {
    return PerCorsa(ctx, [&](auto& corsa) { return EstensioneSfericaGeometrica(corsa, livelloSuolo, Vz); });
}

std::optional<double> EstensioneSfericaBGT(Contesto& ctx, double Vz, double G) {
    return PerCorsa(ctx, [&](auto& corsa) { return EstensioneSfericaBGT(corsa, Vz, G); });
}

AltezzaSonica AltezzaCilindroSonico(Contesto& ctx, const Lettura& p, double M, double k, double LELp, double A) {
    return PerCorsa(ctx, [&](auto& corsa) { return AltezzaCilindroSonico(corsa, p, M, k, LELp, A); });
}

std::optional<double> RaggioCilindro(Contesto& ctx, const Ingresso& Vz, const Ingresso& h) {
    return PerCorsa(ctx, [&](auto& corsa) { return RaggioCilindro(corsa, Vz, h); });
}

std::optional<EstensioneCilindro> EstensioneCilindricaSubsonica(Contesto& ctx, const Ingresso& G, double M, double k,
                                                                double LELp) {
    return PerCorsa(ctx, [&](auto& corsa) { return EstensioneCilindricaSubsonica(corsa, G, M, k, LELp); });
}

std::optional<EstensioneLne> EstensioneLiquido(Contesto& ctx, const DatiEstensioneLiquido& d) {
    return PerCorsa(ctx, [&](auto& corsa) { return EstensioneLiquido(corsa, d); });
}

}  // namespace zepa
