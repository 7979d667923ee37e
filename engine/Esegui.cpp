#include "Esegui.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "Aritmetica.h"
#include "ClassificaZona.h"
#include "Estensione.h"
#include "Grandezze.h"
#include "ModelliPortata.h"
#include "Passi.h"
#include "VolumeIpotetico.h"

namespace zepa {

namespace {

// A model that failed left its result unset; writing it as empty text makes the
// next step's reading fail, so the run ends on the driver's failure path instead
// of classifying from a zero.
std::string testo(const std::optional<double>& v, Formato f, char sep) {
    return v ? Formatta(*v, f, sep) : std::string{};
}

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

// The driver's own failure: the run ends where it is, the results written so
// far stay.
EsitoCalcolo fallimento(Contesto& ctx, const char* motivo) {
    if (Traccia* tr = ctx.traccia) tr->errore(std::string("calcolo interrotto: ") + motivo + " (codice 098-01-000)");
    ctx.ambiente.messaggio("Attenzione! Errore di calcolo, verificare i dati immessi", Icona::Nessuna);
    ctx.ambiente.ScriviErrore("098-01-000");
    return EsitoCalcolo::Fallito;
}

class Esecuzione {
public:
    explicit Esecuzione(Contesto& ctx) : ctx_(ctx), caso_(ctx.caso), sep_(ctx.separatore) {}

    void esegui() {
        caso_.T_estensione_lne_altezza = "0";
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
    }

private:
    double dato(const DefGrandezza& def, const std::string& t, Dominio d = Dominio::Positivo) {
        return calcolo::dato(ctx_, def, t, d);
    }
    // A literal: without a record no string is built.
    void modello(std::string_view testo) {
        if (Traccia* tr = ctx_.traccia) tr->modello(std::string(testo));
    }
    // A result written as displayed text; later steps read that text back.
    void scrivi(std::string& campo, std::string testo, const DefGrandezza& def) {
        campo = std::move(testo);
        calcolo::visualizzato(ctx_, def, campo);
    }
    std::string formatta(double v, Formato f) const { return Formatta(v, f, sep_); }

    void portataGas() {
        namespace gr = grandezze;
        if (!caso_.T_stato_1.empty()) {
            modello("portata di emissione data dall'utente (alternativa 1): nessun modello di efflusso");
            scrivi(caso_.T_portata, formatta(dato(gr::Gdig, caso_.T_stato_1), Formato::Scientifico), gr::Gvis);
            return;
        }
        modello(
            "portata di emissione calcolata con il modello di efflusso di gas o vapore da un foro "
            "(alternativa 2)");
        const auto G = CalcolaPortataGas(ctx_, caso_.t_MassaMolecolare, caso_.T_stato_3, caso_.T_stato_2, caso_.T_CpCv,
                                         caso_.T_area_1, caso_.T_area_0);
        scrivi(caso_.T_portata, testo(G, Formato::Scientifico, sep_), gr::Gvis);
    }

    void portataLiquido() {
        namespace gr = grandezze;
        if (!caso_.T_stato_lne_1.empty()) {
            modello("portata del liquido data dall'utente (alternativa 1)");
            scrivi(caso_.T_PortataLiquido, formatta(dato(gr::Qdig, caso_.T_stato_lne_1), Formato::Scientifico),
                   gr::Qvis);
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
            scrivi(caso_.T_PortataLiquido,
                   testo(CalcolaPortataLiquido(ctx_, c, A, rho, hl, hf, pl), Formato::Scientifico, sep_), gr::Qvis);
        }
        const double Qliq = dato(gr::Qvis, caso_.T_PortataLiquido);
        const double rho = dato(gr::rho, caso_.T_DensAsso);
        const double ti = dato(gr::ti, caso_.T_stato_lne_5);
        const double hm = dato(gr::hm, caso_.T_stato_lne_6);
        const double pv = dato(gr::pv, caso_.T_TensioneVapore);
        const double M = dato(gr::M, caso_.t_MassaMolecolare);
        const double T = dato(gr::Tl, caso_.T_stato_lne_7);
        modello("portata di vapore in atmosfera calcolata con il modello di evaporazione dalla pozza");
        scrivi(caso_.T_portata,
               testo(CalcolaPortataEvaporazione(ctx_, Qliq, rho, ti, hm, pv, M, T), Formato::Scientifico, sep_),
               gr::Gvis);
    }

    void volumeETempo() {
        namespace gr = grandezze;
        const double Ta = dato(gr::Ta, caso_.T_TemperaturaAmbiente);
        const double f = dato(gr::f, caso_.T_FattoreEfficacia);
        const auto r = CalcolaVolumeIpotetico(ctx_, caso_.T_portata, caso_.T_FattoreSicurezza, caso_.T_LEL,
                                              caso_.T_LELp, Ta, f, caso_.T_ricambi, caso_.T_Xo);
        // The gas and liquid patterns ("#0.00"/"##0.00", "####00"/"###00") render alike.
        scrivi(caso_.T_Vz, testo(r.Vz, Formato::DueDecimali, sep_), gr::Vzvis);
        scrivi(caso_.T_T, testo(r.t, Formato::Intero, sep_), gr::tvis);
    }

