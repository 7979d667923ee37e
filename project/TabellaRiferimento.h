#pragma once

// One reference table of the working copy (SOSTANZE, TIPO SORGENTE) as the
// table editors show and change it: its rows in memory in the order of the
// last row set, an empty new-row line at the end, and at most one row with
// edits not yet written.
//
// Window side: a grid shows this model. The user's typing goes into the
// pending row only (`setData`); when the user leaves that row the window asks,
// and then calls `Salva` (the row written whole, or nothing) or `Annulla`.
// `Elimina` and `Ordina` act on the file at once. Every call opens and closes
// its own connection, so no file stays held between them.

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zepa {

struct ColonnaTabella {
    QString intestazione;  // header text of the grid
    QString colonna;       // column of the table
    bool numerica;         // holds a number (REAL), written as one
};

// A failure of the database: the engine's number and its description.
struct ErroreTabella {
    int numero = 0;
    QString descrizione;
};

class TabellaRiferimento : public QAbstractTableModel {
    Q_OBJECT
public:
    // The first column is the table's key: the name the main window's list
    // shows and finds rows by. separatore: the regional decimal separator
    // numbers are shown and read with.
    TabellaRiferimento(QString file, QString tabella, std::vector<ColonnaTabella> colonne, char separatore,
                       QObject* parent = nullptr);

    const QString& tabella() const { return tabella_; }
    const std::vector<ColonnaTabella>& colonne() const { return colonne_; }

    // The rows in the table's order; a pending edit is dropped.
    bool Carica(ErroreTabella* errore);
    // A new row set ordered by a column; on failure the rows and their order
    // stay as they were. The table itself is not changed.
    bool Ordina(int colonna, bool discendente, ErroreTabella* errore);

    // Rows of the table (the new-row line not counted).
    int righe() const { return static_cast<int>(righe_.size()); }
    bool rigaNuova(int riga) const { return riga == righe(); }

    // The row with edits not yet written, if any.
    std::optional<int> rigaInModifica() const { return inModifica_; }
    // What stops the pending row from being written, one sentence each, the
    // column named (empty: it can be written).
    QStringList Verifica() const;
    // Writes the pending row (a changed row in place, a new row appended) in
    // one statement; checks it first. On failure nothing is written and the
    // edits stay pending.
    bool Salva(ErroreTabella* errore);
    // Drops the pending edits: the row shows the table's values again.
    void Annulla();
    // Deletes these rows of the table, all or none. The new-row line and a
    // pending new row are simply dropped.
    bool Elimina(std::vector<int> righe, ErroreTabella* errore);

    // Text shown in a cell (pending edits included).
    QString testo(int riga, int colonna) const;
    // The key of a row as the table holds it (pending edits aside); empty
    // for the new-row line.
    QString chiaveScritta(int riga) const;
    // The stored sources (descriptions of PROGETTO, in the table's order)
    // that name one of these keys; empty for a table no source names. A
    // deletion or a renaming of such a key leaves those sources without it.
    std::optional<QStringList> SorgentiCheUsano(const QStringList& chiavi, ErroreTabella* errore) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valore, int ruolo = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    struct Riga {
        qint64 rowid = 0;
        QStringList testi;  // as shown; an empty text is a Null
    };
    bool Leggi(const QString& ordine, ErroreTabella* errore);
    QVariant ValoreDaScrivere(int colonna, const QString& testo) const;

    QString file_;
    QString tabella_;
    std::vector<ColonnaTabella> colonne_;
    char separatore_;
    std::vector<Riga> righe_;
    std::optional<int> inModifica_;
    QStringList bozza_;
};

}  // namespace zepa
