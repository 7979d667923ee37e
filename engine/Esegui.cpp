#include "Esegui.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "Aritmetica.h"
#include "ClassificaZona.h"
#include "Estensione.h"
#include "ModelliPortata.h"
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
    Verifica{&CasoCalcolo::T_densita,
             "Non è stata definita la densità relativa all'aria per la sostanza prescelta."},
    Verifica{&CasoCalcolo::T_DensAsso, "Non è stata definita la densità relativa assoluta della sostanza prescelta."},
    Verifica{&CasoCalcolo::T_LEL, "Non è stato definito il LEL della sostanza prescelta."},
    Verifica{&CasoCalcolo::T_LELp, "Non è stato definito il LEL percentuale della sostanza prescelta."},
    Verifica{&CasoCalcolo::T_TensioneVapore, "Non è stata definita la tensione di vapore della sostanza prescelta."},
};

// The driver's own failure: the run ends where it is, the results written so
// far stay.
EsitoCalcolo fallimento(Contesto& ctx) {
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
    double leggi(const std::string& t) const { return calcolo::leggi(t, sep_); }
    double positivo(const std::string& t) const { return calcolo::leggiPositivo(t, sep_); }
    std::string formatta(double v, Formato f) const { return Formatta(v, f, sep_); }

    void portataGas() {
        if (!caso_.T_stato_1.empty()) {
            caso_.T_portata = formatta(positivo(caso_.T_stato_1), Formato::Scientifico);
            return;
        }
        const auto G = CalcolaPortataGas(ctx_, caso_.t_MassaMolecolare, caso_.T_stato_3, caso_.T_stato_2,
                                         caso_.T_CpCv, caso_.T_area_1, caso_.T_area_0);
        caso_.T_portata = testo(G, Formato::Scientifico, sep_);
    }

    void portataLiquido() {
        if (!caso_.T_stato_lne_1.empty()) {
            caso_.T_PortataLiquido = formatta(positivo(caso_.T_stato_lne_1), Formato::Scientifico);
        } else {
            const double c = positivo(caso_.T_area_0);
            const double A = positivo(caso_.T_area_1);
            const double rho = positivo(caso_.T_DensAsso);
            const double hl = leggi(caso_.T_stato_lne_2);
            const double hf = leggi(caso_.T_stato_lne_3);
            const double pl = positivo(caso_.T_stato_lne_4);
            caso_.T_PortataLiquido =
                testo(CalcolaPortataLiquido(ctx_, c, A, rho, hl, hf, pl), Formato::Scientifico, sep_);
        }
        // A liquid rate displayed as 0E+00 stops here like any unusable text.
        const double Qliq = positivo(caso_.T_PortataLiquido);
        const double rho = positivo(caso_.T_DensAsso);
        const double ti = positivo(caso_.T_stato_lne_5);
        const double hm = positivo(caso_.T_stato_lne_6);
        const double pv = positivo(caso_.T_TensioneVapore);
        const double M = positivo(caso_.t_MassaMolecolare);
        const double T = positivo(caso_.T_stato_lne_7);
        caso_.T_portata =
            testo(CalcolaPortataEvaporazione(ctx_, Qliq, rho, ti, hm, pv, M, T), Formato::Scientifico, sep_);
    }

    void volumeETempo() {
        const double Ta = positivo(caso_.T_TemperaturaAmbiente);
        const double f = positivo(caso_.T_FattoreEfficacia);
        const auto r = CalcolaVolumeIpotetico(ctx_, caso_.T_portata, caso_.T_FattoreSicurezza, caso_.T_LEL,
                                              caso_.T_LELp, Ta, f, caso_.T_ricambi, caso_.T_Xo);
        // The gas and liquid patterns ("#0.00"/"##0.00", "####00"/"###00") render alike.
        caso_.T_Vz = testo(r.Vz, Formato::DueDecimali, sep_);
        caso_.T_T = testo(r.t, Formato::Intero, sep_);
    }

    void classifica() {
        DatiZona d;
        d.luogo = caso_.c_luogo;
        if (!caso_.T_volume.empty()) d.V0 = positivo(caso_.T_volume);
        // The air changes of a closed place come from this flow: a flow that is
        // no usable quantity leaves them without meaning.
        if (!caso_.T_PortataAria.empty()) positivo(caso_.T_PortataAria);
        d.Vz = leggi(caso_.T_Vz);
        d.t = leggi(caso_.T_T);
        d.grado = caso_.t_GradoEmissione;
        d.disponibilita = caso_.C_DispVent;
        ClassificaZona(ctx_, d);
        vz_ = d.Vz;
    }

    void estensioneGas() {
        const std::string& metodo = caso_.T_ConfiguraEstensione;
        if (metodo == "forma sferica") {
            caso_.T_estensione =
                testo(EstensioneSfericaGeometrica(ctx_, caso_.C_livelloSuolo, vz_), Formato::DueDecimali, sep_);
            caso_.T_estensione_lne_altezza = caso_.T_estensione;
        } else if (metodo == "forma sferica BGT SHA1") {
            const double Vz = leggi(caso_.T_Vz);
            const double G = positivo(caso_.T_portata);
            caso_.T_estensione = testo(EstensioneSfericaBGT(ctx_, Vz, G), Formato::DueDecimali, sep_);
            caso_.T_estensione_lne_altezza = caso_.T_estensione;
        } else if (metodo == "forma cilindrica flusso sonico") {
            const double M = positivo(caso_.t_MassaMolecolare);
            const double k = positivo(caso_.T_FattoreSicurezza);
            const double LELp = positivo(caso_.T_LELp);
            const double A = positivo(caso_.T_area_1);
            const auto h = AltezzaCilindroSonico(ctx_, caso_.T_stato_2, M, k, LELp, A);
            if (h.pressioneMancante) return;
            caso_.T_estensione_lne_altezza = testo(h.h, Formato::DueDecimali, sep_);
            // A radius that could not be computed stays empty: an extent of 0,00 m
            // would read as a real result.
            caso_.T_estensione = testo(RaggioCilindro(ctx_, caso_.T_Vz, caso_.T_estensione_lne_altezza),
                                       Formato::DueDecimali, sep_);
        } else if (metodo == "forma cilindrica flusso sub-sonico") {
            const double M = positivo(caso_.t_MassaMolecolare);
            const double k = positivo(caso_.T_FattoreSicurezza);
            const double LELp = positivo(caso_.T_LELp);
            const auto e = EstensioneCilindricaSubsonica(ctx_, caso_.T_portata, M, k, LELp);
            caso_.T_estensione = testo(e ? std::optional(e->raggio) : std::nullopt, Formato::DueDecimali, sep_);
            caso_.T_estensione_lne_altezza =
                testo(e ? std::optional(e->basso) : std::nullopt, Formato::DueDecimali, sep_);
        }
    }

    void estensioneLiquido() {
        DatiEstensioneLiquido d{};
        d.Qliq = positivo(caso_.T_PortataLiquido);
        d.rho = positivo(caso_.T_DensAsso);
        d.ti = positivo(caso_.T_stato_lne_5);
        d.hm = positivo(caso_.T_stato_lne_6);
        d.pv = positivo(caso_.T_TensioneVapore);
        d.M = positivo(caso_.t_MassaMolecolare);
        d.k = positivo(caso_.T_FattoreSicurezza);
        d.LELp = positivo(caso_.T_LELp);
        d.Vz = leggi(caso_.T_Vz);
        const auto e = EstensioneLiquido(ctx_, d);
        caso_.T_estensione = testo(e ? std::optional(e->R) : std::nullopt, Formato::DueDecimali, sep_);
        caso_.T_estensione_lne_altezza = testo(e ? std::optional(e->h) : std::nullopt, Formato::DueDecimali, sep_);
    }

    Contesto& ctx_;
    CasoCalcolo& caso_;
    char sep_;
    double vz_ = 0;
};

}  // namespace

bool VerificaDatoSostanza(Contesto& ctx, std::string_view valore, std::string_view messaggio, Dominio dominio) {
    if (LeggiNumero(valore, ctx.separatore, dominio)) return true;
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
    } catch (const calcolo::Errore&) {
        return fallimento(ctx);
    } catch (const std::exception&) {
        return fallimento(ctx);
    }
    return EsitoCalcolo::Completato;
}

}  // namespace zepa
