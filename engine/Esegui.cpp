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

struct Verifica {
    std::string CasoCalcolo::*campo;
    std::string_view messaggio;
    Dominio dominio = Dominio::Positivo;
};

constexpr std::array verificheGas{
    Verifica{&CasoCalcolo::t_MassaMolecolare, "Non è stata definita la massa molecolare per la sostanza prescelta."},
    Verifica{&CasoCalcolo::T_CpCv, "Non è stato definito il rapporto Cp/Cv per la sostanza prescelta.",
             Dominio::OltreUno},
    Verifica{&CasoCalcolo::T_LEL, "Non è stato definito il LEL per la sostanza prescelta."},
    Verifica{&CasoCalcolo::T_LELp, "Non è stato definito il LEL percentuale per la sostanza prescelta."},
};

constexpr std::array verificheLiquido{
    Verifica{&CasoCalcolo::t_MassaMolecolare, "Non è stata definita la massa molecolare per la sostanza prescelta."},
    Verifica{&CasoCalcolo::T_densita, "Non è stata definita la densità relativa all'aria per la sostanza prescelta."},
    Verifica{&CasoCalcolo::T_DensAsso, "Non è stata definita la densità relativa assoluta della sostanza prescelta."},
    Verifica{&CasoCalcolo::T_LEL, "Non è stato definito il LEL della sostanza prescelta."},
    Verifica{&CasoCalcolo::T_LELp, "Non è stato definito il LEL percentuale della sostanza prescelta."},
    Verifica{&CasoCalcolo::T_TensioneVapore, "Non è stata definita la tensione di vapore della sostanza prescelta."},
};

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

class Esecuzione {
public:
    explicit Esecuzione(Contesto& ctx) : ctx_(ctx), caso_(ctx.caso), sep_(ctx.separatore) {}

    void esegui() {
        // The vertical extent reads 0 until a method writes one: the mark of a
        // run that got past the substance check, also when it then failed.
        altezzaZero();
        const bool gas = caso_.t_stato == statoGas;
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
    double dato(const DefGrandezza& def, const std::string& t, Dominio d = Dominio::Positivo) {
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
        if (!EntraNelFormato(v, f))
            ferma(std::string(def.descrizione) + " " + std::string(def.simbolo) + " = " + TestoNumero(v, sep_) +
                  (def.unita.empty() ? std::string() : " " + std::string(def.unita)) +
                  ": il valore non è rappresentabile come risultato; verificare i dati");
        campo.rinvia(v, f, sep_);
        valore.rinvia(v, Formato::Pieno, sep_);
        calcolo::visualizzato(ctx_, def, campo, v);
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
        const auto G = CalcolaPortataGas(ctx_, caso_.t_MassaMolecolare, caso_.T_stato_3, caso_.T_stato_2, caso_.T_CpCv,
                                         caso_.T_area_1, caso_.T_area_0);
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
            const double rho = dato(gr::rho, caso_.T_DensAsso);
            const double hl = dato(gr::hl, caso_.T_stato_lne_2, Dominio::Qualsiasi);
            const double hf = dato(gr::hf, caso_.T_stato_lne_3, Dominio::Qualsiasi);
            const double pl = dato(gr::pl, caso_.T_stato_lne_4);
            scrivi(caso_.T_PortataLiquido, caso_.T_PortataLiquido_valore,
                   richiesto(CalcolaPortataLiquido(ctx_, c, A, rho, hl, hf, pl)), Formato::Scientifico, gr::Qvis);
        }
        passo_ = "portata di evaporazione dalla pozza";
        const double Qliq = usato(gr::Qvis, caso_.T_PortataLiquido_valore, Dominio::Positivo);
        const double rho = dato(gr::rho, caso_.T_DensAsso);
        const double ti = dato(gr::ti, caso_.T_stato_lne_5);
        const double hm = dato(gr::hm, caso_.T_stato_lne_6);
        const double pv = dato(gr::pv, caso_.T_TensioneVapore);
        const double M = dato(gr::M, caso_.t_MassaMolecolare);
        const double T = dato(gr::Tl, caso_.T_stato_lne_7);
        modello("portata di vapore in atmosfera calcolata con il modello di evaporazione dalla pozza");
        scrivi(caso_.T_portata, caso_.T_portata_valore,
               richiesto(CalcolaPortataEvaporazione(ctx_, Qliq, rho, ti, hm, pv, M, T)), Formato::Scientifico,
               gr::Gvis);
    }

