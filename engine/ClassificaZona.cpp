#include "ClassificaZona.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Aritmetica.h"
#include "Grandezze.h"
#include "MemoriaLetture.h"
#include "Passi.h"

namespace zepa {

namespace {

enum class Banda { Alto, Medio, Basso };

constexpr double limiteVzBasso = 0.5;
constexpr double vmaxAperto = 6000.0;

constexpr std::array<std::string_view, 3> gradiVentilazione{"alto", "medio", "basso"};

constexpr std::array<std::string_view, 3> frasiVz{
    "il volume ipotetico Vz è molto basso o trascurabile",
    "il volume ipotetico Vz è significativo ma può essere controllato",
    "il volume ipotetico Vz è significativo",
};

constexpr std::array<std::string_view, 3> frasiGrado{
    " il grado di ventilazione in relazione all'emissione è considerato alto",
    " il grado di ventilazione in relazione all'emissione è considerato medio",
    " il grado di ventilazione in relazione all'emissione è considerato basso",
};

constexpr std::array<std::string_view, 5> frasiPersistenza{
    "il tempo di persistenza non è stato preso in considerazione",
    "il tempo di persistenza è modesto ed è compatibile con la definizione di zona 1",
    "il tempo di persistenza potrebbe non essere compatibile (p.e. nel caso di operazioni frequenti) con la "
    "definizione di zona 1",
    "il tempo di persistenza è modesto ed è compatibile con la definizione di zona 2",
    "il tempo di persistenza potrebbe non essere compatibile (p.e. nel caso di operazioni frequenti) con la "
    "definizione di zona 2",
};

// [degree][availability][grade]; the band "basso" gives the same for every availability.
constexpr std::string_view zone[3][3][3] = {
    {{"zona non pericolosa", "zona non pericolosa", "zona non pericolosa"},
     {"zona 2", "zona 2", "zona non pericolosa"},
     {"zona 1", "zona 2", "zona 2"}},
    {{"zona 0", "zona 1", "zona 2"},
     {"zona 0 + zona 2", "zona 1 + zona 2", "zona 2"},
     {"zona 0 + zona 2", "zona 1 + zona 2", "zona 2"}},
    {{"zona 0", "zona 1 o zona 0", "zona 1 o zona 0"},
     {"zona 0", "zona 1 o zona 0", "zona 1 o zona 0"},
     {"zona 0", "zona 1 o zona 0", "zona 1 o zona 0"}},
};

constexpr std::array<std::string_view, 3> gradiEmissione{"continuo", "primo", "secondo"};
constexpr std::array<std::string_view, 3> disponibilita{"buona", "adeguata", "scarsa"};

// The entries of a list by their length, N where none has it. The entries of
// each list differ in length (the compiler refuses a list where two do not),
// so a text's length names the only entry it can be and one comparison says
// whether it is: every run looks up two texts, and comparing each with every
// entry cost more than the rules they choose.
constexpr std::size_t lunghezzaMassima = 16;
template <std::size_t N>
consteval std::array<unsigned char, lunghezzaMassima> perLunghezza(const std::array<std::string_view, N>& voci) {
    std::array<unsigned char, lunghezzaMassima> posti{};
    posti.fill(N);
    for (std::size_t i = 0; i < N; ++i) {
        if (voci[i].size() >= lunghezzaMassima || posti[voci[i].size()] != N)
            throw "two entries of the same length, or one too long";
        posti[voci[i].size()] = static_cast<unsigned char>(i);
    }
    return posti;
}

template <const auto& voci>
std::optional<std::size_t> indice(std::string_view v) {
    static constexpr auto posti = perLunghezza(voci);
    if (v.size() >= lunghezzaMassima) return std::nullopt;
    const std::size_t i = posti[v.size()];
    if (i == voci.size() || !StessoTesto(voci[i], v)) return std::nullopt;
    return i;
}

// The comparison of the persistence time that chose the sentence, for the
// record.
struct Persistenza {
    double limite, fattore;
    bool breve;
};

// The record's sentences, apart from the rules: a run without a record never
// builds them, nor makes room for them.
class Frasi {
public:
    Frasi(Traccia& tr, char sep) : tr_(tr), sep_(sep) {}

