#include "Esegui.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Aritmetica.h"
#include "ClassificaZona.h"
#include "Estensione.h"
#include "Grandezze.h"
#include "MemoriaLetture.h"
#include "ModelliPortata.h"
#include "Passi.h"
#include "VolumeIpotetico.h"

namespace zepa {

namespace {

// The substance's values as the check read them: the models read the same
// texts later in the run and take these numbers (Lettura).
struct Verificati {
    std::optional<double> M, gamma, LEL, LELp, rho, pv;
};

struct Verifica {
    TestoCampo CasoCalcolo::*campo;
    std::string_view messaggio;
    Dominio dominio = Dominio::Positivo;
    std::optional<double> Verificati::*letto = nullptr;
};

constexpr std::array verificheGas{
    Verifica{&CasoCalcolo::t_MassaMolecolare, "Non è stata definita la massa molecolare per la sostanza prescelta.",
             Dominio::Positivo, &Verificati::M},
    Verifica{&CasoCalcolo::T_CpCv, "Non è stato definito il rapporto Cp/Cv per la sostanza prescelta.",
             Dominio::OltreUno, &Verificati::gamma},
    Verifica{&CasoCalcolo::T_LEL, "Non è stato definito il LEL per la sostanza prescelta.", Dominio::Positivo,
             &Verificati::LEL},
    Verifica{&CasoCalcolo::T_LELp, "Non è stato definito il LEL percentuale per la sostanza prescelta.",
             Dominio::Positivo, &Verificati::LELp},
};

constexpr std::array verificheLiquido{
    Verifica{&CasoCalcolo::t_MassaMolecolare, "Non è stata definita la massa molecolare per la sostanza prescelta.",
             Dominio::Positivo, &Verificati::M},
    Verifica{&CasoCalcolo::T_densita, "Non è stata definita la densità relativa all'aria per la sostanza prescelta."},
    Verifica{&CasoCalcolo::T_DensAsso, "Non è stata definita la densità relativa assoluta della sostanza prescelta.",
             Dominio::Positivo, &Verificati::rho},
    Verifica{&CasoCalcolo::T_LEL, "Non è stato definito il LEL della sostanza prescelta.", Dominio::Positivo,
             &Verificati::LEL},
    Verifica{&CasoCalcolo::T_LELp, "Non è stato definito il LEL percentuale della sostanza prescelta.",
             Dominio::Positivo, &Verificati::LELp},
    Verifica{&CasoCalcolo::T_TensioneVapore, "Non è stata definita la tensione di vapore della sostanza prescelta.",
             Dominio::Positivo, &Verificati::pv},
};

// The state of the substance, told once per run: the check of the substance
// and the run both go by it.
enum class Stato { Gas, Liquido, Altro };

Stato statoDi(std::string_view t) {
    return StessoTesto(t, statoGas) ? Stato::Gas : StessoTesto(t, statoLiquido) ? Stato::Liquido : Stato::Altro;
}

// Why the run stopped: the step under way and what stopped it, in the user's
// terms.
struct Interruzione {
    std::string passo;
    std::string motivo;
};

// The driver's own failure: the run ends where it is, the results written so
// far stay. The message names the step and the datum or the result that
// stopped it, so the user knows what to correct.
EsitoCalcolo fallimento(Contesto& ctx, const Interruzione& i) {
    if (Traccia* tr = ctx.traccia)
        tr->errore("calcolo interrotto al passo «" + i.passo + "»: " + i.motivo + " (codice 098-01-000)");
    ctx.ambiente.messaggio(
        "Attenzione! Errore di calcolo, verificare i dati immessi\nIl calcolo si è fermato al passo: " + i.passo +
            "\n" + i.motivo,
        Icona::Nessuna);
    ctx.ambiente.ScriviErrore("098-01-000");
    return EsitoCalcolo::Fallito;
}

// A whole run, compiled once for a run with a record and once for one
// without (Corsa).
template <bool registra>
class Esecuzione {
public:
    // Anything but gas is the liquid: the substance check lets no other
    // state through.
    Esecuzione(Contesto& ctx, Stato stato, const Verificati& verificati)
        : ctx_(ctx), caso_(ctx.caso), ver_(verificati), sep_(ctx.separatore), gas_(stato == Stato::Gas) {}

