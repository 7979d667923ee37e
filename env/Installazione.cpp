#include "Installazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <unistd.h>
#include <system_error>
#include <thread>
#include <vector>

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

// A copy takes the shipped file's modification time, so that a later start
// knows an unchanged copy by its size and time (StessaCopia).
void ImpostaDataDellOriginale(const struct stat& originale, const QString& destinazione) {
    const timespec tempi[2] = {{0, UTIME_OMIT}, originale.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(destinazione).constData(), tempi, 0);
}

void DataDellOriginale(const QString& sorgente, const QString& destinazione) {
    struct stat s {};
    if (::stat(QFile::encodeName(sorgente).constData(), &s) == 0) ImpostaDataDellOriginale(s, destinazione);
}

// The writable permissions the user's copy of a shipped (read-only) file
// gets: the template is replaced at termination, the working copy edited.
void PermessiCopia(const QString& sorgente, const QString& destinazione) {
    const QFileDevice::Permissions lettura = QFileInfo(sorgente).permissions();
    QFile::setPermissions(destinazione, lettura | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    DataDellOriginale(sorgente, destinazione);
}

// Whether the user's copy of a program file is still the shipped one. Read
// at every start for every help text and the whole course, so the contents
// are compared only when the size or the modification time differ: an edit
// by the user or a new release changes the time. A copy found equal by its
// contents (one made before copies kept the time) takes the shipped time,
// and the next start finds it equal without reading it.
bool StessaCopia(const QString& sorgente, const QString& destinazione) {
    struct stat s {};
    struct stat d {};
    const bool letto = ::stat(QFile::encodeName(sorgente).constData(), &s) == 0;
    if (letto && ::stat(QFile::encodeName(destinazione).constData(), &d) == 0 && s.st_size == d.st_size &&
        s.st_mtim.tv_sec == d.st_mtim.tv_sec && s.st_mtim.tv_nsec == d.st_mtim.tv_nsec)
        return true;
    if (!StessoContenuto(sorgente, destinazione)) return false;
    // The shipped file's time as just read, not read again.
    if (letto) ImpostaDataDellOriginale(s, destinazione);
    return true;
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

// The folder a first start fills before it takes the folder's name: beside
// it, named after the process that fills it.
const QString prefissoNuova = QStringLiteral(".nuova-");

// Each path flushed by its own fsync, several at once: the disk serves
// flushes that arrive together with one flush of its cache, where one after
// the other each file would wait for its own (some milliseconds each on a
// busy disk, for every file of the folder).
bool FlushInsieme(const QStringList& percorsi, int modo) {
    std::atomic<qsizetype> prossimo{0};
    std::atomic<bool> ok{true};
    const auto lavoro = [&] {
        for (qsizetype i = prossimo++; i < percorsi.size(); i = prossimo++) {
            const int fd = ::open(QFile::encodeName(percorsi[i]).constData(), modo | O_CLOEXEC);
            if (fd < 0 || ::fsync(fd) != 0) ok = false;
            if (fd >= 0) ::close(fd);
        }
    };
    std::vector<std::thread> fili;
    const qsizetype quanti = std::min<qsizetype>(8, percorsi.size());
    for (qsizetype i = 1; i < quanti; ++i) {
        // Without another thread the paths left are flushed by this one.
        try {
            fili.emplace_back(lavoro);
        } catch (const std::system_error&) {
            break;
        }
    }
    lavoro();
    for (std::thread& f : fili) f.join();
    return ok;
}

// Flushes to disk the files and folders written under a folder, the folder
// included: every file's data first, then the folders that name them.
bool Sincronizza(const QString& cartella) {
    QStringList file;
    QStringList cartelle{cartella};
    QDirIterator it(cartella, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        (it.fileInfo().isDir() ? cartelle : file).append(percorso);
    }
    // Every file's writing started before any flush waits, so that the disk
    // has them all queued at once.
    for (const QString& f : file) {
        const int fd = ::open(QFile::encodeName(f).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        ::close(fd);
    }
    const bool fileScritti = FlushInsieme(file, O_RDONLY);
    return FlushInsieme(cartelle, O_RDONLY | O_DIRECTORY) && fileScritti;
}

// Removes what first starts killed mid-copy left beside the folder: their
// process is gone. A folder of a start still running is left alone.
void RimuoviNuoveInterrotte(const QString& cartella) {
    const QFileInfo info(cartella);
    const QString prefisso = info.fileName() + prefissoNuova;
    const QDir genitore = info.dir();
    for (const QString& nome : genitore.entryList({prefisso + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden)) {
        bool numero = false;
        const qint64 pid = nome.mid(prefisso.size()).toLongLong(&numero);
        if (!numero || pid <= 0) continue;
        if (pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            QDir(genitore.filePath(nome)).removeRecursively();
    }
}

// The first start: every shipped file copied into a new folder beside the
// user's, the whole flushed once, then the new folder renamed to the user's
// in one step. A start killed before the rename leaves no user folder, so
// the next start installs again; one killed after it leaves a complete
// folder. The copies are written first and flushed together after, not one
// flush per copy. False when the folder could not be made this way (another start
// made it first, or the disk refused): the caller then goes file by file.
bool InstallaTutto(const QString& distribuita, const QString& cartella) {
    const QString nuova = cartella + prefissoNuova + QString::number(::getpid());
    QDir(nuova).removeRecursively();
    if (!QDir().mkpath(nuova)) return false;
    bool riuscito = true;
    const QDir origine(distribuita);
    QDirIterator it(distribuita, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (riuscito && it.hasNext()) {
        const QString sorgente = it.next();
        const QString destinazione = nuova + QLatin1Char('/') + origine.relativeFilePath(sorgente);
        std::error_code errore;
        riuscito = QDir().mkpath(QFileInfo(destinazione).absolutePath()) &&
                   std::filesystem::copy_file(QFile::encodeName(sorgente).toStdString(),
                                              QFile::encodeName(destinazione).toStdString(), errore) &&
                   !errore;
        if (riuscito) PermessiCopia(sorgente, destinazione);
    }
    riuscito = riuscito && Sincronizza(nuova);
    // Never over a user folder another start made meanwhile, even an empty
    // one it is filling.
    riuscito = riuscito && ::renameat2(AT_FDCWD, QFile::encodeName(nuova).constData(), AT_FDCWD,
                                       QFile::encodeName(cartella).constData(), RENAME_NOREPLACE) == 0;
    if (!riuscito) {
        QDir(nuova).removeRecursively();
        return false;
    }
    // The rename itself, on disk.
    const int fd =
        ::open(QFile::encodeName(QFileInfo(cartella).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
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
    const bool distribuita = !cartellaDistribuita_.isEmpty() && QFileInfo(cartellaDistribuita_).isDir();
    if (distribuita && !QFileInfo::exists(cartella_)) {
        const QString genitore = QFileInfo(cartella_).absolutePath();
        if (QDir().mkpath(genitore)) {
            RimuoviNuoveInterrotte(cartella_);
            // Installed whole, nothing left to check.
            if (InstallaTutto(cartellaDistribuita_, cartella_)) return true;
        }
    }
    if (!QDir().mkpath(cartella_)) return false;
    if (!distribuita) return true;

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
            if (FileDelProgramma(relativo) && !StessaCopia(sorgente, destinazione)) Rinnova(sorgente, destinazione);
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
