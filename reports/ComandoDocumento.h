#pragma once

#include <QDir>
#include <QString>
#include <string>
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

    // A workbook written but not shown: the user is told where it is (cosa:
    // "Il file Excel", "Il foglio dati del progetto").
    static std::string ScrittoNonAperto(const char* cosa, const QString& percorso) {
        return std::string(cosa) + " è stato scritto in:\n" + QDir::toNativeSeparators(percorso).toStdString() +
               "\nma nessun programma per i fogli di calcolo lo ha aperto (nessuno è installato o associato ai file "
               ".xlsx). Aprirlo a mano, oppure conservarlo con \"Salva con nome\".";
    }

    Ambiente& ambiente_;
    FinestraProgetto& finestra_;
    Installazione installazione_;
    char separatore_;
    ApriDocumento* apertura_;
};

}  // namespace zepa
