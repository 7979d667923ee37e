/*
 * A Qt table model over one table of a project's SQLite file, showing the columns given at
 * construction plus one extra empty line at the bottom for adding a row. Every operation that
 * reads or writes opens its own short-lived Connessione, so no connection outlives a call. Edits
 * made through setData go into a draft of a single row, held in bozza_ with its index in
 * inModifica_. That draft is written by Salva, as an INSERT or an UPDATE by rowid, or dropped by
 * Annulla. Each shown row keeps its rowid, which ties it back to the table. Leggi replaces all
 * rows and discards any draft.
 */
#include "TabellaRiferimento.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>
#include <utility>

#include "BancaDati.h"
#include "Numeri.h"

namespace zepa {

namespace {

// SQLite's own number for a file it cannot open.
constexpr int erroreFileNonApribile = 14;

// The native code is parsed as an integer, and a code that is not a number becomes 0. The driver's
// own text is preferred over Qt's general text.
ErroreTabella DaErroreSql(const QSqlError& e) {
    bool ok = false;
    const int numero = e.nativeErrorCode().toInt(&ok);
    QString descrizione = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return {ok ? numero : 0, descrizione.trimmed()};
}

void Imposta(ErroreTabella* destinazione, ErroreTabella errore) {
    if (destinazione != nullptr) *destinazione = std::move(errore);
}

// One connection for one operation, closed and removed at the end of scope.
class Connessione {
public:
    explicit Connessione(const QString& file) {
        static std::atomic<unsigned long long> contatore{0};
        // A counter-based name gives every connection a distinct entry in Qt's connection
        // registry, even when two are alive at once.
        nome_ = QStringLiteral("zepa_tabella_%1").arg(contatore.fetch_add(1));
        // Opening a missing file would create an empty database in its place.
        if (!QFileInfo(file).isFile()) {
            errore_ = {erroreFileNonApribile, QStringLiteral("file non trovato: %1").arg(file)};
            return;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
        db.setDatabaseName(file);
        // The value is in milliseconds: a table locked by another writer is waited for up to two
        // seconds before the statement fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            errore_ = DaErroreSql(db.lastError());
            return;
        }
        // Ordina sorts with this collation, so it must be registered on every connection that
        // reads.
        RegistraCollazioneSenzaMaiuscole(db);
        aperta_ = true;
    }
    ~Connessione() {
        if (QSqlDatabase::contains(nome_)) {
            {
                // The handle is scoped so that it is gone before removeDatabase, which Qt expects.
                QSqlDatabase db = QSqlDatabase::database(nome_, false);
                if (db.isOpen()) db.close();
            }
            QSqlDatabase::removeDatabase(nome_);
        }
    }
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;

