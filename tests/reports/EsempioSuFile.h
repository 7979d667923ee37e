#pragma once

// The shipped example project on a file of the test's own, for the tests that
// change its rows (positions, a broken source) before a whole-project output.
// Header only: the targets that include it define ZEPA_SHARE_DIR.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#ifndef ZEPA_SHARE_DIR
#error "ZEPA_SHARE_DIR names the folder of the shipped files"
#endif

namespace zepa::test {

// A writable copy of the example project at `file`; false when it cannot be
// made.
inline bool CopiaDellEsempio(const QString& file) {
    if (!QFile::copy(QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr"), file)) return false;
    return QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

// One statement on the file, on a connection of its own, the values bound in
// order: the rows it changed, or -1 with the database's reason in errore.
inline int EseguiSulProgetto(const QString& file, const QString& sql, const QVariantList& valori = {},
                             QString* errore = nullptr) {
    static int contatore = 0;
    const QString nome = QStringLiteral("esempio-su-file-%1").arg(++contatore);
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