    void volumeETempo() {
        namespace gr = grandezze;
        passo_ = "volume ipotetico e tempo di persistenza";
        const double Ta = dato(gr::Ta, caso_.T_TemperaturaAmbiente);
        const double f = dato(gr::f, caso_.T_FattoreEfficacia);
        const auto r = CalcolaVolumeIpotetico(ctx_, caso_.T_portata_valore, caso_.T_FattoreSicurezza, caso_.T_LEL,
                                              caso_.T_LELp, Ta, f, caso_.T_ricambi, caso_.T_Xo);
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
        caso_.T_estensione_lne_altezza = "0";
        caso_.T_estensione_lne_altezza_valore = "0";
    }

    void estensioneGas() {
        namespace gr = grandezze;
        passo_ = "estensione della zona";
        altezzaZero();
        const std::string& metodo = caso_.T_ConfiguraEstensione;
        if (metodo == "forma sferica") {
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
        } else if (metodo == "forma sferica BGT SHA1") {
            modello(
                "estensione con il metodo «forma sferica BGT SHA1»: raggio dalla portata, almeno la sfera di "
                "volume Vz");
            const double Vz = usato(gr::Vzvis, caso_.T_Vz_valore);
            const double G = usato(gr::Gvis, caso_.T_portata_valore, Dominio::Positivo);
            estensione(caso_.T_estensione, caso_.T_estensione_valore, EstensioneSfericaBGT(ctx_, Vz, G), gr::Ovis);
            copiaAltezza();
        } else if (metodo == "forma cilindrica flusso sonico") {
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
        } else if (metodo == "forma cilindrica flusso sub-sonico") {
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
        const double M = dato(gr::M, caso_.t_MassaMolecolare);
        const double k = dato(gr::k, caso_.T_FattoreSicurezza);
        const double LELp = dato(gr::LELp, caso_.T_LELp);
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
        d.rho = dato(gr::rho, caso_.T_DensAsso);
        d.ti = dato(gr::ti, caso_.T_stato_lne_5);
        d.hm = dato(gr::hm, caso_.T_stato_lne_6);
        d.pv = dato(gr::pv, caso_.T_TensioneVapore);
        d.M = dato(gr::M, caso_.t_MassaMolecolare);
        d.k = dato(gr::k, caso_.T_FattoreSicurezza);
        d.LELp = dato(gr::LELp, caso_.T_LELp);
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

    Contesto& ctx_;
    CasoCalcolo& caso_;
    char sep_;
    // Literals only: naming the step costs nothing until a failure reports it.
    std::string_view passo_ = "verifica dei dati";
    double vz_ = 0;
};

}  // namespace

bool VerificaDatoSostanza(Contesto& ctx, std::string_view valore, std::string_view messaggio, Dominio dominio) {
    if (LeggiDato(valore, ctx.separatore, dominio)) return true;
    if (Traccia* tr = ctx.traccia)
        tr->errore("verifica dei dati della sostanza: " + std::string(messaggio) + " (testo del campo: «" +
                   std::string(valore) + "»)");
    std::string testoMsg = "Attenzione!\n";
    testoMsg += messaggio;
    testoMsg += "\nModificare la TABELLA DELLE SOSTANZE INFIAMMABILI per inserire il dato mancante o non corretto";
    ctx.ambiente.messaggio(testoMsg, Icona::Avviso);
    return false;
}

std::optional<bool> VerificaDatiSostanza(Contesto& ctx) {
    std::optional<bool> esito;
    try {
        const std::string& stato = ctx.caso.t_stato;
        const auto controlla = [&](const auto& verifiche) {
            bool tutte = true;
            for (const Verifica& v : verifiche) {
                const bool ok = VerificaDatoSostanza(ctx, ctx.caso.*v.campo, v.messaggio, v.dominio);
                tutte = tutte && ok;
                esito = tutte;
            }
        };
        if (stato == statoGas)
            controlla(verificheGas);
        else if (stato == statoLiquido)
            controlla(verificheLiquido);
    } catch (const std::exception&) {
        ctx.ambiente.messaggio("Errore nella verifica dei parametri da database", Icona::Nessuna);
        ctx.ambiente.ScriviErrore("099-00-000");
    }
    return esito;
}

EsitoCalcolo Esegui_Click(Contesto& ctx) {
    ctx.caso.SvuotaRisultati();
    ctx.guasto.clear();
    if (VerificaDatiSostanza(ctx).value_or(false) != true) return EsitoCalcolo::SostanzaIncompleta;
    Esecuzione esecuzione(ctx);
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

}  // namespace zepa
