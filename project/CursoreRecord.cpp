/*
 * Keeps one table of a database file in memory as strings, with the index of a current row. Every
 * move of the current row goes through `cambiaRiga`, which brackets it with `rigaInCambio` and
 * `rigaCambiata`. `Riapri` reads with `LeggiTabella` and hands the result to `RiapriDa`, which
 * also emits `riaperto`. The key column's index, fixed at each reload, serves `TrovaChiave`,
 * `chiavi` and `didascalia`.
 */
#include "CursoreRecord.h"

#include <utility>

#include "BancaDati.h"

namespace zepa {

CursoreRecord::CursoreRecord(QString tabella, QString colonnaChiave, char separatore, QObject* parent)
    : QObject(parent),
      tabella_(std::move(tabella)),
      colonnaChiave_(std::move(colonnaChiave)),
      separatore_(separatore) {}

bool CursoreRecord::Riapri(const QString& file) {
    QString errore;
    std::optional<RigheTabella> letto = LeggiTabella(file, tabella_, separatore_, &errore);
    return RiapriDa(file, std::move(letto), errore);
}

// `file_` is set even when the read failed. `rigaInCambio` fires before anything is cleared, so
// listeners still see the old row.
bool CursoreRecord::RiapriDa(const QString& file, std::optional<RigheTabella> letto, const QString& errore) {
    file_ = file;
    errore_.clear();
    emit rigaInCambio();

    colonne_.clear();
    righe_.clear();
    colonnaChiaveIndice_ = -1;
    corrente_ = -1;

    // The reader may fail without a reason; a generic text naming the table keeps `errore_`
    // non-empty, so the call still returns false.
    if (!letto) {
        errore_ = errore.isEmpty() ? QStringLiteral("tabella %1 non letta").arg(tabella_) : errore;
    } else if (letto->indiceColonna(colonnaChiave_) < 0) {
        errore_ = QStringLiteral("colonna %1 assente nella tabella %2").arg(colonnaChiave_, tabella_);
    } else {
        colonne_ = letto->colonne;
        colonnaChiaveIndice_ = letto->indiceColonna(colonnaChiave_);
        righe_.reserve(letto->righe.size());
        for (auto& riga : letto->righe) {
            std::vector<std::string> testi;
            testi.reserve(riga.size());
            // Null becomes an empty string, so Null and empty text can no longer be told apart;
            // the texts are moved out of `letto`.
            for (auto& v : riga) testi.push_back(v.nullo ? std::string{} : std::move(v.testo));
            righe_.push_back(std::move(testi));
        }
        // An empty table reads without error but leaves no current row, so `eof()` is true.
        if (!righe_.empty()) corrente_ = 0;
    }

    emit rigaCambiata();
    emit riaperto();
    return errore_.isEmpty();
}

void CursoreRecord::cambiaRiga(int nuova) {
    emit rigaInCambio();
    corrente_ = nuova;
    emit rigaCambiata();
}

bool CursoreRecord::SpostaA(int riga) {
    if (riga < 0 || riga >= righe()) return false;
    cambiaRiga(riga);
    return true;
}

bool CursoreRecord::MuoviPrimo() { return SpostaA(0); }

void CursoreRecord::MuoviSuccessivo() {
    // Once at the end, further calls do nothing; moving past the last row sets -1 and still emits
    // both signals.
    if (corrente_ < 0) return;
    cambiaRiga(corrente_ + 1 < righe() ? corrente_ + 1 : -1);
}

bool CursoreRecord::TrovaChiave(const std::string& chiave) {
    // A failed reload leaves no rows and a key index of -1; this guard keeps that index from being
    // used.
    if (righe_.empty()) return false;
    const auto k = static_cast<std::size_t>(colonnaChiaveIndice_);
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        if (righe_[i][k] == chiave) {
            cambiaRiga(static_cast<int>(i));
            return true;
        }
    }
    // Names as users type them: "Flangia ..." finds "flangia ...", in any
    // alphabet. The exact spelling goes first, so that two keys differing
    // only in letter case still find their own row.
    const QString cercata = QString::fromStdString(chiave);
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        // The fallback compares without regard to case, and the first such row in table order
        // wins.
        if (QString::fromStdString(righe_[i][k]).compare(cercata, Qt::CaseInsensitive) == 0) {
            cambiaRiga(static_cast<int>(i));
            return true;
        }
    }
    // Rows are known to exist here, so row 0 is valid; the signals fire even if row 0 was already
    // current.
    cambiaRiga(0);
    return false;
}

// A linear search without regard to case; with two names differing only in case, the first one
// wins.
int CursoreRecord::indiceColonna(const QString& colonna) const {
    for (qsizetype i = 0; i < colonne_.size(); ++i) {
        if (colonne_.at(i).compare(colonna, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    }
    return -1;
}

bool CursoreRecord::haColonna(const QString& colonna) const { return indiceColonna(colonna) >= 0; }

std::string CursoreRecord::valore(const QString& colonna) const {
    const int c = indiceColonna(colonna);
    // No current row and an unknown column both give an empty string, the same as a Null value.
    if (corrente_ < 0 || c < 0) return {};
    return righe_[static_cast<std::size_t>(corrente_)][static_cast<std::size_t>(c)];
}

std::vector<std::string> CursoreRecord::chiavi() const {
    std::vector<std::string> k;
    k.reserve(righe_.size());
    // A failed cursor has no rows, so its -1 key index is never used here.
    for (const auto& riga : righe_) k.push_back(riga[static_cast<std::size_t>(colonnaChiaveIndice_)]);
    return k;
}

std::string CursoreRecord::didascalia() const {
    if (corrente_ < 0) return {};
    return righe_[static_cast<std::size_t>(corrente_)][static_cast<std::size_t>(colonnaChiaveIndice_)];
}

}  // namespace zepa
