#include "FileErrori.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

namespace zepa {

namespace {

// The banner is a fixed 88-character layout that readers of the file know; it
// names the file the way the program always has.
const char* const intestazione =
    "****************************************************************************************\r\n"
    "*          ZEPA - FILE DI SPECIFICA DEGLI ERRORI   (C:\\PROGRAMMI\\ZEPA\\ZEPA.ERR         *\r\n"
    "****************************************************************************************\r\n"
    "\r\n";

}  // namespace

QString DataBreve() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

QString OraCorrente() {
    // The long time format carries the seconds; the time zone it may append
    // is not part of the time the user reads.
    QString formato = QLocale::system().timeFormat(QLocale::LongFormat);
    formato.remove(QLatin1Char('t'));
    return QLocale::system().toString(QTime::currentTime(), formato.trimmed()).trimmed();
}

FileErrori::FileErrori(QString percorso, Ambiente& avvisi) : percorso_(std::move(percorso)), avvisi_(avvisi) {}

void FileErrori::CreaFileErrori() {
    const qint64 n = static_cast<qint64>(qstrlen(intestazione));
    QFile f(percorso_);
    // A file that holds the heading alone (the last run recorded nothing) is
    // left as it is: emptied and written again it would hold the same bytes,
    // and the file system flushes a file replaced by truncation when it is
    // closed, which the start would wait for. Opening it for writing still
    // tells at once that it can no longer be written.
    bool ok = f.open(QIODevice::ReadWrite);
    const bool soloIntestazione = ok && f.size() == n && f.read(n) == QByteArrayView(intestazione, n);
    if (ok && !soloIntestazione) ok = f.resize(0) && f.write(intestazione, n) == n && f.flush();
    // A file that may be written but not read is emptied as before.
    if (!f.isOpen() || !ok) {
        f.close();
        ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(intestazione, n) == n && f.flush();
    }
    f.close();
    if (!ok) {
        avvisaScritturaImpossibile();
        ScriviErrore("032-04-000");
    }
}

void FileErrori::ScriviErrore(const std::string& codice) {
    avvisi_.beep();
    if (aggiungiRiga(codice)) {
        avvisi_.beep();
        return;
    }
    avvisaScritturaImpossibile();
    // One further attempt, to leave a trace that recording failed; if that
    // fails too, the user is told once more and nothing else is tried.
    if (!aggiungiRiga("031-04-000")) avvisaScritturaImpossibile();
}

bool FileErrori::aggiungiRiga(const std::string& codice) {
    QFile f(percorso_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const QByteArray riga = QByteArray::fromStdString(codice) + QByteArray(10, ' ') + '[' + DataBreve().toUtf8() + '#' +
                            OraCorrente().toUtf8() + "]\r\n";
    const bool ok = f.write(riga) == riga.size() && f.flush();
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

void FileErrori::avvisaScritturaImpossibile() {
    avvisi_.messaggio("Attenzione! non è possibile scrivere il file errori.\nL'operazione non può essere eseguita",
                      Icona::Avviso);
}

}  // namespace zepa