    bool aperta() const { return aperta_; }
    const ErroreTabella& errore() const { return errore_; }
    QSqlDatabase db() const { return QSqlDatabase::database(nome_, false); }

private:
    QString nome_;
    bool aperta_ = false;
    ErroreTabella errore_;
};

}  // namespace

TabellaRiferimento::TabellaRiferimento(QString file, QString tabella, std::vector<ColonnaTabella> colonne,
                                       char separatore, QObject* parent)
    : QAbstractTableModel(parent),
      file_(std::move(file)),
      tabella_(std::move(tabella)),
      colonne_(std::move(colonne)),
      separatore_(separatore) {}

// Ordered by rowid, rows come in the table's own order.
bool TabellaRiferimento::Carica(ErroreTabella* errore) { return Leggi(QStringLiteral("rowid"), errore); }

bool TabellaRiferimento::Ordina(int colonna, bool discendente, ErroreTabella* errore) {
    if (colonna < 0 || colonna >= columnCount()) {
        Imposta(errore, {0, QStringLiteral("colonna inesistente")});
        return false;
    }
    // Texts in alphabetical order whatever their letter case; numbers as
    // numbers; rows of equal value in the table's order.
    const QString ordine = QStringLiteral("%1 COLLATE %2 %3, rowid")
                               .arg(Identificatore(colonne_[static_cast<std::size_t>(colonna)].colonna),
                                    QString::fromLatin1(collazioneSenzaMaiuscole),
                                    discendente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    return Leggi(ordine, errore);
}

// Rows are first read into a local vector. The model is reset only after the whole read succeeds,
// so a failed read leaves the shown rows untouched.
bool TabellaRiferimento::Leggi(const QString& ordine, ErroreTabella* errore) {
    Connessione c(file_);
    if (!c.aperta()) {
        Imposta(errore, c.errore());
        return false;
    }
    QStringList nomi;
    for (const ColonnaTabella& col : colonne_) nomi << Identificatore(col.colonna);
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY %3")
                            .arg(nomi.join(QStringLiteral(", ")), Identificatore(tabella_), ordine);
    if (!q.exec(sql)) {
        Imposta(errore, DaErroreSql(q.lastError()));
        return false;
    }
    std::vector<Riga> lette;
    while (q.next()) {
        Riga r;
        r.rowid = q.value(0).toLongLong();
        for (int i = 0; i < columnCount(); ++i)
            r.testi << QString::fromStdString(ValoreDaVariant(q.value(i + 1), separatore_).testo);
        lette.push_back(std::move(r));
    }
    if (q.lastError().isValid()) {
        Imposta(errore, DaErroreSql(q.lastError()));
        return false;
    }
    beginResetModel();
    righe_ = std::move(lette);
    inModifica_.reset();
    bozza_.clear();
    endResetModel();
    return true;
}

QString TabellaRiferimento::testo(int riga, int colonna) const {
    // Index righe() is the new-row line. It shows the draft while it is being edited and is empty
    // otherwise.
    if (colonna < 0 || colonna >= columnCount() || riga < 0 || riga > righe()) return {};
    if (inModifica_ == riga) return bozza_.at(colonna);
    if (rigaNuova(riga)) return {};
    return righe_[static_cast<std::size_t>(riga)].testi.at(colonna);
}

// Checks only the pending draft; with no draft there is nothing to report. The first column is the
// key by which the main window picks the row.
QStringList TabellaRiferimento::Verifica() const {
    QStringList problemi;
    if (!inModifica_) return problemi;
    const QString chiave = bozza_.at(0).trimmed();
    const QString& nomeChiave = colonne_.front().intestazione;
    if (chiave.isEmpty()) {
        problemi << QStringLiteral(
                        "la colonna «%1» non può restare vuota: è il nome con cui la riga si sceglie "
                        "nella finestra principale.")
                        .arg(nomeChiave);
    } else {
        for (int i = 0; i < righe(); ++i) {
            // The draft key is compared, exactly and untrimmed, with the written keys of every
            // other row; the row being edited is skipped.
            if (i != *inModifica_ && righe_[static_cast<std::size_t>(i)].testi.at(0) == bozza_.at(0)) {
                problemi << QStringLiteral(
                                "«%1» è già nella tabella: ogni riga deve avere un valore diverso nella "
                                "colonna «%2».")
                                .arg(bozza_.at(0), nomeChiave);
                break;
            }
        }
    }
    for (int c = 0; c < columnCount(); ++c) {
        const ColonnaTabella& col = colonne_[static_cast<std::size_t>(c)];
        const QString& t = bozza_.at(c);
        // A blank numeric cell is accepted and is written as NULL by ValoreDaScrivere.
        if (!col.numerica || t.trimmed().isEmpty()) continue;
        if (!LeggiNumero(t.toStdString(), separatore_)) {
            problemi << QStringLiteral(
                            "«%1» non è un numero: la colonna «%2» accetta solo numeri, con il "
                            "separatore decimale «%3».")
                            .arg(t, col.intestazione, QString(QLatin1Char(separatore_)));
        }
    }
    return problemi;
}

// A blank text becomes a null QVariant of the column's type, which the driver writes as SQL NULL.
// A numeric text is dereferenced unchecked, so Verifica must have passed first.
QVariant TabellaRiferimento::ValoreDaScrivere(int colonna, const QString& testo) const {
    const ColonnaTabella& col = colonne_[static_cast<std::size_t>(colonna)];
    if (testo.trimmed().isEmpty())
        return QVariant(col.numerica ? QMetaType(QMetaType::Double) : QMetaType(QMetaType::QString));
    if (col.numerica) return *LeggiNumero(testo.toStdString(), separatore_);
    return testo;
}

bool TabellaRiferimento::Salva(ErroreTabella* errore) {
    // With no draft there is nothing to write, which counts as success.
    if (!inModifica_) return true;
    if (const QStringList problemi = Verifica(); !problemi.isEmpty()) {
        Imposta(errore, {0, problemi.join(QLatin1Char('\n'))});
        return false;
    }
    // A draft on the new-row line becomes an INSERT; a draft on a written row becomes an UPDATE
    // that binds one value per column and then the rowid.
    const int riga = *inModifica_;
    const bool nuova = rigaNuova(riga);

    Connessione c(file_);
    if (!c.aperta()) {
        Imposta(errore, c.errore());
        return false;
    }
    QStringList nomi, segnaposti;
    for (const ColonnaTabella& col : colonne_) {
        nomi << Identificatore(col.colonna);
        segnaposti << QStringLiteral("?");
    }
    QSqlQuery q(c.db());
    QString sql;
    if (nuova) {
        sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Identificatore(tabella_), nomi.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", ")));
    } else {
        QStringList assegnazioni;
        for (const QString& n : nomi) assegnazioni << n + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                  .arg(Identificatore(tabella_), assegnazioni.join(QStringLiteral(", ")));
    }
    if (!q.prepare(sql)) {
        Imposta(errore, DaErroreSql(q.lastError()));
        return false;
    }
    for (int col = 0; col < columnCount(); ++col) q.addBindValue(ValoreDaScrivere(col, bozza_.at(col)));
    if (!nuova) q.addBindValue(righe_[static_cast<std::size_t>(riga)].rowid);
    if (!q.exec()) {
        Imposta(errore, DaErroreSql(q.lastError()));
        return false;
    }
    // An UPDATE that touched no row means the row was deleted from the file since it was read.
    if (!nuova && q.numRowsAffected() != 1) {
        Imposta(errore, {0, QStringLiteral("la riga non è più nella tabella")});
        return false;
    }

    // The row shows what the table now holds: numbers in their plain text.
    Riga scritta;
    // The row is rebuilt from the values actually written, so a number typed as text shows the way
    // a later read would return it.
    scritta.rowid = nuova ? q.lastInsertId().toLongLong() : righe_[static_cast<std::size_t>(riga)].rowid;
    for (int col = 0; col < columnCount(); ++col) {
        scritta.testi << QString::fromStdString(
            ValoreDaVariant(ValoreDaScrivere(col, bozza_.at(col)), separatore_).testo);
    }
    inModifica_.reset();
    bozza_.clear();
    if (nuova) {
        // The new-row line moves one down, below the row just added.
        beginInsertRows({}, righe() + 1, righe() + 1);
        righe_.push_back(std::move(scritta));
        endInsertRows();
        emit dataChanged(index(riga, 0), index(riga, columnCount() - 1));
    } else {
        righe_[static_cast<std::size_t>(riga)] = std::move(scritta);
        emit dataChanged(index(riga, 0), index(riga, columnCount() - 1));
    }
    // Refreshes the record selector, since the pencil mark goes away.
    emit headerDataChanged(Qt::Vertical, riga, riga);
    return true;
}

