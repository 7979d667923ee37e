// "Salva e visualizza la relazione di calcolo per il progetto corrente" and
// its toolbar button: the project's whole report, written where the user
// chooses and opened.
#include <QFileInfo>

#include "ComandoRelazione.h"
#include "Presentazione.h"
#include "Progetto.h"

namespace zepa {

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
    return ComandoRelazione(ambiente_, *this, progetto_->installazione(), separatore(), *apertura_)
        .Produci(file, uscita);
}

}  // namespace zepa
