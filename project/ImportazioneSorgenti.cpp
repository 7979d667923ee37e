#include "ImportazioneSorgenti.h"

#include <QHash>
#include <QSet>
#include <optional>

#include "BancaDati.h"
#include "CaricamentoSorgente.h"
#include "ElencoSorgenti.h"
#include "Esegui.h"
#include "LetturaProgetto.h"
#include "MemoriaSorgente.h"
#include "Numeri.h"

namespace zepa {

namespace {

// The keys a table holds, exactly as its lookup compares them.
QSet<QString> Chiavi(const QString& file, const char* tabella, const char* colonna, char separatore) {
    QSet<QString> chiavi;
    const std::optional<RigheTabella> r =
        Interroga(file,
                  QStringLiteral("SELECT %1 FROM %2")
                      .arg(Identificatore(QString::fromUtf8(colonna)), Identificatore(QString::fromUtf8(tabella))),
                  {}, separatore);
    if (!r) return chiavi;
    for (const auto& riga : r->righe)
        if (!riga.front().nullo) chiavi.insert(QString::fromStdString(riga.front().testo));
    return chiavi;
}

QString Progetto() { return Identificatore(QStringLiteral("PROGETTO")); }

}  // namespace

std::size_t AnteprimaImportazione::conto(RigaImportazione::Esito esito) const {
    std::size_t n = 0;
    for (const RigaImportazione& r : righe) n += r.esito == esito ? 1 : 0;
    return n;
}

QString NomeColonnaNormalizzato(const QString& nome) {
    QString s = nome.normalized(QString::NormalizationForm_D);
    QString fuori;
    fuori.reserve(s.size());
    for (const QChar c : s) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == QChar(0x2019) || c == QChar(0x2018) || c == QLatin1Char('`')) {
            fuori += QLatin1Char('\'');
            continue;
        }
        fuori += c;
    }
    return fuori.simplified().toCaseFolded();
}

const QStringList& ColonneRisultatiEsportate() {
    static const QStringList colonne{QStringLiteral("Portata [kg/s]"), QStringLiteral("Vz [m3]"),
                                     QStringLiteral("t [s]"),          QStringLiteral("Grado di ventilazione"),
                                     QStringLiteral("Zona"),           QStringLiteral("Estensione [m]"),
                                     QStringLiteral("Altezza [m]"),    QStringLiteral("Esito")};
    return colonne;
}

