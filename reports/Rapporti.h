#pragma once

// The main window's workbook commands: the data sheet ("foglio dati (secondo
// norme &CEI)") and the calculation report ("report di calcolo"), each filled
// from the case, saved as a copy in the installation folder and opened for the
// user.
//
// Window side: build one `Rapporti` with the window's case, environment and
// please-wait window, and connect the two commands to `CompilaFoglioDati` and
// `ProduciReportCalcolo`. The filling itself is `CompilazioneModelli`, which
// zepa-calcola shares.

#include "Ambiente.h"
#include "ComandoDocumento.h"
#include "CasoCalcolo.h"
#include "CompilazioneModelli.h"
#include "FinestraProgetto.h"
#include "Installazione.h"

namespace zepa {

class Rapporti : public ComandoDocumento {
public:
    Rapporti(const CasoCalcolo& caso, Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione,
             char separatore, ApriDocumento& apertura);

    // The data sheet: checks that a calculation was made, fills and saves the
    // copy, opens it. A failed fill or save tells the user, records
    // "083-00-000" and opens nothing, not even an earlier copy.
    void CompilaFoglioDati();
    // Opens the saved data sheet; false (after the message and "095-04-000")
    // when it is missing or no program takes it.
    bool MostraFoglioDati();

    // The calculation report of the case's state, filled, saved and opened.
    void ProduciReportCalcolo();
    EsitoScrittura CompilaReportGas();
    EsitoScrittura CompilaReportLiquido();
    bool MostraReportGas();
    bool MostraReportLiquido();

    // "Salva ... con nome": the workbook of the current calculation written
    // to a file the user chose, not opened. False after the message and the
    // code of the production when there is no calculation or it cannot be
    // written (the reason named).
    bool SalvaFoglioDatiCome(const QString& percorso);
    bool SalvaReportCome(const QString& percorso);

private:
    EsitoScrittura compilaReport(const QString& destinazione, bool gas);
    bool mostraReport(bool gas);
    // True when the case holds a calculation; otherwise the user is told
    // that the action named ("visualizzare il foglio dati") needs one first.
    bool calcoloEseguito(const char* azione);
    bool salvaCome(const QString& percorso, bool foglioDati);
    bool mostra(const QString& copia, const char* messaggio, const char* codice);
    void falliti(EsitoScrittura esito, const char* codiceModello, const char* codiceSalvataggio);

    const CasoCalcolo& caso_;
    std::string ultimoErrore_;  // why the last production failed
};

}  // namespace zepa
