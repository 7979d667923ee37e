#include "ComandoRelazione.h"

#include <exception>
#include <string>

#include "LetturaProgettoIntero.h"
#include "RelazioneProgetto.h"

namespace zepa {

namespace {

constexpr const char* codiceRelazione = "164-00-000";

}  // namespace

ComandoRelazione::ComandoRelazione(Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione,
                                   char separatore, ApriDocumento& apertura)
    : ComandoDocumento(ambiente, finestra, std::move(installazione), separatore, apertura) {}

bool ComandoRelazione::Produci(const QString& fileProgetto, const QString& uscita) {
    DatiRelazione dati;
    std::string avvisi;
    const int esito = LeggiProgettoIntero(ambiente_, finestra_, avvisi, fileProgetto, separatore_, dati);
    if (esito == 2) {
        return fallito(codiceRelazione, "Attenzione, non è stato possibile leggere il progetto:\n" + avvisi +
                                            "L'operazione non potrà essere eseguita");
    }
    finestra_.MostraAttendi("...scrittura della relazione di calcolo...");
    QString errore;
    bool scritta = false;
    try {
        scritta = ScriviRelazione(uscita, dati, separatore_, &errore);
    } catch (const std::exception& e) {
        errore = QString::fromLocal8Bit(e.what());
    }
    if (!scritta) {
        return fallito(codiceRelazione,
                       "Attenzione, non è stato possibile scrivere la relazione di calcolo del progetto (" +
                           errore.toStdString() + ").\nL'operazione non potrà essere eseguita");
    }
    if (!apri(uscita, "...visualizzazione della relazione...",
              ScrittoNonAperto(FormatoDocumento::Pdf, GenereDocumento::Femminile,
                               "La relazione di calcolo del progetto", uscita),
              codiceRelazione))
        return false;
    finestra_.ChiudiAttendi();
    std::string nonClassificate;
    for (std::size_t i = 0; i < dati.pianta.sorgenti.size(); ++i) {
        const SorgenteInPianta& s = dati.pianta.sorgenti[i];
        if (!s.classificata)
            nonClassificate += "\n- " + s.sigla.toStdString() + " \"" + s.descrizione.toStdString() +
                               "\": " + MotivoNonClassificata(dati, i).toStdString();
    }
    avvisaEscluse(
        "La relazione di calcolo del progetto è stata scritta; le sorgenti seguenti non sono state classificate e vi "
        "sono elencate con il motivo:",
        nonClassificate);
    return true;
}

}  // namespace zepa
