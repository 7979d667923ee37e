#pragma once

// Reading the project database through Qt SQL (SQLite).
//
// Every call opens its own connection under a unique name and removes it
// before returning, so that no file stays open between operations and a file
// can be replaced right after. A missing file is never created.

#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDatabase;
#include <optional>
#include <string>
#include <vector>

namespace zepa {

// A value as the program reads it: text unchanged, a number as its plain
// regional text (0,5 with a decimal comma), Null as "no value".
struct Valore {
    std::string testo;
    bool nullo = true;
    // Null or the empty text.
    bool vuoto() const { return nullo || testo.empty(); }
};

// The rows of a query, in the order the database gives them.
struct RigheTabella {
    QStringList colonne;
    std::vector<std::vector<Valore>> righe;

    // Column index by name, without regard to letter case; -1 when absent.
    int indiceColonna(const QString& nome) const;
};

// Quotes an identifier for SQL ("TIPO SORGENTE" -> "\"TIPO SORGENTE\"").
QString Identificatore(const QString& nome);

// Text of a value read from the database, as above.
Valore ValoreDaVariant(const QVariant& v, char separatore);

// Collation for text compared without regard to letter case in every
// alphabet ("È" = "è", "Д" = "д"); SQLite's own NOCASE folds only A-Z.
// Available to every query of `Interroga`: `... COLLATE ZEPA_NOCASE`.
inline constexpr const char* collazioneSenzaMaiuscole = "ZEPA_NOCASE";
// Registers that collation on a connection of one's own (QSQLITE driver).
void RegistraCollazioneSenzaMaiuscole(const QSqlDatabase& db);

// Runs one query on a file with the values bound in order. On failure (file
// missing, not a database, bad table or column) returns nothing and sets
// *errore when given.
std::optional<RigheTabella> Interroga(const QString& file, const QString& sql, const QVariantList& parametri,
                                      char separatore, QString* errore = nullptr);

// Every column of every row of a table, in table order.
std::optional<RigheTabella> LeggiTabella(const QString& file, const QString& tabella, char separatore,
                                         QString* errore = nullptr);

// What the two connections below share: the file opened once under a
// connection name of its own, with the collation above, and its first
// statement run at once, since a file that is not a database shows only
// there. Closed and removed when the object goes.
class ConnessioneBancaDati {
public:
    ConnessioneBancaDati(const ConnessioneBancaDati&) = delete;
    ConnessioneBancaDati& operator=(const ConnessioneBancaDati&) = delete;

    // False when the file is missing, is not a database or does not open
    // (or, for a writer, cannot be locked for writing); errore() says why.
    bool aperta() const { return aperta_; }
    const QString& errore() const { return errore_; }

protected:
    // opzioni: the driver's connection options; prima: the first statement.
    ConnessioneBancaDati(const QString& file, char separatore, const QString& opzioni, const QString& prima);
    ~ConnessioneBancaDati();
    // As Interroga, on this connection; `usabile` false gives errore().
    std::optional<RigheTabella> esegui(bool usabile, const QString& sql, const QVariantList& parametri,
                                       QString* errore);

    QString nome_;
    bool aperta_ = false;
    QString errore_;

private:
    char separatore_;
};

// One connection that only reads, for the callers that read many tables of
// one file in a row: the file is opened once, read-only, so that reading can
// never change it.
class LetturaBancaDati : public ConnessioneBancaDati {
public:
    LetturaBancaDati(const QString& file, char separatore);

    // As Interroga and LeggiTabella, on this connection.
    std::optional<RigheTabella> Interroga(const QString& sql, const QVariantList& parametri = {},
                                          QString* errore = nullptr);
    std::optional<RigheTabella> LeggiTabella(const QString& tabella, QString* errore = nullptr);
    bool haTabella(const QString& tabella);
};

// One connection that writes, for the callers that change a file: every
// statement runs inside one transaction, which only Conferma() makes
// permanent; a failure or the object's end without it leaves the file as it
// was. Opening waits for other holders that are writing, as Interroga does.
class ScritturaBancaDati : public ConnessioneBancaDati {
public:
    ScritturaBancaDati(const QString& file, char separatore);
    ~ScritturaBancaDati();

    std::optional<RigheTabella> Interroga(const QString& sql, const QVariantList& parametri = {},
                                          QString* errore = nullptr);
    // Makes every change permanent. False (and nothing changed) on failure.
    bool Conferma(QString* errore = nullptr);

private:
    bool confermata_ = false;
};

}  // namespace zepa
