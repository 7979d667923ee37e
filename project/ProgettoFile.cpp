// The project's keeping: a calculation stored into the working copy, a
// project file opened into it and the working copy saved to a project file.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CopiaSicura.h"
#include "LetturaProgetto.h"
#include "MemoriaSorgente.h"
#include "Progetto.h"

namespace zepa {

namespace {

constexpr const char* codiceSalvaCalcolo = "160-04-000";
constexpr const char* codiceApriProgetto = "161-00-000";
constexpr const char* codiceSalvaProgetto = "162-00-000";

QString Nome(const QString& file) { return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()); }

// Two files with the same bytes; a file that cannot be read differs.
bool StessoContenuto(const QString& a, const QString& b) {
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    if (fa.size() != fb.size()) return false;
    constexpr qint64 blocco = 1 << 16;
    while (!fa.atEnd()) {
        if (fa.read(blocco) != fb.read(blocco)) return false;
    }
    return fa.error() == QFileDevice::NoError && fb.error() == QFileDevice::NoError;
}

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
    if (!SostituisciFile(file, installazione_.CopiaDiLavoro(), &motivo)) {
        // The working copy is as it was: the cursors go back to it.
        if (!precedente.isEmpty() && !CollegaDatiProgetto(precedente, true)) return false;
        return rifiutato("la copia di lavoro non si può scrivere (" + motivo.toStdString() + ")");
    }
    fileDiProgetto_ = installazione_.CopiaDiLavoro();
    copiaDiLavoroFatta_ = true;
    fileAperto_ = QFileInfo(file).absoluteFilePath();
    CompletaApertura();
    return !terminazioneInCorso_;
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
    QString motivo;
    if (!SostituisciFile(fileDiProgetto_, file, &motivo)) return fallito(motivo);
    fileAperto_ = QFileInfo(file).absoluteFilePath();
    finestra_.ImpostaTitolo(TitoloConProgetto(QDir::toNativeSeparators(fileAperto_).toStdString()));
    return true;
}

bool Progetto::ModificheDaSalvare() const {
    if (fileAperto_.isEmpty() || fileDiProgetto_.isEmpty() || terminazioneInCorso_) return false;
    return !StessoContenuto(fileDiProgetto_, fileAperto_);
}

}  // namespace zepa
