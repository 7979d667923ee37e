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

}  // namespace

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
    const std::optional<RigheTabella> vuota =
        db.Interroga(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(Progetto()), {}, errore);
    if (!vuota) return EsitoMemoria::Fallita;
    const QString mancante = ColonneSorgente(vuota->colonne).mancante();
    if (!mancante.isEmpty()) {
        Imposta(errore, QStringLiteral("manca la colonna \"%1\" della tabella PROGETTO").arg(mancante));
        return EsitoMemoria::Fallita;
    }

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
