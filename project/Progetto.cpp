#include "Progetto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <utility>

#include "FileUscita.h"
#include "Azzeramenti.h"
#include "BancaDati.h"
#include "BloccoProgetto.h"
#include "CaricamentoSorgente.h"
#include "CopiaSicura.h"
#include "LetturaIntestazione.h"
#include "RiportoNelModello.h"
#include "VerificaModello.h"

namespace zepa {

namespace {

constexpr const char* codiceCollega = "026-00-000";
constexpr const char* codiceCaricaSorgente = "029-04-000";
constexpr const char* codiceElencoSorgenti = "030-04-000";
constexpr const char* codiceNuovoProgetto = "135-00-000";
// The termination could not copy the working copy back over the template.
constexpr const char* codiceCopiaNelModello = "136-00-000";

}  // namespace

std::string TitoloConProgetto(const std::string& progetto) {
    return "ZEPA - il programma per la classificazione delle aree pericolose" + std::string(30, ' ') +
           "< Progetto: " + progetto + ">";
}

Progetto::Progetto(CasoCalcolo& caso, Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione,
                   char separatore)
    : caso_(caso),
      ambiente_(ambiente),
      finestra_(finestra),
      installazione_(std::move(installazione)),
      separatore_(separatore),
      cursori_(caso, separatore) {}

Progetto::~Progetto() = default;

void Progetto::NuovoProgetto() {
    if (terminazioneInCorso_) return;
    finestra_.MostraAttendi("...preparazione del nuovo progetto...");
    fileDiProgetto_ = installazione_.CopiaDiLavoro();

    // No cursor may hold the working copy while it is replaced.
    if (!CollegaDatiProgetto(installazione_.Segnaposto(), false)) return;
    // A damaged template (emptied, overwritten, its substances deleted) would
    // end the program at the attachment below without a word; say what is
    // wrong and how to get a working template back, and leave it as it is.
    if (const QString difetto = DifettoDelModello(installazione_.Modello()); !difetto.isEmpty()) {
        falliscePassoNuovoProgetto(SpiegazioneModelloDanneggiato(installazione_.Modello(), difetto));
        return;
    }
    // The working copy is about to be the template's: a record still naming a
    // project file would have the next start save the template over it.
    QFile::remove(installazione_.OrigineCopiaDiLavoro());
    if (!SostituisciFile(installazione_.Modello(), fileDiProgetto_)) {
        falliscePassoNuovoProgetto();
        return;
    }
    copiaDiLavoroFatta_ = true;
    // A new project belongs to no file: the lock of the one open before goes.
    ImpostaFileAperto({}, nullptr);
    CompletaApertura();
}

void Progetto::CompletaApertura() {
    if (!CollegaDatiProgetto(fileDiProgetto_, true)) return;

    // The list puts the description back, unless it failed; what it shows
    // then is what gets loaded.
    CaricaElencoSorgenti();
    finestra_.MostraSezioniDati(true);
    CaricaSorgente(caso_.T_DescrizioneSorgente);
    if (!LeggiIntestazione(fileDiProgetto_)) {
        falliscePassoNuovoProgetto();
        return;
    }
    finestra_.ChiudiAttendi();
    finestra_.SpostaFuoco("T_area");
    finestra_.AbilitaSalvaCalcolo(false);
    finestra_.ImpostaTitolo(fileAperto_.isEmpty()
                                ? TitoloConProgetto()
                                : TitoloConProgetto(QDir::toNativeSeparators(fileAperto_).toStdString()));
}

void Progetto::RiportaCopiaNonRiuscita(const QString& motivo) {
    // On file first: a program killed while the box is up still leaves its trace.
    ambiente_.ScriviErrore(codiceCopiaNelModello);
    const QString copia = QDir::toNativeSeparators(fileDiProgetto_);
    const QString modello = QDir::toNativeSeparators(installazione_.Modello());
    QString testo;
    if (QFileInfo(fileDiProgetto_).isFile()) {
        testo = QStringLiteral(
                    "Attenzione! non è stato possibile copiare le modifiche delle tabelle nel modello %1 (%2).\n"
                    "Le modifiche sono conservate nel file %3: al prossimo avvio ZEPA chiederà se riportarle nel "
                    "modello.")
                    .arg(modello, motivo, copia);
    } else {
        testo = QStringLiteral(
                    "Attenzione! la copia di lavoro %1 non esiste più: le modifiche delle tabelle di questa sessione "
                    "non possono essere copiate nel modello %2, che resta com'era.")
                    .arg(copia, modello);
    }
    ambiente_.messaggio(testo.toStdString(), Icona::Avviso, Pulsanti::Ok);
}

void Progetto::falliscePassoNuovoProgetto(const std::string& dettaglio) {
    // The code goes on file before the box waits for the user, so that a
    // program killed while the box is up still leaves its trace.
    ambiente_.ScriviErrore(codiceNuovoProgetto);
    // The please-wait window would cover the message.
    finestra_.ChiudiAttendi();
    std::string testo =
        "Attenzione, grave errore nell'apertura di un nuovo progetto\n"
        "L'operazione non potrà essere eseguita e il programma terminerà";
    if (!dettaglio.empty()) testo += "\n\n" + dettaglio;
    ambiente_.messaggio(testo, Icona::Errore, Pulsanti::Ok);
    ChiudiProgramma();
}

bool Progetto::CollegaDatiProgetto(const QString& file, bool ritrova) {
    bool riuscito = cursori_.Riapri(file);
    if (riuscito && ritrova) {
        // Every list shows a name and the calculation reads its cursor's row:
        // each cursor must stand on the row its list shows, or the window
        // would show "secondo" while computing with "continuo". A name the
        // table no longer holds: first row, and the list shows nothing, so the
        // check of the inputs asks for a choice.
        for (const auto& [lista, cursore] : cursori_.liste()) {
            std::string& testoLista = *caso_.campo(lista);
            // The substance and source-type walks need a first row to start
            // from: those two tables are the ones the editors can empty.
            if (cursore->righe() == 0) {
                if (cursore == &cursori_.T_Sostanza || cursore == &cursori_.t_sorgente) {
                    riuscito = false;
                    break;
                }
                testoLista.clear();
                continue;
            }
            testoLista = cursore->TrovaChiave(testoLista) ? cursore->didascalia() : std::string{};
        }
    }
    finestra_.AggiornaCampi();
    if (riuscito) return true;

    ambiente_.ScriviErrore(codiceCollega);
    if (!terminazioneInCorso_) ChiudiProgramma();
    return false;
}

void Progetto::CaricaElencoSorgenti() {
    const std::string ricordato = caso_.T_DescrizioneSorgente;
    elencoSorgenti_.clear();
    caso_.T_DescrizioneSorgente.clear();

    righeSorgenti_.clear();

    // Only the descriptions, with where each row lies, so that a plant's
    // thousands of rows are listed without reading all their columns, and a
    // pick reads its own row instead of the whole table.
    const QString sorgente = Identificatore(QStringLiteral("Sorgente"));
    const QString progetto = Identificatore(QStringLiteral("PROGETTO"));
    std::optional<RigheTabella> r =
        Interroga(fileDiProgetto_, QStringLiteral("SELECT %1, rowid FROM %2").arg(sorgente, progetto), {}, separatore_);
    // A table without row numbers is listed all the same.
    if (!r)
        r = Interroga(fileDiProgetto_, QStringLiteral("SELECT %1 FROM %2").arg(sorgente, progetto), {}, separatore_);
    bool riuscito = false;
    if (r) {
        const int colonna = r->indiceColonna(QStringLiteral("Sorgente"));
        const int posizione = r->colonne.size() > 1 ? 1 : -1;
        riuscito = colonna >= 0;
        for (std::size_t i = 0; riuscito && i < r->righe.size(); ++i) {
            const Valore& v = r->righe[i][static_cast<std::size_t>(colonna)];
            if (v.nullo) {
                riuscito = false;
                continue;
            }
            elencoSorgenti_.push_back(v.testo);
            if (posizione < 0) continue;
            // The first row of a description is the one a pick loads.
            const QString chiave = QString::fromStdString(v.testo).toCaseFolded();
            if (!righeSorgenti_.contains(chiave)) {
                righeSorgenti_.insert(chiave, QString::fromStdString(r->righe[i][1].testo).toLongLong());
            }
        }
    }
    if (riuscito) {
        caso_.T_DescrizioneSorgente = ricordato;
    } else {
        ambiente_.ScriviErrore(codiceElencoSorgenti);
    }
    finestra_.MostraElencoSorgenti(elencoSorgenti_);
    finestra_.AggiornaCampi();
}

void Progetto::CaricaSorgente(std::string descrizione) {
    if (descrizione.empty()) return;

    // The description is bound, never spliced: any text finds its own rows.
    // Letter case does not count, in any alphabet.
    const QString progetto = Identificatore(QStringLiteral("PROGETTO"));
    const QString sorgente = Identificatore(QStringLiteral("Sorgente"));
    const QString collazione = QString::fromLatin1(collazioneSenzaMaiuscole);
    const QString cercata = QString::fromStdString(descrizione);
    std::optional<RigheTabella> r;
    // A listed description: its row, if it still holds that description.
    if (const auto riga = righeSorgenti_.constFind(cercata.toCaseFolded()); riga != righeSorgenti_.cend()) {
        r = Interroga(fileDiProgetto_,
                      QStringLiteral("SELECT * FROM %1 WHERE rowid = ? AND %2 = ? COLLATE %3")
                          .arg(progetto, sorgente, collazione),
                      {riga.value(), cercata}, separatore_);
        if (r && r->righe.empty()) r.reset();
    }
    // Otherwise the whole table; texts equal but for letter case have as many
    // characters, a count that spares most rows the comparison.
    if (!r) {
        r = Interroga(fileDiProgetto_,
                      QStringLiteral("SELECT * FROM %1 WHERE length(%2) = length(?) AND %2 = ? COLLATE %3")
                          .arg(progetto, sorgente, collazione),
                      {cercata, cercata}, separatore_);
    }
    if (!r) {
        ambiente_.ScriviErrore(codiceCaricaSorgente);
        return;
    }
    if (r->righe.empty()) {
        AzzeraInserimento(caso_, opzioniSorgente_);
        finestra_.AggiornaCampi();
        return;
    }

    // The rules the classification of a whole project follows too.
    if (!CaricaRigaSorgente(ColonneSorgente(r->colonne), r->righe.front(), caso_, cursori_)) {
        ambiente_.ScriviErrore(codiceCaricaSorgente);
    }
    finestra_.AggiornaCampi();
}

bool Progetto::LeggiIntestazione(const QString& file) {
    Intestazione intestazione;
    finestra_.ImpostaIntestazioneOpzioni(intestazione);

    std::optional<RigheTabella> r = LeggiTabella(file, QStringLiteral("GENERALE"), separatore_);
    if (!r) return false;
    if (r->righe.empty()) return true;

    if (!IntestazioneDa(*r, intestazione)) return false;
    finestra_.ImpostaIntestazioneOpzioni(intestazione);
    CopiaIntestazione(intestazione, caso_);
    finestra_.AggiornaCampi();
    return true;
}

void Progetto::ChiudiProgramma() {
    if (terminazioneInCorso_) return;
    terminazioneInCorso_ = true;

    CollegaDatiProgetto(installazione_.Segnaposto(), false);
    // Only a working copy made from the template in this run may reach it; a
    // file left behind by an earlier run holds nobody's current edits. A
    // project file's copy never does: its tables belong to that project, and
    // the question about unsaved changes came before.
    bool copiaConservata = false;
    if (!fileDiProgetto_.isEmpty() && copiaDiLavoroFatta_ && fileAperto_.isEmpty()) {
        QString motivo;
        if (!RiportaNelModello(fileDiProgetto_, installazione_.Modello(), installazione_.FileTemp(), &motivo)) {
            // The working copy is then the only place that holds this run's
            // edits of the reference tables: it stays, and the next start
            // offers to bring it into the template.
            copiaConservata = true;
            RiportaCopiaNonRiuscita(motivo);
        }
    }
    if (!copiaConservata) QFile::remove(installazione_.CopiaDiLavoro());
    ImpostaFileAperto({}, nullptr);
    QFile::remove(installazione_.FileTemp());
    // The fixed-name copies shown this run go, unless the user changed one
    // in a spreadsheet program since: that is the user's work. What the user
    // kept with "Salva ... con nome" lies elsewhere and is never touched.
    RimuoviCopiaSeInvariata(installazione_.FoglioDatiSalvato());
    RimuoviCopiaSeInvariata(installazione_.ReportGasSalvato());
    RimuoviCopiaSeInvariata(installazione_.ReportLiquidoSalvato());
    finestra_.TerminaProgramma();
}

}  // namespace zepa