    void esegui() {
        // The vertical extent reads 0 until a method writes one: the mark of a
        // run that got past the substance check, also when it then failed.
        altezzaZero();
        const bool gas = gas_;
        if (Traccia* tr = ctx_.traccia) tr->modello("stato della sostanza: «" + caso_.t_stato + "»");
        if (gas)
            portataGas();
        else
            portataLiquido();
        volumeETempo();
        classifica();
        if (gas)
            estensioneGas();
        else
            estensioneLiquido();
        if (!gas) pozzaNonAlimentata();
    }

    std::string passo() const { return std::string(passo_); }

private:
    // Inline, as the reading it stands for: the field then lies at a known
    // place in the case, and its place in the memory of readings is known too.
    [[gnu::always_inline]] double dato(const DefGrandezza& def, const Lettura& t, Dominio d = Dominio::Positivo) {
        return calcolo::dato(ctx_, def, t, d);
    }
    // A literal: without a record no string is built.
    void modello(std::string_view testo) {
        if (Traccia* tr = ctx_.traccia) tr->modello(std::string(testo));
    }
    [[noreturn]] void ferma(std::string motivo) { throw Interruzione{std::string(passo_), std::move(motivo)}; }
    // A model that failed has said why in the context.
    template <class T>
    T richiesto(std::optional<T> v) {
        if (!v) ferma(ctx_.guasto.empty() ? std::string("il modello non ha dato un risultato") : ctx_.guasto);
        return *v;
    }

