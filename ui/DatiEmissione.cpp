#include "DatiEmissione.h"

#include <QWidget>

#include "Esegui.h"
#include "Stato.h"
#include "Stato_liq_ne.h"

namespace zepa {

namespace {

// A closed dialog is only deleted once the event loop comes round again; the
// request must treat it as gone at once, or a request arriving before then
// would prepare a dialog that is about to disappear.
template <typename Dialogo>
Dialogo* traccia(Dialogo* dialogo, QPointer<Dialogo>& puntatore) {
    QObject::connect(dialogo, &QDialog::finished, dialogo, [&puntatore] { puntatore = nullptr; });
    return dialogo;
}

}  // namespace

DatiEmissione::DatiEmissione(DipendenzeDatiEmissione dipendenze, QWidget* finestra)
    : dipendenze_(std::move(dipendenze)), finestra_(finestra) {}

DatiEmissione::~DatiEmissione() {
    // A dialog still open refers to the case and the environment through its
    // copy of the dependencies; it must not outlive whoever gave them.
    delete gas_.data();
    delete liquido_.data();
}

bool DatiEmissione::Richiedi(std::string_view stato, const std::string& tipoSorgente, const std::string& areaForo,
                             const std::string& coefficienteFlusso) {
    // One release-data dialog at a time: a dialog left open for the other
    // state would, once confirmed, start a calculation for the state now
    // chosen with data its checks never saw.
    if (stato == statoGas) {
        if (liquido_) liquido_->close();
        if (!gas_) gas_ = traccia(new Stato(dipendenze_, finestra_), gas_);
        gas_->Prepara(tipoSorgente, areaForo, coefficienteFlusso);
        return true;
    }
    if (stato == statoLiquido) {
        if (gas_) gas_->close();
        if (!liquido_) liquido_ = traccia(new Stato_liq_ne(dipendenze_, finestra_), liquido_);
        liquido_->Prepara(tipoSorgente, areaForo, coefficienteFlusso);
        return true;
    }
    return false;
}

Stato* DatiEmissione::dialogoGas() const { return gas_.data(); }
Stato_liq_ne* DatiEmissione::dialogoLiquido() const { return liquido_.data(); }

}  // namespace zepa
