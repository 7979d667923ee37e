#pragma once

// One statement on a database file of a test, outside the program's own
// access, for the tests that prepare or change a project or a template.
// Header only: the targets that include it link Qt SQL.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace zepa::test {

// One statement on the file, on a connection of its own, the values bound in
// order: the rows it changed, or -1 with the database's reason in errore.
inline int EseguiSulFile(const QString& file, const QString& sql, const QVariantList& valori = {},
                         QString* errore = nullptr) {
    static int contatore = 0;
    const QString nome = QStringLiteral("sql-prova-%1").arg(++contatore);
    int righe = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(file);
        if (!db.open()) {
            if (errore) *errore = db.lastError().text();
        } else {
            QSqlQuery q(db);
            bool fatta = q.prepare(sql);
            for (const QVariant& v : valori) q.addBindValue(v);
            fatta = fatta && q.exec();
            if (fatta)
                righe = q.numRowsAffected();
            else if (errore)
                *errore = q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return righe;
}

}  // namespace zepa::test
