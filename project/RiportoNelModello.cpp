/*
 * Decides whether a working copy holds anything beyond the template, and carries its reference
 * tables into the template. StesseRighe and StessiLocali compare the two files table by table.
 * RiportaNelModello then picks the cheapest path: nothing to write, a whole copy, or a scratch
 * copy. In the scratch copy, TabelleDelModello rewrites PROGETTO, GENERALE and LOCALI from the
 * template before it replaces the template. Each SQL step opens its own uniquely named Qt
 * connection and removes it before returning.
 */
#include "RiportoNelModello.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>
#include <optional>

#include "BancaDati.h"
#include "CopiaSicura.h"
#include "LocaliProgetto.h"

namespace zepa {

namespace {

void Imposta(QString* destinazione, const QString& testo) {
    if (destinazione != nullptr) *destinazione = testo;
}

// Two files hold the same rows when both can be read, their column names match in order, their row
// counts match and every cell agrees on null and on text. A table missing or unreadable in either
// file counts as different.
bool StesseRighe(const QString& a, const QString& b, const QString& tabella) {
    const std::optional<RigheTabella> ra = LeggiTabella(a, tabella, ',');
    const std::optional<RigheTabella> rb = LeggiTabella(b, tabella, ',');
    if (!ra || !rb || ra->colonne != rb->colonne || ra->righe.size() != rb->righe.size()) return false;
    for (std::size_t i = 0; i < ra->righe.size(); ++i) {
        for (std::size_t j = 0; j < ra->righe[i].size(); ++j) {
            const Valore& x = ra->righe[i][j];
            const Valore& y = rb->righe[i][j];
            if (x.nullo != y.nullo || x.testo != y.testo) return false;
        }
    }
    return true;
}

bool HaTabella(const QString& file, const QString& tabella) {
    LetturaBancaDati db(file, ',');
    return db.aperta() && db.haTabella(tabella);
}

// The places' outlines are the project's: the same in both files when
// neither has them.
bool StessiLocali(const QString& a, const QString& b) {
    const QString locali = QString::fromLatin1(tabellaLocali);
    const bool inA = HaTabella(a, locali), inB = HaTabella(b, locali);
    // Example: the copy has LOCALI and the template has none, so the files differ without any row
    // being read.
    return inA == inB && (!inA || StesseRighe(a, b, locali));
}

QString NuovoNome() {
    // Qt keeps connections in a registry by name; the counter gives each connection its own name,
    // so two open at once never replace each other.
    static std::atomic<unsigned long long> contatore{0};
    return QStringLiteral("zepa_riporto_%1").arg(contatore.fetch_add(1));
}

// In the scratch copy: the project tables replaced by the template's, then
// the file rewritten, so that no byte of a dropped source stays in a free page.
bool TabelleDelModello(const QString& appoggio, const QString& modello, QString* motivo) {
    const QString locali = QString::fromLatin1(tabellaLocali);
    const bool localiNellaCopia = HaTabella(appoggio, locali), localiNelModello = HaTabella(modello, locali);
    const QString nome = NuovoNome();
    bool riuscito = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(appoggio);
        if (!db.open()) {
            Imposta(motivo, db.lastError().text());
        } else {
            QSqlQuery q(db);
            // Each statement is prepared, bound in order, run and finished, so the next statement
            // on the same query never meets an open result. The text of a failure goes to motivo.
            auto esegui = [&q, motivo](const QString& sql, const QVariantList& valori = {}) {
                bool ok = q.prepare(sql);
                for (const QVariant& v : valori) q.addBindValue(v);
                ok = ok && q.exec();
                if (!ok) Imposta(motivo, q.lastError().text());
                q.finish();
                return ok;
            };
            riuscito =
                esegui(QStringLiteral("ATTACH DATABASE ? AS modello"), {modello}) && esegui(QStringLiteral("BEGIN"));
            for (const QString& tabella : {QStringLiteral("PROGETTO"), QStringLiteral("GENERALE")}) {
                if (!riuscito) break;
                // The template's columns, by name: an order of its own does not matter.
                const std::optional<RigheTabella> colonne = Interroga(
                    modello, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(Identificatore(tabella)), {}, ',');
                QStringList nomi;
                if (colonne) {
                    for (const QString& c : colonne->colonne) nomi << Identificatore(c);
                }
                const QString t = Identificatore(tabella);
                // The copy's rows are always emptied. When the template's columns could not be
                // read, nothing is inserted and the table stays empty.
                riuscito =
                    esegui(QStringLiteral("DELETE FROM main.%1").arg(t)) &&
                    (nomi.isEmpty() || esegui(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM modello.%1")
                                                  .arg(t, nomi.join(QStringLiteral(", ")))));
            }
            // The places' outlines stay with the project they were drawn for:
            // the template keeps its own, or none.
            if (riuscito && localiNellaCopia) {
                const QString t = Identificatore(locali);
                riuscito = localiNelModello
                               ? esegui(QStringLiteral("DELETE FROM main.%1").arg(t)) &&
                                     esegui(QStringLiteral("INSERT INTO main.%1 SELECT * FROM modello.%1").arg(t))
                               : esegui(QStringLiteral("DROP TABLE main.%1").arg(t));
            }
            riuscito = riuscito && esegui(QStringLiteral("COMMIT"));
            // A failed step undoes the whole transaction, so the copy ends with either its own
            // project tables or the template's, never a mix.
            if (!riuscito) esegui(QStringLiteral("ROLLBACK"));
            // The template is detached whatever happened, and a failed detach also counts as
            // failure. VACUUM runs only after full success.
            riuscito = esegui(QStringLiteral("DETACH DATABASE modello")) && riuscito;
            riuscito = riuscito && esegui(QStringLiteral("VACUUM"));
        }
        db.close();
    }
    // The QSqlDatabase handle has left scope by now, as Qt requires before a connection is
    // removed.
    QSqlDatabase::removeDatabase(nome);
    return riuscito;
}

}  // namespace

// GENERALE is not compared here, so a changed header alone is not reported as new content.
bool SorgentiNuove(const QString& copia, const QString& modello) {
    return !StesseRighe(copia, modello, QStringLiteral("PROGETTO")) || !StessiLocali(copia, modello);
}

bool RiportaNelModello(const QString& copia, const QString& modello, const QString& appoggio, QString* motivo) {
    // When the files are byte-identical, the template already holds everything.
    if (StessoContenuto(copia, modello)) return true;
    // Only the reference tables changed: the copy is the template to be.
    if (StesseRighe(copia, modello, QStringLiteral("PROGETTO")) &&
        StesseRighe(copia, modello, QStringLiteral("GENERALE")) && StessiLocali(copia, modello))
        return SostituisciFile(copia, modello, motivo);

    // A scratch file left by an earlier run is removed first. The chain stops at its first
    // failure, and the scratch file and its SQLite journal are removed in every case.
    QFile::remove(appoggio);
    // The template is touched only by the last step, so any earlier failure leaves it as it was.
    bool riuscito = SostituisciFile(copia, appoggio, motivo) && TabelleDelModello(appoggio, modello, motivo) &&
                    SostituisciFile(appoggio, modello, motivo);
    QFile::remove(appoggio);
    QFile::remove(appoggio + QStringLiteral("-journal"));
    return riuscito;
}

}  // namespace zepa
