#include "Rapporti.h"

#include <QFileInfo>
#include <exception>

#include "Esegui.h"

namespace zepa {

namespace {

const char* const nonLeggibile =
    "Attenzione, non è stato possibile leggere il file Excel.\n"
    "L'operazione non potrà essere eseguita";

}  // namespace

Rapporti::Rapporti(const CasoCalcolo& caso, Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione,
                   char separatore, ApriDocumento& apertura)
    : caso_(caso),
      ambiente_(ambiente),
      finestra_(finestra),
      installazione_(std::move(installazione)),
      separatore_(separatore),
      apertura_(&apertura) {}

void Rapporti::falliti(EsitoScrittura esito, const char* codiceModello, const char* codiceSalvataggio) {
    ambiente_.messaggio(nonLeggibile, Icona::Errore);
    ambiente_.ScriviErrore(esito == EsitoScrittura::SalvataggioFallito ? codiceSalvataggio : codiceModello);
}

bool Rapporti::mostra(const QString& copia, const char* messaggio, const char* codice) {
    // A missing copy would leave the desktop's opener to fail out of sight.
    if (QFileInfo(copia).isFile() && apertura_->Apri(copia)) return true;
    ambiente_.messaggio(std::string(messaggio) + "\nL'operazione non potrà essere eseguita", Icona::Errore);
    ambiente_.ScriviErrore(codice);
    return false;
}

void Rapporti::CompilaFoglioDati() {
    if (caso_.T_zona.empty()) {
        ambiente_.messaggio(
            "Attenzione!\nper visualizzare il foglio dati è necessario eseguire il calcolo. "
            "Scegliere il comando CALCOLO -> ESEGUI.",
            Icona::Informazione);
        return;
    }
    finestra_.MostraAttendi("...scrittura dei dati...");
    EsitoScrittura esito = EsitoScrittura::ModelloIllegibile;
    try {
        std::string errore;
        esito = ScriviFoglioDati(caso_, installazione_.ModelloFoglioDati(), installazione_.FoglioDatiSalvato(),
                                 separatore_, errore);
    } catch (const std::exception&) {
        esito = EsitoScrittura::ModelloIllegibile;
    }
    if (esito != EsitoScrittura::Riuscita) {
        // Whatever copy an earlier production left holds another calculation:
        // it is not shown in place of this one.
        falliti(esito, "083-00-000", "083-00-000");
        finestra_.ChiudiAttendi();
        return;
    }
    finestra_.MostraAttendi("...visualizzazione dei dati...");
    MostraFoglioDati();
    finestra_.ChiudiAttendi();
}

bool Rapporti::MostraFoglioDati() {
    return mostra(installazione_.FoglioDatiSalvato(),
                  "Attenzione, non è stato possibile leggere il file Excel (modulo CEI).", "095-04-000");
}

EsitoScrittura Rapporti::CompilaReportGas() {
    try {
        std::string errore;
        return ScriviReportGas(caso_, installazione_.ModelloReportGas(), installazione_.ReportGasSalvato(), separatore_,
                               errore);
    } catch (const std::exception&) {
        return EsitoScrittura::ModelloIllegibile;
    }
}

EsitoScrittura Rapporti::CompilaReportLiquido() {
    try {
        std::string errore;
        return ScriviReportLiquido(caso_, installazione_.ModelloReportLiquido(), installazione_.ReportLiquidoSalvato(),
                                   separatore_, errore);
    } catch (const std::exception&) {
        return EsitoScrittura::ModelloIllegibile;
    }
}

bool Rapporti::MostraReportGas() {
    finestra_.MostraAttendi("...visualizza i dati...");
    return mostra(installazione_.ReportGasSalvato(),
                  "Attenzione, non è stato possibile leggere il file Excel (modulo completo per emissione di gas "
                  "in singola fase).",
                  "096-04-000");
}

bool Rapporti::MostraReportLiquido() {
    finestra_.MostraAttendi("...visualizza i dati...");
    return mostra(installazione_.ReportLiquidoSalvato(),
                  "Attenzione, non è stato possibile leggere il file Excel (modulo completo per emissione di "
                  "liquido che non evapora in emissione).",
                  "097-04-000");
}

void Rapporti::ProduciReportCalcolo() {
    if (caso_.T_zona.empty()) {
        ambiente_.messaggio(
            "Attenzione!\nper visualizzare il report di calcolo è necessario eseguire il calcolo. "
            "Scegliere il comando CALCOLO -> ESEGUI.",
            Icona::Informazione);
        return;
    }
    finestra_.MostraAttendi("...scrittura del report di calcolo...");
    if (caso_.t_stato == statoGas) {
        const EsitoScrittura esito = CompilaReportGas();
        if (esito == EsitoScrittura::Riuscita) {
            finestra_.MostraAttendi("...visualizzazione della report di calcolo...");
            MostraReportGas();
        } else {
            // An earlier copy would show another calculation as this one.
            falliti(esito, "001-00-000", "082-00-000");
        }
    } else if (caso_.t_stato == statoLiquido) {
        const EsitoScrittura esito = CompilaReportLiquido();
        if (esito == EsitoScrittura::Riuscita) {
            finestra_.MostraAttendi("...visualizzazione del report di calcolo...");
            MostraReportLiquido();
        } else {
            falliti(esito, "002-00-000", "082-00-000");
        }
    }
    finestra_.ChiudiAttendi();
}

}  // namespace zepa
