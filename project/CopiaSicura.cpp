#include "CopiaSicura.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zepa {

namespace {
void Imposta(QString* destinazione, const QString& testo) {
    if (destinazione != nullptr) *destinazione = testo;
}
}  // namespace

bool SostituisciFile(const QString& sorgente, const QString& destinazione, QString* errore) {
    QFile in(sorgente);
    if (!in.open(QIODevice::ReadOnly)) {
        Imposta(errore, in.errorString());
        return false;
    }
    // QSaveFile writes beside the target, syncs it to disk on commit and only
    // then renames it over the target; with the direct-write fallback off, a
    // folder where no temporary file can be made fails instead of writing
    // into the target itself.
    QSaveFile out(destinazione);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) {
        Imposta(errore, out.errorString());
        return false;
    }
    constexpr qint64 blocco = 1 << 16;
    while (!in.atEnd()) {
        const QByteArray dati = in.read(blocco);
        if (in.error() != QFileDevice::NoError || out.write(dati) != dati.size()) {
            Imposta(errore, in.error() != QFileDevice::NoError ? in.errorString() : out.errorString());
            out.cancelWriting();
            out.commit();
            return false;
        }
    }
    if (!out.commit()) {
        Imposta(errore, out.errorString());
        return false;
    }
    // The copy must stay writable whatever the source's permissions: the
    // working copy is edited and the template replaced again at termination.
    QFile::setPermissions(destinazione, QFileInfo(destinazione).permissions() | QFileDevice::ReadOwner |
                                            QFileDevice::WriteOwner);
    return true;
}

}  // namespace zepa
