#include "EditoriTabelle.h"

#include <exception>

#include "AggiornaSorgenti.h"
#include "AggiornaSostanze.h"

namespace zepa {

EditoriTabelle::EditoriTabelle(DipendenzeEditore dipendenze, QWidget* principale)
    : QObject(principale), dipendenze_(std::move(dipendenze)), principale_(principale) {
    setObjectName(QStringLiteral("EditoriTabelle"));
}

void EditoriTabelle::ApriSostanze() {
    apri(sostanze_, AggiornaSostanze::Descrizione(), [this] { return new AggiornaSostanze(dipendenze_, principale_); });
}

void EditoriTabelle::ApriSorgenti() {
    apri(sorgenti_, AggiornaSorgenti::Descrizione(), [this] { return new AggiornaSorgenti(dipendenze_, principale_); });
}

void EditoriTabelle::apri(QPointer<EditoreTabella>& aperto, const DescrizioneEditore& descrizione,
                          const std::function<EditoreTabella*()>& crea) {
    try {
        if (!aperto) {
            EditoreTabella* nuovo = crea();
            // A failed loading has told the user and closed the window.
            if (!nuovo->Carica()) return;
            aperto = nuovo;
        }
        aperto->show();
        aperto->raise();
        aperto->activateWindow();
    } catch (const std::exception&) {
        dipendenze_.ambiente.messaggio(descrizione.avvisoApertura.toStdString(), Icona::Avviso);
        dipendenze_.ambiente.ScriviErrore(descrizione.codiceApertura);
    }
}

void EditoriTabelle::ConcludiModifiche() {
    for (EditoreTabella* e : {sostanze_.data(), sorgenti_.data()})
        if (e) e->ConcludiRiga();
}

void EditoriTabelle::ChiudiTutti() {
    for (EditoreTabella* e : {sostanze_.data(), sorgenti_.data()})
        if (e) e->ChiudiSenzaRicollegare();
}

}  // namespace zepa
