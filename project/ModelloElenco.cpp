/*
 * Backs the editable table of the project's sources. ClassificaTutte runs ClassificaElenco on the
 * file and keeps, for each source, one list of cell texts in testi_, built by Prepara from
 * colonneElenco. Edits arrive through setData, Modifica or Incolla as Scrittura records. Scrivi
 * checks them all with Verifica, writes them to PROGETTO by rowid in one transaction, and only
 * then patches elenco_ and testi_ in place, emitting dataChanged and progettoModificato. Elimina
 * deletes by rowid and either drops the rows or reclassifies everything. FiltroElenco hides rows
 * by zone and by a case-insensitive text search over every column.
 */
#include "ModelloElenco.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "BancaDati.h"
#include "CaricamentoSorgente.h"
#include "MemoriaSorgente.h"
#include "Numeri.h"

namespace zepa {

namespace {

// One entry per view column. numerica chooses right alignment and numeric sorting; colonnaProgetto
// names the PROGETTO column whose stored text the cell shows.
struct DescrizioneColonna {
    const char* intestazione;
    const char* colonnaProgetto;  // stored column shown; nullptr for the description and the results
    bool numerica;
};

// The entries are indexed by ModelloElenco's column numbers (Prepara, Verifica, Scrivi,
// headerData), so their order must follow those numbers: Sorgente first, Note last, X, Y and Quota
// at the positions of the enum values.
constexpr std::array<DescrizioneColonna, ModelloElenco::NumeroColonne> colonneElenco{{
    {"Sorgente", nullptr, false},
    {"Zona", nullptr, false},
    {"Estensione [m]", nullptr, true},
    {"Altezza [m]", nullptr, true},
    {"X [m]", "X", true},
    {"Y [m]", "Y", true},
    {"Quota [m]", "Quota", true},
    {"Area", "Area", false},
    {"Disegno", "Disegno", false},
    {"Sostanza", "Sostanza", false},
    {"Stato", "Stato", false},
    {"Tipo sorgente", "Sorgente Tipo", false},
    {"Grado", "Grado d'emissione", false},
    {"Luogo", "Luogo", false},
    {"Ventilazione", "Ventilazione descrizione", false},
    {"Disponibilità", "Ventilazione disponibilità", false},
    {"Portata [kg/s]", nullptr, true},
    {"Vz [m3]", nullptr, true},
    {"t [s]", nullptr, true},
    {"Grado di ventilazione", nullptr, false},
    {"Note", nullptr, false},
}};

void Imposta(QString* destinazione, const QString& testo) {
    if (destinazione != nullptr) *destinazione = testo;
}

// The text of a description as the lookup compares it.
QString Chiave(const std::string& descrizione) { return QString::fromStdString(descrizione).toCaseFolded(); }

}  // namespace

// Nothing is read here: the model has no rows until ClassificaTutte succeeds.
ModelloElenco::ModelloElenco(QString file, char separatore, QObject* parent)
    : QAbstractTableModel(parent), file_(std::move(file)), separatore_(separatore) {}

// Only the description and the three position columns are written back. Every other column is
// either a result or a stored value this model leaves alone.
bool ModelloElenco::modificabile(int colonna) {
    return colonna == Sorgente || colonna == X || colonna == Y || colonna == Quota;
}

// Out-of-range columns count as not numeric, so data and sorting never index past colonneElenco.
bool ModelloElenco::numerica(int colonna) {
    return colonna >= 0 && colonna < NumeroColonne && colonneElenco[static_cast<std::size_t>(colonna)].numerica;
}

void ModelloElenco::Prepara(std::size_t riga) {
    const VoceElenco& v = elenco_.voci[riga];
    QStringList t;
    t.reserve(NumeroColonne);
    for (const DescrizioneColonna& c : colonneElenco) {
        if (c.colonnaProgetto != nullptr) {
            t << QString::fromStdString(v.valori[static_cast<std::size_t>(IndiceColonnaProgetto(c.colonnaProgetto))]);
        } else {
            t << QString();
        }
    }
    t[Sorgente] = QString::fromStdString(v.descrizione);
    // An unclassified source shows no results, only the reason in Note. Its Zona stays empty,
    // which zone() and the zone filter rely on.
    if (v.classificata) {
        const RisultatiSorgente& r = v.risultati;
        t[Portata] = QString::fromStdString(r.portata);
        t[Vz] = QString::fromStdString(r.vz);
        t[T] = QString::fromStdString(r.t);
        t[GradoVentilazione] = QString::fromStdString(r.gradoVentilazione);
        t[Zona] = QString::fromStdString(r.zona);
        // As the deliverables say it: a whole place has no extent to read.
        t[Estensione] = r.tuttoIlLocale ? QStringLiteral("tutto il locale") : QString::fromStdString(r.estensione);
        t[Altezza] = r.tuttoIlLocale ? QStringLiteral("tutto il locale") : QString::fromStdString(r.altezza);
    } else {
        QString motivo = QString::fromStdString(v.motivo);
        // The reason may span lines; flattening keeps the cell on one line.
        motivo.replace(QLatin1Char('\n'), QLatin1Char(' '));
        t[Note] = QStringLiteral("non classificata: ") + motivo;
    }
    testi_[riga] = std::move(t);
}

// Classification goes into a local list first, so a failure leaves the model and its views exactly
// as they were. The reset brackets only the swap.
bool ModelloElenco::ClassificaTutte(QString* errore) {
    ElencoSorgenti nuovo;
    if (!ClassificaElenco(file_, separatore_, nuovo, errore)) return false;
    beginResetModel();
    elenco_ = std::move(nuovo);
    testi_.assign(elenco_.voci.size(), {});
    for (std::size_t i = 0; i < elenco_.voci.size(); ++i) Prepara(i);
    endResetModel();
    return true;
}

// Out-of-range cells read as empty text rather than failing. The filter and Modifica call this
// with unchecked indices.
QString ModelloElenco::testo(int riga, int colonna) const {
    if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= NumeroColonne) return {};
    return testi_[static_cast<std::size_t>(riga)].at(colonna);
}

