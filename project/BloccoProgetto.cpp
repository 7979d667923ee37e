#include "BloccoProgetto.h"

#include <QDir>
#include <QFileInfo>

namespace zepa {

namespace {

// One file, one lock, by whichever link it is reached.
QString Percorso(const QString& file) {
    const QString vero = QFileInfo(file).canonicalFilePath();
    return vero.isEmpty() ? QFileInfo(file).absoluteFilePath() : vero;
}

}  // namespace

QString BloccoProgetto::FileBlocco(const QString& file) { return Percorso(file) + QStringLiteral(".lck"); }

BloccoProgetto::BloccoProgetto(const QString& file) : file_(Percorso(file)), lock_(FileBlocco(file)) {
    // Only a dead holder makes a lock stale, never its age: the window holds
    // a project open for hours, and QLockFile never refreshes the file's time.
    lock_.setStaleLockTime(0);
}

BloccoProgetto::~BloccoProgetto() = default;

bool BloccoProgetto::Prendi(int attesaMs) {
    errore_.clear();
    if (lock_.isLocked()) return true;
    if (lock_.tryLock(attesaMs)) return true;
    const QString nome = QDir::toNativeSeparators(file_);
    if (lock_.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString programma;
        if (lock_.getLockInfo(&pid, &host, &programma)) {
            errore_ = QStringLiteral(
                          "il progetto %1 è in uso da un altro programma (%2, processo %3 sul computer %4): "
                          "riprovare quando avrà finito")
                          .arg(nome, programma.isEmpty() ? QStringLiteral("programma sconosciuto") : programma,
                               QString::number(pid), host.isEmpty() ? QStringLiteral("sconosciuto") : host);
        } else {
            errore_ = QStringLiteral(
                          "il progetto %1 è in uso da un altro programma (file %2): riprovare quando "
                          "avrà finito")
                          .arg(nome, QDir::toNativeSeparators(FileBlocco(file_)));
        }
    } else {
        errore_ = QStringLiteral(
                      "impossibile creare il file di blocco %1 accanto al progetto (cartella non "
                      "scrivibile?)")
                      .arg(QDir::toNativeSeparators(FileBlocco(file_)));
    }
    return false;
}

}  // namespace zepa
