#include "BancaDati.h"

#include <QFileInfo>
#include <QMetaType>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <sqlite3.h>

#include "Numeri.h"

namespace zepa {

namespace {

QString NuovoNomeConnessione() {
    static std::atomic<unsigned long long> contatore{0};
    return QStringLiteral("zepa_progetto_%1").arg(contatore.fetch_add(1));
}

void Imposta(QString* destinazione, const QString& testo) {
    if (destinazione != nullptr) *destinazione = testo;
}

int ConfrontaSenzaMaiuscole(void*, int n1, const void* s1, int n2, const void* s2) {
    // SQLite hands the texts over in the native UTF-16, lengths in bytes;
    // they are compared where they lie, since a lookup calls this once a row.
    const QStringView a(static_cast<const char16_t*>(s1), n1 / 2);
    const QStringView b(static_cast<const char16_t*>(s2), n2 / 2);
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The Qt driver and this library share the system's SQLite, so its handle can
// take a collation of ours. Without it, a query that names the collation
// fails rather than compare wrongly.
// The one SQLite function is taken from the library the driver has already
// loaded (RTLD_NOLOAD: never a second copy beside the driver's), instead of
// linking SQLite into the program, where binding it slowed every start and
// no start opens a database.
void RegistraCollazione(const QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || std::strcmp(h.typeName(), "sqlite3*") != 0) return;
    sqlite3* connessione = *static_cast<sqlite3* const*>(h.data());
    if (connessione == nullptr) return;
    static const auto creaCollazione = [] {
        void* sqlite = dlopen(ZEPA_SQLITE_SONAME, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        return sqlite ? reinterpret_cast<decltype(&sqlite3_create_collation_v2)>(
                            dlsym(sqlite, "sqlite3_create_collation_v2"))
                      : nullptr;
    }();
    if (creaCollazione == nullptr) return;
    creaCollazione(connessione, collazioneSenzaMaiuscole, SQLITE_UTF16, nullptr, ConfrontaSenzaMaiuscole, nullptr);
}

}  // namespace

void RegistraCollazioneSenzaMaiuscole(const QSqlDatabase& db) { RegistraCollazione(db); }

int RigheTabella::indiceColonna(const QString& nome) const {
    for (qsizetype i = 0; i < colonne.size(); ++i) {
        if (colonne.at(i).compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    }
    return -1;
}

QString Identificatore(const QString& nome) {
    QString s = nome;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

Valore ValoreDaVariant(const QVariant& v, char separatore) {
    if (!v.isValid() || v.isNull()) return {};
    const int tipo = v.metaType().id();
    if (tipo == QMetaType::Double || tipo == QMetaType::Float) {
        return {TestoSemplice(v.toDouble(), separatore), false};
    }
    // Integers keep every digit (a double would round the large ones); text
    // stays as stored.
    return {v.toString().toStdString(), false};
}

namespace {

// Runs one query on an open connection; the rows as the program reads them.
std::optional<RigheTabella> EseguiSu(const QSqlDatabase& db, const QString& sql, const QVariantList& parametri,
                                     char separatore, QString* errore) {
    std::optional<RigheTabella> esito;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant& p : parametri) q.addBindValue(p);
        ok = q.exec();
    }
    if (!ok) {
        Imposta(errore, q.lastError().text());
        return esito;
    }
    RigheTabella r;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) r.colonne << rec.fieldName(i);
    while (q.next()) {
        std::vector<Valore> riga;
        riga.reserve(static_cast<std::size_t>(rec.count()));
        for (int i = 0; i < rec.count(); ++i) riga.push_back(ValoreDaVariant(q.value(i), separatore));
        r.righe.push_back(std::move(riga));
    }
    if (q.lastError().isValid()) {
        Imposta(errore, q.lastError().text());
    } else {
        esito = std::move(r);
    }
    q.finish();
    return esito;
}

// Opening a missing file would create an empty database in its place.
bool FileEsistente(const QString& file, QString* errore) {
    const QFileInfo info(file);
    if (info.exists() && info.isFile()) return true;
    Imposta(errore, QStringLiteral("file non trovato: %1").arg(file));
    return false;
}

}  // namespace

std::optional<RigheTabella> Interroga(const QString& file, const QString& sql, const QVariantList& parametri,
                                      char separatore, QString* errore) {
    if (!FileEsistente(file, errore)) return std::nullopt;

    const QString nome = NuovoNomeConnessione();
    std::optional<RigheTabella> esito;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(file);
        // Other holders of the file may be writing: wait a little rather than fail.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            Imposta(errore, db.lastError().text());
        } else {
            RegistraCollazione(db);
            esito = EseguiSu(db, sql, parametri, separatore, errore);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return esito;
}

std::optional<RigheTabella> LeggiTabella(const QString& file, const QString& tabella, char separatore,
                                         QString* errore) {
    return Interroga(file, QStringLiteral("SELECT * FROM %1").arg(Identificatore(tabella)), {}, separatore, errore);
}

ConnessioneBancaDati::ConnessioneBancaDati(const QString& file, char separatore, const QString& opzioni,
                                           const QString& prima)
    : nome_(NuovoNomeConnessione()), separatore_(separatore) {
    if (!FileEsistente(file, &errore_)) return;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
    db.setDatabaseName(file);
    db.setConnectOptions(opzioni);
    if (!db.open()) {
        errore_ = db.lastError().text();
        return;
    }
    RegistraCollazione(db);
    QSqlQuery q(db);
    if (!q.exec(prima) || (q.isSelect() && !q.next())) {
        errore_ = q.lastError().text();
        return;
    }
    aperta_ = true;
}

ConnessioneBancaDati::~ConnessioneBancaDati() {
    if (!QSqlDatabase::contains(nome_)) return;
    QSqlDatabase::database(nome_, false).close();
    QSqlDatabase::removeDatabase(nome_);
}

std::optional<RigheTabella> ConnessioneBancaDati::esegui(bool usabile, const QString& sql,
                                                         const QVariantList& parametri, QString* errore) {
    if (!usabile) {
        Imposta(errore, errore_);
        return std::nullopt;
    }
    return EseguiSu(QSqlDatabase::database(nome_, false), sql, parametri, separatore_, errore);
}

// SQLite reads the header only at the first statement: a file that is not a
// database is found out here, not at the first table.
LetturaBancaDati::LetturaBancaDati(const QString& file, char separatore)
    : ConnessioneBancaDati(file, separatore, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"),
                           QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) {}

std::optional<RigheTabella> LetturaBancaDati::Interroga(const QString& sql, const QVariantList& parametri,
                                                        QString* errore) {
    return esegui(aperta_, sql, parametri, errore);
}

std::optional<RigheTabella> LetturaBancaDati::LeggiTabella(const QString& tabella, QString* errore) {
    return Interroga(QStringLiteral("SELECT * FROM %1").arg(Identificatore(tabella)), {}, errore);
}

bool LetturaBancaDati::haTabella(const QString& tabella) {
    // Names are found without regard to letter case, as the queries find them.
    const std::optional<RigheTabella> r = Interroga(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE"),
        {tabella});
    return r && !r->righe.empty();
}

// IMMEDIATE takes the write lock at once, so that what this connection reads
// before it writes cannot change under it.
ScritturaBancaDati::ScritturaBancaDati(const QString& file, char separatore)
    : ConnessioneBancaDati(file, separatore, QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"),
                           QStringLiteral("BEGIN IMMEDIATE")) {}

ScritturaBancaDati::~ScritturaBancaDati() {
    // What was not confirmed goes before the connection closes.
    if (!aperta_ || confermata_ || !QSqlDatabase::contains(nome_)) return;
    QSqlQuery q(QSqlDatabase::database(nome_, false));
    q.exec(QStringLiteral("ROLLBACK"));
}

std::optional<RigheTabella> ScritturaBancaDati::Interroga(const QString& sql, const QVariantList& parametri,
                                                          QString* errore) {
    return esegui(aperta_ && !confermata_, sql, parametri, errore);
}

bool ScritturaBancaDati::Conferma(QString* errore) {
    if (!aperta_ || confermata_) {
        Imposta(errore, errore_);
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(nome_, false));
    if (!q.exec(QStringLiteral("COMMIT"))) {
        Imposta(errore, q.lastError().text());
        return false;
    }
    confermata_ = true;
    return true;
}

}  // namespace zepa
