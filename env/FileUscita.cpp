#include "FileUscita.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace zepa {

namespace {

QByteArray Codifica(const QString& percorso) { return QFile::encodeName(percorso); }

bool Stato(const QString& percorso, struct stat& st) { return ::stat(Codifica(percorso).constData(), &st) == 0; }

std::string Nome(const QString& percorso) { return QDir::toNativeSeparators(percorso).toStdString(); }

// Links followed one by one, each relative to its own folder, so that a
// link to a file not yet there still names where the file will be.
QString SeguiCollegamenti(const QString& percorso) {
    QString p = QDir::cleanPath(QFileInfo(percorso).absoluteFilePath());
    for (int passo = 0; passo < 40; ++passo) {
        char buf[4096];
        const ssize_t n = ::readlink(Codifica(p).constData(), buf, sizeof buf - 1);
        if (n <= 0) break;
        const QString destinazione = QFile::decodeName(QByteArray(buf, static_cast<qsizetype>(n)));
        p = QDir::cleanPath(QDir::isAbsolutePath(destinazione)
                                ? destinazione
                                : QFileInfo(p).absolutePath() + QLatin1Char('/') + destinazione);
    }
    return p;
}

bool SoloLettura(const struct stat& st, const QString& percorso, int accesso) {
    // Root may write whatever the bits say; a file or folder marked
    // read-only is still one the user meant to keep as it is.
    return (st.st_mode & 0222) == 0 || ::access(Codifica(percorso).constData(), accesso) != 0;
}

bool Speciale(const QString& destinazione) {
    struct stat st;
    return Stato(destinazione, st) && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

bool ScriviTutto(int fd, const QByteArray& dati) {
    const char* p = dati.constData();
    qsizetype resto = dati.size();
    while (resto > 0) {
        const ssize_t n = ::write(fd, p, static_cast<std::size_t>(resto));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        resto -= n;
    }
    return true;
}

// The temporary file of a write: ".name.zepa-PID-RANDOM" beside the
// destination. The process id lets a later write tell the leftover of a run
// that was killed (its process gone) from the file of a run still writing.
QString PrefissoTemporaneo(const QFileInfo& destinazione) {
    return QStringLiteral(".") + destinazione.fileName() + QStringLiteral(".zepa-");
}

void RimuoviAvanziDiScrittureInterrotte(const QFileInfo& destinazione) {
    const QString prefisso = PrefissoTemporaneo(destinazione);
    QDir cartella(destinazione.absolutePath());
    for (const QString& nome :
         cartella.entryList({prefisso + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        bool numero = false;
        const qint64 pid = nome.mid(prefisso.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&numero);
        if (!numero || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) cartella.remove(nome);
    }
}

struct Impronta {
    qint64 dimensione;
    qint64 secondi;
    qint64 nanosecondi;
    bool operator==(const Impronta&) const = default;
};

bool ImprontaDi(const QString& percorso, Impronta& i) {
    struct stat st;
    if (!Stato(percorso, st)) return false;
    i = {static_cast<qint64>(st.st_size), static_cast<qint64>(st.st_mtim.tv_sec),
         static_cast<qint64>(st.st_mtim.tv_nsec)};
    return true;
}

std::mutex registroMutex;
std::map<QString, Impronta>& Registro() {
    static std::map<QString, Impronta> r;
    return r;
}

}  // namespace

std::string MotivoDiSistema(int numero) {
    switch (numero) {
    case ENOSPC: return "spazio esaurito sul disco";
    case EDQUOT: return "quota del disco superata";
    case EACCES: return "permesso negato";
    case EPERM: return "operazione non permessa";
    case EROFS: return "file system in sola lettura";
    case ENOENT: return "file o cartella inesistente";
    case ENOTDIR: return "una parte del percorso non è una cartella";
    case EISDIR: return "è una cartella";
    case EEXIST: return "il file esiste già";
    case ENAMETOOLONG: return "nome del file troppo lungo";
    case ELOOP: return "troppi collegamenti simbolici";
    case EIO: return "errore di ingresso/uscita";
    case EBUSY: return "dispositivo o risorsa occupati";
    case ETXTBSY: return "file in uso";
    case EMFILE:
    case ENFILE: return "troppi file aperti";
    case EXDEV: return "collegamento tra file system diversi";
    case EFBIG: return "file troppo grande";
    case EINVAL: return "argomento non valido";
    case ENXIO: return "dispositivo inesistente";
    case ENODEV: return "dispositivo non adatto";
    default: break;
    }
    return "errore di sistema " + std::to_string(numero) + " (" + std::strerror(numero) + ")";
}

QString DestinazioneScrittura(const QString& percorso) { return SeguiCollegamenti(percorso); }

QString PercorsoConfrontabile(const QString& percorso) {
    const QString d = SeguiCollegamenti(percorso);
    const QFileInfo fi(d);
    if (fi.exists()) return fi.canonicalFilePath();
    const QString cartella = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return cartella.isEmpty() ? d : cartella + QLatin1Char('/') + fi.fileName();
}

std::string MotivoNonScrivibile(const QString& percorso) {
    const QString d = SeguiCollegamenti(percorso);
    struct stat st;
    if (Stato(d, st)) {
        if (S_ISDIR(st.st_mode)) return Nome(percorso) + " è una cartella, non un file";
        if (!S_ISREG(st.st_mode)) return {};
        if (SoloLettura(st, d, W_OK)) return Nome(percorso) + ": file in sola lettura, non sostituito";
    }
    const QString cartella = QFileInfo(d).absolutePath();
    struct stat sc;
    if (!Stato(cartella, sc)) return "la cartella " + Nome(cartella) + " non esiste";
    if (!S_ISDIR(sc.st_mode)) return Nome(cartella) + " non è una cartella";
    if (SoloLettura(sc, cartella, W_OK | X_OK))
        return "la cartella " + Nome(cartella) + " è in sola lettura: " + Nome(percorso) + " non scritto";
    return {};
}

bool ScriviFileAtomico(const QString& percorso, const QByteArray& dati, std::string& errore) {
    if (std::string motivo = MotivoNonScrivibile(percorso); !motivo.empty()) {
        errore = std::move(motivo);
        return false;
    }
    const QString d = SeguiCollegamenti(percorso);
    if (Speciale(d)) {
        // A device or a pipe has no folder to hold a replacement: written in
        // place, as a shell redirection would.
        const int fd = ::open(Codifica(d).constData(), O_WRONLY | O_CLOEXEC);
        const bool ok = fd >= 0 && ScriviTutto(fd, dati);
        const int numero = errno;
        if (fd >= 0 && ::close(fd) != 0 && ok) {
            errore = "impossibile scrivere " + Nome(percorso) + ": " + MotivoDiSistema(errno);
            return false;
        }
        if (!ok) errore = "impossibile scrivere " + Nome(percorso) + ": " + MotivoDiSistema(numero);
        return ok;
    }

    struct stat esistente;
    const bool esiste = Stato(d, esistente);
    const QFileInfo fi(d);
    QString temporaneo;
    int fd = -1;
    // A run killed while writing here left its temporary file: it goes now.
    RimuoviAvanziDiScrittureInterrotte(fi);
    for (int tentativo = 0; tentativo < 100 && fd < 0; ++tentativo) {
        temporaneo = fi.absolutePath() + QLatin1Char('/') + PrefissoTemporaneo(fi) +
                     QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                     QString::number(QRandomGenerator::global()->generate() % 0x1000000u, 36);
        // 0666 less the umask: a new file gets the permissions any program
        // of the user's would give it.
        fd = ::open(Codifica(temporaneo).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        errore = "impossibile scrivere " + Nome(percorso) + ": " + MotivoDiSistema(errno);
        return false;
    }
    bool ok = ScriviTutto(fd, dati);
    int numero = errno;
    if (ok && esiste && ::fchmod(fd, esistente.st_mode & 07777) != 0) {
        ok = false;
        numero = errno;
    }
    // The copy is made again from the case at every production, so it is not
    // forced to disk: that alone would cost more than the whole fill.
    if (::close(fd) != 0 && ok) {
        ok = false;
        numero = errno;
    }
    if (ok && ::rename(Codifica(temporaneo).constData(), Codifica(d).constData()) != 0) {
        ok = false;
        numero = errno;
    }
    if (!ok) {
        ::unlink(Codifica(temporaneo).constData());
        errore = "impossibile scrivere " + Nome(percorso) + ": " + MotivoDiSistema(numero);
    }
    return ok;
}

std::string ConflittoUscite(const std::vector<FileEsecuzione>& uscite, const std::vector<FileEsecuzione>& ingressi) {
    for (std::size_t i = 0; i < uscite.size(); ++i) {
        const FileEsecuzione& u = uscite[i];
        if (u.percorso.isEmpty() || Speciale(SeguiCollegamenti(u.percorso))) continue;
        const QString cu = PercorsoConfrontabile(u.percorso);
        for (const FileEsecuzione& e : ingressi) {
            if (e.percorso.isEmpty() || PercorsoConfrontabile(e.percorso) != cu) continue;
            return "il file di " + u.ruolo + " " + Nome(u.percorso) + " è " + e.ruolo + " di questa esecuzione (" +
                   Nome(e.percorso) + "): non verrebbe letto ma sostituito";
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (uscite[j].percorso.isEmpty() || PercorsoConfrontabile(uscite[j].percorso) != cu) continue;
            return "il file di " + u.ruolo + " " + Nome(u.percorso) + " è anche il file di " + uscite[j].ruolo + " (" +
                   Nome(uscite[j].percorso) + "): uno sostituirebbe l'altro";
        }
    }
    return {};
}

void AnnotaCopiaScritta(const QString& percorso) {
    Impronta i{};
    const QString d = SeguiCollegamenti(percorso);
    if (!ImprontaDi(d, i)) return;
    const std::lock_guard blocco(registroMutex);
    Registro()[d] = i;
}

bool RimuoviCopiaSeInvariata(const QString& percorso) {
    const QString d = SeguiCollegamenti(percorso);
    Impronta ora{};
    if (!ImprontaDi(d, ora)) return true;
    const std::lock_guard blocco(registroMutex);
    const auto it = Registro().find(d);
    if (it == Registro().end() || !(it->second == ora)) return false;
    Registro().erase(it);
    return QFile::remove(d);
}

}  // namespace zepa
