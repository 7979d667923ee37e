/*
 * Builds the project's data sheet from a whole-project classification. Produci runs the reading
 * through LeggiProgettoIntero and hands every source to a RaccoltaFoglioProgetto, which keeps the
 * classified cases as rows and turns every other source into a named exclusion. The reading's own
 * warnings, stripped of the tool prefix, are merged with those exclusions into one list. The sheet
 * is then written from the installation's template, opened when no other name was chosen, and the
 * list is shown last. Every failure goes through fallito with the same code.
 */
#include "FoglioDatiProgetto.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <sstream>
#include <string_view>

#include "CompilazioneModelli.h"

namespace zepa {

namespace {

// The code every failure of Produci passes to fallito.
constexpr const char* codiceFoglioProgetto = "163-00-000";

// The lines a whole-project reading wrote for its reader, without the tool's
// name in front.
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    std::istringstream in(testo);
    for (std::string r; std::getline(in, r);) {
        constexpr std::string_view prefisso = "zepa-calcola: ";
        // rfind at position 0 matches only a leading prefix, so "zepa-calcola: riga 4 ..." becomes
        // "riga 4 ..." while the same text later in a line is kept.
        if (r.rfind(prefisso, 0) == 0) r.erase(0, prefisso.size());
        if (!r.empty()) righe.push_back(r);
    }
    return righe;
}

}  // namespace

void RaccoltaFoglioProgetto::operator()(const SorgenteClassificata& s) {
    // Classified cases are appended in the order the classification hands them over, which becomes
    // the sheet's row order.
    if (s.esito == SorgenteClassificata::Esito::Classificata) {
        casi_.push_back(s.caso);
        return;
    }
    // Whatever a stopped calculation left in its results is no result: the
    // row stays out of a document an engineer signs.
    std::string nome = s.caso.T_DescrizioneSorgente.empty() ? "riga " + std::to_string(s.riga)
                                                            : "\"" + s.caso.T_DescrizioneSorgente + "\"";
    // Only a source that did not load carries a reason; any other unclassified outcome gets the
    // generic text. For example, row 7 with no description that did not load becomes "riga 7 (non
    // si carica: ...)".
    if (s.esito == SorgenteClassificata::Esito::NonCaricata)
        nome += " (non si carica: " + s.motivo + ")";
    else
        nome += " (calcolo non concluso)";
    escluse_.push_back(std::move(nome));
}

FoglioProgetto::FoglioProgetto(Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione,
                               char separatore, ApriDocumento& apertura)
    : ComandoDocumento(ambiente, finestra, std::move(installazione), separatore, apertura) {}

QString FoglioProgetto::copia() const {
    return QDir(installazione_.cartella()).filePath(QStringLiteral("zepa_progetto.xlsx"));
}

bool FoglioProgetto::Produci(const QString& fileProgetto, const QString& salvaCome) {
    // With no name chosen, the sheet goes to the default copy beside the installation's folder and
    // is opened afterwards.
    const QString uscita = salvaCome.isEmpty() ? copia() : salvaCome;
    RaccoltaFoglioProgetto raccolta;
    std::string avvisi;
    const int esito =
        LeggiProgettoIntero(ambiente_, finestra_, avvisi,
                            [this, &raccolta, &fileProgetto](Ambiente& raccolto, std::ostream& err,
                                                             const AvanzamentoClassifica& avanzamento) {
                                // ClassificaSorgenti calls the inner lambda once per source. The
                                // collector is captured by reference, so it holds every row once
                                // LeggiProgettoIntero returns.
                                return ClassificaSorgenti(
                                    fileProgetto, raccolto, separatore_, err,
                                    [&raccolta](const SorgenteClassificata& s) { raccolta(s); }, avanzamento);
                            });
    std::vector<std::string> escluse = Righe(avvisi);
    // 2 means the file is no project or the reading threw. Nothing was collected then, so only the
    // reading's warnings explain the failure.
    if (esito == 2) {
        std::string testo = "Attenzione, non è stato possibile leggere il progetto.";
        for (const std::string& r : escluse) testo += "\n" + r;
        return fallito(codiceFoglioProgetto, testo + "\nL'operazione non potrà essere eseguita");
    }
    // The reading's warnings come first, then the collector's exclusions. Each becomes a "\n- "
    // line, and the same list serves both the no-rows failure and the closing message.
    escluse.insert(escluse.end(), raccolta.escluse().begin(), raccolta.escluse().end());
    std::string elenco;
    for (const std::string& r : escluse) elenco += "\n- " + r;
    if (raccolta.casi().empty()) {
        return fallito(
            codiceFoglioProgetto,
            "Nessuna sorgente del progetto è stata classificata: il foglio dati non è stato scritto." + elenco);
    }

    finestra_.MostraAttendi("...scrittura dei dati...");
    std::string errore;
    // The initial value is not Riuscita, so an exception from the writer fails the check below
    // with e.what() as the reason.
    EsitoScrittura scrittura = EsitoScrittura::ModelloIllegibile;
    try {
        scrittura =
            ScriviFoglioDatiProgetto(raccolta.casi(), installazione_.ModelloFoglioDati(), uscita, separatore_, errore);
    } catch (const std::exception& e) {
        errore = e.what();
    }
    if (scrittura != EsitoScrittura::Riuscita) {
        return fallito(codiceFoglioProgetto,
                       "Attenzione, non è stato possibile scrivere il foglio dati del progetto (" + errore +
                           ").\nL'operazione non potrà essere eseguita");
    }
    // Saved under a name the user chose: nothing to open.
    if (salvaCome.isEmpty() && !apri(uscita, "...visualizzazione dei dati...",
                                     ScrittoNonAperto(FormatoDocumento::Xlsx, GenereDocumento::Maschile,
                                                      "Il foglio dati del progetto", uscita, "Salva con nome"),
                                     codiceFoglioProgetto))
        return false;
    // The please-wait window is closed only here. The failure paths return through fallito and
    // apri instead.
    finestra_.ChiudiAttendi();
    // This comes after the sheet is written and opened, so the list of left-out sources is the
    // last thing the user sees.
    avvisaEscluse(
        "Il foglio dati del progetto è stato scritto senza le sorgenti seguenti, che non sono state classificate:",
        elenco);
    return true;
}

}  // namespace zepa
