/*
 * Runs the command-line classifier: it parses the arguments into one Argomenti, checks every
 * output path against the run's inputs and against each other, then dispatches to exactly one
 * mode: store a case as a project source, import or export a table of sources, draw the plant
 * layout, classify one or all stored sources, or compute a single case read from a file or
 * standard input. Each mode reads only the Argomenti built earlier and reports on the given out
 * and err streams. Exit status 2 means nothing was computed (bad arguments, unreadable input or
 * project); 1 is partial success or a failed write; 3 is a note, drawing or layout left unwritten.
 */
#include "StrumentoCalcola.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "AmbienteTerminale.h"
#include "AvanzamentoTerminale.h"
#include "BloccoProgetto.h"
#include "CalcoloProgetto.h"
#include "CartellaDiLavoro.h"
#include "CopiaSicura.h"
#include "CasoCalcolo.h"
#include "CompilazioneModelli.h"
#include "Esegui.h"
#include "FileUscita.h"
#include "FoglioDatiProgetto.h"
#include "Installazione.h"
#include "DisegnoZona.h"
#include "ElencoSorgenti.h"
#include "ImportazioneSorgenti.h"
#include "LetturaCaso.h"
#include "LetturaProgetto.h"
#include "SalvataggioSorgente.h"
#include "NotaDiCalcolo.h"
#include "Numeri.h"
#include "Planimetria.h"
#include "PlanimetriaFoglio.h"
#include "SezionePlanimetria.h"
#include "Separatore.h"
#include "TabellaSorgenti.h"
#include "SfondoDxf.h"

