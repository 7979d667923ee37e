#include "ArgomentiCalcola.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "FileUscita.h"
#include "Installazione.h"
#include "SezionePlanimetria.h"

namespace zepa::calcola {

const std::string_view uso =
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
    "è stato scritto.\n"
    "       zepa-calcola [--separatore , | .] [--errori FILE] --progetto FILE --relazione FILE.pdf\n"
    "Classifica ogni sorgente memorizzata e scrive la relazione di calcolo del progetto: copertina con\n"
    "l'intestazione e l'indice, elenco delle sorgenti con le zone (le non classificate con il motivo),\n"
    "planimetria di classificazione, nota di calcolo di ogni sorgente classificata; pagine numerate\n"
    "sull'intero documento. Uscita 0 quando ogni sorgente è classificata, 1 quando una non lo è (la\n"
    "relazione la elenca), 3 quando nessun file è stato scritto.\n";

namespace {

// The options that name a file or a folder, kept as given; what each may be
// is checked once every option is read.
constexpr std::pair<const char*, QString Argomenti::*> percorsi[] = {
    {"--errori", &Argomenti::fileErrori},
    {"--progetto", &Argomenti::progetto},
    {"--foglio-dati", &Argomenti::foglioDati},
    {"--report", &Argomenti::report},
    {"--modelli", &Argomenti::modelli},
    {"--nota", &Argomenti::nota},
    {"--schema", &Argomenti::schema},
    {"--planimetria", &Argomenti::planimetria},
    {"--relazione", &Argomenti::relazione},
    {"--sfondo", &Argomenti::sfondo},
    {"--salva-sorgente", &Argomenti::salvaSorgente},
    {"--importa", &Argomenti::importa},
    {"--esporta", &Argomenti::esporta},
};

}  // namespace

std::optional<Argomenti> LeggiArgomenti(const QStringList& args, std::ostream& err) {
    Argomenti a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& x = args[i];
        const bool haValore = i + 1 < args.size();
        const auto percorso = std::find_if(std::begin(percorsi), std::end(percorsi),
                                           [&x](const auto& p) { return x == QLatin1String(p.first); });
        if (percorso != std::end(percorsi) && haValore) {
            a.*(percorso->second) = args[++i];
        } else if (x == QLatin1String("--separatore") && haValore) {
            const QString s = args[++i];
            if (s != QLatin1String(",") && s != QLatin1String(".")) {
                err << "zepa-calcola: il separatore deve essere \",\" oppure \".\"\n";
                return std::nullopt;
            }
            a.separatore = static_cast<char>(s.at(0).unicode());
        } else if (x == QLatin1String("--sorgente") && haValore) {
            a.sorgente = args[++i].toStdString();
        } else if (x == QLatin1String("--scala") && haValore) {
            bool ok = false;
            a.scala = args[++i].toInt(&ok);
            if (!ok || a.scala < 50 || a.scala > 1000) {
                err << "zepa-calcola: --scala vuole N intero da 50 a 1000 (scala 1:N)\n";
                return std::nullopt;
            }
        } else if (x == QLatin1String("--foglio") && haValore) {
            const QString f = args[++i].toUpper();
            if (f != QLatin1String("A3") && f != QLatin1String("A1")) {
                err << "zepa-calcola: --foglio vuole A3 oppure A1\n";
                return std::nullopt;
            }
            a.foglio = f == QLatin1String("A1") ? FormatoFoglio::A1 : FormatoFoglio::A3;
        } else if (x == QLatin1String("--sezione") && haValore) {
            QString errore;
            a.sezione = LeggiLineaSezione(args[++i], &errore);
            if (!a.sezione) {
                err << "zepa-calcola: --sezione: " << errore.toStdString() << '\n';
                return std::nullopt;
            }
        } else if (x == QLatin1String("--tutte")) {
            a.tutte = true;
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
    const int richieste = (a.tutte ? 1 : 0) + (a.sorgente.empty() ? 0 : 1) + (a.salvaSorgente.isEmpty() ? 0 : 1) +
                          (a.importa.isEmpty() ? 0 : 1) + (a.esporta.isEmpty() ? 0 : 1) +
                          (a.planimetria.isEmpty() ? 0 : 1) + (a.relazione.isEmpty() ? 0 : 1);
    if ((richieste > 0) != daProgetto || richieste > 1 || (daProgetto && !a.fileCaso.isEmpty()) ||
        (a.sostituisci && a.salvaSorgente.isEmpty() && a.importa.isEmpty())) {
        err << "zepa-calcola: --progetto vuole una sola tra --sorgente, --tutte, --salva-sorgente, --importa, "
               "--esporta, --planimetria e --relazione, e nessun file di caso\n"
            << uso;
        return std::nullopt;
    }
    if (a.planimetria.isEmpty() && (!a.sfondo.isEmpty() || a.scala != 0 || a.foglio || a.sezione)) {
        err << "zepa-calcola: --sfondo, --scala, --foglio e --sezione valgono solo con --planimetria\n" << uso;
        return std::nullopt;
    }
    if (!a.planimetria.isEmpty()) {
        const QString suffisso = QFileInfo(a.planimetria).suffix().toLower();
        if (suffisso != QLatin1String("pdf") && suffisso != QLatin1String("svg") && suffisso != QLatin1String("dxf")) {
            err << "zepa-calcola: la planimetria si scrive come .pdf, .svg o .dxf\n" << uso;
            return std::nullopt;
        }
        if (!a.foglioDati.isEmpty() || !a.report.isEmpty() || !a.nota.isEmpty() || !a.schema.isEmpty()) {
            err << "zepa-calcola: --planimetria non scrive fogli di calcolo, note o schemi\n" << uso;
            return std::nullopt;
        }
    }
    if (!a.relazione.isEmpty()) {
        if (QFileInfo(a.relazione).suffix().toLower() != QLatin1String("pdf")) {
            err << "zepa-calcola: la relazione si scrive come .pdf\n" << uso;
            return std::nullopt;
        }
        if (!a.foglioDati.isEmpty() || !a.report.isEmpty() || !a.nota.isEmpty() || !a.schema.isEmpty()) {
            err << "zepa-calcola: --relazione non scrive fogli di calcolo, note o schemi a parte\n" << uso;
            return std::nullopt;
        }
    }
    if ((!a.salvaSorgente.isEmpty() || !a.importa.isEmpty() || !a.esporta.isEmpty()) &&
        (!a.foglioDati.isEmpty() || !a.report.isEmpty() || !a.nota.isEmpty() || !a.schema.isEmpty())) {
        err << "zepa-calcola: --salva-sorgente, --importa ed --esporta non scrivono fogli di calcolo, note o schemi\n"
            << uso;
        return std::nullopt;
    }
    if (a.tutte && !a.report.isEmpty()) {
        err << "zepa-calcola: il report di calcolo riguarda una sorgente sola, non --tutte\n" << uso;
        return std::nullopt;
    }
    if (a.tutte && (!a.nota.isEmpty() || !a.schema.isEmpty())) {
        err << "zepa-calcola: --nota e --schema valgono per un caso o una sorgente, non con --tutte\n" << uso;
        return std::nullopt;
    }
    return a;
}

// Why a file named as an input cannot be read, in Italian; a folder is
// said to be one.
std::string MotivoIngresso(const QString& percorso) {
    const QFileInfo fi(percorso);
    if (fi.isDir()) return percorso.toStdString() + " è una cartella, non un file";
    if (!fi.exists()) return percorso.toStdString() + ": file non trovato";
    return percorso.toStdString() + ": impossibile aprirlo in lettura (permesso negato?)";
}

namespace {

// The files a run reads, for the check of its outputs: the case, the
// project, and every template the run could take (the given folder, the
// installation folder, the shipped one), with the installation's databases.
std::vector<FileEsecuzione> IngressiDellEsecuzione(const Argomenti& a) {
    std::vector<FileEsecuzione> ingressi;
    if (!a.fileCaso.isEmpty() && a.fileCaso != QLatin1String("-")) ingressi.push_back({"il caso", a.fileCaso});
    if (!a.salvaSorgente.isEmpty()) ingressi.push_back({"il caso", a.salvaSorgente});
    if (!a.progetto.isEmpty()) ingressi.push_back({"il progetto", a.progetto});
    if (!a.importa.isEmpty()) ingressi.push_back({"la tabella da importare", a.importa});
    if (!a.sfondo.isEmpty()) ingressi.push_back({"lo sfondo", a.sfondo});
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

}  // namespace

bool UsciteAccettabili(const Argomenti& a, std::ostream& err) {
    const std::vector<FileEsecuzione> uscite{
        {"--foglio-dati", a.foglioDati}, {"--report", a.report},           {"--nota", a.nota},
        {"--schema", a.schema},          {"--planimetria", a.planimetria}, {"--esporta", a.esporta},
        {"--errori", a.fileErrori},      {"--relazione", a.relazione},
    };
    if (const std::string c = ConflittoUscite(uscite, IngressiDellEsecuzione(a)); !c.empty()) {
        err << "zepa-calcola: " << c << "; nessun calcolo eseguito, nessun file scritto\n";
        return false;
    }
    for (const FileEsecuzione& u : uscite) {
        if (u.percorso.isEmpty() || u.ruolo == "--errori") continue;
        if (const std::string m = MotivoNonScrivibile(u.percorso); !m.empty()) {
            err << "zepa-calcola: " << u.ruolo << ": " << m << "; nessun calcolo eseguito, nessun file scritto\n";
            return false;
        }
    }
    return true;
}

}  // namespace zepa::calcola