    [[gnu::noinline]] void localeChiuso(const DatiZona& d, double vmax, double ottavo) const {
        tr_.regola("luogo «" + std::string(d.luogo) + "» con volume V0 = " + num(*d.V0) + " m³: Vmax = 0,7 × V0 = " +
                   num(vmax) + " m³; Vz = " + num(d.Vz) + " m³ " + (d.Vz > ottavo ? "supera" : "non supera") +
                   " V0/8 = " + num(ottavo) + " m³" + (d.Vz > ottavo ? ": la zona si estende a tutto il locale" : ""));
    }
    [[gnu::noinline]] void comeAllAperto(const DatiZona& d, double vmax) const {
        tr_.regola(d.luogo == "aperto" ? "luogo aperto: Vmax = " + num(vmax) + " m³"
                                       : "luogo «" + std::string(d.luogo) +
                                             "» senza volume del locale: Vmax = " + num(vmax) + " m³, come all'aperto");
    }
    [[gnu::noinline]] void fascia(const DatiZona& d, Banda banda, double vmax) const {
        const auto b = static_cast<std::size_t>(banda);
        const std::string perche = banda == Banda::Alto    ? "Vz < 0,5 m³"
                                   : banda == Banda::Medio ? "0,5 m³ ≤ Vz < Vmax = " + num(vmax) + " m³"
                                                           : "Vz ≥ Vmax = " + num(vmax) + " m³";
        tr_.regola("Vz = " + num(d.Vz) + " m³: " + perche + ", fascia di Vz «" + std::string(gradiVentilazione[b]) +
                   "»");
    }
    [[gnu::noinline]] void gradoVentilazione(const DatiZona& d, std::size_t b, const std::optional<Persistenza>& t,
                                             std::string_view grado, std::size_t frase) const {
        const std::string condizione = !t ? std::string("nessuna condizione sul tempo di persistenza")
                                          : "t = " + num(d.t) + " s " + (t->breve ? "<" : "≥") + " " +
                                                (t->fattore == 1.0 ? num(t->limite) + " s"
                                                                   : num(t->fattore) + " × " + num(t->limite) + " = " +
                                                                         num(t->limite * t->fattore) + " s");
        tr_.regola("tabella del grado di ventilazione, riga fascia «" + std::string(gradiVentilazione[b]) +
                   "», grado di emissione «" + std::string(d.grado) + "», " + condizione + ": grado di ventilazione «" +
                   std::string(grado) + "», frase S" + std::to_string(frase) + " sul tempo di persistenza");
    }
    [[gnu::noinline]] void tipoZona(const DatiZona& d, std::string_view grado, std::string_view zona) const {
        tr_.regola("tabella dei tipi di zona, riga grado di ventilazione «" + std::string(grado) +
                   "» e disponibilità «" + std::string(d.disponibilita) + "», colonna grado di emissione «" +
                   std::string(d.grado) + "»: «" + std::string(zona) + "»");
    }
    [[gnu::noinline]] void disponibilitaFuori(const DatiZona& d) const {
        tr_.regola("disponibilità della ventilazione «" + std::string(d.disponibilita) +
                   "» fuori dalla tabella dei tipi di zona: nessuna zona");
    }
    [[gnu::noinline]] void gradoFuori(const DatiZona& d) const {
        tr_.regola("grado di emissione «" + std::string(d.grado) +
                   "» fuori dalla tabella del grado di ventilazione: nessun grado e nessuna zona");
    }

private:
    std::string num(double v) const { return TestoNumero(v, sep_); }