// The cells are redrawn from the written row, or left empty on the new-row line, and the selector
// loses its pencil.
void TabellaRiferimento::Annulla() {
    if (!inModifica_) return;
    const int riga = *inModifica_;
    inModifica_.reset();
    bozza_.clear();
    emit dataChanged(index(riga, 0), index(riga, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, riga, riga);
}

// Returns the key as last written, never the draft. It is empty for the new-row line and for any
// index out of range.
QString TabellaRiferimento::chiaveScritta(int riga) const {
    if (riga < 0 || riga >= righe()) return {};
    return righe_[static_cast<std::size_t>(riga)].testi.value(0);
}

std::optional<QStringList> TabellaRiferimento::SorgentiCheUsano(const QStringList& chiavi,
                                                                ErroreTabella* errore) const {
    // The column of PROGETTO that names a row of this table.
    QString colonna;
    // Only these two tables are named by a column of PROGETTO. For any other table the result is
    // an empty list, meaning no source uses it.
    if (tabella_ == QLatin1String("SOSTANZE")) colonna = QStringLiteral("Sostanza");
    if (tabella_ == QLatin1String("TIPO SORGENTE")) colonna = QStringLiteral("Sorgente Tipo");
    QStringList sorgenti;
    QStringList cercate;
    // Empty keys are dropped. Example: {"", "A"} searches for "A" alone, with a single
    // placeholder.
    for (const QString& k : chiavi)
        if (!k.isEmpty()) cercate << k;
    // An empty list is a valid answer; nullopt is returned only when the file or the query fails.
    if (colonna.isEmpty() || cercate.isEmpty()) return sorgenti;

    Connessione c(file_);
    if (!c.aperta()) {
        Imposta(errore, c.errore());
        return std::nullopt;
    }
    QStringList segnaposti;
    for (qsizetype i = 0; i < cercate.size(); ++i) segnaposti << QStringLiteral("?");
    QSqlQuery q(c.db());
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4) ORDER BY rowid")
                       .arg(Identificatore(QStringLiteral("Sorgente")), Identificatore(QStringLiteral("PROGETTO")),
                            Identificatore(colonna), segnaposti.join(QStringLiteral(", "))))) {
        Imposta(errore, DaErroreSql(q.lastError()));
        return std::nullopt;
    }
    for (const QString& k : cercate) q.addBindValue(k);
    if (!q.exec()) {
        Imposta(errore, DaErroreSql(q.lastError()));
        return std::nullopt;
    }
    while (q.next()) sorgenti << q.value(0).toString();
    return sorgenti;
}