namespace zepa {

namespace {

// Printed to out for --aiuto, -h or --help, and appended to err after most argument errors, so its
// wording must match the checks in leggiArgomenti.
constexpr std::string_view uso =
    "uso: zepa-calcola [--separatore , | --separatore .] [--errori FILE] [FILE]\n"
    "Legge un caso di calcolo (una riga nome=valore per campo) dal FILE o dallo standard input,\n"
    "esegue la classificazione e stampa i risultati come nome=valore.\n"
    "       zepa-calcola [--separatore , | .] [--errori FILE] --progetto FILE --sorgente DESCRIZIONE\n"
    "Classifica la sorgente memorizzata con quella descrizione nel database di progetto.\n"
    "       zepa-calcola [--separatore , | .] [--errori FILE] --progetto FILE --tutte\n"
    "Classifica ogni sorgente memorizzata e stampa una riga per sorgente, campi separati da \";\".\n"
    "       zepa-calcola [--separatore , | .] --progetto FILE --salva-sorgente CASO [--sostituisci]\n"
    "Memorizza il caso del file CASO come sorgente del progetto, sotto la sua T_DescrizioneSorgente;\n"
    "una descrizione già memorizzata è sostituita solo con --sostituisci.\n"
    "       zepa-calcola [--separatore , | .] --progetto FILE --importa TABELLA [--sostituisci]\n"
    "Memorizza nel progetto le sorgenti di una tabella CSV o xlsx (prima riga: i nomi delle colonne\n"
    "della tabella PROGETTO); le righe rifiutate sono elencate con il motivo.\n"
    "       zepa-calcola [--separatore , | .] --progetto FILE --esporta TABELLA\n"
    "Scrive le sorgenti del progetto con i loro risultati in una tabella CSV o xlsx (.xlsx).\n"
    "Opzioni dei fogli di calcolo (xlsx), dopo un calcolo concluso:\n"
    "  --foglio-dati FILE  scrive il foglio dati secondo norme CEI; con --tutte, una riga per sorgente\n"
    "  --report FILE       scrive il report di calcolo dello stato della sostanza (non con --tutte)\n"
    "  --modelli CARTELLA  cartella dei modelli (predefinita: la cartella di installazione, altrimenti\n"
    "                      share/zepa del programma)\n"
    "Con un caso o una sorgente: --nota FILE.pdf scrive la nota di calcolo (ogni formula con i suoi numeri),\n"
    "--schema FILE.svg il disegno in scala della zona.\n"
    "       zepa-calcola [--separatore , | .] --progetto FILE --planimetria FILE.pdf|FILE.svg|FILE.dxf\n"
    "                    [--sfondo PIANTA.dxf] [--scala N] [--foglio A3|A1] [--sezione X1;Y1;X2;Y2]\n"
    "Classifica ogni sorgente memorizzata e scrive la planimetria di classificazione: le zone in pianta\n"
    "attorno alle sorgenti posizionate, legenda, tabella delle sorgenti e cartiglio; il DXF in coordinate\n"
    "dell'impianto, in metri, a strati. --sfondo: la pianta dell'impianto (DXF) sotto le zone; --scala N:\n"
    "la scala 1:N (da 50 a 1000; predefinita la maggiore scala normalizzata che entra nel foglio);\n"
    "--foglio: A3 (predefinito) o A1, orizzontale. --sezione: la sezione verticale lungo la linea da A (X1;Y1)\n"
    "ad A' (X2;Y2), in metri, i decimali con la virgola o il punto (es. \"0;5,5;40;5,5\"), su un foglio suo e\n"
    "nel DXF sullo strato SEZIONE. Uscita 0 quando ogni zona è disegnata, 1 quando una\n"
    "sorgente non è classificata o non ha posizione (la nota sul foglio la elenca), 3 quando nessun file\n"
    "è stato scritto.\n";

// The parsed command line. An empty string means the option was not given, scala 0 means no scale
// was asked for, and an unset optional means the default is taken later.
struct Argomenti {
    // Only ',' or '.' are ever stored; when unset, each mode falls back to SeparatoreDecimale of
    // the system locale.
    std::optional<char> separatore;
    QString fileErrori;
    QString fileCaso;
    QString progetto;
    std::string sorgente;
    bool tutte = false;
    QString salvaSorgente;
    QString importa;
    QString esporta;
    bool sostituisci = false;
    QString foglioDati;
    QString report;
    QString modelli;
    QString nota;         // the calculation note, PDF
    QString schema;       // the drawing of the zone, SVG
    QString planimetria;  // the plant's classification drawing
    QString sfondo;       // the plant layout under it (DXF)
    // Zero only when --scala is absent, since leggiArgomenti refuses any value outside 50..1000.
    int scala = 0;
    std::optional<FormatoFoglio> foglio;
    std::optional<LineaSezione> sezione;
};

// Single left-to-right pass; an option with a value consumes the next argument through ++i, and a
// repeated option keeps its last value. After the pass come the cross-checks between modes and
// options, each of which prints its own message and returns nothing.
std::optional<Argomenti> leggiArgomenti(const QStringList& args, std::ostream& err) {
    Argomenti a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& x = args[i];
        // An option that needs a value but is the last argument fails its branch: with args
        // {"--progetto"}, 0+1<1 is false, so it falls to the unrecognized-or-incomplete message.
        const bool haValore = i + 1 < args.size();
        if (x == QLatin1String("--separatore") && haValore) {
            const QString s = args[++i];
            if (s != QLatin1String(",") && s != QLatin1String(".")) {
                err << "zepa-calcola: il separatore deve essere \",\" oppure \".\"\n";
                return std::nullopt;
            }
            // s is exactly "," or "." here, so its single code unit fits a char.
            a.separatore = static_cast<char>(s.at(0).unicode());
        } else if (x == QLatin1String("--errori") && haValore) {
            a.fileErrori = args[++i];
        } else if (x == QLatin1String("--progetto") && haValore) {
            a.progetto = args[++i];
        } else if (x == QLatin1String("--sorgente") && haValore) {
            a.sorgente = args[++i].toStdString();
        } else if (x == QLatin1String("--foglio-dati") && haValore) {
            a.foglioDati = args[++i];
        } else if (x == QLatin1String("--report") && haValore) {
            a.report = args[++i];
        } else if (x == QLatin1String("--modelli") && haValore) {
            a.modelli = args[++i];
        } else if (x == QLatin1String("--nota") && haValore) {
            a.nota = args[++i];
        } else if (x == QLatin1String("--schema") && haValore) {
            a.schema = args[++i];
        } else if (x == QLatin1String("--planimetria") && haValore) {
            a.planimetria = args[++i];
        } else if (x == QLatin1String("--sfondo") && haValore) {
            a.sfondo = args[++i];
        } else if (x == QLatin1String("--scala") && haValore) {
            bool ok = false;
            // A non-number leaves ok false; a number such as 49 or 1200 is refused by the range
            // test.
            a.scala = args[++i].toInt(&ok);
            if (!ok || a.scala < 50 || a.scala > 1000) {
                err << "zepa-calcola: --scala vuole N intero da 50 a 1000 (scala 1:N)\n";
                return std::nullopt;
            }
        } else if (x == QLatin1String("--foglio") && haValore) {
            // Upper-cased first, so "a1" is taken as A1.
            const QString f = args[++i].toUpper();
            if (f != QLatin1String("A3") && f != QLatin1String("A1")) {
                err << "zepa-calcola: --foglio vuole A3 oppure A1\n";
                return std::nullopt;
            }
            a.foglio = f == QLatin1String("A1") ? FormatoFoglio::A1 : FormatoFoglio::A3;
        } else if (x == QLatin1String("--sezione") && haValore) {
            QString errore;
            // An empty result carries its reason in errore, printed after the option name.
            a.sezione = LeggiLineaSezione(args[++i], &errore);
            if (!a.sezione) {
                err << "zepa-calcola: --sezione: " << errore.toStdString() << '\n';
                return std::nullopt;
            }
        } else if (x == QLatin1String("--tutte")) {
            a.tutte = true;
        } else if (x == QLatin1String("--salva-sorgente") && haValore) {
            a.salvaSorgente = args[++i];
        } else if (x == QLatin1String("--importa") && haValore) {
            a.importa = args[++i];
        } else if (x == QLatin1String("--esporta") && haValore) {
            a.esporta = args[++i];
        } else if (x == QLatin1String("--sostituisci")) {
            a.sostituisci = true;
        } else if (x.startsWith(QLatin1String("-")) && x != QLatin1String("-")) {
            err << "zepa-calcola: opzione non riconosciuta o incompleta: " << x.toStdString() << '\n' << uso;
            return std::nullopt;
        } else if (a.fileCaso.isEmpty()) {
            a.fileCaso = x;
        } else {
            err << "zepa-calcola: un solo file di caso alla volta\n" << uso;
            return std::nullopt;
        }
    }
    // A project names its source or asks for all of them, and excludes a case file.
    const bool daProgetto = !a.progetto.isEmpty();
    // Counts the mode options. Example: --progetto p.zpr --tutte --esporta t.csv gives 2 and is
    // refused; --tutte alone gives 1 without a project and is refused too.
    const int richieste = (a.tutte ? 1 : 0) + (a.sorgente.empty() ? 0 : 1) + (a.salvaSorgente.isEmpty() ? 0 : 1) +
                          (a.importa.isEmpty() ? 0 : 1) + (a.esporta.isEmpty() ? 0 : 1) +
                          (a.planimetria.isEmpty() ? 0 : 1);
    // Also refuses a case file next to a project, and --sostituisci outside saving or importing.
    if ((richieste > 0) != daProgetto || richieste > 1 || (daProgetto && !a.fileCaso.isEmpty()) ||
        (a.sostituisci && a.salvaSorgente.isEmpty() && a.importa.isEmpty())) {
        err << "zepa-calcola: --progetto vuole una sola tra --sorgente, --tutte, --salva-sorgente, --importa, "
               "--esporta e --planimetria, e nessun file di caso\n"
            << uso;
        return std::nullopt;
    }
    // Sheet, scale, background and section options are meaningful only for the layout drawing.
    if (a.planimetria.isEmpty() && (!a.sfondo.isEmpty() || a.scala != 0 || a.foglio || a.sezione)) {
        err << "zepa-calcola: --sfondo, --scala, --foglio e --sezione valgono solo con --planimetria\n" << uso;
        return std::nullopt;
    }
    if (!a.planimetria.isEmpty()) {
        // Lower-cased, so "PIANTA.PDF" is accepted.
        const QString suffisso = QFileInfo(a.planimetria).suffix().toLower();
        if (suffisso != QLatin1String("pdf") && suffisso != QLatin1String("svg") && suffisso != QLatin1String("dxf")) {
            err << "zepa-calcola: la planimetria si scrive come .pdf, .svg o .dxf\n" << uso;
            return std::nullopt;
        }
        if (!a.foglioDati.isEmpty() || !a.report.isEmpty() || !a.nota.isEmpty() || !a.schema.isEmpty()) {
            err << "zepa-calcola: --planimetria non scrive fogli di calcolo, note o schemi\n" << uso;
            return std::nullopt;
        }
        // The drawing must never take the place of what it is made from.
        const QString scritto = QFileInfo(a.planimetria).absoluteFilePath();
        // Absolute paths are compared always; canonical paths, which Qt returns empty for a
        // missing file, only when both files exist, so a link or a ".." path to the project or
        // background is caught as well.
        for (const QString& ingresso : {a.progetto, a.sfondo}) {
            if (ingresso.isEmpty()) continue;
            const QFileInfo i(ingresso);
            if (i.absoluteFilePath() == scritto ||
                (i.exists() && QFileInfo(a.planimetria).exists() &&
                 i.canonicalFilePath() == QFileInfo(a.planimetria).canonicalFilePath())) {
                err << "zepa-calcola: la planimetria " << a.planimetria.toStdString()
                    << " sostituirebbe un file da cui è fatta\n";
                return std::nullopt;
            }
        }
    }
    // These three modes only touch the project or a table, so they take no workbook, note or
    // drawing.
    if ((!a.salvaSorgente.isEmpty() || !a.importa.isEmpty() || !a.esporta.isEmpty()) &&
        (!a.foglioDati.isEmpty() || !a.report.isEmpty() || !a.nota.isEmpty() || !a.schema.isEmpty())) {
        err << "zepa-calcola: --salva-sorgente, --importa ed --esporta non scrivono fogli di calcolo, note o schemi\n"
            << uso;
        return std::nullopt;
    }
    // The report describes a single substance state, so it needs a single source.
    if (a.tutte && !a.report.isEmpty()) {
        err << "zepa-calcola: il report di calcolo riguarda una sorgente sola, non --tutte\n" << uso;
        return std::nullopt;
    }
    // Note and drawing come from the trace of one run, which --tutte does not keep.
    if (a.tutte && (!a.nota.isEmpty() || !a.schema.isEmpty())) {
        err << "zepa-calcola: --nota e --schema valgono per un caso o una sorgente, non con --tutte\n" << uso;
        return std::nullopt;
    }
    return a;
}

// Why a file named as an input cannot be read, in Italian; a folder is
// said to be one.
std::string MotivoIngresso(const QString& percorso) {
    // A folder is checked before existence, and a file that exists but is not a folder is assumed
    // unreadable for lack of permission.
    const QFileInfo fi(percorso);
    if (fi.isDir()) return percorso.toStdString() + " è una cartella, non un file";
    if (!fi.exists()) return percorso.toStdString() + ": file non trovato";
    return percorso.toStdString() + ": impossibile aprirlo in lettura (permesso negato?)";
}

// The files a run reads, for the check of its outputs: the case, the
// project, and every template the run could take (the given folder, the
// installation folder, the shipped one), with the installation's databases.
std::vector<FileEsecuzione> IngressiDellEsecuzione(const Argomenti& a) {
    // "-" is standard input, not a path, so it is never compared with an output.
    std::vector<FileEsecuzione> ingressi;
    if (!a.fileCaso.isEmpty() && a.fileCaso != QLatin1String("-")) ingressi.push_back({"il caso", a.fileCaso});
    if (!a.salvaSorgente.isEmpty()) ingressi.push_back({"il caso", a.salvaSorgente});
    if (!a.progetto.isEmpty()) ingressi.push_back({"il progetto", a.progetto});
    if (!a.importa.isEmpty()) ingressi.push_back({"la tabella da importare", a.importa});
    if (!a.sfondo.isEmpty()) ingressi.push_back({"lo sfondo", a.sfondo});
    // Every folder Modello could take a template from is listed, whichever one it ends up using,
    // so no output can overwrite any candidate template or database.
    const Installazione installazione;
    std::vector<Installazione> cartelle{installazione};
    if (!a.modelli.isEmpty()) cartelle.emplace_back(a.modelli, QString());
    if (!installazione.cartellaDistribuita().isEmpty())
        cartelle.emplace_back(installazione.cartellaDistribuita(), QString());
    for (const Installazione& c : cartelle) {
        ingressi.push_back({"un modello (foglio dati)", c.ModelloFoglioDati()});
        ingressi.push_back({"un modello (report gas)", c.ModelloReportGas()});
        ingressi.push_back({"un modello (report liquido)", c.ModelloReportLiquido()});
        ingressi.push_back({"il modello di database", c.Modello()});
        ingressi.push_back({"la copia di lavoro del programma", c.CopiaDiLavoro()});
        ingressi.push_back({"il segnaposto del programma", c.Segnaposto()});
    }
    return ingressi;
}

// Before anything is computed or written: no output is an input of the run
// or another output, and every output can be written. False after the
// message.
bool UsciteAccettabili(const Argomenti& a, std::ostream& err) {
    // Roles are the option names, so a conflict message names the flag the user typed; empty paths
    // are kept in the list.
    const std::vector<FileEsecuzione> uscite{
        {"--foglio-dati", a.foglioDati},  {"--report", a.report},   {"--nota", a.nota},         {"--schema", a.schema},
        {"--planimetria", a.planimetria}, {"--esporta", a.esporta}, {"--errori", a.fileErrori},
    };
    // A non-empty answer describes the clash; the run stops before any file is created.
    if (const std::string c = ConflittoUscite(uscite, IngressiDellEsecuzione(a)); !c.empty()) {
        err << "zepa-calcola: " << c << "; nessun calcolo eseguito, nessun file scritto\n";
        return false;
    }
    for (const FileEsecuzione& u : uscite) {
        // Unset outputs are skipped, and --errori is exempt from the writability test though it
        // still takes part in the clash check above.
        if (u.percorso.isEmpty() || u.ruolo == "--errori") continue;
        if (const std::string m = MotivoNonScrivibile(u.percorso); !m.empty()) {
            err << "zepa-calcola: " << u.ruolo << ": " << m << "; nessun calcolo eseguito, nessun file scritto\n";
            return false;
        }
    }
    return true;
}

// A case file stored as a source of a project database, by the rules of
// "&Salva calcolo"; a description already stored only with --sostituisci.
int salvaSorgente(const Argomenti& a, std::ostream& out, std::ostream& err) {
    // Returns 2 for any problem with the case file and otherwise the status of
    // SalvaSorgenteNelProgetto.
    CasoCalcolo caso;
    std::ifstream f(a.salvaSorgente.toStdString());
    // The folder test catches a directory whether or not the stream managed to open it.
    if (!f || QFileInfo(a.salvaSorgente).isDir()) {
        err << "zepa-calcola: " << MotivoIngresso(a.salvaSorgente) << "; nessuna sorgente memorizzata\n";
        return 2;
    }
    const EsitoLettura lettura = LeggiCaso(f, caso);
    if (!lettura.ok) {
        err << "zepa-calcola: " << lettura.errore << "; nessuna sorgente memorizzata\n";
        return 2;
    }
    // The description is the key the source is stored under, so a case without one is refused
    // before the project is touched.
    if (caso.T_DescrizioneSorgente.empty()) {
        err << "zepa-calcola: il caso non ha T_DescrizioneSorgente; nessuna sorgente memorizzata\n";
        return 2;
    }
    const char separatore = a.separatore.value_or(SeparatoreDecimale(QLocale::system()));
    return SalvaSorgenteNelProgetto(a.progetto, caso, a.sostituisci, separatore, out, err);
}

// The sources of a table stored into the project by the rules of "Importa
// sorgenti…": into a copy first, which replaces the project file whole once
// every accepted row is in. Exit 0 only when every row was stored.
int importaSorgenti(const Argomenti& a, std::ostream& out, std::ostream& err) {
    // Steps run in a fixed order: read the table, refuse a read-only project, take the lock, check
    // the project reads, copy it to a work folder, prepare and report the rows, store into the
    // copy, and only then replace the project.
    const char separatore = a.separatore.value_or(SeparatoreDecimale(QLocale::system()));
    QString motivo;
    const std::optional<std::vector<QStringList>> tabella = LeggiTabellaSorgenti(a.importa, separatore, &motivo);
    if (!tabella) {
        err << "zepa-calcola: " << motivo.toStdString() << "; nessuna sorgente importata\n";
        return 2;
    }
    // As for a stored source: never a read-only project, and one writer at a
    // time, so that two imports (or an import and the window) cannot each
    // keep only their own rows.
    if (QFileInfo(a.progetto).isFile() && !QFileInfo(a.progetto).isWritable()) {
        err << "zepa-calcola: nessuna sorgente importata: il progetto " << a.progetto.toStdString()
            << " è in sola lettura\n";
        return 1;
    }
    // Kept in scope to the end of the function, so every later step runs after the lock was taken.
    BloccoProgetto blocco(a.progetto);
    if (!blocco.Prendi()) {
        err << "zepa-calcola: nessuna sorgente importata: " << blocco.errore().toStdString() << '\n';
        return 1;
    }
    {
        // Confined to a block so that this reader is gone before the file is copied; it only
        // proves the project can be read.
        const LetturaProgetto progetto(a.progetto, separatore);
        if (!progetto.pronta()) {
            err << "zepa-calcola: " << progetto.errore() << "; nessuna sorgente importata\n";
            return 2;
        }
    }
    CartellaDiLavoro lavoro;
    const QString prova = lavoro.percorso(QStringLiteral("prova.zpr"));
    if (!lavoro.valida() || !QFile::copy(a.progetto, prova)) {
        err << "zepa-calcola: nessuna sorgente importata: impossibile copiare " << a.progetto.toStdString()
            << " in una cartella temporanea\n";
        return 1;
    }
    // Grants the owner write permission on the copy, which the import writes into.
    QFile::setPermissions(prova, QFile::permissions(prova) | QFileDevice::WriteOwner);
    AnteprimaImportazione anteprima;
    {
        LetturaProgetto progetto(prova, separatore);
        anteprima = PreparaImportazione(progetto, prova, *tabella, separatore);
    }
    if (!anteprima.valida()) {
        err << "zepa-calcola: " << a.importa.toStdString() << ": " << anteprima.errore.toStdString()
            << "; nessuna sorgente importata\n";
        return 2;
    }
    for (const QString& c : anteprima.colonneIgnorate)
        err << "zepa-calcola: avviso: colonna ignorata: " << c.toStdString() << '\n';
    // Becomes false when any row is refused, including a row that would replace a stored source
    // without --sostituisci.
    bool tutte = true;
    for (const RigaImportazione& r : anteprima.righe) {
        if (r.esito == RigaImportazione::Esito::Rifiutata) {
            err << "zepa-calcola: riga " << r.riga << " (\"" << r.descrizione.toStdString()
                << "\") rifiutata: " << r.motivo.toStdString() << '\n';
            tutte = false;
        } else if (r.esito == RigaImportazione::Esito::Sostituisce && !a.sostituisci) {
            err << "zepa-calcola: riga " << r.riga << " (\"" << r.descrizione.toStdString()
                << "\") rifiutata: la sorgente è già memorizzata nel progetto; per sostituirla: --sostituisci\n";
            tutte = false;
        }
    }
    std::size_t memorizzate = 0;
    // The project is replaced only when at least one row was stored. Example: 5 rows, 2 refused, 3
    // stored: the copy replaces the project, the output is memorizzate=3 and rifiutate=2, and the
    // status is 1.
    if (!MemorizzaImportazione(prova, anteprima, a.sostituisci, separatore, &memorizzate, &motivo) ||
        (memorizzate > 0 && !SostituisciFile(prova, a.progetto, &motivo))) {
        err << "zepa-calcola: nessuna sorgente importata: " << a.progetto.toStdString() << " non si può scrivere ("
            << motivo.toStdString() << ")\n";
        return 1;
    }
    out << "memorizzate=" << memorizzate << '\n';
    out << "rifiutate=" << anteprima.righe.size() - memorizzate << '\n';
    return tutte ? 0 : 1;
}

// Every stored source with its results, in the table "Esporta sorgenti…"
// writes.
int esportaSorgenti(const Argomenti& a, std::ostream& out, std::ostream& err) {
    // Status 2 when the project cannot be classified, 1 when the table cannot be written, 0
    // otherwise.
    const char separatore = a.separatore.value_or(SeparatoreDecimale(QLocale::system()));
    ElencoSorgenti elenco;
    QString motivo;
    if (!ClassificaElenco(a.progetto, separatore, elenco, &motivo)) {
        err << "zepa-calcola: " << motivo.toStdString() << "; nulla esportato\n";
        return 2;
    }
    std::vector<bool> numeriche;
    // numeriche receives one flag per column, which ScriviTabellaSorgenti takes with the
    // separator.
    const std::vector<QStringList> tabella = TabellaEsportazione(elenco, &numeriche);
    if (!ScriviTabellaSorgenti(a.esporta, tabella, numeriche, separatore, &motivo)) {
        err << "zepa-calcola: " << a.esporta.toStdString() << " non scritto: " << motivo.toStdString() << '\n';
        return 1;
    }
    out << "esportate=" << elenco.voci.size() << '\n';
    return 0;
}

// A template from the given folder, else from the installation folder, else
// from the shipped folder of the program.
QString Modello(const Argomenti& a, QString (Installazione::*modello)() const) {
    // A given --modelli folder wins outright, even if the template is missing there. Otherwise the
    // installation's own template is used when it is a file or no shipped folder exists, else the
    // shipped folder's. The member pointer picks the template, e.g.
    // &Installazione::ModelloReportGas.
    if (!a.modelli.isEmpty()) return (Installazione(a.modelli, QString()).*modello)();
    const Installazione installazione;
    const QString proprio = (installazione.*modello)();
    if (QFileInfo(proprio).isFile() || installazione.cartellaDistribuita().isEmpty()) return proprio;
    return (Installazione(installazione.cartellaDistribuita(), QString()).*modello)();
}

// True only for Riuscita; any other outcome prints the file name and the error text.
bool Scritto(EsitoScrittura esito, const std::string& errore, const QString& file, std::ostream& err) {
    if (esito == EsitoScrittura::Riuscita) return true;
    err << "zepa-calcola: " << file.toStdString() << " non scritto: " << errore << '\n';
    return false;
}

// The workbooks asked for, of the case just computed. False after a message
// when one could not be written.
bool ScriviCartelle(const Argomenti& a, const CasoCalcolo& caso, char separatore, std::ostream& err) {
    // With no workbook asked for, an unfinished calculation is no failure here.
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
        // Starts as a failure, so a state that is neither gas nor liquid still goes through
        // Scritto with the message set below.
        EsitoScrittura esito = EsitoScrittura::ModelloIllegibile;
        if (caso.t_stato == statoGas) {
            esito = ScriviReportGas(caso, Modello(a, &Installazione::ModelloReportGas), a.report, separatore, errore);
        } else if (caso.t_stato == statoLiquido) {
            esito = ScriviReportLiquido(caso, Modello(a, &Installazione::ModelloReportLiquido), a.report, separatore,
                                        errore);
        } else {
            errore = "nessun report di calcolo per lo stato \"" + caso.t_stato + "\"";
        }
        // Scritto is called before the && so its message prints even when the data sheet already
        // failed.
        ok = Scritto(esito, errore, a.report, err) && ok;
    }
    return ok;
}

