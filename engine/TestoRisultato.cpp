/*
 * Writes the pending text from the state it left behind, so the first read of testo() gets the
 * text.
 */
#include "TestoRisultato.h"

namespace zepa {

void TestoRisultato::scrivi() const {
    switch (stato_) {
    case Stato::Vuoto: testo_.clear(); break;
    case Stato::Fisso: testo_.assign(fisso_); break;
    case Stato::Valore:
        FormattaIn(testo_, valore_, formato_, separatore_);
        // Scritto, not Testo: valoreCalcolato() still returns the value.
        stato_ = Stato::Scritto;
        return;
    case Stato::Testo:
    case Stato::Scritto: return;
    }
    stato_ = Stato::Testo;
}

}  // namespace zepa
