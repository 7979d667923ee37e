// "Visualizza" -> "Planimetria di classificazione".
#include <sstream>
#include <string>
#include <utility>

#include "FinestraElencoSorgenti.h"
#include "FinestraPlanimetria.h"
#include "LetturaProgettoIntero.h"
#include "Planimetria.h"
#include "Presentazione.h"
#include "Progetto.h"

namespace zepa {

FinestraPlanimetria* Presentazione::planimetria() const { return planimetria_; }

void Presentazione::AggiornaLocaliPlanimetria() {
    if (!planimetria_ || !planimetria_->isVisible()) return;
    QString errore;
    // As when the plan was opened: an outline that is no polygon is left
    // out, a zone that fills its place is then marked on its source, and
    // the sheet's notes say so.
    std::ostringstream scartati;
    auto locali = LocaliInPianta(progetto_->T_FileDiProgetto(), scartati, &errore);
    if (!locali) {
        // A drawing with the old places must not pass for the current one.
        planimetria_->close();
        ambiente_.messaggio(
            "Attenzione, i contorni dei locali non si leggono: la planimetria è stata chiusa.\n" + errore.toStdString(),
            Icona::Avviso);
        return;
    }
    if (!planimetria_->AggiornaLocali(std::move(*locali))) planimetria_->close();
}

void Presentazione::Planimetria_Click() {
    const QString file = progetto_->T_FileDiProgetto();
    if (file.isEmpty()) return;
    // The same reading as `zepa-calcola --planimetria`: each source's messages
    // are kept back, the ones left out are named on the sheet.
    DatiPlanimetria dati;
    std::string avvisi;
    const int esito = LeggiProgettoIntero(ambiente_, *this, avvisi, file, separatore(), dati);
    ChiudiAttendi();
    if (esito == 2) {
        ambiente_.messaggio("Attenzione, non è stato possibile leggere il progetto:\n" + avvisi, Icona::Avviso);
        return;
    }
    if (!planimetria_) {
        planimetria_ = new FinestraPlanimetria(ambiente_, this);
        // A click on a source shows its row of the source list, the list
        // opened if it is not.
        connect(planimetria_, &FinestraPlanimetria::sorgenteScelta, this, [this](const QString& descrizione) {
            ElencoSorgenti_Click();
            if (elenco_) elenco_->MostraSorgente(descrizione);
        });
    }
    if (!planimetria_->Mostra(std::move(dati))) return;
    planimetria_->show();
    planimetria_->raise();
    planimetria_->activateWindow();
    planimetria_->Adatta();
}

}  // namespace zepa