    void classifica() {
        DatiZona d;
        d.luogo = caso_.c_luogo;
        if (!caso_.T_volume.empty()) d.V0 = dato(grandezze::V0, caso_.T_volume);
        // The air changes of a closed place come from this flow: a flow that is
        // no usable quantity leaves them without meaning.
        if (!caso_.T_PortataAria.empty()) dato(grandezze::Qaria, caso_.T_PortataAria);
        d.Vz = dato(grandezze::Vzvis, caso_.T_Vz, Dominio::Qualsiasi);
        d.t = dato(grandezze::tvis, caso_.T_T, Dominio::Qualsiasi);
        d.grado = caso_.t_GradoEmissione;
        d.disponibilita = caso_.C_DispVent;
        ClassificaZona(ctx_, d);
        vz_ = d.Vz;
    }

    void estensioneGas() {
        namespace gr = grandezze;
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
            scrivi(caso_.T_estensione,
                   testo(EstensioneSfericaGeometrica(ctx_, caso_.C_livelloSuolo, vz_), Formato::DueDecimali, sep_),
                   gr::Ovis);
            scrivi(caso_.T_estensione_lne_altezza, caso_.T_estensione, gr::Hvis);
        } else if (metodo == "forma sferica BGT SHA1") {
            modello(
                "estensione con il metodo «forma sferica BGT SHA1»: raggio dalla portata, almeno la sfera di "
                "volume Vz");
            const double Vz = dato(gr::Vzvis, caso_.T_Vz, Dominio::Qualsiasi);
            const double G = dato(gr::Gvis, caso_.T_portata);
            scrivi(caso_.T_estensione, testo(EstensioneSfericaBGT(ctx_, Vz, G), Formato::DueDecimali, sep_), gr::Ovis);
            scrivi(caso_.T_estensione_lne_altezza, caso_.T_estensione, gr::Hvis);
        } else if (metodo == "forma cilindrica flusso sonico") {
            modello(
                "estensione con il metodo «forma cilindrica flusso sonico»: altezza dal getto, raggio del "
                "cilindro di volume Vz");
            const double M = dato(gr::M, caso_.t_MassaMolecolare);
            const double k = dato(gr::k, caso_.T_FattoreSicurezza);
            const double LELp = dato(gr::LELp, caso_.T_LELp);
            const double A = dato(gr::A, caso_.T_area_1);
            const auto h = AltezzaCilindroSonico(ctx_, caso_.T_stato_2, M, k, LELp, A);
            if (h.pressioneMancante) return;
            scrivi(caso_.T_estensione_lne_altezza, testo(h.h, Formato::DueDecimali, sep_), gr::Hvis);
            // A radius that could not be computed stays empty: an extent of 0,00 m
            // would read as a real result.
            scrivi(caso_.T_estensione,
                   testo(RaggioCilindro(ctx_, caso_.T_Vz, caso_.T_estensione_lne_altezza), Formato::DueDecimali, sep_),
                   gr::Ovis);
        } else if (metodo == "forma cilindrica flusso sub-sonico") {
            modello(
                "estensione con il metodo «forma cilindrica flusso sub-sonico»: raggio dalla portata, "
                "estensioni verticali in proporzione");
            const double M = dato(gr::M, caso_.t_MassaMolecolare);
            const double k = dato(gr::k, caso_.T_FattoreSicurezza);
            const double LELp = dato(gr::LELp, caso_.T_LELp);
            const auto e = EstensioneCilindricaSubsonica(ctx_, caso_.T_portata, M, k, LELp);
            scrivi(caso_.T_estensione, testo(e ? std::optional(e->raggio) : std::nullopt, Formato::DueDecimali, sep_),
                   gr::Ovis);
            scrivi(caso_.T_estensione_lne_altezza,
                   testo(e ? std::optional(e->basso) : std::nullopt, Formato::DueDecimali, sep_), gr::Hvis);
        } else {
            if (Traccia* tr = ctx_.traccia)
                tr->modello("nessun metodo di estensione scelto (testo «" + metodo +
                            "»): l'estensione non si calcola, l'altezza resta 0");
        }
    }

    void estensioneLiquido() {
        namespace gr = grandezze;
        modello(
            "estensione per il liquido che non evapora: cilindro sopra la pozza (il metodo scelto nelle opzioni "
            "vale solo per i gas)");
        DatiEstensioneLiquido d{};
        d.Qliq = dato(gr::Qvis, caso_.T_PortataLiquido);
        d.rho = dato(gr::rho, caso_.T_DensAsso);
        d.ti = dato(gr::ti, caso_.T_stato_lne_5);
        d.hm = dato(gr::hm, caso_.T_stato_lne_6);
        d.pv = dato(gr::pv, caso_.T_TensioneVapore);
        d.M = dato(gr::M, caso_.t_MassaMolecolare);
        d.k = dato(gr::k, caso_.T_FattoreSicurezza);
        d.LELp = dato(gr::LELp, caso_.T_LELp);
        d.Vz = dato(gr::Vzvis, caso_.T_Vz, Dominio::Qualsiasi);
        const auto e = EstensioneLiquido(ctx_, d);
        scrivi(caso_.T_estensione, testo(e ? std::optional(e->R) : std::nullopt, Formato::DueDecimali, sep_), gr::Ovis);
        scrivi(caso_.T_estensione_lne_altezza,
               testo(e ? std::optional(e->h) : std::nullopt, Formato::DueDecimali, sep_), gr::Hvis);
    }

    Contesto& ctx_;
    CasoCalcolo& caso_;
    char sep_;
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
    if (VerificaDatiSostanza(ctx).value_or(false) != true) return EsitoCalcolo::SostanzaIncompleta;
    try {
        Esecuzione(ctx).esegui();
    } catch (const calcolo::Errore& e) {
        return fallimento(ctx, e.motivo);
    } catch (const std::exception&) {
        return fallimento(ctx, "errore interno");
    }
    return EsitoCalcolo::Completato;
}

}  // namespace zepa