// Distinct non-empty zones, sorted, for a zone chooser. Unclassified rows add nothing because
// their Zona is empty.
QStringList ModelloElenco::zone() const {
    QStringList z;
    for (const QStringList& t : testi_)
        if (!t.at(Zona).isEmpty() && !z.contains(t.at(Zona))) z << t.at(Zona);
    z.sort();
    return z;
}

// Checks one write s against the whole block insieme. An empty number is accepted: Scrivi stores
// it as no value. A negative rowid marks a row that cannot be addressed for update.
bool ModelloElenco::Verifica(const Scrittura& s, const std::vector<Scrittura>& insieme, QString* errore) const {
    if (s.riga < 0 || s.riga >= rowCount() || !modificabile(s.colonna)) {
        Imposta(errore, QStringLiteral("si modificano solo la descrizione e la posizione (X, Y, Quota)"));
        return false;
    }
    if (voce(s.riga).rowid < 0) {
        Imposta(errore, QStringLiteral("la tabella PROGETTO di questo file non permette di modificare le righe"));
        return false;
    }
    const QString nome = QString::fromUtf8(colonneElenco[static_cast<std::size_t>(s.colonna)].intestazione);
    if (s.colonna != Sorgente) {
        const QString t = s.testo.trimmed();
        if (!t.isEmpty() && !LeggiNumero(t.toStdString(), separatore_)) {
            Imposta(errore, QStringLiteral("«%1» non è un numero: la colonna «%2» accetta solo numeri, con il "
                                           "separatore decimale «%3» (riga %4)")
                                .arg(s.testo, nome, QString(QLatin1Char(separatore_)))
                                .arg(voce(s.riga).riga));
            return false;
        }
        return true;
    }
    const QString d = s.testo.trimmed();
    if (d.isEmpty()) {
        Imposta(errore, QStringLiteral("la descrizione non può restare vuota: è il nome con cui la sorgente si "
                                       "sceglie nella finestra principale (riga %1)")
                            .arg(voce(s.riga).riga));
        return false;
    }
    // Another source of the same description would hide one of the two.
    const QString k = d.toCaseFolded();
    for (std::size_t i = 0; i < elenco_.voci.size(); ++i) {
        if (static_cast<int>(i) == s.riga) continue;
        bool rinominata = false;
        for (const Scrittura& altra : insieme)
            rinominata = rinominata || (altra.riga == static_cast<int>(i) && altra.colonna == Sorgente);
        if (!rinominata && Chiave(elenco_.voci[i].descrizione) == k) {
            Imposta(errore, QStringLiteral("la descrizione «%1» è già quella della sorgente alla riga %2 del "
                                           "progetto: ogni sorgente deve averne una diversa")
                                .arg(d)
                                .arg(elenco_.voci[i].riga));
            return false;
        }
    }
    for (const Scrittura& altra : insieme) {
        // The address comparison needs s to be an element of insieme itself; Scrivi passes the
        // same vector to both.
        if (&altra != &s && altra.colonna == Sorgente && altra.testo.trimmed().toCaseFolded() == k) {
            Imposta(errore, QStringLiteral("la descrizione «%1» compare due volte nel blocco").arg(d));
            return false;
        }
    }
    return true;
}

