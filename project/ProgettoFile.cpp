// The project's keeping: a calculation stored into the working copy, a
// project file opened into it and the working copy saved to a project file.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "BloccoProgetto.h"
#include "CopiaSicura.h"
#include "IntegritaProgetto.h"
#include "LetturaProgetto.h"
#include "MemoriaSorgente.h"
#include "Progetto.h"
#include "RiportoNelModello.h"

namespace zepa {

namespace {

constexpr const char* codiceSalvaCalcolo = "160-04-000";
constexpr const char* codiceApriProgetto = "161-00-000";
constexpr const char* codiceSalvaProgetto = "162-00-000";

QString Nome(const QString& file) { return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()); }

}  // namespace

bool Progetto::SalvaCalcolo() {
    if (terminazioneInCorso_ || fileDiProgetto_.isEmpty()) return false;
    auto fallito = [this](const QString& motivo) {
        ambiente_.ScriviErrore(codiceSalvaCalcolo);
        ambiente_.messaggio(("Non è stato possibile memorizzare la sorgente nel progetto:\n" + motivo).toStdString(),
                            Icona::Avviso, Pulsanti::Ok);
        return false;
    };

    QString motivo;
    EsitoMemoria esito = MemorizzaSorgente(fileDiProgetto_, caso_, false, separatore_, &motivo);
    if (esito == EsitoMemoria::GiaMemorizzata) {
        if (ambiente_.messaggio("La sorgente è già memorizzata nel progetto. Sostituirla?", Icona::Domanda,
                                Pulsanti::SiNo) != Risposta::Si)
            return false;
        esito = MemorizzaSorgente(fileDiProgetto_, caso_, true, separatore_, &motivo);
    }
    if (esito == EsitoMemoria::Fallita) return fallito(motivo);

    // The list shows the stored rows; the description it puts back is the
    // one just stored, so the stored source stays the current one.
    CaricaElencoSorgenti();
    return true;
}

