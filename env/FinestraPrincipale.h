#pragma once

#include <string>
#include <string_view>

#include "Ambiente.h"
#include "CasoCalcolo.h"
#include "ColoriEtichetta.h"
#include "ImpostazioniInternazionali.h"

namespace zepa {

// The main window as the other windows and the checks see it: they read and
// write its fields by name while they are open. Writing goes through the
// window so that the control showing a field, and that control's change
// reaction (caption colour, emptied results), follow every write.
class FinestraPrincipale {
public:
    virtual ~FinestraPrincipale() = default;

    virtual CasoCalcolo& caso() = 0;
    virtual std::string valore(std::string_view nome) const = 0;
    virtual void imposta(std::string_view nome, const std::string& testo) = 0;

    // Colours a caption of the main window, named as its control (L_Xo ...).
    virtual void coloraEtichetta(std::string_view etichetta, ColoreEtichetta colore) = 0;
    // Empties the results on the case and on screen.
    virtual void AzzeraRisultati() = 0;
    // The options dialog has written its values into the case: they are the
    // options a new source starts from.
    virtual void OpzioniApplicate() {}

    virtual const ImpostazioniInternazionali& impostazioniInternazionali() const = 0;
    virtual Ambiente& ambiente() = 0;

    char separatore() const { return impostazioniInternazionali().separatore(); }
};

}  // namespace zepa
