#include "CalcoloProgetto.h"

#include <QDir>
#include <QTemporaryDir>
#include <ostream>
#include <set>
#include <vector>

#include "Azzeramenti.h"
#include "CopiaSicura.h"
#include "Esegui.h"
#include "FinestraProgetto.h"
#include "Installazione.h"
#include "Progetto.h"

namespace zepa {

namespace {

// Passes everything on and remembers whether a code was recorded, which is
// how the lifecycle reports its failures.
class AmbienteOsservato : public Ambiente {
public:
    explicit AmbienteOsservato(Ambiente& dentro) : dentro_(dentro) {}
    Risposta messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) override {
        return dentro_.messaggio(testo, icona, pulsanti);
    }
    void beep() override { dentro_.beep(); }
    void ScriviErrore(const std::string& codice) override {
        codici.push_back(codice);
        dentro_.ScriviErrore(codice);
    }
    std::vector<std::string> codici;

private:
    Ambiente& dentro_;
};

// A temporary installation whose template and placeholder are copies of the
// given file, so that the file itself is never written.
class ProgettoTemporaneo {
public:
    ProgettoTemporaneo(const QString& file, Ambiente& ambiente, char separatore)
        : ambiente_(ambiente),
          installazione_(cartella_.path(), QString()),
          progetto_(caso_, ambiente_, finestra_, installazione_, separatore) {
        pronto_ = cartella_.isValid() && SostituisciFile(file, installazione_.Modello()) &&
                  SostituisciFile(file, installazione_.Segnaposto());
        if (!pronto_) return;
        progetto_.NuovoProgetto();
        pronto_ = !progetto_.terminazioneInCorso();
    }

    bool pronto() const { return pronto_; }
    Progetto& progetto() { return progetto_; }
    CasoCalcolo& caso() { return caso_; }
    AmbienteOsservato& ambiente() { return ambiente_; }

private:
    QTemporaryDir cartella_;
    AmbienteOsservato ambiente_;
    Installazione installazione_;
    FinestraAssente finestra_;
    CasoCalcolo caso_;
    Progetto progetto_;
    bool pronto_ = false;
};

std::string CampoCsv(const std::string& testo) {
    if (testo.find_first_of(";\"\n\r") == std::string::npos) return testo;
    std::string s = "\"";
    for (char c : testo) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + '"';
}

}  // namespace

void ConfermaDatiProposti(CasoCalcolo& caso) {
    if (!caso.T_sorgenteeeeee.empty()) caso.T_area_1 = caso.T_sorgenteeeeee;
    if (!caso.T_sorgenteeeeeeeeee.empty()) caso.T_area_0 = caso.T_sorgenteeeeeeeeee;
}

std::optional<CasoCalcolo> CasoDaProgetto(const QString& file, const std::string& descrizione, Ambiente& ambiente,
                                          char separatore, std::string& errore) {
    ProgettoTemporaneo p(file, ambiente, separatore);
    if (!p.pronto()) {
        errore = "il file " + file.toStdString() + " non si apre come progetto";
        return std::nullopt;
    }
    AzzeraDatiSorgente(p.caso());
    p.progetto().CaricaSorgente(descrizione);
    if (!p.ambiente().codici.empty()) {
        errore = "la sorgente \"" + descrizione + "\" non si carica";
        return std::nullopt;
    }
    if (p.caso().T_DescrizioneSorgente.empty()) {
        errore = "nessuna sorgente \"" + descrizione + "\" nel progetto";
        return std::nullopt;
    }
    ConfermaDatiProposti(p.caso());
    return p.caso();
}

int ClassificaProgetto(const QString& file, Ambiente& ambiente, char separatore, std::ostream& out,
                       std::ostream& err, const std::function<void(const CasoCalcolo&)>& ogniCaso) {
    std::vector<std::string> descrizioni;
    {
        ProgettoTemporaneo p(file, ambiente, separatore);
        if (!p.pronto()) {
            err << "zepa-calcola: il file " << file.toStdString() << " non si apre come progetto\n";
            return 2;
        }
        descrizioni = p.progetto().elencoSorgenti();
    }

    out << "Sorgente;Sostanza;Stato;Grado di emissione;Portata [kg/s];Vz [m3];t [s];Grado di ventilazione;"
           "Classificazione;Estensione orizzontale [m];Estensione verticale [m]\n";
    int esito = 0;
    std::set<std::string> viste;
    for (const std::string& d : descrizioni) {
        // A repeated description loads its first row again.
        if (!viste.insert(d).second) continue;
        std::string errore;
        std::optional<CasoCalcolo> caso = CasoDaProgetto(file, d, ambiente, separatore, errore);
        if (!caso) {
            err << "zepa-calcola: " << errore << '\n';
            out << CampoCsv(d) << std::string(10, ';') << '\n';
            esito = 1;
            continue;
        }
        Contesto ctx{*caso, ambiente, separatore};
        if (Esegui_Click(ctx) != EsitoCalcolo::Completato) esito = 1;
        if (ogniCaso) ogniCaso(*caso);
        const CasoCalcolo& c = *caso;
        for (const std::string* campo :
             {&c.T_DescrizioneSorgente, &c.cmb_Sostanza, &c.t_stato, &c.t_GradoEmissione, &c.T_portata, &c.T_Vz, &c.T_T,
              &c.T_GradoVentilazione, &c.T_zona, &c.T_estensione}) {
            out << CampoCsv(*campo) << ';';
        }
        out << CampoCsv(c.T_estensione_lne_altezza) << '\n';
    }
    return esito;
}

}  // namespace zepa