// Every stored source that classifies in one data sheet; the others are
// named on err and left out.
int ClassificaProgettoInFoglio(const Argomenti& a, Ambiente& ambiente, char separatore, std::ostream& out,
                               std::ostream& err, const AvanzamentoClassifica& avanzamento) {
    // The callback hands each classified source to the collector, which keeps the cases for the
    // sheet and the names it excluded.
    RaccoltaFoglioProgetto raccolta;
    const int esito = ClassificaProgetto(a.progetto, ambiente, separatore, out, err, avanzamento,
                                         [&raccolta](const SorgenteClassificata& s) { raccolta(s); });
    // 2 means the project could not be read, so no sheet is attempted.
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
    // A written sheet keeps the classification status; a failed write turns it into 1.
    return ok ? esito : 1;
}

// One run with its results printed, and the note and the drawing written
// from the record of that very run when asked for. A note or drawing that
// cannot be written makes the status 3.
int calcolaEScrivi(const Argomenti& a, CasoCalcolo& caso, Ambiente& ambiente, char separatore, std::ostream& out,
                   std::ostream& err) {
    // The trace is filled only when a note or drawing is asked for; otherwise the context gets a
    // null pointer.
    Traccia traccia;
    const bool registra = !a.nota.isEmpty() || !a.schema.isEmpty();
    Contesto ctx{caso, ambiente, separatore, registra ? &traccia : nullptr};
    const EsitoCalcolo esito = Esegui_Click(ctx);
    // The case declares its results in the order an engineer reads them: rate,
    // volume, time, zone, sentences, extent.
    for (std::string_view nome : CasoCalcolo::nomiRisultati()) out << nome << '=' << caso.valore(nome) << '\n';
    // Status 0 for a complete run, 1 otherwise; workbook failures can only raise 0 to 1, while a
    // note or drawing failure sets 3 over either.
    int stato = esito == EsitoCalcolo::Completato ? 0 : 1;
    if (!ScriviCartelle(a, caso, separatore, err) && stato == 0) stato = 1;

    QString errore;
    // The note is written even for an incomplete run, with that outcome passed to it.
    if (!a.nota.isEmpty() && !NotaDiCalcolo{caso, traccia, esito, separatore}.Scrivi(a.nota, &errore)) {
        err << "zepa-calcola: impossibile scrivere la nota " << a.nota.toStdString() << ": " << errore.toStdString()
            << '\n';
        stato = 3;
    }
    if (!a.schema.isEmpty()) {
        // No geometry means no extent was computed, so no drawing can be made.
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

// The plant's classification drawing: every stored source classified, the
// drawing written from those classifications. 3 when nothing was written.
int planimetria(const Argomenti& a, std::ostream& out, std::ostream& err, bool conAvanzamento) {
    // Returns 3 whenever no file was written, else 0 or 1 as explained below.
    const char separatore = a.separatore.value_or(SeparatoreDecimale(QLocale::system()));
    std::optional<AvanzamentoTerminale> avanzamento;
    if (conAvanzamento) avanzamento.emplace(err);
    // With progress shown, every message goes through its stream so the progress line can clear
    // itself first.
    std::ostream& messaggi = avanzamento ? avanzamento->flusso() : err;
    // Prints the reason and yields 3, the status for a layout not written.
    const auto nonScritta = [&](const std::string& perche) {
        messaggi << "zepa-calcola: planimetria " << a.planimetria.toStdString() << " non scritta: " << perche << '\n';
        return 3;
    };
    SfondoPianta sfondo;
    // The background is read before any classification, so an unreadable DXF stops the run early.
    if (!a.sfondo.isEmpty()) {
        QString errore;
        auto letto = LeggiSfondoDxf(a.sfondo, &errore);
        if (!letto) return nonScritta("sfondo: " + errore.toStdString());
        sfondo = std::move(*letto);
    }
    AmbienteTerminale ambiente(messaggi);
    if (!a.fileErrori.isEmpty()) ambiente.usaFileErrori(a.fileErrori);
    AvanzamentoClassifica mostra;
    // Captures the local optional by reference; mostra is used only inside this call, while it is
    // alive.
    if (avanzamento) mostra = [&avanzamento](std::size_t fatte, std::size_t totale) { (*avanzamento)(fatte, totale); };
    DatiPlanimetria dati;
    const int esito = RaccogliPlanimetria(a.progetto, ambiente, separatore, messaggi, dati, mostra);
    // 2 from the collection means the project could not be read.
    if (esito == 2) return nonScritta("il progetto non si legge");
    dati.sfondo = std::move(sfondo);
    OpzioniPlanimetria opzioni;
    opzioni.scala = a.scala;
    opzioni.foglio = a.foglio.value_or(FormatoFoglio::A3);
    opzioni.sezione = a.sezione;
    QString errore;
    // Fixes the scale and the sheets, printed below once the file is written.
    const auto impaginazione = ImpaginaPlanimetria(dati, opzioni, &errore);
    if (!impaginazione || !ScriviPlanimetria(a.planimetria, dati, opzioni, &errore))
        return nonScritta(errore.toStdString());
    const QStringList note = NotePlanimetria(dati);
    for (const QString& n : note) messaggi << "zepa-calcola: planimetria: " << n.toStdString() << '\n';
    out << "planimetria=" << a.planimetria.toStdString() << '\n'
        << "scala=1:" << impaginazione->scala << '\n'
        << "fogli=" << impaginazione->fogli.size() << '\n';
    bool tutte = true;
    // Example: three sources, one classified but unplaced whose zone gives a LivelloZona: tutte
    // turns false and the status is 1 though the file was written.
    for (const SorgenteInPianta& s : dati.sorgenti)
        tutte = tutte && s.classificata && (s.posizione || !LivelloZona(s.zona));
    return esito == 0 && tutte ? 0 : 1;
}

// The stored sources of a project database: one, printed like a case file's
// results, or all of them as rows.
int calcolaDaProgetto(const Argomenti& a, std::ostream& out, std::ostream& err, bool conAvanzamento) {
    const char separatore = a.separatore.value_or(SeparatoreDecimale(QLocale::system()));
    // All sources: messages pass through the progress stream when progress is shown, and a data
    // sheet switches to the collecting variant.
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

    // A single source writes its messages directly to err, with no progress line.
    AmbienteTerminale ambiente(err);
    if (!a.fileErrori.isEmpty()) ambiente.usaFileErrori(a.fileErrori);

    std::string errore;
    // An empty result carries in errore why the source could not be built from the project;
    // nothing is computed.
    std::optional<CasoCalcolo> caso = CasoDaProgetto(a.progetto, a.sorgente, ambiente, separatore, errore);
    if (!caso) {
        err << "zepa-calcola: " << errore << "; nessun calcolo eseguito\n";
        return 2;
    }
    return calcolaEScrivi(a, *caso, ambiente, separatore, out, err);
}

}  // namespace

// Help is checked before parsing, then arguments and outputs; any failure there returns 2 with
// nothing written.
int ZepaCalcola(const QStringList& args, std::istream& in, std::ostream& out, std::ostream& err, bool avanzamento) {
    if (args.contains(QLatin1String("--aiuto")) || args.contains(QLatin1String("-h")) ||
        args.contains(QLatin1String("--help"))) {
        out << uso;
        return 0;
    }
    const auto a = leggiArgomenti(args, err);
    if (!a) return 2;
    if (!UsciteAccettabili(*a, err)) return 2;

    // Dispatch follows a fixed order; leggiArgomenti has already ensured that at most one of these
    // modes is set.
    if (!a->salvaSorgente.isEmpty()) return salvaSorgente(*a, out, err);
    if (!a->importa.isEmpty()) return importaSorgenti(*a, out, err);
    if (!a->esporta.isEmpty()) return esportaSorgenti(*a, out, err);
    if (!a->planimetria.isEmpty()) return planimetria(*a, out, err, avanzamento);
    if (!a->progetto.isEmpty()) return calcolaDaProgetto(*a, out, err, avanzamento);

    CasoCalcolo caso;
    EsitoLettura lettura;
    // No file, or "-", reads the case from the given input stream.
    if (a->fileCaso.isEmpty() || a->fileCaso == QLatin1String("-")) {
        lettura = LeggiCaso(in, caso);
    } else {
        std::ifstream f(a->fileCaso.toStdString());
        // As in salvaSorgente, a folder is refused even if the stream opened.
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
    // Dropped results only warn; the calculation still runs on the inputs.
    if (!lettura.avviso.empty()) err << "zepa-calcola: avviso: " << lettura.avviso << '\n';

    AmbienteTerminale ambiente(err);
    if (!a->fileErrori.isEmpty()) ambiente.usaFileErrori(a->fileErrori);
    // Same path as a stored source: compute, print, then write the asked files.
    return calcolaEScrivi(*a, caso, ambiente, a->separatore.value_or(SeparatoreDecimale(QLocale::system())), out, err);
}

}  // namespace zepa
