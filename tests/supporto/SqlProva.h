#pragma once

// One statement on a database file of a test, outside the program's own
// access, for the tests that prepare, change or look into a project or a
// template. Header only: the targets that include it link Qt SQL.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace zepa::test {

namespace dettaglio {

// The statement run on a connection of its own, which is gone again when this
// returns, so that the program under test never meets a second open handle;
// letto sees the executed query. False with the database's reason in errore.
template <typename Lettura>
bool SulFile(const QString& file, const QString& sql, const QVariantList& valori, QString* errore, Lettura letto) {
    static int contatore = 0;
    const QString nome = QStringLiteral("sql-prova-%1").arg(++contatore);
    bool fatta = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(file);
        if (!db.open()) {
            if (errore) *errore = db.lastError().text();
        } else {
            QSqlQuery q(db);
            fatta = q.prepare(sql);
            for (const QVariant& v : valori) q.addBindValue(v);
            fatta = fatta && q.exec();
            if (fatta)
                letto(q);
            else if (errore)
                *errore = q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return fatta;
}

}  // namespace dettaglio

// One statement on the file, the values bound in order: the rows it changed,
// or -1 with the database's reason in errore.
inline int EseguiSulFile(const QString& file, const QString& sql, const QVariantList& valori = {},
                         QString* errore = nullptr) {
    int righe = -1;
    dettaglio::SulFile(file, sql, valori, errore, [&righe](QSqlQuery& q) { righe = q.numRowsAffected(); });
    return righe;
}

// One query on the file, the values bound in order: the first column of its
// first row. Null both when no row comes and when the query fails; errore
// tells the two apart (empty when the query ran).
inline QVariant PrimoValoreSulFile(const QString& file, const QString& sql, const QVariantList& valori = {},
                                   QString* errore = nullptr) {
    QVariant valore;
    dettaglio::SulFile(file, sql, valori, errore, [&valore](QSqlQuery& q) {
        if (q.next()) valore = q.value(0);
    });
    return valore;
}

}  // namespace zepa::test
