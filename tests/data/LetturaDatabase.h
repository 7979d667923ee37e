#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <optional>
#include <vector>

namespace zepa::test {

using Riga = std::map<QString, QVariant>;

// A shipped database opened read-only, so that no check can alter the files
// that the build installs. One connection per object.
class LetturaDatabase {
public:
    explicit LetturaDatabase(const QString& percorso);
    ~LetturaDatabase();
    LetturaDatabase(const LetturaDatabase&) = delete;
    LetturaDatabase& operator=(const LetturaDatabase&) = delete;

    bool aperto() const { return aperto_; }
    QString errore() const { return errore_; }

    QStringList tabelle() const;                            // user tables, by name
    QStringList colonne(const QString& tabella) const;      // in declaration order
    std::vector<Riga> righe(const QString& tabella) const;  // in the table's order

private:
    QString connessione_;
    bool aperto_ = false;
    QString errore_;
};

// The number a cell holds, when it holds one as a number (not as a text).
std::optional<double> numero(const Riga& riga, const QString& colonna);
// The text of a cell; empty for NULL.
QString testo(const Riga& riga, const QString& colonna);

}  // namespace zepa::test
