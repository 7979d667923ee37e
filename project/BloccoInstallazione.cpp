#include "BloccoInstallazione.h"

#include <QDir>

namespace zepa {

BloccoInstallazione::BloccoInstallazione(const Installazione& installazione, QObject* parent)
    : QObject(parent), lock_(installazione.FileBlocco()) {
    // Only a dead holder makes a lock stale, never the lock's age: QLockFile
    // never refreshes the file's time, and where it cannot check the holder
    // (a lock written under another host name) an age limit would hand a
    // running program's folder to a second start.
    lock_.setStaleLockTime(0);
}

BloccoInstallazione::~BloccoInstallazione() = default;

BloccoInstallazione::Esito BloccoInstallazione::Prendi() {
    if (lock_.tryLock(0)) return Esito::Preso;
    return lock_.error() == QLockFile::LockFailedError ? Esito::GiaInUso : Esito::Impossibile;
}

std::string BloccoInstallazione::MessaggioGiaInUso(const Installazione& installazione) {
    return QStringLiteral(
               "ZEPA è già in esecuzione sulla cartella %1.\n"
               "Due programmi sulla stessa cartella si cancellerebbero a vicenda le modifiche: continuare a "
               "lavorare con quello già aperto. Questo avvio termina qui.")
        .arg(QDir::toNativeSeparators(installazione.cartella()))
        .toStdString();
}

}  // namespace zepa
