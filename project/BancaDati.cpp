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
    // SQLite hands the texts over in the native UTF-16, lengths in bytes.
    const QString a = QString::fromUtf16(static_cast<const char16_t*>(s1), n1 / 2);
    const QString b = QString::fromUtf16(static_cast<const char16_t*>(s2), n2 / 2);
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The Qt driver and this library share the system's SQLite, so its handle can
// take a collation of ours. Without it, a query that names the collation
// fails rather than compare wrongly.
void RegistraCollazione(const QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || std::strcmp(h.typeName(), "sqlite3*") != 0) return;
    sqlite3* connessione = *static_cast<sqlite3* const*>(h.data());
    if (connessione == nullptr) return;
    sqlite3_create_collation_v2(connessione, collazioneSenzaMaiuscole, SQLITE_UTF16, nullptr,
                                ConfrontaSenzaMaiuscole, nullptr);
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

std::optional<RigheTabella> Interroga(const QString& file, const QString& sql, const QVariantList& parametri,
                                      char separatore, QString* errore) {
    // Opening a missing file would create an empty database in its place.
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile()) {
        Imposta(errore, QStringLiteral("file non trovato: %1").arg(file));
        return std::nullopt;
    }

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
            QSqlQuery q(db);
            q.setForwardOnly(true);
            bool ok = q.prepare(sql);
            if (ok) {
                for (const QVariant& p : parametri) q.addBindValue(p);
                ok = q.exec();
            }
            if (!ok) {
                Imposta(errore, q.lastError().text());
            } else {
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
            }
            q.finish();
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

}  // namespace zepa
