#pragma once

// A record cursor: one table of one database file, its rows held in memory,
// a current row and a caption that is the key of the current row.
//
// Window side: each database list shows `chiavi()` (refill it on `riaperto`);
// when the user picks item i, set the list's shown text in the case and call
// `SpostaA(i)`. Connect `rigaCambiata` to refresh the bound fields shown on the
// window (their texts are already in the case: `CursoriProgetto` writes them
// and empties the results before the row changes).

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "BancaDati.h"

namespace zepa {

class CursoreRecord : public QObject {
    Q_OBJECT
public:
    // separatore: the regional decimal separator that numbers are read with.
    CursoreRecord(QString tabella, QString colonnaChiave, char separatore, QObject* parent = nullptr);

    const QString& tabella() const { return tabella_; }
    const QString& colonnaChiave() const { return colonnaChiave_; }
    // The database file the cursor was last pointed at; empty before.
    const QString& file() const { return file_; }

    // Points the cursor at a file and reloads the table from it; the first row
    // becomes current. On failure (missing file, not a database, no table or
    // key column) the cursor holds no rows, no row is current, and the error
    // text says why.
    bool Riapri(const QString& file);
    // As Riapri, with the table already read from that file by the caller
    // (nothing: the read failed, for the reason in errore).
    bool RiapriDa(const QString& file, std::optional<RigheTabella> letto, const QString& errore);
    const QString& errore() const { return errore_; }

    int righe() const { return static_cast<int>(righe_.size()); }
    // Index of the current row, -1 when there is none.
    int corrente() const { return corrente_; }
    bool eof() const { return corrente_ < 0; }

    // Makes a row current; false (and nothing moves) for an index out of range.
    bool SpostaA(int riga);
    bool MuoviPrimo();
    // Past the last row the cursor is at its end (no current row).
    void MuoviSuccessivo();

    // Walks from the first row in table order to the first row whose key
    // equals the text exactly, failing that to the first whose key equals it
    // without regard to letter case; that row stays current (its key, the
    // caption, is the table's own spelling). When none does, the first row is
    // made current and false is returned. The one matching of names, for the
    // window and the tool alike.
    bool TrovaChiave(const std::string& chiave);

    // Value of a column of the current row, found by name without regard to
    // letter case: text unchanged, numbers as plain regional text, Null as
    // empty. Empty when there is no current row or no such column.
    std::string valore(const QString& colonna) const;
    bool haColonna(const QString& colonna) const;
    const QStringList& colonne() const { return colonne_; }

    // Keys of every row, in table order: what the database list shows.
    std::vector<std::string> chiavi() const;
    // The caption: key of the current row, empty when there is none.
    std::string didascalia() const;

signals:
    // Just before the current row changes, whatever moves it.
    void rigaInCambio();
    // Right after it changed (also to "no row").
    void rigaCambiata();
    // After every Riapri, successful or not: the rows are new.
    void riaperto();

private:
    void cambiaRiga(int nuova);
    int indiceColonna(const QString& colonna) const;

    QString tabella_;
    QString colonnaChiave_;
    char separatore_;
    QString file_;
    QString errore_;
    QStringList colonne_;
    std::vector<std::vector<std::string>> righe_;
    int colonnaChiaveIndice_ = -1;
    int corrente_ = -1;
};

}  // namespace zepa
