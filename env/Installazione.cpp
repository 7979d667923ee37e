#include "Installazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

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

namespace {

bool StessoContenuto(const QString& a, const QString& b) {
    QFile fa(a);
    QFile fb(b);
    if (fa.size() != fb.size()) return false;
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    while (!fa.atEnd()) {
        const QByteArray pa = fa.read(1 << 16);
        if (pa != fb.read(pa.size())) return false;
    }
    return true;
}

// The writable permissions the user's copy of a shipped (read-only) file
// gets: the template is replaced at termination, the working copy edited.
void PermessiCopia(const QString& sorgente, const QString& destinazione) {
    const QFileDevice::Permissions lettura = QFileInfo(sorgente).permissions();
    QFile::setPermissions(destinazione, lettura | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Replaces a program file by the shipped one in a single step: a copy beside
// it, renamed over it, so that the folder never holds half a help text.
bool Rinnova(const QString& sorgente, const QString& destinazione) {
    const QString nuovo = destinazione + QStringLiteral(".nuovo");
    QFile::remove(nuovo);
    if (!QFile::copy(sorgente, nuovo)) return false;
    PermessiCopia(sorgente, nuovo);
    std::error_code errore;
    std::filesystem::rename(std::filesystem::path(nuovo.toStdString()),
                            std::filesystem::path(destinazione.toStdString()), errore);
    if (errore) QFile::remove(nuovo);
    return !errore;
}

}  // namespace

bool Installazione::FileDelProgramma(const QString& relativo) {
    const QString r = QDir::cleanPath(relativo);
    if (r.startsWith(QLatin1String("istruzioni/"), Qt::CaseInsensitive)) return true;
    if (r.contains(QLatin1Char('/'))) return false;
    if (r.compare(QLatin1String("ZEPA.INI"), Qt::CaseInsensitive) == 0) return true;
    return r.startsWith(QLatin1String("h_"), Qt::CaseInsensitive) &&
           r.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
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
        const QString relativo = origine.relativeFilePath(sorgente);
        const QString destinazione = percorso(relativo);
        if (QFileInfo::exists(destinazione)) {
            // A user's file stays as it is; a program file follows the release.
            // One that cannot be replaced keeps its old copy, which still
            // serves: that alone must not stop the program from starting.
            if (FileDelProgramma(relativo) && !StessoContenuto(sorgente, destinazione)) Rinnova(sorgente, destinazione);
            continue;
        }
        if (!QDir().mkpath(QFileInfo(destinazione).absolutePath()) || !QFile::copy(sorgente, destinazione)) {
            riuscito = false;
            continue;
        }
        PermessiCopia(sorgente, destinazione);
    }
    return riuscito;
}

}  // namespace zepa
