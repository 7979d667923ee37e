#pragma once

// "Salva e visualizza la relazione di calcolo per il progetto corrente" and
// its toolbar button, once the window has asked where: the same reading as
// `zepa-calcola --relazione` (each source's messages kept back, the ones that
// did not classify listed in the report with their reason), the report
// written and opened, and one message afterwards naming those sources.

#include <QString>

#include "ComandoDocumento.h"

namespace zepa {

class ComandoRelazione : public ComandoDocumento {
public:
    ComandoRelazione(Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione, char separatore,
                     ApriDocumento& apertura);

    // True when the report was written to uscita and handed to a program. A
    // file that is no project, a report that cannot be written or opened:
    // message and "164-00-000".
    bool Produci(const QString& fileProgetto, const QString& uscita);
};

}  // namespace zepa
