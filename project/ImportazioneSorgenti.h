#pragma once

// The rules of importing sources into a project from a table (a CSV file or a
// sheet of a workbook, read by the caller): the one implementation that the
// window's "Importa sorgenti…" and `zepa-calcola --importa` share.
//
// The first row names columns of PROGETTO ("Sorgente", "Area", ..., "X", "Y",
// "Quota"), letter case and accents ignored; the result columns that
// "Esporta sorgenti…" writes are known and left aside, any other column is
// named as ignored. Each further row is one source, checked before anything is
// stored: a row is refused, with its reason, for a missing or repeated
// description, a substance or source type the project's tables do not hold, a
// number that does not read with the regional separator, or a case that does
// not classify (the whole project's reading of that row, and the calculation).
// A row whose description is stored already (letter case aside) replaces that
// source: its columns named in the table take the new values, the others keep
// the stored ones. Accepted rows are stored in one transaction.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <string>
#include <vector>

namespace zepa {

class LetturaProgetto;

struct RigaImportazione {
    enum class Esito { Nuova, Sostituisce, Rifiutata };
    int riga = 0;  // in the table, the names' row being 1
    QString descrizione;
    Esito esito = Esito::Rifiutata;
    QString motivo;  // why refused
    QString zona;    // the classification the row gets, when accepted
    // The values to store, one per column of `ColonneProgetto()`: text, or
    // Null for no value.
    QVariantList valori;
};

struct AnteprimaImportazione {
    QString errore;  // the table as a whole cannot be imported: nothing is
    QStringList colonneIgnorate;
    std::vector<RigaImportazione> righe;

    bool valida() const { return errore.isEmpty(); }
    std::size_t conto(RigaImportazione::Esito esito) const;
};

// The name of a column as the import compares it: letter case, accents,
// blanks around and typographic apostrophes aside.
QString NomeColonnaNormalizzato(const QString& nome);

// The result columns that "Esporta sorgenti…" writes after the stored ones.
const QStringList& ColonneRisultatiEsportate();

// Checks every row of the table against the project as read; the file is not
// changed.
AnteprimaImportazione PreparaImportazione(LetturaProgetto& progetto, const QString& fileProgetto,
                                          const std::vector<QStringList>& tabella, char separatore);

// Stores the accepted rows in the file, in one transaction (all or none): the
// new ones appended, the replacing ones only when sostituisci is true. False
// with errore when the file cannot be written; memorizzate gets how many rows
// were stored.
bool MemorizzaImportazione(const QString& fileProgetto, const AnteprimaImportazione& anteprima, bool sostituisci,
                           char separatore, std::size_t* memorizzate = nullptr, QString* errore = nullptr);

}  // namespace zepa
