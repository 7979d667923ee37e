#include "IntegritaProgetto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <optional>

#include "BancaDati.h"
#include "LocaliProgetto.h"
#include "CaricamentoSorgente.h"
#include "CasoCalcolo.h"
#include "CursoriProgetto.h"

namespace zepa {

namespace {

void Imposta(QString* destinazione, const QString& testo) {
    if (destinazione != nullptr) *destinazione = testo;
}

bool NonVuoto(const QString& file) {
    const QFileInfo info(file);
    return info.exists() && info.size() > 0;
}

// Bytes 18 and 19 of the header: 2 for a database in write-ahead-log mode.
bool InModalitaWal(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray h = f.read(20);
    return h.size() == 20 && (h.at(18) == 2 || h.at(19) == 2);
}

QString NuovoNome() {
    static std::atomic<unsigned long long> contatore{0};
    return QStringLiteral("zepa_giornale_%1").arg(contatore.fetch_add(1));
}

}  // namespace

bool ConsolidaGiornale(const QString& file, QString* errore) {
    const QString wal = file + QStringLiteral("-wal");
    const QString shm = file + QStringLiteral("-shm");
    const QString giornale = file + QStringLiteral("-journal");
    if (!QFileInfo(file).isFile()) return true;
    const bool daSistemare = InModalitaWal(file) || NonVuoto(wal) || NonVuoto(giornale);
    if (!daSistemare) {
        // An empty log or journal holds nothing: only its name would follow
        // the file around.
        if (QFileInfo::exists(giornale)) QFile::remove(giornale);
        if (QFileInfo::exists(wal) && !QFileInfo::exists(shm)) QFile::remove(wal);
        return true;
    }

    // Opening for writing lets SQLite do its own recovery: the log folded in
    // (checkpoint), a hot journal rolled back; rollback-journal mode then
    // removes the log.
    QString esito;
    QString motivo;
    const QString nome = NuovoNome();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            motivo = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) && q.next()) {
                esito = q.value(0).toString();
            } else {
                motivo = q.lastError().text();
            }
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);

    const QString nativo = QDir::toNativeSeparators(file);
    if (esito.compare(QStringLiteral("delete"), Qt::CaseInsensitive) != 0) {
        Imposta(errore, QStringLiteral("il file %1 ha accanto un registro o un giornale di SQLite (-wal o -journal) "
                                       "con modifiche da completare, e non è stato possibile completarle (%2)")
                            .arg(nativo, motivo.isEmpty() ? esito : motivo));
        return false;
    }
    // With the log folded in and gone, its index holds nothing.
    if (!QFileInfo::exists(wal)) QFile::remove(shm);
    if (QFileInfo::exists(giornale) && !NonVuoto(giornale)) QFile::remove(giornale);
    if (NonVuoto(wal) || NonVuoto(giornale) || InModalitaWal(file)) {
        Imposta(errore, QStringLiteral("il file %1 ha ancora accanto un registro o un giornale di SQLite").arg(nativo));
        return false;
    }
    return true;
}

QString DifettoDellePagine(const QString& file) {
    LetturaBancaDati db(file, ',');
    if (!db.aperta()) return QStringLiteral("il file non si apre come database (%1)").arg(db.errore());
    QString errore;
    const std::optional<RigheTabella> r = db.Interroga(QStringLiteral("PRAGMA quick_check"), {}, &errore);
    if (!r) return QStringLiteral("il file è danneggiato (%1)").arg(errore);
    if (r->righe.size() == 1 && !r->righe.front().empty() && r->righe.front().front().testo == "ok") return {};
    QStringList trovati;
    for (std::size_t i = 0; i < r->righe.size() && i < 3; ++i)
        if (!r->righe[i].empty()) trovati << QString::fromStdString(r->righe[i].front().testo);
    return QStringLiteral("il file è danneggiato (%1)").arg(trovati.join(QStringLiteral("; ")));
}

QString DifettoDelProgetto(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists()) return QStringLiteral("il file non esiste");
    if (!info.isFile()) return QStringLiteral("non è un file");
    if (info.size() == 0) return QStringLiteral("il file è vuoto");
    {
        // Every SQLite database starts with these 16 bytes.
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("il file non si può aprire (%1)").arg(f.errorString());
        static constexpr char intestazione[] = "SQLite format 3";  // with its closing NUL
        constexpr qsizetype lunghezza = static_cast<qsizetype>(sizeof intestazione);
        if (f.read(lunghezza) != QByteArray(intestazione, lunghezza))
            return QStringLiteral("il file non è un database");
    }
    QString errore;
    if (!ConsolidaGiornale(file, &errore)) return errore;
    if (QString pagine = DifettoDellePagine(file); !pagine.isEmpty()) return pagine;

    // The reference tables, with the columns their cursors bind and a first
    // row where a project needs one.
    CasoCalcolo caso;
    const CursoriProgetto cursori(caso, ',');
    if (QString tabelle = cursori.DifettoDelleTabelle(file); !tabelle.isEmpty()) return tabelle;

    LetturaBancaDati db(file, ',');
    if (!db.aperta()) return QStringLiteral("il file non si apre come database (%1)").arg(db.errore());
    // The header is read at every opening of a project.
    if (!db.haTabella(QStringLiteral("GENERALE"))) return QStringLiteral("manca la tabella GENERALE");
    if (!db.LeggiTabella(QStringLiteral("GENERALE"), &errore))
        return QStringLiteral("la tabella GENERALE non si può leggere (%1)").arg(errore);
    // Every column a stored source is read from, or a source stored now
    // would not load back.
    if (!db.haTabella(QStringLiteral("PROGETTO"))) return QStringLiteral("manca la tabella PROGETTO");
    const std::optional<RigheTabella> progetto = db.Interroga(
        QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(Identificatore(QStringLiteral("PROGETTO"))), {}, &errore);
    if (!progetto) return QStringLiteral("la tabella PROGETTO non si può leggere (%1)").arg(errore);
    if (const QString manca = ColonneSorgente(progetto->colonne).mancante(); !manca.isEmpty())
        return QStringLiteral("nella tabella PROGETTO manca la colonna \"%1\"").arg(manca);
    // The places' outlines are optional; a table of them that the editor
    // could not read is a damaged file all the same.
    return DifettoDeiLocali(file);
}

}  // namespace zepa
