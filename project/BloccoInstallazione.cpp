#include "BloccoInstallazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zepa {

namespace {

// Who holds the folder, as QLockFile writes it: pid, program name, host.
QByteArray Titolare() {
    // The program's name as QLockFile reads it back: the executable's.
    const QString programma = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + programma.toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

// The open file is still the one the folder's name leads to.
bool AncoraNellaCartella(int fd, const QByteArray& percorso) {
    struct stat aperto {};
    struct stat nome {};
    return ::fstat(fd, &aperto) == 0 && ::stat(percorso.constData(), &nome) == 0 && aperto.st_dev == nome.st_dev &&
           aperto.st_ino == nome.st_ino;
}

}  // namespace

BloccoInstallazione::BloccoInstallazione(const Installazione& installazione, QObject* parent)
    : QObject(parent), file_(installazione.FileBlocco()) {}

BloccoInstallazione::~BloccoInstallazione() {
    if (fd_ < 0) return;
    // Removed while still held, so that the next start makes a new file and
    // an earlier release, which takes an existing file for another
    // program's, finds none; a start that opened the old file meanwhile sees
    // it gone from the folder once it holds it, and tries again.
    ::unlink(QFile::encodeName(file_).constData());
    ::close(fd_);
}

BloccoInstallazione::Esito BloccoInstallazione::Prendi() {
    if (preso()) return Esito::Preso;
    const QByteArray percorso = QFile::encodeName(file_);
    // Each retry follows a holder that released the folder between our open
    // and our lock; a few are plenty.
    for (int tentativo = 0; tentativo < 16; ++tentativo) {
        // Close-on-exec: a program the window starts (a viewer for a report)
        // must not inherit the lock and keep the folder after ZEPA ends.
        const int fd = ::open(percorso.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return Esito::Impossibile;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int errore = errno;
            ::close(fd);
            return errore == EWOULDBLOCK ? Esito::GiaInUso : Esito::Impossibile;
        }
        if (!AncoraNellaCartella(fd, percorso)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        // Only informative: a failed write leaves the lock held all the same.
        const QByteArray titolare = Titolare();
        if (::ftruncate(fd_, 0) == 0) {
            [[maybe_unused]] const ssize_t scritti =
                ::pwrite(fd_, titolare.constData(), static_cast<std::size_t>(titolare.size()), 0);
        }
        return Esito::Preso;
    }
    return Esito::Impossibile;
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