// Every write is checked before the file is opened, so one bad cell refuses the whole block with
// nothing written.
bool ModelloElenco::Scrivi(const std::vector<Scrittura>& scritture, QString* errore) {
    for (const Scrittura& s : scritture)
        if (!Verifica(s, scritture, errore)) return false;
    ScritturaBancaDati db(file_, separatore_);
    if (!db.aperta()) {
        Imposta(errore, db.errore());
        return false;
    }
    // A file made before the position columns gains them with the first value.
    if (!CompletaColonneProgetto(db, errore)) return false;
    for (const Scrittura& s : scritture) {
        const char* colonna =
            s.colonna == Sorgente ? "Sorgente" : colonneElenco[static_cast<std::size_t>(s.colonna)].colonnaProgetto;
        const QString t = s.testo.trimmed();
        // An emptied cell is stored as a null text, the same as MemorizzaSorgente stores empty
        // fields.
        const QVariant valore = t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
        const std::optional<RigheTabella> r = db.Interroga(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                .arg(Identificatore(QStringLiteral("PROGETTO")), Identificatore(QString::fromUtf8(colonna))),
            {valore, voce(s.riga).rowid}, errore);
        // A failed update returns before Conferma, so the block's transaction is not confirmed.
        if (!r) return false;
    }
    if (!db.Conferma(errore)) return false;

    // The cached row is updated only after the commit, with the trimmed text as stored.
    // descrizioni tells listeners whether any description changed.
    bool descrizioni = false;
    for (const Scrittura& s : scritture) {
        VoceElenco& v = elenco_.voci[static_cast<std::size_t>(s.riga)];
        const std::string t = s.testo.trimmed().toStdString();
        if (s.colonna == Sorgente) {
            v.descrizione = t;
            descrizioni = true;
        } else {
            v.valori[static_cast<std::size_t>(
                IndiceColonnaProgetto(colonneElenco[static_cast<std::size_t>(s.colonna)].colonnaProgetto))] = t;
        }
        testi_[static_cast<std::size_t>(s.riga)][s.colonna] = QString::fromStdString(t);
        emit dataChanged(index(s.riga, s.colonna), index(s.riga, s.colonna));
    }
    emit progettoModificato(descrizioni);
    return true;
}