AnteprimaImportazione PreparaImportazione(LetturaProgetto& progetto, const QString& fileProgetto,
                                          const std::vector<QStringList>& tabella, char separatore) {
    AnteprimaImportazione a;
    if (!progetto.pronta()) {
        a.errore = QString::fromStdString(progetto.errore());
        return a;
    }
    if (tabella.empty()) {
        a.errore = QStringLiteral("il file è vuoto: la prima riga deve dare i nomi delle colonne");
        return a;
    }
    const auto colonne = ColonneProgetto();
    const ColonneSorgente& lette = progetto.colonneLette();

    // Which column of the table feeds which column of PROGETTO.
    QHash<QString, int> perNome;  // normalized name -> index in ColonneProgetto(); -1 "Sorgente"
    perNome.insert(NomeColonnaNormalizzato(QStringLiteral("Sorgente")), -1);
    for (std::size_t c = 0; c < colonne.size(); ++c)
        perNome.insert(NomeColonnaNormalizzato(QString::fromUtf8(colonne[c].colonna)), static_cast<int>(c));
    QSet<QString> risultati;
    for (const QString& r : ColonneRisultatiEsportate()) risultati.insert(NomeColonnaNormalizzato(r));

    const QStringList& intestazione = tabella.front();
    int colonnaDescrizione = -1;
    std::vector<std::pair<int, std::size_t>> mappa;  // column of the table, column of ColonneProgetto()
    QSet<int> viste;
    for (qsizetype i = 0; i < intestazione.size(); ++i) {
        const QString nome = NomeColonnaNormalizzato(intestazione.at(i));
        if (nome.isEmpty()) continue;
        const auto it = perNome.constFind(nome);
        if (it == perNome.cend()) {
            if (!risultati.contains(nome)) a.colonneIgnorate << intestazione.at(i).trimmed();
            continue;
        }
        if (viste.contains(it.value())) {
            a.errore = QStringLiteral("la colonna «%1» è nominata due volte nella prima riga").arg(intestazione.at(i));
            return a;
        }
        viste.insert(it.value());
        if (it.value() < 0) {
            colonnaDescrizione = static_cast<int>(i);
        } else {
            mappa.emplace_back(static_cast<int>(i), static_cast<std::size_t>(it.value()));
        }
    }
    if (colonnaDescrizione < 0) {
        a.errore = QStringLiteral(
            "la prima riga non nomina la colonna «Sorgente», la descrizione con cui ogni sorgente si memorizza");
        return a;
    }

    const QSet<QString> sostanze = Chiavi(fileProgetto, "SOSTANZE", "Sostanza", separatore);
    const QSet<QString> tipi = Chiavi(fileProgetto, "TIPO SORGENTE", "Tipo", separatore);
    const int indiceSostanza = IndiceColonnaProgetto("Sostanza");
    const int indiceTipo = IndiceColonnaProgetto("Sorgente Tipo");

    // The stored sources by description, the first of each as a load finds it.
    QHash<QString, std::size_t> memorizzate;
    for (std::size_t i = 0; i < progetto.righe(); ++i) {
        const Valore& d = progetto.descrizione(i);
        if (d.nullo) continue;
        const QString k = QString::fromStdString(d.testo).toCaseFolded();
        if (!memorizzate.contains(k)) memorizzate.insert(k, i);
    }

    const std::size_t larghezza = static_cast<std::size_t>(progetto.tabella().colonne.size());
    QHash<QString, int> nelFile;
    CasoCalcolo caso;
    AmbienteMuto ambiente;
    a.righe.reserve(tabella.size() - 1);
    for (std::size_t t = 1; t < tabella.size(); ++t) {
        const QStringList& celle = tabella[t];
        auto cella = [&celle](int i) { return i < celle.size() ? celle.at(i) : QString(); };
        RigaImportazione r;
        r.riga = static_cast<int>(t) + 1;
        r.descrizione = cella(colonnaDescrizione).trimmed();
        QStringList motivi;
        if (r.descrizione.isEmpty()) {
            r.motivo = QStringLiteral("manca la descrizione (colonna «Sorgente»)");
            a.righe.push_back(std::move(r));
            continue;
        }
        const QString chiave = r.descrizione.toCaseFolded();
        if (const auto prima = nelFile.constFind(chiave); prima != nelFile.cend()) {
            r.motivo = QStringLiteral("la descrizione ripete quella della riga %1 del file").arg(prima.value());
            a.righe.push_back(std::move(r));
            continue;
        }
        nelFile.insert(chiave, r.riga);

        // The stored row it replaces, or an empty one; then the table's values.
        std::vector<Valore> riga(larghezza);
        // The optional columns a file made before them lacks: stored, they
        // will gain them.
        std::vector<Valore> assenti(colonne.size());
        const auto stored = memorizzate.constFind(chiave);
        if (stored != memorizzate.cend()) {
            riga = progetto.tabella().righe[stored.value()];
            r.esito = RigaImportazione::Esito::Sostituisce;
        } else {
            r.esito = RigaImportazione::Esito::Nuova;
        }
        riga[static_cast<std::size_t>(lette.sorgente())] = {r.descrizione.toStdString(), false};
        for (const auto& [i, c] : mappa) {
            const ColonnaProgetto& col = colonne[c];
            QString testo = cella(i);
            if (col.genere != GenereColonna::Testo) testo = testo.trimmed();
            Valore v;
            if (!testo.isEmpty()) v = {testo.toStdString(), false};
            if (!v.vuoto() && col.genere == GenereColonna::Numero && !LeggiNumero(v.testo, separatore)) {
                motivi << QStringLiteral("«%1» non è un numero (colonna «%2», separatore decimale «%3»)")
                              .arg(testo, QString::fromUtf8(col.colonna), QString(QLatin1Char(separatore)));
            }
            if (!v.vuoto() && static_cast<int>(c) == indiceSostanza && !sostanze.contains(testo))
                motivi << QStringLiteral("sostanza sconosciuta «%1»: non è nella tabella delle sostanze").arg(testo);
            if (!v.vuoto() && static_cast<int>(c) == indiceTipo && !tipi.contains(testo))
                motivi << QStringLiteral("tipo di sorgente sconosciuto «%1»: non è nella tabella delle sorgenti")
                              .arg(testo);
            const int dove = lette.indice(c);
            if (dove >= 0) {
                riga[static_cast<std::size_t>(dove)] = std::move(v);
            } else {
                assenti[c] = std::move(v);
            }
        }
        if (motivi.isEmpty()) {
            std::string perche;
            if (!progetto.CasoDaRiga(riga, caso, &perche)) {
                motivi << QStringLiteral("non si classifica: %1").arg(QString::fromStdString(perche));
            } else {
                ambiente.messaggi.clear();
                Contesto ctx{caso, ambiente, separatore};
                if (Esegui_Click(ctx) != EsitoCalcolo::Completato) {
                    QString msg =
                        ambiente.messaggi.empty() ? QString() : QString::fromStdString(ambiente.messaggi.front());
                    msg.replace(QLatin1Char('\n'), QLatin1Char(' '));
                    motivi << QStringLiteral("non si classifica: il calcolo si ferma%1")
                                  .arg(msg.isEmpty() ? QString() : QStringLiteral(": ") + msg);
                } else {
                    r.zona = QString::fromStdString(caso.T_zona);
                }
            }
        }
        if (!motivi.isEmpty()) {
            r.esito = RigaImportazione::Esito::Rifiutata;
            r.motivo = motivi.join(QStringLiteral("; "));
        } else {
            r.valori.reserve(static_cast<qsizetype>(colonne.size()));
            for (std::size_t c = 0; c < colonne.size(); ++c) {
                const int dove = lette.indice(c);
                const Valore& v = dove >= 0 ? riga[static_cast<std::size_t>(dove)] : assenti[c];
                r.valori << (v.nullo ? QVariant(QMetaType(QMetaType::QString))
                                     : QVariant(QString::fromStdString(v.testo)));
            }
        }
        a.righe.push_back(std::move(r));
    }
    return a;
}

