#pragma once

#include <QString>
#include <string>
#include <utility>

#include "Ambiente.h"
#include "ApriDocumento.h"
#include "FinestraProgetto.h"
#include "Installazione.h"

namespace zepa {

// What a window command that writes a document for the user and opens it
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

    // A step that failed: the please-wait window closed first (it would
    // cover the message), then the code and the error message. False, for
    // the command to return.
    bool fallito(const char* codice, const std::string& testo) {
        finestra_.ChiudiAttendi();
        ambiente_.ScriviErrore(codice);
        ambiente_.messaggio(testo, Icona::Errore, Pulsanti::Ok);
        return false;
    }
    // The written document handed to a program under the please-wait step
    // passo, left open for the command's last step. When no program takes
    // it: fallito with nonAperto, which tells where the document is.
    bool apri(const QString& uscita, const std::string& passo, const std::string& nonAperto, const char* codice) {
        finestra_.MostraAttendi(passo);
        return apertura_->Apri(uscita) || fallito(codice, nonAperto);
    }
    // The one message after a whole-project document that left sources out:
    // premessa, then elenco ("\n- " before each source). Nothing when elenco
    // is empty.
    void avvisaEscluse(const std::string& premessa, const std::string& elenco) {
        if (!elenco.empty()) ambiente_.messaggio(premessa + elenco, Icona::Avviso, Pulsanti::Ok);
    }

    Ambiente& ambiente_;
    FinestraProgetto& finestra_;
    Installazione installazione_;
    char separatore_;
    ApriDocumento* apertura_;
};

}  // namespace zepa
