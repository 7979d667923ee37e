#include "CopiaSicura.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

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
    // The rename lives in the folder's entries, which the file's own flush
    // does not reach. A failure here leaves the replacement made, only not
    // yet safe from a power cut: nothing to report as a failed copy.
    SincronizzaCartella(QFileInfo(destinazione).absolutePath());
    // The copy must stay writable whatever the source's permissions: the
    // working copy is edited and the template replaced again at termination.
    QFile::setPermissions(destinazione,
                          QFileInfo(destinazione).permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

int RimuoviCopieInterrotte(const QString& destinazione) { return RimuoviCopieInterrotte(QStringList{destinazione}); }

int RimuoviCopieInterrotte(const QStringList& destinazioni) {
    // Per folder, the names whose leftovers are looked for there ("NAME.").
    QMap<QString, QStringList> prefissi;
    for (const QString& d : destinazioni) {
        const QFileInfo info(d);
        prefissi[info.absolutePath()].append(info.fileName() + QLatin1Char('.'));
    }
    int rimossi = 0;
    for (auto it = prefissi.cbegin(); it != prefissi.cend(); ++it) {
        // The names are compared here, not through a name filter: a filter
        // is compiled into a pattern matched against every name of the folder.
        QStringList temporanei;
        QDirIterator voci(it.key(), QDir::Files | QDir::Hidden);
        while (voci.hasNext()) {
            voci.next();
            const QString nome = voci.fileName();
            for (const QString& prefisso : it.value()) {
                if (nome.size() != prefisso.size() + 6 || !nome.startsWith(prefisso)) continue;
                // The six characters a temporary file name ends with are
                // letters and digits; "ZEPA.ZPR.backup" or a copy the user
                // made is left alone.
                const QStringView coda = QStringView(nome).mid(prefisso.size());
                if (std::all_of(coda.begin(), coda.end(),
                                [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; })) {
                    temporanei.append(nome);
                    break;
                }
            }
        }
        QDir cartella(it.key());
        for (const QString& nome : temporanei)
            if (cartella.remove(nome)) ++rimossi;
    }
    return rimossi;
}

bool SincronizzaCartella(const QString& cartella) {
    const QByteArray percorso = QFile::encodeName(cartella);
    const int fd = ::open(percorso.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool riuscito = ::fsync(fd) == 0;
    ::close(fd);
    return riuscito;
}

bool StessoContenuto(const QString& a, const QString& b) {
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    if (fa.size() != fb.size()) return false;
    constexpr qint64 blocco = 1 << 16;
    while (!fa.atEnd()) {
        if (fa.read(blocco) != fb.read(blocco)) return false;
    }
    return fa.error() == QFileDevice::NoError && fb.error() == QFileDevice::NoError;
}

}  // namespace zepa