bool MemorizzaImportazione(const QString& fileProgetto, const AnteprimaImportazione& anteprima, bool sostituisci,
                           char separatore, std::size_t* memorizzate, QString* errore) {
    if (memorizzate != nullptr) *memorizzate = 0;
    if (!anteprima.valida()) {
        if (errore != nullptr) *errore = anteprima.errore;
        return false;
    }
    ScritturaBancaDati db(fileProgetto, separatore);
    if (!db.aperta()) {
        if (errore != nullptr) *errore = db.errore();
        return false;
    }
    if (!CompletaColonneProgetto(db, errore)) return false;

    // Where each stored description lies now, the first row of each.
    const QString sorgente = Identificatore(QStringLiteral("Sorgente"));
    const std::optional<RigheTabella> elenco =
        db.Interroga(QStringLiteral("SELECT rowid, %1 FROM %2").arg(sorgente, Progetto()), {}, errore);
    if (!elenco) return false;
    QHash<QString, qlonglong> righe;
    for (const auto& r : elenco->righe) {
        if (r[1].nullo) continue;
        const QString k = QString::fromStdString(r[1].testo).toCaseFolded();
        if (!righe.contains(k)) righe.insert(k, QString::fromStdString(r[0].testo).toLongLong());
    }

    QStringList nomi{sorgente};
    for (const ColonnaProgetto& c : ColonneProgetto()) nomi << Identificatore(QString::fromUtf8(c.colonna));
    QStringList segnaposti;
    QStringList assegnazioni;
    for (const QString& n : nomi) {
        segnaposti << QStringLiteral("?");
        assegnazioni << n + QStringLiteral(" = ?");
    }
    const QString inserisci =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(Progetto(), nomi.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", ")));
    const QString aggiorna =
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(Progetto(), assegnazioni.join(QStringLiteral(", ")));

    std::size_t scritte = 0;
    for (const RigaImportazione& r : anteprima.righe) {
        if (r.esito == RigaImportazione::Esito::Rifiutata) continue;
        if (r.esito == RigaImportazione::Esito::Sostituisce && !sostituisci) continue;
        QVariantList valori{r.descrizione};
        valori += r.valori;
        const auto dove = righe.constFind(r.descrizione.toCaseFolded());
        if (dove != righe.cend()) {
            valori << dove.value();
            if (!db.Interroga(aggiorna, valori, errore)) return false;
        } else {
            if (!db.Interroga(inserisci, valori, errore)) return false;
        }
        ++scritte;
    }
    if (!db.Conferma(errore)) return false;
    if (memorizzate != nullptr) *memorizzate = scritte;
    return true;
}

}  // namespace zepa