    // A result: the shown text by its pattern, and beside it the value as
    // computed, which is what later steps read; both texts are written when
    // read. A value the pattern cannot show is no result: the run stops and
    // says which.
    void scrivi(TestoRisultato& campo, TestoRisultato& valore, double v, Formato f, const DefGrandezza& def) {
        if (!EntraNelFormato(v, f)) nonRappresentabile(v, def);
        campo.rinvia(v, f, sep_);
        valore.rinvia(v, Formato::Pieno, sep_);
        calcolo::visualizzato(ctx_, def, campo, v);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void nonRappresentabile(double v, const DefGrandezza& def) {
        ferma(std::string(def.descrizione) + " " + std::string(def.simbolo) + " = " + TestoNumero(v, sep_) +
              (def.unita.empty() ? std::string() : " " + std::string(def.unita)) +
              ": il valore non è rappresentabile come risultato; verificare i dati");
    }
    // The value of a result as the case keeps it; a rate must be above zero
    // for the steps that use it, as a typed one must.
    double usato(const DefGrandezza& def, const TestoRisultato& valore, Dominio d = Dominio::Qualsiasi) {
        return calcolo::dato(ctx_, def, valore, d);
    }

    void portataGas() {
        namespace gr = grandezze;
        passo_ = "portata di emissione del gas";
        if (!caso_.T_stato_1.empty()) {
            modello("portata di emissione data dall'utente (alternativa 1): nessun modello di efflusso");
            scrivi(caso_.T_portata, caso_.T_portata_valore, dato(gr::Gdig, caso_.T_stato_1), Formato::Scientifico,
                   gr::Gvis);
            return;
        }
        modello(
            "portata di emissione calcolata con il modello di efflusso di gas o vapore da un foro "
            "(alternativa 2)");
        const auto G = CalcolaPortataGas(ctx_, {caso_.t_MassaMolecolare, ver_.M}, caso_.T_stato_3, caso_.T_stato_2,
                                         {caso_.T_CpCv, ver_.gamma}, caso_.T_area_1, caso_.T_area_0);
        if (!G) {
            // A regime without a rate would read as a result of this run.
            caso_.T_RegimeEmissione.clear();
            caso_.T_y.clear();
        }
        scrivi(caso_.T_portata, caso_.T_portata_valore, richiesto(G), Formato::Scientifico, gr::Gvis);
    }

    void portataLiquido() {
        namespace gr = grandezze;
        passo_ = "portata del liquido";
        std::optional<double> rhoLetto;
        if (!caso_.T_stato_lne_1.empty()) {
            modello("portata del liquido data dall'utente (alternativa 1)");
            scrivi(caso_.T_PortataLiquido, caso_.T_PortataLiquido_valore, dato(gr::Qdig, caso_.T_stato_lne_1),
                   Formato::Scientifico, gr::Qvis);
        } else {
            modello(
                "portata del liquido calcolata con il modello di efflusso del liquido da un foro "
                "(alternativa 2)");
            const double c = dato(gr::c, caso_.T_area_0);
            const double A = dato(gr::A, caso_.T_area_1);
            const double rho = dato(gr::rho, {caso_.T_DensAsso, ver_.rho});
            rhoLetto = rho;
            const double hl = dato(gr::hl, caso_.T_stato_lne_2, Dominio::Qualsiasi);
            const double hf = dato(gr::hf, caso_.T_stato_lne_3, Dominio::Qualsiasi);
            const double pl = dato(gr::pl, caso_.T_stato_lne_4);
            scrivi(caso_.T_PortataLiquido, caso_.T_PortataLiquido_valore,
                   richiesto(CalcolaPortataLiquido(ctx_, c, A, rho, hl, hf, pl)), Formato::Scientifico, gr::Qvis);
        }
        passo_ = "portata di evaporazione dalla pozza";
        const double Qliq = usato(gr::Qvis, caso_.T_PortataLiquido_valore, Dominio::Positivo);
        Pozza& p = pozza_;
        p.rho = rhoLetto ? *rhoLetto : dato(gr::rho, {caso_.T_DensAsso, ver_.rho});
        p.ti = dato(gr::ti, caso_.T_stato_lne_5);
        p.hm = dato(gr::hm, caso_.T_stato_lne_6);
        p.pv = dato(gr::pv, {caso_.T_TensioneVapore, ver_.pv});
        p.M = dato(gr::M, {caso_.t_MassaMolecolare, ver_.M});
        const double T = dato(gr::Tl, caso_.T_stato_lne_7);
        modello("portata di vapore in atmosfera calcolata con il modello di evaporazione dalla pozza");
        scrivi(caso_.T_portata, caso_.T_portata_valore,
               richiesto(CalcolaPortataEvaporazione(ctx_, Qliq, p.rho, p.ti, p.hm, p.pv, p.M, T)), Formato::Scientifico,
               gr::Gvis);
    }

    void volumeETempo() {
        namespace gr = grandezze;
        passo_ = "volume ipotetico e tempo di persistenza";
        const double Ta = dato(gr::Ta, caso_.T_TemperaturaAmbiente);
        const double f = dato(gr::f, caso_.T_FattoreEfficacia);
        const auto r =
            CalcolaVolumeIpotetico(ctx_, caso_.T_portata_valore, caso_.T_FattoreSicurezza, {caso_.T_LEL, ver_.LEL},
                                   {caso_.T_LELp, ver_.LELp}, Ta, f, caso_.T_ricambi, caso_.T_Xo);
        // The gas and liquid patterns ("#0.00"/"##0.00", "####00"/"###00") render alike.
        scrivi(caso_.T_Vz, caso_.T_Vz_valore, richiesto(r.Vz), Formato::DueDecimali, gr::Vzvis);
        scrivi(caso_.T_T, caso_.T_T_valore, richiesto(r.t), Formato::Intero, gr::tvis);
    }

    void classifica() {
        passo_ = "classificazione della zona";
        DatiZona d;
        d.luogo = caso_.c_luogo;
        if (!caso_.T_volume.empty()) d.V0 = dato(grandezze::V0, caso_.T_volume);
        // The air changes of a closed place come from this flow: a flow that is
        // no usable quantity leaves them without meaning.
        if (!caso_.T_PortataAria.empty()) dato(grandezze::Qaria, caso_.T_PortataAria);
        d.Vz = usato(grandezze::Vzvis, caso_.T_Vz_valore);
        d.t = usato(grandezze::tvis, caso_.T_T_valore);
        d.grado = caso_.t_GradoEmissione;
        d.disponibilita = caso_.C_DispVent;
        ClassificaZona(ctx_, d);
        vz_ = d.Vz;
    }

    // An extent a failed method left unset stays empty: 0,00 m would read as a
    // real result. The method has said why.
    void estensione(TestoRisultato& campo, TestoRisultato& valore, const std::optional<double>& v,
                    const DefGrandezza& def) {
        if (v) {
            scrivi(campo, valore, *v, Formato::DueDecimali, def);
        } else {
            campo.clear();
            valore.clear();
        }
    }

    // Without an extent method the vertical extent reads 0.
    void altezzaZero() {
        caso_.T_estensione_lne_altezza.rinvia("0");
        caso_.T_estensione_lne_altezza_valore.rinvia("0");
    }

    void estensioneGas() {
        namespace gr = grandezze;
        passo_ = "estensione della zona";
        altezzaZero();
        const std::string& metodo = caso_.T_ConfiguraEstensione;
        if (StessoTesto(metodo, "forma sferica")) {
            // The radius of this method, (3 Vz / π / d)^(1/3), gives the whole
            // sphere the volume Vz at ground level (d = 4) and 2 Vz elsewhere
            // (d = 2): the record says which.
            modello(caso_.C_livelloSuolo == "Sì"
                        ? "estensione con il metodo «forma sferica»: sfera con centro nella sorgente al suolo, di "
                          "volume uguale a Vz"
                        : "estensione con il metodo «forma sferica»: sfera con centro nella sorgente, di volume "
                          "uguale a 2 Vz");
            estensione(caso_.T_estensione, caso_.T_estensione_valore,
                       EstensioneSfericaGeometrica(ctx_, caso_.C_livelloSuolo, vz_), gr::Ovis);
            copiaAltezza();
        } else if (StessoTesto(metodo, "forma sferica BGT SHA1")) {
            modello(
                "estensione con il metodo «forma sferica BGT SHA1»: raggio dalla portata, almeno la sfera di "
                "volume Vz");
            const double Vz = usato(gr::Vzvis, caso_.T_Vz_valore);
            const double G = usato(gr::Gvis, caso_.T_portata_valore, Dominio::Positivo);
            estensione(caso_.T_estensione, caso_.T_estensione_valore, EstensioneSfericaBGT(ctx_, Vz, G), gr::Ovis);
            copiaAltezza();
        } else if (StessoTesto(metodo, "forma cilindrica flusso sonico")) {
            modello(
                "estensione con il metodo «forma cilindrica flusso sonico»: altezza dal getto, raggio del "
                "cilindro di volume Vz");
            const DatiGetto g = datiGetto();
            const double A = dato(gr::A, caso_.T_area_1);
            const auto h = AltezzaCilindroSonico(ctx_, caso_.T_stato_2, g.M, g.k, g.LELp, A);
            if (h.pressioneMancante) return;
            estensione(caso_.T_estensione_lne_altezza, caso_.T_estensione_lne_altezza_valore, h.h, gr::Hvis);
            estensione(caso_.T_estensione, caso_.T_estensione_valore,
                       RaggioCilindro(ctx_, caso_.T_Vz_valore, caso_.T_estensione_lne_altezza_valore), gr::Ovis);
        } else if (StessoTesto(metodo, "forma cilindrica flusso sub-sonico")) {
            modello(
                "estensione con il metodo «forma cilindrica flusso sub-sonico»: raggio dalla portata, "
                "estensioni verticali in proporzione");
            const DatiGetto g = datiGetto();
            const auto e = EstensioneCilindricaSubsonica(ctx_, caso_.T_portata_valore, g.M, g.k, g.LELp);
            estensione(caso_.T_estensione, caso_.T_estensione_valore, e ? std::optional(e->raggio) : std::nullopt,
                       gr::Ovis);
            estensione(caso_.T_estensione_lne_altezza, caso_.T_estensione_lne_altezza_valore,
                       e ? std::optional(e->basso) : std::nullopt, gr::Hvis);
        } else {
            if (Traccia* tr = ctx_.traccia)
                tr->modello("nessun metodo di estensione scelto (testo «" + metodo +
                            "»): l'estensione non si calcola, l'altezza resta 0");
        }
    }

    // What both cylinder methods read of the gas, in the order the record
    // shows it.
    struct DatiGetto {
        double M, k, LELp;
    };
    DatiGetto datiGetto() {
        namespace gr = grandezze;
        const double M = dato(gr::M, {caso_.t_MassaMolecolare, ver_.M});
        const double k = dato(gr::k, caso_.T_FattoreSicurezza);
        const double LELp = dato(gr::LELp, {caso_.T_LELp, ver_.LELp});
        return {M, k, LELp};
    }

    // A sphere is as high as it is wide.
    void copiaAltezza() {
        caso_.T_estensione_lne_altezza = caso_.T_estensione;
        caso_.T_estensione_lne_altezza_valore = caso_.T_estensione_valore;
        if (!caso_.T_estensione_valore.empty())
            calcolo::visualizzato(ctx_, grandezze::Hvis, caso_.T_estensione_lne_altezza,
                                  usato(grandezze::Ovis, caso_.T_estensione_valore));
    }

    void estensioneLiquido() {
        namespace gr = grandezze;
        passo_ = "estensione della zona";
        altezzaZero();
        modello(
            "estensione per il liquido che non evapora: cilindro sopra la pozza (il metodo scelto nelle opzioni "
            "vale solo per i gas)");
        DatiEstensioneLiquido d{};
        d.Qliq = usato(gr::Qvis, caso_.T_PortataLiquido_valore, Dominio::Positivo);
        d.rho = pozza_.rho;
        d.ti = pozza_.ti;
        d.hm = pozza_.hm;
        d.pv = pozza_.pv;
        d.M = pozza_.M;
        d.k = dato(gr::k, caso_.T_FattoreSicurezza);
        d.LELp = dato(gr::LELp, {caso_.T_LELp, ver_.LELp});
        d.Vz = usato(gr::Vzvis, caso_.T_Vz_valore);
        const auto e = EstensioneLiquido(ctx_, d);
        estensione(caso_.T_estensione, caso_.T_estensione_valore, e ? std::optional(e->R) : std::nullopt, gr::Ovis);
        estensione(caso_.T_estensione_lne_altezza, caso_.T_estensione_lne_altezza_valore,
                   e ? std::optional(e->h) : std::nullopt, gr::Hvis);
    }

    // A pool that gives off more vapour than the liquid that feeds it cannot
    // last for the emission time the model assumes: the figures hold, but the
    // engineer must know.
    void pozzaNonAlimentata() {
        namespace gr = grandezze;
        const double Qliq = usato(gr::Qvis, caso_.T_PortataLiquido_valore);
        const double G = usato(gr::Gvis, caso_.T_portata_valore);
        if (!(G > Qliq)) return;
        const std::string frase = "attenzione: la portata di evaporazione dalla pozza (" + caso_.T_portata.testo() +
                                  " kg/s) supera la portata del liquido che la alimenta (" +
                                  caso_.T_PortataLiquido.testo() +
                                  " kg/s): la pozza non si mantiene per il tempo di emissione, verificare i dati";
        if (Traccia* tr = ctx_.traccia) tr->nota(frase);
        caso_.t_desc00 = caso_.t_desc00.empty() ? frase : caso_.t_desc00 + "; " + frase;
    }

    Corsa<registra> ctx_;
    CasoCalcolo& caso_;
    const Verificati& ver_;
    char sep_;
    bool gas_;
    // The pool's data as the evaporation step read them, which the extent
    // uses again: a run gets there only after that step, and the texts stay
    // as they were, so reading them again would give the same numbers and
    // add nothing to the record.
    struct Pozza {
        double rho = 0, ti = 0, hm = 0, pv = 0, M = 0;
    } pozza_;
    // Literals only: naming the step costs nothing until a failure reports it.
    std::string_view passo_ = "verifica dei dati";
    double vz_ = 0;
};

}  // namespace

bool VerificaDatoSostanza(Contesto& ctx, std::string_view valore, std::string_view messaggio, Dominio dominio) {
    if (LeggiNumero(valore, ctx.separatore, dominio)) return true;
    if (Traccia* tr = ctx.traccia)
        tr->errore("verifica dei dati della sostanza: " + std::string(messaggio) + " (testo del campo: «" +
                   std::string(valore) + "»)");
    std::string testoMsg = "Attenzione!\n";
    testoMsg += messaggio;
    testoMsg += "\nModificare la TABELLA DELLE SOSTANZE INFIAMMABILI per inserire il dato mancante o non corretto";
    ctx.ambiente.messaggio(testoMsg, Icona::Avviso);
    return false;
}

namespace {

// One value of the list, read and kept for the models. The entry is a
// constant of the compiled code: its field, domain and place are known where
// it is read, so that the value costs its reading and nothing more.
template <const auto& verifiche, std::size_t i>
[[gnu::always_inline]] inline bool letta(Contesto& ctx, Verificati& letti) {
    constexpr Verifica v = verifiche[i];
    const auto n = LeggiCampo(ctx.caso, ctx.caso.*v.campo, ctx.separatore);
    if (!n || !NelDominio(*n, v.dominio)) return false;
    if constexpr (v.letto != nullptr) letti.*v.letto = n;
    return true;
}

// Whether every value of the list is there, each kept for the models; the
// list written out by the compiler. It says nothing to anyone: a missing
// value is told by the check below.
template <const auto& verifiche, std::size_t... i>
bool tutteLette(Contesto& ctx, Verificati& letti, std::index_sequence<i...>) {
    return (letta<verifiche, i>(ctx, letti) && ...);
}

// Each value of the list in turn, all of them also after one is missing: each
// missing one is told. esito follows each value, so that a failure part way
// leaves what was checked until then.
template <const auto& verifiche>
void controlla(Contesto& ctx, Verificati& letti, std::optional<bool>& esito) {
    if (tutteLette<verifiche>(ctx, letti, std::make_index_sequence<verifiche.size()>())) {
        esito = true;
        return;
    }
    bool tutte = true;
    for (const Verifica& v : verifiche) {
        const bool ok = VerificaDatoSostanza(ctx, ctx.caso.*v.campo, v.messaggio, v.dominio);
        tutte = tutte && ok;
        esito = tutte;
    }
}

std::optional<bool> verifica(Contesto& ctx, Stato stato, Verificati& letti) {
    std::optional<bool> esito;
    try {
        if (stato == Stato::Gas)
            controlla<verificheGas>(ctx, letti, esito);
        else if (stato == Stato::Liquido)
            controlla<verificheLiquido>(ctx, letti, esito);
    } catch (const std::exception&) {
        ctx.ambiente.messaggio("Errore nella verifica dei parametri da database", Icona::Nessuna);
        ctx.ambiente.ScriviErrore("099-00-000");
    }
    return esito;
}

}  // namespace

std::optional<bool> VerificaDatiSostanza(Contesto& ctx) {
    Verificati letti;
    return verifica(ctx, statoDi(ctx.caso.t_stato), letti);
}

namespace {

template <bool registra>
EsitoCalcolo esegui(Contesto& ctx, Stato stato, const Verificati& letti) {
    Esecuzione<registra> esecuzione(ctx, stato, letti);
    try {
        esecuzione.esegui();
    } catch (const Interruzione& i) {
        return fallimento(ctx, i);
    } catch (const calcolo::Errore& e) {
        return fallimento(ctx, {esecuzione.passo(), e.testo()});
    } catch (const std::exception&) {
        return fallimento(ctx, {esecuzione.passo(), "errore interno"});
    }
    return EsitoCalcolo::Completato;
}

}  // namespace

EsitoCalcolo Esegui_Click(Contesto& ctx) {
    ctx.caso.SvuotaRisultati();
    ctx.guasto.clear();
    const Stato stato = statoDi(ctx.caso.t_stato);
    Verificati letti;
    if (verifica(ctx, stato, letti).value_or(false) != true) return EsitoCalcolo::SostanzaIncompleta;
    return ctx.traccia ? esegui<true>(ctx, stato, letti) : esegui<false>(ctx, stato, letti);
}

}  // namespace zepa
