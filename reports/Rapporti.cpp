/*
 * Runs the window's workbook commands for one case: the data sheet and the gas or liquid
 * calculation report. Each production clears `ultimoErrore_`, then calls the filler. An exception
 * from the filler is mapped to `ModelloIllegibile` with its text as the reason. On success the
 * installation's copy is recorded with `AnnotaCopiaScritta` and opened through `mostra`. On
 * failure `falliti` shows the reason and records a code through the environment. The please-wait
 * window is opened with `MostraAttendi` and closed with `ChiudiAttendi` by the public commands.
 * `caso_` is held by reference, so the case must outlive this object.
 */
#include "Rapporti.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "Esegui.h"
#include "FileUscita.h"

namespace zepa {

namespace {

// Native separators, so that the path in a message reads as the user's system writes it.
std::string Nome(const QString& percorso) { return QDir::toNativeSeparators(percorso).toStdString(); }

}  // namespace

Rapporti::Rapporti(const CasoCalcolo& caso, Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione,
                   char separatore, ApriDocumento& apertura)
    : ComandoDocumento(ambiente, finestra, std::move(installazione), separatore, apertura), caso_(caso) {}

void Rapporti::falliti(EsitoScrittura esito, const char* codiceModello, const char* codiceSalvataggio) {
    // The reason names the template's damaged part or the system's refusal,
    // so that the user knows what to mend.
    ambiente_.messaggio("Attenzione, non è stato possibile scrivere il file Excel:\n" +
                            (ultimoErrore_.empty() ? std::string("motivo sconosciuto") : ultimoErrore_) +
                            "\nL'operazione non potrà essere eseguita",
                        Icona::Errore);
    // A refused save records `codiceSalvataggio`; every other failing outcome, including the
    // exception path, records `codiceModello`.
    ambiente_.ScriviErrore(esito == EsitoScrittura::SalvataggioFallito ? codiceSalvataggio : codiceModello);
}

bool Rapporti::mostra(const QString& copia, const char* messaggio, const char* codice) {
    // A missing copy would leave the desktop's opener to fail out of sight.
    if (!QFileInfo(copia).isFile()) {
        ambiente_.messaggio(std::string(messaggio) + "\n" + Nome(copia) +
                                (QFileInfo(copia).isDir() ? " è una cartella, non un file" : ": file non trovato") +
                                "\nL'operazione non potrà essere eseguita",
                            Icona::Errore);
        ambiente_.ScriviErrore(codice);
        return false;
    }
    // Opening is left to `apertura_`. Its failure is reported as a warning, since the file itself
    // was written.
    if (apertura_->Apri(copia)) return true;
    // Written but not shown: the file is there, and the user is told where.
    ambiente_.messaggio(
        ScrittoNonAperto(FormatoDocumento::Xlsx, GenereDocumento::Maschile, "Il file Excel", copia, "Salva con nome"),
        Icona::Avviso);
    ambiente_.ScriviErrore(codice);
    return false;
}

bool Rapporti::calcoloEseguito(const char* azione) {
    // A non-empty `T_zona` is taken as the sign that a calculation has run on this case.
    if (!caso_.T_zona.empty()) return true;
    ambiente_.messaggio(std::string("Attenzione!\nper ") + azione +
                            " è necessario eseguire il calcolo. Scegliere il comando CALCOLO -> ESEGUI.",
                        Icona::Informazione);
    return false;
}

void Rapporti::CompilaFoglioDati() {
    if (!calcoloEseguito("visualizzare il foglio dati")) return;
    finestra_.MostraAttendi("...scrittura dei dati...");
    // The default outcome covers the exception path, which otherwise would leave it unset.
    EsitoScrittura esito = EsitoScrittura::ModelloIllegibile;
    ultimoErrore_.clear();
    try {
        esito = ScriviFoglioDati(caso_, installazione_.ModelloFoglioDati(), installazione_.FoglioDatiSalvato(),
                                 separatore_, ultimoErrore_);
    } catch (const std::exception& e) {
        ultimoErrore_ = e.what();
        esito = EsitoScrittura::ModelloIllegibile;
    }
    if (esito != EsitoScrittura::Riuscita) {
        // Whatever copy an earlier production left holds another calculation:
        // it is not shown in place of this one.
        falliti(esito, "083-00-000", "083-00-000");
        finestra_.ChiudiAttendi();
        return;
    }
    // The copy is recorded only after a successful write, so no record points at a stale file.
    AnnotaCopiaScritta(installazione_.FoglioDatiSalvato());
    finestra_.MostraAttendi("...visualizzazione dei dati...");
    MostraFoglioDati();
    finestra_.ChiudiAttendi();
}

bool Rapporti::MostraFoglioDati() {
    return mostra(installazione_.FoglioDatiSalvato(),
                  "Attenzione, non è stato possibile leggere il file Excel (modulo CEI).", "095-04-000");
}

EsitoScrittura Rapporti::CompilaReportGas() { return compilaReport(installazione_.ReportGasSalvato(), true); }

EsitoScrittura Rapporti::CompilaReportLiquido() { return compilaReport(installazione_.ReportLiquidoSalvato(), false); }

EsitoScrittura Rapporti::compilaReport(const QString& destinazione, bool gas) {
    ultimoErrore_.clear();
    EsitoScrittura esito = EsitoScrittura::ModelloIllegibile;
    try {
        esito =
            gas ? ScriviReportGas(caso_, installazione_.ModelloReportGas(), destinazione, separatore_, ultimoErrore_)
                : ScriviReportLiquido(caso_, installazione_.ModelloReportLiquido(), destinazione, separatore_,
                                      ultimoErrore_);
    } catch (const std::exception& e) {
        ultimoErrore_ = e.what();
        esito = EsitoScrittura::ModelloIllegibile;
    }
    // Only a write to the installation's own copy is recorded. A "salva con nome" destination
    // chosen by the user is written but not recorded.
    if (esito == EsitoScrittura::Riuscita &&
        destinazione == (gas ? installazione_.ReportGasSalvato() : installazione_.ReportLiquidoSalvato()))
        AnnotaCopiaScritta(destinazione);
    return esito;
}

bool Rapporti::salvaCome(const QString& percorso, bool foglioDati) {
    if (!calcoloEseguito(foglioDati ? "salvare il foglio dati" : "salvare il report di calcolo")) return false;
    finestra_.MostraAttendi(foglioDati ? "...scrittura dei dati..." : "...scrittura del report di calcolo...");
    EsitoScrittura esito = EsitoScrittura::ModelloIllegibile;
    if (foglioDati) {
        ultimoErrore_.clear();
        try {
            esito = ScriviFoglioDati(caso_, installazione_.ModelloFoglioDati(), percorso, separatore_, ultimoErrore_);
        } catch (const std::exception& e) {
            // The outcome keeps its `ModelloIllegibile` default, so `falliti` reports the caught
            // text under the template code.
            ultimoErrore_ = e.what();
        }
    } else if (caso_.t_stato == statoGas || caso_.t_stato == statoLiquido) {
        esito = compilaReport(percorso, caso_.t_stato == statoGas);
    } else {
        // For any other state nothing is written. The outcome stays `ModelloIllegibile`, and with
        // a state other than liquid the code recorded is "001-00-000".
        ultimoErrore_ = "nessun report di calcolo per lo stato \"" + caso_.t_stato + "\"";
    }
    finestra_.ChiudiAttendi();
    if (esito == EsitoScrittura::Riuscita) return true;
    if (foglioDati)
        falliti(esito, "083-00-000", "083-00-000");
    else
        falliti(esito, caso_.t_stato == statoLiquido ? "002-00-000" : "001-00-000", "082-00-000");
    return false;
}

bool Rapporti::SalvaFoglioDatiCome(const QString& percorso) { return salvaCome(percorso, true); }

bool Rapporti::SalvaReportCome(const QString& percorso) { return salvaCome(percorso, false); }

bool Rapporti::MostraReportGas() { return mostraReport(true); }

bool Rapporti::MostraReportLiquido() { return mostraReport(false); }

bool Rapporti::mostraReport(bool gas) {
    // The wait window stays up; `ProduciReportCalcolo` closes it after the report is shown.
    finestra_.MostraAttendi("...visualizza i dati...");
    return mostra(gas ? installazione_.ReportGasSalvato() : installazione_.ReportLiquidoSalvato(),
                  gas ? "Attenzione, non è stato possibile leggere il file Excel (modulo completo per emissione di gas "
                        "in singola fase)."
                      : "Attenzione, non è stato possibile leggere il file Excel (modulo completo per emissione di "
                        "liquido che non evapora in emissione).",
                  gas ? "096-04-000" : "097-04-000");
}

void Rapporti::ProduciReportCalcolo() {
    if (!calcoloEseguito("visualizzare il report di calcolo")) return;
    finestra_.MostraAttendi("...scrittura del report di calcolo...");
    const bool gas = caso_.t_stato == statoGas;
    // A state that is neither gas nor liquid produces no report and no message; only the wait
    // window is closed.
    if (gas || caso_.t_stato == statoLiquido) {
        const EsitoScrittura esito = gas ? CompilaReportGas() : CompilaReportLiquido();
        if (esito == EsitoScrittura::Riuscita) {
            finestra_.MostraAttendi(gas ? "...visualizzazione della report di calcolo..."
                                        : "...visualizzazione del report di calcolo...");
            if (gas)
                MostraReportGas();
            else
                MostraReportLiquido();
        } else {
            // An earlier copy would show another calculation as this one.
            falliti(esito, gas ? "001-00-000" : "002-00-000", "082-00-000");
        }
    }
    finestra_.ChiudiAttendi();
}

}  // namespace zepa