bool TabellaRiferimento::Elimina(std::vector<int> daEliminare, ErroreTabella* errore) {
    // Sorting and removing duplicates make each row go once. Example: {5, 2, 5} becomes {2, 5}.
    std::sort(daEliminare.begin(), daEliminare.end());
    daEliminare.erase(std::unique(daEliminare.begin(), daEliminare.end()), daEliminare.end());
    // A pending edit of a row that goes (the new-row line included) goes with it.
    if (inModifica_ && std::binary_search(daEliminare.begin(), daEliminare.end(), *inModifica_)) Annulla();
    std::erase_if(daEliminare, [this](int r) { return r < 0 || r >= righe(); });
    if (daEliminare.empty()) return true;

    Connessione c(file_);
    if (!c.aperta()) {
        Imposta(errore, c.errore());
        return false;
    }
    QSqlDatabase db = c.db();
    // All deletions run in one transaction: either every chosen row goes from the file or none
    // does.
    if (!db.transaction()) {
        Imposta(errore, DaErroreSql(db.lastError()));
        return false;
    }
    QSqlQuery q(db);
    bool riuscito = q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Identificatore(tabella_)));
    for (std::size_t i = 0; riuscito && i < daEliminare.size(); ++i) {
        q.addBindValue(righe_[static_cast<std::size_t>(daEliminare[i])].rowid);
        riuscito = q.exec();
    }
    if (!riuscito) {
        Imposta(errore, DaErroreSql(q.lastError()));
        q.finish();
        db.rollback();
        return false;
    }
    q.finish();
    if (!db.commit()) {
        Imposta(errore, DaErroreSql(db.lastError()));
        db.rollback();
        return false;
    }
    // A pending edit further down moves up with its row.
    const auto prima = [&](int r) {
        return static_cast<int>(std::lower_bound(daEliminare.begin(), daEliminare.end(), r) - daEliminare.begin());
    };
    // Example: a draft on row 7 with rows {2, 5} deleted becomes row 5. A draft on a deleted row
    // was already cancelled above.
    if (inModifica_) inModifica_ = *inModifica_ - prima(*inModifica_);
    // Rows are removed from the highest index down, so the indices still to be removed stay valid.
    for (auto it = daEliminare.rbegin(); it != daEliminare.rend(); ++it) {
        beginRemoveRows({}, *it, *it);
        righe_.erase(righe_.begin() + *it);
        endRemoveRows();
    }
    return true;
}

// The extra row is the new-row line.
int TabellaRiferimento::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : righe() + 1; }

int TabellaRiferimento::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(colonne_.size());
}

QVariant TabellaRiferimento::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    if (ruolo == Qt::DisplayRole || ruolo == Qt::EditRole) return testo(indice.row(), indice.column());
    // A long text, cut in its cell, is read whole by pointing at it.
    if (ruolo == Qt::ToolTipRole) {
        const QString t = testo(indice.row(), indice.column());
        // Only texts longer than 20 characters get a tooltip.
        return t.size() > 20 ? QVariant(t) : QVariant();
    }
    // Numeric columns are right-aligned.
    if (ruolo == Qt::TextAlignmentRole && colonne_[static_cast<std::size_t>(indice.column())].numerica)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool TabellaRiferimento::setData(const QModelIndex& indice, const QVariant& valore, int ruolo) {
    if (!indice.isValid() || ruolo != Qt::EditRole) return false;
    const int riga = indice.row();
    // One row at a time: the window concludes a row before another is edited.
    if (inModifica_ && *inModifica_ != riga) return false;
    const QString nuovo = valore.toString();
    // Writing back the same text starts no draft, so merely leaving an editor does not mark the
    // row as edited.
    if (nuovo == testo(riga, indice.column())) return true;
    if (!inModifica_) {
        bozza_.clear();
        // The draft starts from every column's current text, so Salva writes the whole row even
        // when a single cell changed.
        for (int c = 0; c < columnCount(); ++c) bozza_ << testo(riga, c);
        inModifica_ = riga;
        emit headerDataChanged(Qt::Vertical, riga, riga);
    }
    bozza_[indice.column()] = nuovo;
    emit dataChanged(indice, indice);
    return true;
}

Qt::ItemFlags TabellaRiferimento::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    // Every cell is editable, including those of the new-row line.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant TabellaRiferimento::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (ruolo != Qt::DisplayRole) return {};
    if (orientamento == Qt::Horizontal) {
        if (sezione < 0 || sezione >= columnCount()) return {};
        return colonne_[static_cast<std::size_t>(sezione)].intestazione;
    }
    // The record selector: a pencil for a row being edited, a star for the
    // new-row line, as data grids have always marked them.
    if (inModifica_ == sezione) return QStringLiteral("✎");
    if (rigaNuova(sezione)) return QStringLiteral("*");
    // A written row that is not being edited shows no mark.
    return QString();
}

}  // namespace zepa