bool Progetto::FileDelProgramma(const QString& file) const {
    const QString f = QFileInfo(file).absoluteFilePath();
    for (const QString& proprio :
         {installazione_.Modello(), installazione_.CopiaDiLavoro(), installazione_.Segnaposto()}) {
        // Letter case does not tell file names apart here either.
        if (f.compare(QFileInfo(proprio).absoluteFilePath(), Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool Progetto::ApriProgettoEsistente(const QString& file) {
    if (terminazioneInCorso_) return false;
    auto rifiutato = [this, &file](const std::string& motivo) {
        ambiente_.ScriviErrore(codiceApriProgetto);
        finestra_.ChiudiAttendi();
        ambiente_.messaggio("Impossibile aprire il progetto " + Nome(file).toStdString() + ":\n" + motivo,
                            Icona::Avviso, Pulsanti::Ok);
        return false;
    };
    if (FileDelProgramma(file)) return rifiutato("è un file di lavoro del programma, non un progetto");
    const QString assoluto = QFileInfo(file).absoluteFilePath();
    // One writer at a time: the file stays locked while it is open here, so
    // that `zepa-calcola` cannot store into it behind the window's back.
    std::unique_ptr<BloccoProgetto> blocco;
    if (assoluto != fileAperto_ || !blocco_) {
        blocco = std::make_unique<BloccoProgetto>(assoluto);
        if (!blocco->Prendi()) return rifiutato(blocco->errore().toStdString());
        // With the lock held, what a killed writer left beside the file is
        // surely nobody's.
        RimuoviCopieInterrotte(assoluto);
    }
    {
        // The whole reading a project needs, done before anything changes:
        // a file that a new project could not work on is refused here.
        LetturaProgetto lettura(file, separatore_);
        if (!lettura.pronta()) return rifiutato(lettura.errore());
    }

    finestra_.MostraAttendi("...apertura del progetto...");
    const QString precedente = fileDiProgetto_;
    // No cursor may hold the working copy while it is replaced.
    if (!CollegaDatiProgetto(installazione_.Segnaposto(), false)) return false;
    QString motivo;
    const ImprontaFile impronta = ImprontaDi(file);
    // The record goes first: a run killed right after the copy must still
    // know whose copy it is, and never take it for the template's.
    const std::optional<OrigineCopia> registroPrima = LeggiOrigine(installazione_.OrigineCopiaDiLavoro());
    ScriviOrigine(installazione_.OrigineCopiaDiLavoro(), {assoluto, impronta});
    if (!SostituisciFile(file, installazione_.CopiaDiLavoro(), &motivo)) {
        if (registroPrima) {
            ScriviOrigine(installazione_.OrigineCopiaDiLavoro(), *registroPrima);
        } else {
            QFile::remove(installazione_.OrigineCopiaDiLavoro());
        }
        // The working copy is as it was: the cursors go back to it.
        if (!precedente.isEmpty() && !CollegaDatiProgetto(precedente, true)) return false;
        return rifiutato("la copia di lavoro non si può scrivere (" + motivo.toStdString() + ")");
    }
    fileDiProgetto_ = installazione_.CopiaDiLavoro();
    copiaDiLavoroFatta_ = true;
    if (blocco) {
        ImpostaFileAperto(assoluto, std::move(blocco));
    } else {
        ImpostaFileAperto(assoluto, std::move(blocco_));
    }
    impronta_ = impronta;
    CompletaApertura();
    return !terminazioneInCorso_;
}

void Progetto::ImpostaFileAperto(const QString& file, std::unique_ptr<BloccoProgetto> blocco) {
    if (blocco_ != blocco) blocco_ = std::move(blocco);
    fileAperto_ = file;
    impronta_ = {};
    if (file.isEmpty()) QFile::remove(installazione_.OrigineCopiaDiLavoro());
}

bool Progetto::SalvaProgetto(const QString& file) {
    if (terminazioneInCorso_ || fileDiProgetto_.isEmpty()) return false;
    auto fallito = [this, &file](const QString& motivo) {
        ambiente_.ScriviErrore(codiceSalvaProgetto);
        ambiente_.messaggio(("Non è stato possibile salvare il progetto " + Nome(file) + ":\n" + motivo +
                             "\nIl file è rimasto com'era.")
                                .toStdString(),
                            Icona::Avviso, Pulsanti::Ok);
        return false;
    };
    if (FileDelProgramma(file)) return fallito(QStringLiteral("è un file di lavoro del programma"));
    const QString assoluto = QFileInfo(file).absoluteFilePath();
    const bool stessoFile = assoluto == fileAperto_ && blocco_;
    // The lock of the open file is already held; another file's is taken now
    // and kept, since that file is the open one from now on.
    std::unique_ptr<BloccoProgetto> blocco;
    if (!stessoFile) {
        blocco = std::make_unique<BloccoProgetto>(assoluto);
        if (!blocco->Prendi()) return fallito(blocco->errore());
        RimuoviCopieInterrotte(assoluto);
    } else if (!blocco_->Prendi()) {
        return fallito(blocco_->errore());
    }
    QString motivo;
    // A log or journal of SQLite beside the file would be replayed over the
    // new file: it is folded into the old one first.
    if (QFileInfo(assoluto).isFile() && !ConsolidaGiornale(assoluto, &motivo)) return fallito(motivo);
    if (stessoFile) {
        // Someone wrote the file without asking for its lock (an older
        // program, a copy from elsewhere): the user chooses.
        const ImprontaFile ora = ImprontaDi(assoluto);
        const bool cambiato = ora.esiste() && impronta_.esiste() &&
                              (ora.dimensione != impronta_.dimensione || ora.contenuto != impronta_.contenuto);
        if (cambiato) {
            const std::string domanda =
                "Il file del progetto " + Nome(assoluto).toStdString() +
                " è stato modificato da un altro programma dopo che ZEPA lo ha aperto o salvato (per esempio una "
                "sorgente memorizzata con zepa-calcola).\n"
                "Sì: sovrascriverlo con il progetto di questa finestra (le modifiche dell'altro programma andranno "
                "perse).\n"
                "No: salvare il progetto di questa finestra con un altro nome.\n"
                "Annulla: non salvare.";
            switch (ambiente_.messaggio(domanda, Icona::Domanda, Pulsanti::SiNoAnnulla)) {
            case Risposta::Si: break;
            case Risposta::No: {
                QString altro = finestra_.AltroNomeProgetto();
                if (altro.isEmpty()) return false;
                return SalvaProgetto(altro);
            }
            default: return false;
            }
        }
    }
    if (!ConsolidaGiornale(fileDiProgetto_, &motivo)) return fallito(motivo);
    if (!SostituisciFile(fileDiProgetto_, assoluto, &motivo)) return fallito(motivo);
    if (!stessoFile) ImpostaFileAperto(assoluto, std::move(blocco));
    impronta_ = ImprontaDi(assoluto);
    ScriviOrigine(installazione_.OrigineCopiaDiLavoro(), {fileAperto_, impronta_});
    finestra_.ImpostaTitolo(TitoloConProgetto(QDir::toNativeSeparators(fileAperto_).toStdString()));
    return true;
}

bool Progetto::ModificheDaSalvare() const {
    if (fileDiProgetto_.isEmpty() || terminazioneInCorso_) return false;
    // The template never receives stored sources: a new project that holds
    // some must be saved to a file or they are gone.
    if (fileAperto_.isEmpty()) return copiaDiLavoroFatta_ && SorgentiNuove(fileDiProgetto_, installazione_.Modello());
    return !StessoContenuto(fileDiProgetto_, fileAperto_);
}

}  // namespace zepa
