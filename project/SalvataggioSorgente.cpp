#include "SalvataggioSorgente.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "BloccoProgetto.h"
#include "CartellaDiLavoro.h"
#include "ControlliInserimento.h"
#include "CopiaSicura.h"
#include "ElencoSorgenti.h"
#include "Esegui.h"
#include "FinestraPrincipale.h"
#include "LetturaProgetto.h"
#include "MemoriaSorgente.h"
#include "Numeri.h"

namespace zepa {

namespace {

// The main window's checks run on a case without a window.
class FinestraSenzaSchermo : public FinestraPrincipale {
public:
    FinestraSenzaSchermo(CasoCalcolo& caso, Ambiente& ambiente, char separatore) : caso_(caso), ambiente_(ambiente) {
        impostazioni_.T_CodiceSeparatoreDecimale = std::to_string(static_cast<int>(separatore));
    }
    CasoCalcolo& caso() override { return caso_; }
    std::string valore(std::string_view nome) const override { return caso_.valore(nome); }
    void imposta(std::string_view nome, const std::string& testo) override { caso_.imposta(nome, testo); }
    void coloraEtichetta(std::string_view, ColoreEtichetta) override {}
    void AzzeraRisultati() override { caso_.AzzeraRisultati(); }
    const ImpostazioniInternazionali& impostazioniInternazionali() const override { return impostazioni_; }
    Ambiente& ambiente() override { return ambiente_; }

private:
    CasoCalcolo& caso_;
    Ambiente& ambiente_;
    ImpostazioniInternazionali impostazioni_;
};

// The inputs a case file gave (results aside) that a case loaded from the
// project holds otherwise, as "name: given -> loaded"; numbers compare by
// value, so "0.61" and "6,1E-01" are the same.
std::vector<std::string> ValoriCambiati(const CasoCalcolo& dato, const CasoCalcolo& letto, char separatore) {
    const auto uscite = CasoCalcolo::nomiRisultati();
    std::vector<std::string> cambiati;
    for (const std::string_view nome : CasoCalcolo::nomi()) {
        if (std::find(uscite.begin(), uscite.end(), nome) != uscite.end()) continue;
        const std::string v = dato.valore(nome);
        const std::string w = letto.valore(nome);
        if (v.empty() || v == w) continue;
        const std::optional<double> x = LeggiNumero(v, separatore);
        const std::optional<double> y = LeggiNumero(w, separatore);
        if (x && y && std::fabs(*x - *y) <= 1e-12 * std::max(std::fabs(*x), std::fabs(*y))) continue;
        cambiati.push_back(std::string(nome) + ": " + v + " -> " + (w.empty() ? std::string("(vuoto)") : w));
    }
    return cambiati;
}

// Why the window would not store this case: the checks "&Esegui calcolo"
// runs before the calculation, then the calculation itself. Empty when it
// would.
std::string PercheNonSiClassifica(CasoCalcolo caso, char separatore) {
    // What the checks and the calculation would tell the user; nothing is asked.
    AmbienteMuto ambiente;
    FinestraSenzaSchermo finestra(caso, ambiente, separatore);
    const std::string xo = caso.T_Xo;
    const std::string temperatura = caso.T_TemperaturaAmbiente;
    const bool xoValida = VerificaConcentrazioneIniziale(QString::fromStdString(xo), finestra);
    const bool temperaturaValida = VerificaTemperaturaAmbiente(QString::fromStdString(temperatura), finestra);
    auto messaggi = [&ambiente] {
        std::string testo;
        for (const std::string& m : ambiente.messaggi) testo += "\n  " + m;
        return testo;
    };
    // The window would put 100 in place of a concentration out of range: a
    // source stored with the given one would be classified with another.
    if (!xoValida || caso.T_Xo != xo) return "concentrazione iniziale T_Xo=" + xo + " non accettata" + messaggi();
    if (!temperaturaValida)
        return "temperatura ambiente T_TemperaturaAmbiente=" + temperatura + " non accettata" + messaggi();
    ambiente.messaggi.clear();
    Contesto ctx{caso, ambiente, separatore};
    if (Esegui_Click(ctx) == EsitoCalcolo::Fallito || caso.T_zona.empty())
        return "il calcolo non si conclude" + messaggi();
    return {};
}

}  // namespace

int SalvaSorgenteNelProgetto(const QString& progetto, CasoCalcolo caso, bool sostituisci, char separatore,
                             std::ostream& out, std::ostream& err) {
    // A case file names its choices by the cursors' captions; the window
    // stores what its lists show, which is the same name.
    for (const auto& [lista, didascalia] :
         {std::pair{&caso.cmb_Sostanza, &caso.T_Sostanza}, std::pair{&caso.cmb_Stato, &caso.t_stato},
          std::pair{&caso.cmb_Sorgente, &caso.t_sorgente}, std::pair{&caso.cmb_GradoEmissione, &caso.t_GradoEmissione},
          std::pair{&caso.cmb_Ventilazione, &caso.t_fattoreEfficaciaDescrizione}}) {
        if (lista->empty()) *lista = *didascalia;
    }
    const std::string nome = progetto.toStdString();
    // A project made read-only is not to be changed behind its owner's back.
    if (QFileInfo(progetto).isFile() && !QFileInfo(progetto).isWritable()) {
        err << "zepa-calcola: sorgente non memorizzata: il progetto " << nome << " è in sola lettura\n";
        return 1;
    }

    // One writer at a time: a second run, or the window holding the project
    // open, makes this one wait, then give up.
    BloccoProgetto blocco(progetto);
    if (!blocco.Prendi()) {
        err << "zepa-calcola: sorgente non memorizzata: " << blocco.errore().toStdString() << '\n';
        return 1;
    }
    // With the lock held, what a killed writer left is surely nobody's
    // (beside the file itself, where its replacement is written).
    RimuoviCopieInterrotte(QFileInfo(blocco.file()).absoluteFilePath());
    for (const QString& rimasta : CartellaDiLavoro::RimuoviRimaste()) {
        err << "zepa-calcola: avviso: cartella temporanea lasciata da un'esecuzione precedente, da controllare e "
               "rimuovere: "
            << rimasta.toStdString() << '\n';
    }
    {
        // Only into a project: a file the window could not open is left
        // alone. The names of the case become the tables' own spelling.
        LetturaProgetto lettura(progetto, separatore);
        if (!lettura.pronta()) {
            err << "zepa-calcola: " << lettura.errore() << "; nessuna sorgente memorizzata\n";
            return 2;
        }
        lettura.NomiDelleTabelle(caso);
    }

    CartellaDiLavoro lavoro;
    const QString prova = lavoro.percorso(QStringLiteral("prova.zpr"));
    if (!lavoro.valida() || !QFile::copy(progetto, prova)) {
        err << "zepa-calcola: sorgente non memorizzata: impossibile copiare " << nome
            << " in una cartella temporanea\n";
        return 1;
    }
    QString motivo;
    const EsitoMemoria esito = MemorizzaSorgente(prova, caso, sostituisci, separatore, &motivo);
    if (esito == EsitoMemoria::GiaMemorizzata) {
        err << "zepa-calcola: la sorgente \"" << caso.T_DescrizioneSorgente
            << "\" è già memorizzata nel progetto; per sostituirla: --sostituisci\n";
        return 1;
    }
    if (esito == EsitoMemoria::Fallita) {
        err << "zepa-calcola: sorgente non memorizzata: " << motivo.toStdString() << '\n';
        return 1;
    }
    {
        // A name the project's tables do not hold would leave its list empty
        // when loaded.
        LetturaProgetto lettura(prova, separatore);
        const std::optional<std::size_t> riga =
            lettura.pronta() ? lettura.TrovaSorgente(caso.T_DescrizioneSorgente) : std::nullopt;
        CasoCalcolo letto;
        std::string perche = lettura.errore();
        if (!riga || !lettura.Caso(*riga, letto, &perche)) {
            err << "zepa-calcola: sorgente non memorizzata: riletta dal progetto non si potrebbe classificare: "
                << perche << '\n';
            return 1;
        }
        // Loaded back, the source takes its substance values from the
        // substance table (its hole data are stored with it): a case file
        // that gave other values would be classified differently.
        const std::vector<std::string> cambiati = ValoriCambiati(caso, letto, separatore);
        if (!cambiati.empty()) {
            err << "zepa-calcola: sorgente non memorizzata: riletta dal progetto avrebbe valori diversi da quelli "
                   "del caso (il progetto li prende dalle sue tabelle):";
            for (const std::string& c : cambiati) err << "\n  " << c;
            err << '\n';
            return 1;
        }
        // What the window stores has been calculated first.
        if (const std::string no = PercheNonSiClassifica(letto, separatore); !no.empty()) {
            err << "zepa-calcola: sorgente non memorizzata: non si classifica: " << no << '\n';
            return 1;
        }
    }
    if (!SostituisciFile(prova, progetto, &motivo)) {
        err << "zepa-calcola: sorgente non memorizzata: " << nome << " non si può scrivere (" << motivo.toStdString()
            << ")\n";
        return 1;
    }
    out << (esito == EsitoMemoria::Sostituita ? "sostituita=" : "memorizzata=") << caso.T_DescrizioneSorgente << '\n';
    return 0;
}

}  // namespace zepa
