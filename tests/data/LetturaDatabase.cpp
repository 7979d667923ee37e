#include "LetturaDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace zepa::test {

using namespace Qt::StringLiterals;

namespace {

QString virgolette(const QString& nome) { return u'"' + QString(nome).replace(u"\""_s, u"\"\""_s) + u'"'; }

}  // namespace

LetturaDatabase::LetturaDatabase(const QString& percorso)
    : connessione_(u"dati-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, connessione_);
    db.setDatabaseName(percorso);
    db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    aperto_ = db.open();
    if (!aperto_) errore_ = db.lastError().text();
}

LetturaDatabase::~LetturaDatabase() {
    {
        QSqlDatabase db = QSqlDatabase::database(connessione_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connessione_);
}

QStringList LetturaDatabase::tabelle() const {
    QStringList nomi;
    QSqlQuery q(QSqlDatabase::database(connessione_, false));
    q.exec(u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"_s);
    while (q.next()) nomi << q.value(0).toString();
    nomi.sort();
    return nomi;
}

QStringList LetturaDatabase::colonne(const QString& tabella) const {
    QStringList nomi;
    QSqlQuery q(QSqlDatabase::database(connessione_, false));
    q.exec(u"PRAGMA table_info("_s + virgolette(tabella) + u')');
    while (q.next()) nomi << q.value(u"name"_s).toString();
    return nomi;
}

std::vector<Riga> LetturaDatabase::righe(const QString& tabella) const {
    std::vector<Riga> risultato;
    QSqlQuery q(QSqlDatabase::database(connessione_, false));
    q.exec(u"SELECT * FROM "_s + virgolette(tabella) + u" ORDER BY rowid"_s);
    while (q.next()) {
        const QSqlRecord r = q.record();
        Riga riga;
        for (int i = 0; i < r.count(); ++i) riga[r.fieldName(i)] = r.value(i);
        risultato.push_back(std::move(riga));
    }
    return risultato;
}

std::optional<double> numero(const Riga& riga, const QString& colonna) {
    const auto it = riga.find(colonna);
    if (it == riga.end() || it->second.isNull()) return std::nullopt;
    const auto tipo = it->second.metaType().id();
    if (tipo != QMetaType::Double && tipo != QMetaType::LongLong && tipo != QMetaType::Int) return std::nullopt;
    return it->second.toDouble();
}

QString testo(const Riga& riga, const QString& colonna) {
    const auto it = riga.find(colonna);
    return it == riga.end() || it->second.isNull() ? QString{} : it->second.toString();
}

}  // namespace zepa::test
