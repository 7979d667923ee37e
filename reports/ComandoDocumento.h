#pragma once

#include <utility>

#include "Ambiente.h"
#include "ApriDocumento.h"
#include "FinestraProgetto.h"
#include "Installazione.h"

namespace zepa {

// What a window command that writes a workbook for the user and opens it
// holds: the environment for its messages and codes, the window (whose
// please-wait window goes before a message), the installation folder where
// its copies go, the decimal separator and the window's one opener.
class ComandoDocumento {
public:
    // Tests record the openings instead of starting a program.
    void ImpostaApertura(ApriDocumento& apertura) { apertura_ = &apertura; }

protected:
    ComandoDocumento(Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione, char separatore,
                     ApriDocumento& apertura)
        : ambiente_(ambiente),
          finestra_(finestra),
          installazione_(std::move(installazione)),
          separatore_(separatore),
          apertura_(&apertura) {}

    Ambiente& ambiente_;
    FinestraProgetto& finestra_;
    Installazione installazione_;
    char separatore_;
    ApriDocumento* apertura_;
};

}  // namespace zepa
