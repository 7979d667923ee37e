// "Salva e visualizza la relazione di calcolo per il progetto corrente" and
// its toolbar button: the project's whole report, written where the user
// chooses and opened.
#include <QDir>
#include <QFileInfo>
#include <exception>
#include <string>

#include "ApriDocumento.h"
#include "LetturaProgettoIntero.h"
#include "Presentazione.h"
#include "Progetto.h"
#include "RelazioneProgetto.h"

namespace zepa {

namespace {

constexpr const char* codiceRelazione = "164-00-000";

}  // namespace

bool Presentazione::RelazioneProgetto_Click() {
    const QString file = progetto_->T_FileDiProgetto();
    if (file.isEmpty() || progetto_->elencoSorgenti().empty()) return false;
    const QString proposto =
        progetto_->fileProgettoAperto().isEmpty()
            ? QStringLiteral("relazione-progetto.pdf")
            : QFileInfo(progetto_->fileProgettoAperto()).completeBaseName() + QStringLiteral("-relazione.pdf");
    const QString uscita = chiediUscita(QStringLiteral("Salva relazione di calcolo del progetto"),
                                        QStringLiteral("Documenti PDF (*.pdf)"), proposto);
    if (uscita.isEmpty()) return false;
    const auto fallito = [this](const std::string& testo) {
        // The please-wait window would cover the message.
        ChiudiAttendi();
        ambiente_.ScriviErrore(codiceRelazione);
        ambiente_.messaggio(testo, Icona::Errore, Pulsanti::Ok);
        return false;
    };

    // The same reading as `zepa-calcola --relazione`: each source's messages
    // are kept back, the ones that did not classify are listed in the report.
    DatiRelazione dati;
    std::string avvisi;
    const int esito = LeggiProgettoIntero(ambiente_, *this, avvisi, file, separatore(), dati);
    if (esito == 2) {
        return fallito("Attenzione, non è stato possibile leggere il progetto:\n" + avvisi +
                       "L'operazione non potrà essere eseguita");
    }
    MostraAttendi("...scrittura della relazione di calcolo...");
    QString errore;
    bool scritta = false;
    try {
        scritta = ScriviRelazione(uscita, dati, separatore(), &errore);
    } catch (const std::exception& e) {
        errore = QString::fromLocal8Bit(e.what());
    }
    if (!scritta) {
        return fallito("Attenzione, non è stato possibile scrivere la relazione di calcolo del progetto (" +
                       errore.toStdString() + ").\nL'operazione non potrà essere eseguita");
    }
    MostraAttendi("...visualizzazione della relazione...");
    if (!apertura_->Apri(uscita)) {
        // Written but not shown: the user is told where it is.
        return fallito("La relazione di calcolo del progetto è stata scritta in:\n" +
                       QDir::toNativeSeparators(uscita).toStdString() +
                       "\nma nessun programma per i documenti PDF l'ha aperta (nessuno è installato o associato ai "
                       "file .pdf). Aprirla a mano.");
    }
    ChiudiAttendi();
    std::string nonClassificate;
    for (std::size_t i = 0; i < dati.pianta.sorgenti.size(); ++i) {
        const SorgenteInPianta& s = dati.pianta.sorgenti[i];
        if (!s.classificata)
            nonClassificate += "\n- " + s.sigla.toStdString() + " \"" + s.descrizione.toStdString() +
                               "\": " + MotivoNonClassificata(dati, i).toStdString();
    }
    if (!nonClassificate.empty()) {
        ambiente_.messaggio(
            "La relazione di calcolo del progetto è stata scritta; le sorgenti seguenti non sono "
            "state classificate e vi sono elencate con il motivo:" +
                nonClassificate,
            Icona::Avviso, Pulsanti::Ok);
    }
    return true;
}

}  // namespace zepa
