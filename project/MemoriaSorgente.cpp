#include "MemoriaSorgente.h"

#include <QStringList>
#include <QVariant>
#include <optional>

#include "BancaDati.h"
#include "CaricamentoSorgente.h"

namespace zepa {

namespace {

void Imposta(QString* destinazione, const QString& testo) {
    if (destinazione != nullptr) *destinazione = testo;
}

QString Progetto() { return Identificatore(QStringLiteral("PROGETTO")); }

// The first row of the description, as the load finds it: texts equal but
// for letter case have as many characters, a count that spares most rows the
// comparison.
QString CercaSorgente() {
    return QStringLiteral(
               "SELECT rowid FROM %1 WHERE length(%2) = length(?) AND %2 = ? COLLATE %3 ORDER BY rowid "
               "LIMIT 1")
        .arg(Progetto(), Identificatore(QStringLiteral("Sorgente")), QString::fromLatin1(collazioneSenzaMaiuscole));
}

// An empty field is stored as no value, which the load leaves alone.
QVariant Parametro(const std::string& testo) {
    if (testo.empty()) return QVariant(QMetaType(QMetaType::QString));
    return QString::fromStdString(testo);
}

// The columns PROGETTO has, as a query names them.
std::optional<QStringList> ColonneDi(ScritturaBancaDati& db, QString* errore) {
    const std::optional<RigheTabella> vuota =
        db.Interroga(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(Progetto()), {}, errore);
    if (!vuota) return std::nullopt;
    return vuota->colonne;
}

}  // namespace

bool CompletaColonneProgetto(ScritturaBancaDati& db, QString* errore) {
    const std::optional<QStringList> colonne = ColonneDi(db, errore);
    if (!colonne) return false;
    for (const ColonnaProgetto& c : ColonneProgetto()) {
        const QString nome = QString::fromUtf8(c.colonna);
        if (!c.facoltativa || colonne->contains(nome, Qt::CaseInsensitive)) continue;
        if (!db.Interroga(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(Progetto(), Identificatore(nome)), {},
                          errore))
            return false;
    }
    return true;
}

bool CompletaColonneProgetto(const QString& file, char separatore, QString* errore) {
    {
        // Reading first: a file that has them all is not written at all, so
        // that it stays byte for byte as it was.
        LetturaBancaDati lettura(file, separatore);
        if (!lettura.aperta()) {
            Imposta(errore, lettura.errore());
            return false;
        }
        const std::optional<RigheTabella> vuota =
            lettura.Interroga(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(Progetto()), {}, errore);
        if (!vuota) return false;
        bool completa = true;
        for (const ColonnaProgetto& c : ColonneProgetto())
            completa = completa && vuota->colonne.contains(QString::fromUtf8(c.colonna), Qt::CaseInsensitive);
        if (completa) return true;
    }
    ScritturaBancaDati db(file, separatore);
    if (!db.aperta()) {
        Imposta(errore, db.errore());
        return false;
    }
    return CompletaColonneProgetto(db, errore) && db.Conferma(errore);
}

bool SorgenteMemorizzata(const QString& file, const std::string& descrizione, char separatore, QString* errore) {
    if (descrizione.empty()) return false;
    const QString d = QString::fromStdString(descrizione);
    const std::optional<RigheTabella> r = Interroga(file, CercaSorgente(), {d, d}, separatore, errore);
    return r && !r->righe.empty();
}

EsitoMemoria MemorizzaSorgente(const QString& file, const CasoCalcolo& caso, bool sostituisci, char separatore,
                               QString* errore) {
    if (caso.T_DescrizioneSorgente.empty()) {
        Imposta(errore, QStringLiteral("la sorgente non ha una descrizione"));
        return EsitoMemoria::Fallita;
    }
    ScritturaBancaDati db(file, separatore);
    if (!db.aperta()) {
        Imposta(errore, db.errore());
        return EsitoMemoria::Fallita;
    }
    // Every column the load reads must be there, or the stored source would
    // not load back: refused before anything is written.
    const std::optional<QStringList> colonneFile = ColonneDi(db, errore);
    if (!colonneFile) return EsitoMemoria::Fallita;
    const QString mancante = ColonneSorgente(*colonneFile).mancante();
    if (!mancante.isEmpty()) {
        Imposta(errore, QStringLiteral("manca la colonna \"%1\" della tabella PROGETTO").arg(mancante));
        return EsitoMemoria::Fallita;
    }
    // The position and the other later columns are stored like the rest.
    if (!CompletaColonneProgetto(db, errore)) return EsitoMemoria::Fallita;

    const QString descrizione = QString::fromStdString(caso.T_DescrizioneSorgente);
    const std::optional<RigheTabella> trovata = db.Interroga(CercaSorgente(), {descrizione, descrizione}, errore);
    if (!trovata) return EsitoMemoria::Fallita;
    const bool presente = !trovata->righe.empty();
    if (presente && !sostituisci) return EsitoMemoria::GiaMemorizzata;

    QStringList colonne{Identificatore(QStringLiteral("Sorgente"))};
    QVariantList valori{descrizione};
    for (const ValoreColonna& v : RigaDaCaso(caso)) {
        colonne << Identificatore(QString::fromUtf8(v.colonna));
        valori << Parametro(v.testo);
    }
    QString sql;
    if (presente) {
        QStringList assegnazioni;
        for (const QString& c : colonne) assegnazioni << c + QStringLiteral(" = ?");
        sql =
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(Progetto(), assegnazioni.join(QStringLiteral(", ")));
        valori << QString::fromStdString(trovata->righe.front().front().testo).toLongLong();
    } else {
        QStringList segnaposti;
        for (qsizetype i = 0; i < colonne.size(); ++i) segnaposti << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(Progetto(), colonne.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", ")));
    }
    if (!db.Interroga(sql, valori, errore)) return EsitoMemoria::Fallita;
    if (!db.Conferma(errore)) return EsitoMemoria::Fallita;
    return presente ? EsitoMemoria::Sostituita : EsitoMemoria::Memorizzata;
}

}  // namespace zepa