    Traccia& tr_;
    char sep_;
};

}  // namespace

template <bool registra>
void ClassificaZona(Corsa<registra>& ctx, const DatiZona& d) {
    namespace gr = grandezze;
    const std::optional<Frasi> tr =
        ctx.traccia ? std::optional<Frasi>(std::in_place, *ctx.traccia, ctx.separatore) : std::nullopt;
    // Every text is one of the tables' own, which outlive the case: the
    // case's fields take them at the end, only if no step failed, and copy
    // them when read.
    std::string_view zona, grado, desc0, desc1, desc2, desc3;
    try {
        double vmax = 0;
        if (!StessoTesto(d.luogo, "aperto") && d.V0 && *d.V0 != 0.0) {
            vmax = calcolo::passo(ctx, gr::zona_Vmax_chiuso, {*d.V0}, [&](auto ar) { return ar.mul(0.7, *d.V0); });
            const double ottavo =
                calcolo::passo(ctx, gr::zona_V08, {*d.V0}, [&](auto ar) { return ar.div(*d.V0, 8.0); });
            if (tr) tr->localeChiuso(d, vmax, ottavo);
            if (d.Vz > ottavo) desc0 = notaLocaleIntero;
        } else {
            vmax = calcolo::passo(ctx, gr::zona_Vmax_aperto, [](auto) { return vmaxAperto; });
            if (tr) tr->comeAllAperto(d, vmax);
        }

        // Vz of exactly 0.5 goes with the band above it: a boundary value never
        // earns a lighter zone than its neighbours.
        const Banda banda = d.Vz < limiteVzBasso ? Banda::Alto : d.Vz < vmax ? Banda::Medio : Banda::Basso;
        const auto b = static_cast<std::size_t>(banda);
        desc1 = frasiVz[b];
        if (tr) tr->fascia(d, banda, vmax);

        if (const auto ge = indice<gradiEmissione>(d.grado)) {
            std::size_t gradoVent = b;
            std::size_t frase = 0;
            std::optional<Persistenza> persistenza;  // for the record only
            if (*ge == 1 || *ge == 2) {
                const double limite = *ge == 1 ? 600.0 : 3600.0;
                const double fattore = banda == Banda::Basso ? (*ge == 1 ? 0.6 : 0.5) : 1.0;
                const bool breve = d.t < limite * fattore;
                frase = *ge == 1 ? (breve ? 1 : 2) : (breve ? 3 : 4);
                if (banda == Banda::Basso && breve) gradoVent = static_cast<std::size_t>(Banda::Medio);
                persistenza = Persistenza{limite, fattore, breve};
            }
            grado = gradiVentilazione[gradoVent];
            desc2 = frasiPersistenza[frase];
            desc3 = frasiGrado[b];
            if (tr) tr->gradoVentilazione(d, b, persistenza, grado, frase);
            if (const auto disp = indice<disponibilita>(d.disponibilita)) {
                zona = zone[gradoVent][*disp][*ge];
                if (tr) tr->tipoZona(d, grado, zona);
            } else if (tr) {
                tr->disponibilitaFuori(d);
            }
        } else if (tr) {
            tr->gradoFuori(d);
        }
    } catch (const calcolo::Errore& err) {
        calcolo::fallito(ctx, "classificazione della zona", "012-01-000", err);
        return;
    }
    ctx.caso.T_zona.rinvia(zona);
    ctx.caso.T_GradoVentilazione.rinvia(grado);
    ctx.caso.T_desc1.rinvia(desc1);
    ctx.caso.T_desc2.rinvia(desc2);
    ctx.caso.T_desc3.rinvia(desc3);
    ctx.caso.T_desc0.rinvia(desc0);
}

template void ClassificaZona(Corsa<false>&, const DatiZona&);
template void ClassificaZona(Corsa<true>&, const DatiZona&);

void ClassificaZona(Contesto& ctx, const DatiZona& d) {
    PerCorsa(ctx, [&](auto& corsa) { ClassificaZona(corsa, d); });
}

}  // namespace zepa