bool ModelloElenco::Modifica(int riga, int colonna, const QString& testo, QString* errore) {
    // Re-entering the cell's current text, blanks aside, writes nothing. The range check only lets
    // an out-of-range row reach Scrivi, which refuses it with a message.
    if (testo.trimmed() == this->testo(riga, colonna) && riga >= 0 && riga < rowCount()) return true;
    return Scrivi({{riga, colonna, testo}}, errore);
}

bool ModelloElenco::Incolla(int riga, int colonna, const QString& blocco, QString* errore) {
    return Incolla(
        blocco, colonna,
        [this, riga](qsizetype l) -> std::optional<int> {
            if (riga + l >= rowCount()) return std::nullopt;
            return riga + static_cast<int>(l);
        },
        errore);
}

// rigaDellaLinea lets the caller map block lines to model rows, for example the rows visible after
// filtering. A nullopt for any line refuses the block before anything is checked.
bool ModelloElenco::Incolla(const QString& blocco, int colonna,
                            const std::function<std::optional<int>(qsizetype)>& rigaDellaLinea, QString* errore) {
    QString b = blocco;
    b.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    b.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A spreadsheet ends the copied block with a line break.
    if (b.endsWith(QLatin1Char('\n'))) b.chop(1);
    const QStringList linee = b.split(QLatin1Char('\n'));
    std::vector<std::pair<int, QString>> righe;
    for (qsizetype l = 0; l < linee.size(); ++l) {
        const std::optional<int> r = rigaDellaLinea(l);
        if (!r) {
            Imposta(errore, QStringLiteral("il blocco ha più righe di quelle che seguono nell'elenco"));
            return false;
        }
        righe.emplace_back(*r, linee.at(l));
    }
    return IncollaRighe(righe, colonna, errore);
}

bool ModelloElenco::IncollaRighe(const std::vector<std::pair<int, QString>>& righe, int colonna, QString* errore) {
    std::vector<Scrittura> scritture;
    for (const auto& [riga, linea] : righe) {
        // Tab-separated cells fill columns to the right of colonna. Three cells from X write X, Y
        // and Quota; a fourth would reach Area and refuse the block. Two cells from Sorgente would
        // reach Zona and are refused too.
        const QStringList celle = linea.split(QLatin1Char('\t'));
        for (qsizetype c = 0; c < celle.size(); ++c) {
            const int k = colonna + static_cast<int>(c);
            if (!modificabile(k)) {
                Imposta(errore, QStringLiteral("il blocco va oltre le colonne che si possono modificare (la "
                                               "descrizione, X, Y e Quota)"));
                return false;
            }
            scritture.push_back({riga, k, celle.at(c)});
        }
    }
    return Scrivi(scritture, errore);
}

// Sorting and removing duplicates make each row deleted once, in ascending order. Rows out of
// range are dropped silently.
bool ModelloElenco::Elimina(std::vector<int> righe, QString* errore) {
    std::sort(righe.begin(), righe.end());
    righe.erase(std::unique(righe.begin(), righe.end()), righe.end());
    std::erase_if(righe, [this](int r) { return r < 0 || r >= rowCount(); });
    if (righe.empty()) return true;
    for (int r : righe) {
        if (voce(r).rowid < 0) {
            Imposta(errore, QStringLiteral("la tabella PROGETTO di questo file non permette di cancellare le righe"));
            return false;
        }
    }
    ScritturaBancaDati db(file_, separatore_);
    if (!db.aperta()) {
        Imposta(errore, db.errore());
        return false;
    }
    // All deletions share one transaction; a failure returns before Conferma.
    for (int r : righe) {
        if (!db.Interroga(
                QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Identificatore(QStringLiteral("PROGETTO"))),
                {voce(r).rowid}, errore))
            return false;
    }
    if (!db.Conferma(errore)) return false;

    // A row that repeated a deleted description may be the one that loads now.
    QHash<QString, int> conteggio;
    for (const VoceElenco& v : elenco_.voci) conteggio[Chiave(v.descrizione)] += 1;
    bool ripetute = false;
    for (int r : righe) ripetute = ripetute || conteggio.value(Chiave(voce(r).descrizione)) > 1;
    if (ripetute) {
        ClassificaTutte();
    } else {
        // Removing from the highest row down keeps the lower indices still to remove valid.
        for (auto it = righe.rbegin(); it != righe.rend(); ++it) {
            beginRemoveRows({}, *it, *it);
            elenco_.voci.erase(elenco_.voci.begin() + *it);
            testi_.erase(testi_.begin() + *it);
            endRemoveRows();
        }
    }
    emit progettoModificato(true);
    return true;
}

