#include "Installazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zepa {

Installazione::Installazione() : Installazione(CartellaUtente(), CartellaDistribuitaPredefinita()) {}

Installazione::Installazione(QString cartella, QString cartellaDistribuita)
    : cartella_(QDir::cleanPath(cartella)), cartellaDistribuita_(QDir::cleanPath(cartellaDistribuita)) {}

QString Installazione::CartellaUtente() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/zepa"));
}

QString Installazione::CartellaDistribuitaPredefinita() {
    if (QCoreApplication::instance() != nullptr) {
        const QString accanto =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zepa"));
        if (QFileInfo(accanto).isDir()) return accanto;
    }
    // The system data folders; the first entry is the user's own data folder,
    // which is where the shipped files are copied to, never from.
    const QString propria = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QStringList cartelle = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& c : cartelle) {
        if (QDir::cleanPath(c) == QDir::cleanPath(propria)) continue;
        const QString candidata = QDir::cleanPath(c + QStringLiteral("/zepa"));
        if (QFileInfo(candidata).isDir()) return candidata;
    }
    return {};
}

QString Installazione::percorso(const QString& nomeFile) const {
    return QDir::cleanPath(cartella_ + QLatin1Char('/') + nomeFile);
}

bool Installazione::PreparaCartella() const {
    if (!QDir().mkpath(cartella_)) return false;
    if (cartellaDistribuita_.isEmpty() || !QFileInfo(cartellaDistribuita_).isDir()) return true;

    bool riuscito = true;
    const QDir origine(cartellaDistribuita_);
    QDirIterator it(cartellaDistribuita_, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sorgente = it.next();
        const QString destinazione = percorso(origine.relativeFilePath(sorgente));
        if (QFileInfo::exists(destinazione)) continue;
        if (!QDir().mkpath(QFileInfo(destinazione).absolutePath()) || !QFile::copy(sorgente, destinazione)) {
            riuscito = false;
            continue;
        }
        // The shipped files are read-only; the user's copies must be writable
        // (the template is replaced at termination, the working copy made
        // from it is edited).
        const QFileDevice::Permissions lettura = QFileInfo(sorgente).permissions();
        QFile::setPermissions(destinazione, lettura | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return riuscito;
}

}  // namespace zepa
