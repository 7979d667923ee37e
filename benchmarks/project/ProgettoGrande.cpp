/*
 * Builds a large SQLite project by copying a template file and multiplying its PROGETTO rows with
 * one INSERT…SELECT. CreaProgettoGrande copies the file and opens it on a named QSQLITE
 * connection. It then calls Riempi, closes and removes the connection, and deletes the copy when
 * anything failed. Riempi takes the column list from the table's own record, so every column is
 * copied and only Sorgente is altered. FileGrande runs the whole build into a temporary folder of
 * its own, from the shipped example project.
 */
#include "ProgettoGrande.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace zepa::bench {

namespace {

// Quotes an SQL identifier by doubling any inner double quote, e.g. a"b becomes "a""b".
QString Nome(const QString& n) {
    return QLatin1Char('"') + QString(n).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool Riempi(QSqlDatabase& db, int sorgenti) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM PROGETTO")) || !q.next()) return false;
    const int esistenti = q.value(0).toInt();
    q.finish();
    // Fails when the template has no rows, since there is nothing to repeat and the division below
    // needs a nonzero count. Also fails when fewer sources are asked than already exist, since
    // rows are only ever added.
    if (esistenti <= 0 || sorgenti < esistenti) return false;

    const QSqlRecord rec = db.record(QStringLiteral("PROGETTO"));
    QStringList colonne, scelte;
    for (int i = 0; i < rec.count(); ++i) {
        colonne << Nome(rec.fieldName(i));
        // Copy k gets " #k" appended to its Sorgente, so each copy differs from its template row.
        scelte << (rec.fieldName(i) == QLatin1String("Sorgente") ? QStringLiteral("p.\"Sorgente\" || ' #' || n.k")
                                                                 : QStringLiteral("p.") + Nome(rec.fieldName(i)));
    }
    // Copy k of every template row, in copy order, until the count is reached.
    const int copie = (sorgenti - esistenti + esistenti - 1) / esistenti;
    // Ceiling division: with 6 template rows and 10000 asked, 9994 are missing and copie = 9999/6
    // = 1666. That makes 1666×6 = 9996 candidate rows, and LIMIT 9994 drops the last two. When
    // nothing is missing, LIMIT 0 inserts no row.
    const QString sql =
        QStringLiteral(
            "INSERT INTO PROGETTO (%1) SELECT %2 FROM "
            "(WITH RECURSIVE c(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM c WHERE k < %3) SELECT k FROM c) AS n, "
            "(SELECT rowid AS r, * FROM PROGETTO) AS p ORDER BY n.k, p.r LIMIT %4")
            .arg(colonne.join(QLatin1Char(',')), scelte.join(QLatin1Char(',')))
            .arg(copie)
            .arg(sorgenti - esistenti);
    // Commits only when the insert succeeded.
    return db.transaction() && q.exec(sql) && db.commit();
}

}  // namespace

bool CreaProgettoGrande(const QString& modello, const QString& destinazione, int sorgenti) {
    // QFile::copy does not overwrite an existing file, so any earlier output is removed first.
    QFile::remove(destinazione);
    if (!QFile::copy(modello, destinazione)) return false;
    // The copy keeps the template's permissions, so owner write is set before SQLite opens it for
    // writing.
    QFile::setPermissions(destinazione, QFile::ReadOwner | QFile::WriteOwner);
    bool riuscito = false;
    const QString connessione = QStringLiteral("progetto_grande");
    {
        // The database object lives in this block so that it is destroyed before removeDatabase,
        // which Qt expects once no handle uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connessione);
        db.setDatabaseName(destinazione);
        riuscito = db.open() && Riempi(db, sorgenti);
        db.close();
    }
    QSqlDatabase::removeDatabase(connessione);
    // A failed build leaves no partial file behind.
    if (!riuscito) QFile::remove(destinazione);
    return riuscito;
}

FileGrande::FileGrande(int sorgenti) : file(dir.filePath(QStringLiteral("grande.zpr"))) {
    // False when the temporary folder could not be made or the build failed.
    pronto = dir.isValid() && CreaProgettoGrande(QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr"), file, sorgenti);
}

}  // namespace zepa::bench