int ModelloElenco::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(testi_.size());
}

int ModelloElenco::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : NumeroColonne; }

QVariant ModelloElenco::data(const QModelIndex& indice, int ruolo) const {
    if (!indice.isValid()) return {};
    const QString& t = testi_[static_cast<std::size_t>(indice.row())].at(indice.column());
    switch (ruolo) {
    case Qt::DisplayRole:
    case Qt::EditRole: return t;
    // Sorting reads numeric columns as numbers in the file's decimal format. Empty or non-numeric
    // cells get the largest double, so they sort after every number.
    case ruoloOrdinamento:
        if (numerica(indice.column())) {
            // Empty cells and texts that are no number after every number.
            const std::optional<double> x = LeggiNumero(t.toStdString(), separatore_);
            return x ? *x : std::numeric_limits<double>::max();
        }
        return t;
    // Only texts longer than 20 characters get a tooltip.
    case Qt::ToolTipRole: return t.size() > 20 ? QVariant(t) : QVariant();
    case Qt::TextAlignmentRole:
        if (numerica(indice.column())) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

bool ModelloElenco::setData(const QModelIndex& indice, const QVariant& valore, int ruolo) {
    if (!indice.isValid() || ruolo != Qt::EditRole) return false;
    QString motivo;
    if (Modifica(indice.row(), indice.column(), valore.toString(), &motivo)) return true;
    emit modificaRifiutata(motivo);
    return false;
}

Qt::ItemFlags ModelloElenco::flags(const QModelIndex& indice) const {
    if (!indice.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (modificabile(indice.column())) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModelloElenco::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (ruolo != Qt::DisplayRole) return {};
    // Rows are numbered from 1 in the vertical header.
    if (orientamento == Qt::Vertical) return sezione + 1;
    if (sezione < 0 || sezione >= NumeroColonne) return {};
    return QString::fromUtf8(colonneElenco[static_cast<std::size_t>(sezione)].intestazione);
}

QString FiltroElenco::nonClassificate() { return QStringLiteral("non classificate"); }

// The filter is re-run only when the text or the zone actually changes.
void FiltroElenco::ImpostaFiltro(const QString& testo, const QString& zona) {
    if (testo == testo_ && zona == zona_) return;
    testo_ = testo;
    zona_ = zona;
    invalidateRowsFilter();
}

bool FiltroElenco::filterAcceptsRow(int riga, const QModelIndex&) const {
    // The cast assumes the source model is a ModelloElenco.
    const auto* m = static_cast<const ModelloElenco*>(sourceModel());
    if (!zona_.isEmpty()) {
        // The fixed text from nonClassificate selects the unclassified rows. Any other zone must
        // equal the Zona cell exactly.
        if (zona_ == nonClassificate()) {
            if (m->voce(riga).classificata) return false;
        } else if (m->testo(riga, ModelloElenco::Zona) != zona_) {
            return false;
        }
    }
    if (testo_.isEmpty()) return true;
    // Any column containing the search text, letter case ignored, keeps the row.
    for (int c = 0; c < ModelloElenco::NumeroColonne; ++c)
        if (m->testo(riga, c).contains(testo_, Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace zepa
