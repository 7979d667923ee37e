#include "StrumentoCalcola.h"

#include <QFileInfo>
#include <QLocale>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "AmbienteTerminale.h"
#include "ArgomentiCalcola.h"
#include "AvanzamentoTerminale.h"
#include "CalcoloProgetto.h"
#include "CasoCalcolo.h"
#include "ComandiProgetto.h"
#include "CompilazioneModelli.h"
#include "DisegnoZona.h"
#include "Esegui.h"
#include "FoglioDatiProgetto.h"
#include "Installazione.h"
#include "LetturaCaso.h"
#include "LetturaProgetto.h"
#include "NotaDiCalcolo.h"
#include "Separatore.h"

namespace zepa {

using namespace calcola;

namespace {

// A template from the given folder, else from the installation folder, else
// from the shipped folder of the program.
QString Modello(const Argomenti& a, QString (Installazione::*modello)() const) {
    if (!a.modelli.isEmpty()) return (Installazione(a.modelli, QString()).*modello)();
    const Installazione installazione;
    const QString proprio = (installazione.*modello)();
    if (QFileInfo(proprio).isFile() || installazione.cartellaDistribuita().isEmpty()) return proprio;
    return (Installazione(installazione.cartellaDistribuita(), QString()).*modello)();
}

bool Scritto(EsitoScrittura esito, const std::string& errore, const QString& file, std::ostream& err) {
    if (esito == EsitoScrittura::Riuscita) return true;
    err << "zepa-calcola: " << file.toStdString() << " non scritto: " << errore << '\n';
    return false;
}

// The workbooks asked for, of the case just computed. False after a message
// when one could not be written.
bool ScriviCartelle(const Argomenti& a, const CasoCalcolo& caso, char separatore, std::ostream& err) {
    if (a.foglioDati.isEmpty() && a.report.isEmpty()) return true;
    // As in the window: no workbook without a classification to show.
    if (caso.T_zona.empty()) {
        err << "zepa-calcola: calcolo non concluso, nessun foglio di calcolo scritto\n";
        return false;
    }
    bool ok = true;
    std::string errore;
    if (!a.foglioDati.isEmpty()) {
        ok = Scritto(
            ScriviFoglioDati(caso, Modello(a, &Installazione::ModelloFoglioDati), a.foglioDati, separatore, errore),
            errore, a.foglioDati, err);
    }
    if (!a.report.isEmpty()) {
        EsitoScrittura esito = EsitoScrittura::ModelloIllegibile;
        if (caso.t_stato == statoGas) {
            esito = ScriviReportGas(caso, Modello(a, &Installazione::ModelloReportGas), a.report, separatore, errore);
        } else if (caso.t_stato == statoLiquido) {
            esito = ScriviReportLiquido(caso, Modello(a, &Installazione::ModelloReportLiquido), a.report, separatore,
                                        errore);
        } else {
            errore = "nessun report di calcolo per lo stato \"" + caso.t_stato + "\"";
        }
        ok = Scritto(esito, errore, a.report, err) && ok;
    }
    return ok;
}

// Every stored source that classifies in one data sheet; the others are
// named on err and left out.
int ClassificaProgettoInFoglio(const Argomenti& a, Ambiente& ambiente, char separatore, std::ostream& out,
                               std::ostream& err, const AvanzamentoClassifica& avanzamento) {
    RaccoltaFoglioProgetto raccolta;
    const int esito = ClassificaProgetto(a.progetto, ambiente, separatore, out, err, avanzamento,
                                         [&raccolta](const SorgenteClassificata& s) { raccolta(s); });
    if (esito == 2) return esito;
    for (const std::string& esclusa : raccolta.escluse())
        err << "zepa-calcola: sorgente esclusa dal foglio dati: " << esclusa << '\n';
    if (raccolta.casi().empty()) {
        err << "zepa-calcola: nessuna sorgente calcolata, " << a.foglioDati.toStdString() << " non scritto\n";
        return 1;
    }
    std::string errore;
    const bool ok = Scritto(ScriviFoglioDatiProgetto(raccolta.casi(), Modello(a, &Installazione::ModelloFoglioDati),
                                                     a.foglioDati, separatore, errore),
                            errore, a.foglioDati, err);
    return ok ? esito : 1;
}

// One run with its results printed, and the note and the drawing written
// from the record of that very run when asked for. A note or drawing that
// cannot be written makes the status 3.
int calcolaEScrivi(const Argomenti& a, CasoCalcolo& caso, Ambiente& ambiente, char separatore, std::ostream& out,
                   std::ostream& err) {
    Traccia traccia;
    const bool registra = !a.nota.isEmpty() || !a.schema.isEmpty();
    Contesto ctx{caso, ambiente, separatore, registra ? &traccia : nullptr};
    const EsitoCalcolo esito = Esegui_Click(ctx);
    // The case declares its results in the order an engineer reads them: rate,
    // volume, time, zone, sentences, extent.
    for (std::string_view nome : CasoCalcolo::nomiRisultati()) out << nome << '=' << caso.valore(nome) << '\n';
    int stato = esito == EsitoCalcolo::Completato ? 0 : 1;
    if (!ScriviCartelle(a, caso, separatore, err) && stato == 0) stato = 1;

    QString errore;
    if (!a.nota.isEmpty() && !NotaDiCalcolo{caso, traccia, esito, separatore}.Scrivi(a.nota, &errore)) {
        err << "zepa-calcola: impossibile scrivere la nota " << a.nota.toStdString() << ": " << errore.toStdString()
            << '\n';
        stato = 3;
    }
    if (!a.schema.isEmpty()) {
        const auto g = GeometriaDellaZona(caso, traccia, separatore);
        if (!g) {
            err << "zepa-calcola: nessuna estensione calcolata, schema " << a.schema.toStdString() << " non scritto\n";
            stato = 3;
        } else if (!ScriviSchemaZona(a.schema, *g, separatore, &errore)) {
            err << "zepa-calcola: impossibile scrivere lo schema " << a.schema.toStdString() << ": "
                << errore.toStdString() << '\n';
            stato = 3;
        }
    }
    return stato;
}

// The stored sources of a project database: one, printed like a case file's
// results, or all of them as rows.
int calcolaDaProgetto(const Argomenti& a, std::ostream& out, std::ostream& err, bool conAvanzamento) {
    const char separatore = a.separatore.value_or(SeparatoreDecimale(QLocale::system()));
    if (a.tutte) {
        // Every message of the run passes through the progress line, which
        // wipes itself before each.
        std::optional<AvanzamentoTerminale> avanzamento;
        if (conAvanzamento) avanzamento.emplace(err);
        std::ostream& messaggi = avanzamento ? avanzamento->flusso() : err;
        AmbienteTerminale ambiente(messaggi);
        if (!a.fileErrori.isEmpty()) ambiente.usaFileErrori(a.fileErrori);
        AvanzamentoClassifica mostra;
        if (avanzamento) {
            mostra = [&avanzamento](std::size_t fatte, std::size_t totale) { (*avanzamento)(fatte, totale); };
        }
        if (!a.foglioDati.isEmpty()) return ClassificaProgettoInFoglio(a, ambiente, separatore, out, messaggi, mostra);
        return ClassificaProgetto(a.progetto, ambiente, separatore, out, messaggi, mostra);
    }

    AmbienteTerminale ambiente(err);
    if (!a.fileErrori.isEmpty()) ambiente.usaFileErrori(a.fileErrori);

    std::string errore;
    std::optional<CasoCalcolo> caso = CasoDaProgetto(a.progetto, a.sorgente, ambiente, separatore, errore);
    if (!caso) {
        err << "zepa-calcola: " << errore << "; nessun calcolo eseguito\n";
        return 2;
    }
    return calcolaEScrivi(a, *caso, ambiente, separatore, out, err);
}

}  // namespace

int ZepaCalcola(const QStringList& args, std::istream& in, std::ostream& out, std::ostream& err, bool avanzamento) {
    if (args.contains(QLatin1String("--aiuto")) || args.contains(QLatin1String("-h")) ||
        args.contains(QLatin1String("--help"))) {
        out << uso;
        return 0;
    }
    const auto a = LeggiArgomenti(args, err);
    if (!a) return 2;
    if (!UsciteAccettabili(*a, err)) return 2;

    if (!a->salvaSorgente.isEmpty()) return salvaSorgente(*a, out, err);
    if (!a->importa.isEmpty()) return importaSorgenti(*a, out, err);
    if (!a->esporta.isEmpty()) return esportaSorgenti(*a, out, err);
    if (!a->planimetria.isEmpty()) return planimetria(*a, out, err, avanzamento);
    if (!a->relazione.isEmpty()) return relazione(*a, out, err, avanzamento);
    if (!a->progetto.isEmpty()) return calcolaDaProgetto(*a, out, err, avanzamento);

    CasoCalcolo caso;
    EsitoLettura lettura;
    if (a->fileCaso.isEmpty() || a->fileCaso == QLatin1String("-")) {
        lettura = LeggiCaso(in, caso);
    } else {
        std::ifstream f(a->fileCaso.toStdString());
        if (!f || QFileInfo(a->fileCaso).isDir()) {
            err << "zepa-calcola: " << MotivoIngresso(a->fileCaso) << "; nessun calcolo eseguito\n";
            return 2;
        }
        lettura = LeggiCaso(f, caso);
    }
    if (!lettura.ok) {
        err << "zepa-calcola: " << lettura.errore << "; nessun calcolo eseguito\n";
        return 2;
    }
    if (!lettura.avviso.empty()) err << "zepa-calcola: avviso: " << lettura.avviso << '\n';

    AmbienteTerminale ambiente(err);
    if (!a->fileErrori.isEmpty()) ambiente.usaFileErrori(a->fileErrori);
    return calcolaEScrivi(*a, caso, ambiente, a->separatore.value_or(SeparatoreDecimale(QLocale::system())), out, err);
}

}  // namespace zepa
