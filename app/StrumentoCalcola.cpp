#include "StrumentoCalcola.h"

#include <QLocale>
#include <array>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "AmbienteTerminale.h"
#include "AvanzamentoTerminale.h"
#include "CalcoloProgetto.h"
#include "CasoCalcolo.h"
#include "Esegui.h"
#include "LetturaCaso.h"
#include "Separatore.h"

namespace zepa {

namespace {

// The results in the order an engineer reads them: rate, volume, time, zone,
// sentences, extent.
constexpr std::array<std::string_view, 15> risultati{
    "T_portata", "T_RegimeEmissione", "T_y", "T_PortataLiquido", "T_Vz", "T_T", "T_GradoVentilazione", "T_zona",
    "T_desc0", "T_desc1", "T_desc2", "T_desc3", "T_estensione", "T_estensione_lne_altezza", "t_desc00",
};

constexpr std::string_view uso =
    "uso: zepa-calcola [--separatore , | --separatore .] [--errori FILE] [FILE]\n"
    "Legge un caso di calcolo (una riga nome=valore per campo) dal FILE o dallo standard input,\n"
    "esegue la classificazione e stampa i risultati come nome=valore.\n"
    "       zepa-calcola [--separatore , | .] [--errori FILE] --progetto FILE --sorgente DESCRIZIONE\n"
    "Classifica la sorgente memorizzata con quella descrizione nel database di progetto.\n"
    "       zepa-calcola [--separatore , | .] [--errori FILE] --progetto FILE --tutte\n"
    "Classifica ogni sorgente memorizzata e stampa una riga per sorgente, campi separati da \";\".\n";

struct Argomenti {
    std::optional<char> separatore;
    QString fileErrori;
    QString fileCaso;
    QString progetto;
    std::string sorgente;
    bool tutte = false;
};

std::optional<Argomenti> leggiArgomenti(const QStringList& args, std::ostream& err) {
    Argomenti a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& x = args[i];
        const bool haValore = i + 1 < args.size();
        if (x == QLatin1String("--separatore") && haValore) {
            const QString s = args[++i];
            if (s != QLatin1String(",") && s != QLatin1String(".")) {
                err << "zepa-calcola: il separatore deve essere \",\" oppure \".\"\n";
                return std::nullopt;
            }
            a.separatore = static_cast<char>(s.at(0).unicode());
        } else if (x == QLatin1String("--errori") && haValore) {
            a.fileErrori = args[++i];
        } else if (x == QLatin1String("--progetto") && haValore) {
            a.progetto = args[++i];
        } else if (x == QLatin1String("--sorgente") && haValore) {
            a.sorgente = args[++i].toStdString();
        } else if (x == QLatin1String("--tutte")) {
            a.tutte = true;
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
    if ((a.tutte || !a.sorgente.empty()) != daProgetto || (a.tutte && !a.sorgente.empty()) ||
        (daProgetto && !a.fileCaso.isEmpty())) {
        err << "zepa-calcola: --progetto vuole --sorgente oppure --tutte, e nessun file di caso\n" << uso;
        return std::nullopt;
    }
    return a;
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
    Contesto ctx{*caso, ambiente, separatore};
    const EsitoCalcolo esito = Esegui_Click(ctx);
    for (std::string_view nome : risultati) out << nome << '=' << caso->valore(nome) << '\n';
    return esito == EsitoCalcolo::Completato ? 0 : 1;
}

}  // namespace

int ZepaCalcola(const QStringList& args, std::istream& in, std::ostream& out, std::ostream& err, bool avanzamento) {
    if (args.contains(QLatin1String("--aiuto")) || args.contains(QLatin1String("-h")) ||
        args.contains(QLatin1String("--help"))) {
        out << uso;
        return 0;
    }
    const auto a = leggiArgomenti(args, err);
    if (!a) return 2;

    if (!a->progetto.isEmpty()) return calcolaDaProgetto(*a, out, err, avanzamento);

    CasoCalcolo caso;
    EsitoLettura lettura;
    if (a->fileCaso.isEmpty() || a->fileCaso == QLatin1String("-")) {
        lettura = LeggiCaso(in, caso);
    } else {
        std::ifstream f(a->fileCaso.toStdString());
        if (!f) {
            err << "zepa-calcola: impossibile aprire " << a->fileCaso.toStdString() << '\n';
            return 2;
        }
        lettura = LeggiCaso(f, caso);
    }
    if (!lettura.ok) {
        err << "zepa-calcola: " << lettura.errore << "; nessun calcolo eseguito\n";
        return 2;
    }

    AmbienteTerminale ambiente(err);
    if (!a->fileErrori.isEmpty()) ambiente.usaFileErrori(a->fileErrori);
    Contesto ctx{caso, ambiente, a->separatore.value_or(SeparatoreDecimale(QLocale::system()))};
    const EsitoCalcolo esito = Esegui_Click(ctx);

    for (std::string_view nome : risultati) out << nome << '=' << caso.valore(nome) << '\n';
    return esito == EsitoCalcolo::Completato ? 0 : 1;
}

}  // namespace zepa
