/*
 * Decides, at start, what becomes of a working copy left by a run that did not finish.
 * `RecuperaCopiaDiLavoro` drops a stale origin record when there is no copy, sends the copy down
 * the project-file path when the record reads, and otherwise treats it as a new project's copy
 * bound for the template. Both paths end in one of three ways: the copy goes when its bytes equal
 * its source, it is renamed aside under `NomeCopiaAccantonata`, or it is written back
 * (`SostituisciFile` over the project, `RiportaNelModello` into the template). Every failure to
 * write back or set aside records an error code and shows a warning saying where the work is.
 */
#include "CopiaDiLavoroRimasta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "BloccoProgetto.h"
#include "CopiaSicura.h"
#include "ImprontaFile.h"
#include "IntegritaProgetto.h"
#include "RiportoNelModello.h"
#include "VerificaModello.h"

namespace zepa {

namespace {

// Recorded by the template path's `nonRiuscito`.
constexpr const char* codiceRecupero = "064-03-000";
// The work left by a run on a project file was not saved into that file.
constexpr const char* codiceRecuperoProgetto = "180-03-000";

// A file that cannot be opened reads as empty, so two unreadable or missing files compare equal;
// callers therefore also check that the source is a file.
QByteArray Leggi(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString Nativo(const QString& percorso) { return QDir::toNativeSeparators(percorso); }

// The copy of a project file's run: its work goes back to that file, if the
// user wants and the file has not changed since, or is kept aside; never
// into the template.
void RecuperaCopiaDelProgetto(const Installazione& installazione, Ambiente& ambiente, const OrigineCopia& origine) {
    const QString copia = installazione.CopiaDiLavoro();
    const QString registro = installazione.OrigineCopiaDiLavoro();
    const QString progetto = origine.progetto;
    // Same bytes as an existing project file means no unsaved work, and copy and record both go.
    // The `isFile` check keeps an empty copy from matching a missing project, since both read as
    // empty.
    if (Leggi(copia) == Leggi(progetto) && QFileInfo(progetto).isFile()) {
        QFile::remove(copia);
        QFile::remove(registro);
        return;
    }
    // Worked out before any question so the messages can name it; stamped with the copy's last
    // write time.
    const QString aParte = NomeCopiaAccantonata(installazione, QFileInfo(copia).lastModified());
    // The record is removed only once the rename succeeded, so a failed rename leaves both copy
    // and record for the next start to find again.
    const auto accantona = [&] {
        const bool fatto = QFile::rename(copia, aParte);
        if (fatto) QFile::remove(registro);
        return fatto;
    };
    const auto nonRiuscito = [&](const QString& testo) {
        ambiente.ScriviErrore(codiceRecuperoProgetto);
        ambiente.messaggio(testo.toStdString(), Icona::Avviso, Pulsanti::Ok);
    };
    // Shared by every failure after the check: tries to set the copy aside, then tells the user
    // either its new name or that it is still in the working-copy place.
    const auto conservata = [&](const QString& perche) {
        if (accantona()) {
            nonRiuscito(QStringLiteral("Il lavoro sul progetto %1 non è stato salvato nel file (%2).\n"
                                       "È conservato come %3: si apre con \"Apri progetto esistente\" e si salva con "
                                       "il nome che si vuole.")
                            .arg(Nativo(progetto), perche, Nativo(aParte)));
        } else {
            nonRiuscito(QStringLiteral("Il lavoro sul progetto %1 non è stato salvato nel file (%2), e non è stato "
                                       "possibile metterlo da parte: è ancora in %3, che il prossimo nuovo progetto "
                                       "sostituirà.")
                            .arg(Nativo(progetto), perche, Nativo(copia)));
        }
    };

    // A copy that is not a usable project never replaces the file and is kept aside without
    // asking.
    if (const QString difetto = DifettoDelProgetto(copia); !difetto.isEmpty()) {
        conservata(QStringLiteral("la copia di lavoro non è un progetto utilizzabile: %1").arg(difetto));
        return;
    }
    const Risposta r = ambiente.messaggio(
        QStringLiteral("L'ultima esecuzione di ZEPA non è terminata normalmente e ha lasciato la copia di lavoro del "
                       "progetto %1, con modifiche non salvate.\n"
                       "Salvarle nel file del progetto?\n"
                       "Sì: il file %1 viene sostituito dalla copia di lavoro.\n"
                       "No: il file resta com'è e la copia viene conservata come %2 (si apre con \"Apri progetto "
                       "esistente\" e si salva con il nome che si vuole).\n"
                       "Il modello %3 non cambia in nessun caso.")
            .arg(Nativo(progetto), Nativo(aParte), Nativo(installazione.Modello()))
            .toStdString(),
        Icona::Domanda, Pulsanti::SiNo);
    // Any answer but Yes leaves the file untouched; the user hears only if the rename fails.
    if (r != Risposta::Si) {
        if (!accantona()) {
            nonRiuscito(QStringLiteral("Attenzione! non è stato possibile conservare la copia di lavoro come %1: è "
                                       "ancora in %2 e il prossimo nuovo progetto la sostituirà.")
                            .arg(Nativo(aParte), Nativo(copia)));
        }
        return;
    }

    // Under the file's lock, and only over the file as the interrupted run
    // last saw it: a source stored since by another program is not lost.
    BloccoProgetto blocco(progetto);
    // When the lock cannot be taken, its error text becomes the reason shown, and the copy is kept
    // aside.
    if (!blocco.Prendi()) {
        conservata(blocco.errore());
        return;
    }
    QString motivo;
    // Only an existing file is checked: it must first pass `ConsolidaGiornale`, then match the
    // fingerprint held in the origin record in both size and content. A missing project is simply
    // written from the copy.
    if (QFileInfo(progetto).isFile()) {
        if (!ConsolidaGiornale(progetto, &motivo)) {
            conservata(motivo);
            return;
        }
        const ImprontaFile ora = ImprontaDi(progetto);
        if (ora.dimensione != origine.impronta.dimensione || ora.contenuto != origine.impronta.contenuto) {
            conservata(QStringLiteral("il file è stato modificato dopo che ZEPA lo aveva aperto o salvato"));
            return;
        }
    }
    // Leftover temporaries of an earlier interrupted replacement go before `SostituisciFile`
    // writes its own beside the file.
    RimuoviCopieInterrotte(progetto);
    if (!SostituisciFile(copia, progetto, &motivo)) {
        conservata(motivo);
        return;
    }
    // Reached only after the replacement committed; when it fails the project stays as it was and
    // `conservata` keeps the copy.
    QFile::remove(copia);
    QFile::remove(registro);
}

}  // namespace

// The existence check happens when the name is chosen; the rename comes later, in the caller.
QString NomeCopiaAccantonata(const Installazione& installazione, const QDateTime& quando) {
    const QString base = QStringLiteral("TEMPORANEO-") + quando.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString nome = installazione.percorso(base + QStringLiteral(".ZPR"));
    for (int n = 2; QFileInfo::exists(nome); ++n)
        nome = installazione.percorso(base + QStringLiteral("-%1.ZPR").arg(n));
    return nome;
}

void RecuperaCopiaDiLavoro(const Installazione& installazione, Ambiente& ambiente) {
    const QString copia = installazione.CopiaDiLavoro();
    const QFileInfo info(copia);
    // With no copy, any origin record left behind describes nothing and is removed.
    if (!info.isFile()) {
        QFile::remove(installazione.OrigineCopiaDiLavoro());
        return;
    }
    // A record that reads makes this a project file's copy; an absent or unreadable one falls
    // through to the template path.
    if (const std::optional<OrigineCopia> origine = LeggiOrigine(installazione.OrigineCopiaDiLavoro())) {
        RecuperaCopiaDelProgetto(installazione, ambiente, *origine);
        return;
    }

    // Killed before any edit: nothing to bring back.
    if (Leggi(copia) == Leggi(installazione.Modello()) && QFileInfo(installazione.Modello()).isFile()) {
        QFile::remove(copia);
        return;
    }

    const QString aParte = NomeCopiaAccantonata(installazione, info.lastModified());
    // Unlike the project path there is no record here to remove after the rename.
    const auto accantona = [&] { return QFile::rename(copia, aParte); };
    const auto nonRiuscito = [&](const QString& testo) {
        ambiente.ScriviErrore(codiceRecupero);
        ambiente.messaggio(testo.toStdString(), Icona::Avviso, Pulsanti::Ok);
    };

    // The rule a template must meet for a new project to open on it.
    if (const QString difetto = DifettoDelModello(copia); !difetto.isEmpty()) {
        // A damaged copy over the template would make every new project fail.
        if (accantona()) {
            ambiente.messaggio(QStringLiteral("L'ultima esecuzione di ZEPA non è terminata normalmente e ha lasciato "
                                              "una copia di lavoro che non può servire da modello: %1.\n"
                                              "Il modello resta com'era; la copia è conservata come %2.")
                                   .arg(difetto, Nativo(aParte))
                                   .toStdString(),
                               Icona::Avviso, Pulsanti::Ok);
        } else {
            nonRiuscito(QStringLiteral("Attenzione! non è stato possibile mettere da parte la copia di lavoro "
                                       "rimasta dall'ultima esecuzione: è ancora in %1 e il prossimo nuovo "
                                       "progetto la sostituirà.")
                            .arg(Nativo(copia)));
        }
        return;
    }

    // Stored sources never reach the template: a copy that holds some is
    // kept aside whatever the answer, so that they are not lost.
    const bool sorgenti = SorgentiNuove(copia, installazione.Modello());
    const QString sorgentiTesto =
        sorgenti ? QStringLiteral(
                       "\nLe sorgenti memorizzate non entrano mai nel modello: la copia viene comunque "
                       "conservata come %1 (si apre con \"Apri progetto esistente\" e si salva con un "
                       "nome).")
                       .arg(Nativo(aParte))
                 : QString();
    const Risposta r = ambiente.messaggio(
        QStringLiteral("L'ultima esecuzione di ZEPA non è terminata normalmente e ha lasciato la sua copia di lavoro "
                       "(%1), con le modifiche fatte alle tabelle delle sostanze e delle sorgenti di emissione.\n"
                       "Riportare queste modifiche nel modello %2?\n"
                       "Sì: le tabelle di riferimento del modello vengono sostituite da quelle della copia di lavoro.\n"
                       "No: il modello resta com'è e la copia viene conservata come %3.%4")
            .arg(Nativo(copia), Nativo(installazione.Modello()), Nativo(aParte), sorgentiTesto)
            .toStdString(),
        Icona::Domanda, Pulsanti::SiNo);

    // Yes: `RiportaNelModello` writes into the template by way of `FileTemp`. On success the copy
    // goes, unless it holds sources; then it is set aside as the question said.
    if (r == Risposta::Si) {
        QString motivo;
        if (RiportaNelModello(copia, installazione.Modello(), installazione.FileTemp(), &motivo)) {
            if (!sorgenti) {
                QFile::remove(copia);
            } else if (!accantona()) {
                nonRiuscito(QStringLiteral("Attenzione! non è stato possibile conservare la copia di lavoro come %1: "
                                           "è ancora in %2 e il prossimo nuovo progetto la sostituirà.")
                                .arg(Nativo(aParte), Nativo(copia)));
            }
            return;
        }
        // When the template could not be updated, the message names the set-aside name if the
        // rename worked, otherwise the copy's current place.
        const bool accantonata = accantona();
        nonRiuscito(QStringLiteral("Attenzione! non è stato possibile riportare le modifiche nel modello %1 (%2).\n"
                                   "Il modello resta com'era; le modifiche sono conservate nel file %3.")
                        .arg(Nativo(installazione.Modello()), motivo, Nativo(accantonata ? aParte : copia)));
        return;
    }
    // No, or the question closed: the template stays and the copy is set aside.
    if (!accantona()) {
        nonRiuscito(QStringLiteral("Attenzione! non è stato possibile conservare la copia di lavoro come %1: è "
                                   "ancora in %2 e il prossimo nuovo progetto la sostituirà.")
                        .arg(Nativo(aParte), Nativo(copia)));
    }
}

}  // namespace zepa
