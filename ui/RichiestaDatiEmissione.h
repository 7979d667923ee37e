#pragma once

#include <functional>
#include <string>

#include "FinestraPrincipale.h"

namespace zepa {

// What "&Esegui calcolo" hands over once the main window's inputs have passed
// their checks: the chosen state and source type (the captions of the cursors
// t_stato and t_sorgente) and the hole data the source-type table proposes.
struct RichiestaEmissione {
    std::string stato;
    std::string tipoSorgente;
    std::string areaForo;
    std::string coefficienteFlusso;
};

// Opens, without blocking, the release-data dialog of a state the program
// calculates; false when it has none for it.
using ApriDialogoEmissione = std::function<bool(const RichiestaEmissione&)>;

// The release-data request: the dialog of the chosen state; for a state the
// program does not calculate, a message and the main window's L_stato red.
void RichiediDatiEmissione(FinestraPrincipale& finestra, const RichiestaEmissione& dati,
                           const ApriDialogoEmissione& apri);

}  // namespace zepa
