#include "CopiaDiLavoroRimasta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "BancaDati.h"
#include "CasoCalcolo.h"
#include "CopiaSicura.h"
#include "CursoriProgetto.h"
#include "VerificaModello.h"

namespace zepa {

namespace {

constexpr const char* codiceRecupero = "064-03-000";

QByteArray Leggi(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString Nativo(const QString& percorso) { return QDir::toNativeSeparators(percorso); }

}  // namespace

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
    if (!info.isFile()) return;

    // Killed before any edit: nothing to bring back.
    if (Leggi(copia) == Leggi(installazione.Modello()) && QFileInfo(installazione.Modello()).isFile()) {
        QFile::remove(copia);
        return;
    }

    const QString aParte = NomeCopiaAccantonata(installazione, info.lastModified());
    const auto accantona = [&] { return QFile::rename(copia, aParte); };
    const auto nonRiuscito = [&](const QString& testo) {
        ambiente.ScriviErrore(codiceRecupero);
        ambiente.messaggio(testo.toStdString(), Icona::Avviso, Pulsanti::Ok);
    };

    // The rule a template must meet for a new project to open on it.
    CasoCalcolo caso;
    const CursoriProgetto cursori(caso, ',');
    if (const QString difetto = DifettoDelModello(copia, cursori); !difetto.isEmpty()) {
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

    const Risposta r = ambiente.messaggio(
        QStringLiteral("L'ultima esecuzione di ZEPA non è terminata normalmente e ha lasciato la sua copia di lavoro "
                       "(%1), con le modifiche fatte alle tabelle delle sostanze e delle sorgenti di emissione.\n"
                       "Riportare queste modifiche nel modello %2?\n"
                       "Sì: il modello viene sostituito dalla copia di lavoro.\n"
                       "No: il modello resta com'è e la copia viene conservata come %3.")
            .arg(Nativo(copia), Nativo(installazione.Modello()), Nativo(aParte))
            .toStdString(),
        Icona::Domanda, Pulsanti::SiNo);

    if (r == Risposta::Si) {
        QString motivo;
        if (SostituisciFile(copia, installazione.Modello(), &motivo)) {
            QFile::remove(copia);
            return;
        }
        const bool accantonata = accantona();
        nonRiuscito(QStringLiteral("Attenzione! non è stato possibile riportare le modifiche nel modello %1 (%2).\n"
                                   "Il modello resta com'era; le modifiche sono conservate nel file %3.")
                        .arg(Nativo(installazione.Modello()), motivo, Nativo(accantonata ? aParte : copia)));
        return;
    }
    if (!accantona()) {
        nonRiuscito(QStringLiteral("Attenzione! non è stato possibile conservare la copia di lavoro come %1: è "
                                   "ancora in %2 e il prossimo nuovo progetto la sostituirà.")
                        .arg(Nativo(aParte), Nativo(copia)));
    }
}

}  // namespace zepa
