#include "LetturaProgetto.h"

#include <array>
#include <utility>

#include "Azzeramenti.h"
#include "LetturaIntestazione.h"

namespace zepa {

namespace {

// The inputs the main window requires before it calculates, with the column
// of PROGETTO that stores each.
constexpr std::array<std::pair<const char*, const char*>, 10> campiObbligatori{{
    {"C_livelloSuolo", "Livello Suolo"},
    {"c_luogo", "Luogo"},
    {"C_DispVent", "Ventilazione disponibilità"},
    {"T_TemperaturaAmbiente", "Temperatura ambiente"},
    {"T_Xo", "Concentrazione media"},
    {"cmb_Sostanza", "Sostanza"},
    {"cmb_Stato", "Stato"},
    {"cmb_Sorgente", "Sorgente Tipo"},
    {"cmb_GradoEmissione", "Grado d'emissione"},
    {"cmb_Ventilazione", "Ventilazione descrizione"},
}};

// The name under which the row number is read, which no column of the
// program's tables has.
constexpr const char* colonnaRowid = "zepa rowid";

}  // namespace

void ConfermaDatiProposti(CasoCalcolo& caso) {
    if (!caso.T_sorgenteeeeee.empty()) caso.T_area_1 = caso.T_sorgenteeeeee;
    if (!caso.T_sorgenteeeeeeeeee.empty()) caso.T_area_0 = caso.T_sorgenteeeeeeeeee;
}

LetturaProgetto::LetturaProgetto(const QString& file, char separatore) : cursori_(caso_, separatore) {
    const std::string nomeFile = file.toStdString();
    LetturaBancaDati db(file, separatore);
    if (!db.aperta()) {
        errore_ = "il file " + nomeFile + " non si apre come progetto (" + db.errore().toStdString() + ")";
        return;
    }
    // A missing table is named, so that the user knows what to mend.
    for (const char* tabella : {"PROGETTO", "GENERALE", "SOSTANZE", "STATO SOSTANZA", "TIPO SORGENTE",
                                "GRADO EMISSIONE", "FATTORE EFFICACIA"}) {
        if (!db.haTabella(QString::fromUtf8(tabella))) {
            errore_ = "il file " + nomeFile + " non contiene la tabella " + tabella;
            return;
        }
    }

    QString motivo;
    // With each row's number, which the list of sources changes rows by; a
    // table without them is read all the same.
    std::optional<RigheTabella> progetto = db.Interroga(
        QStringLiteral("SELECT rowid AS %1, * FROM %2")
            .arg(Identificatore(QString::fromLatin1(colonnaRowid)), Identificatore(QStringLiteral("PROGETTO"))));
    if (progetto) {
        indiceRowid_ = 0;
    } else {
        progetto = db.LeggiTabella(QStringLiteral("PROGETTO"), &motivo);
    }
    if (!progetto) {
        errore_ = "la tabella PROGETTO di " + nomeFile + " non si legge (" + motivo.toStdString() + ")";
        return;
    }
    progetto_ = std::move(*progetto);
    colonne_.emplace(progetto_.colonne);
    if (const QString manca = colonne_->mancante(); !manca.isEmpty()) {
        errore_ = "nella tabella PROGETTO di " + nomeFile + " manca la colonna \"" + manca.toStdString() + "\"";
        return;
    }

    // The new project: the cursors on their tables' first rows, then the
    // substance and the source type found again by the (empty) names shown.
    if (!cursori_.Riapri(
            file, [&db](const QString& tabella, QString* e) { return db.LeggiTabella(tabella, e); }, &motivo)) {
        errore_ = "il file " + nomeFile + " non si apre come progetto (" + motivo.toStdString() + ")";
        return;
    }
    for (CursoreRecord* c : {&cursori_.T_Sostanza, &cursori_.t_sorgente}) {
        if (c->righe() == 0) {
            errore_ = "la tabella " + c->tabella().toStdString() + " di " + nomeFile + " non ha righe";
            return;
        }
    }
    cursori_.T_Sostanza.TrovaChiave(caso_.cmb_Sostanza);
    cursori_.t_sorgente.TrovaChiave(caso_.cmb_Sorgente);
    caso_.cmb_Sostanza.clear();
    caso_.cmb_Sorgente.clear();

    std::optional<RigheTabella> generale = db.LeggiTabella(QStringLiteral("GENERALE"), &motivo);
    Intestazione intestazione;
    if (!generale || !IntestazioneDa(*generale, intestazione)) {
        errore_ = "la tabella GENERALE di " + nomeFile + " non si legge";
        return;
    }
    if (!generale->righe.empty()) CopiaIntestazione(intestazione, caso_);

    // The pick of a stored source empties the data a source brings first.
    AzzeraDatiSorgente(caso_);
    nuovo_ = caso_;
    const auto cursori = cursori_.inOrdineDiCollegamento();
    for (std::size_t i = 0; i < cursori.size(); ++i) righeNuovo_[i] = cursori[i]->corrente();
}

const Valore& LetturaProgetto::descrizione(std::size_t riga) const {
    return progetto_.righe[riga][static_cast<std::size_t>(colonne_->sorgente())];
}

std::optional<std::size_t> LetturaProgetto::TrovaSorgente(const std::string& descrizione) const {
    // The comparison of the stored-source lookup's collation.
    const QString cercata = QString::fromStdString(descrizione);
    for (std::size_t i = 0; i < righe(); ++i) {
        const Valore& d = this->descrizione(i);
        if (!d.nullo && QString::fromStdString(d.testo).compare(cercata, Qt::CaseInsensitive) == 0) return i;
    }
    return std::nullopt;
}

std::optional<qint64> LetturaProgetto::rowid(std::size_t riga) const {
    if (indiceRowid_ < 0) return std::nullopt;
    const Valore& v = progetto_.righe[riga][static_cast<std::size_t>(indiceRowid_)];
    bool ok = false;
    const qint64 n = QString::fromStdString(v.testo).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

bool LetturaProgetto::Caso(std::size_t riga, CasoCalcolo& caso, std::string* motivo) {
    return CasoDaRiga(progetto_.righe[riga], caso, motivo);
}

bool LetturaProgetto::CasoDaRiga(const std::vector<Valore>& riga, CasoCalcolo& caso, std::string* motivo) {
    // Back to the new project: the rows first, since moving a cursor writes
    // into the case, then the case whole.
    const auto cursori = cursori_.inOrdineDiCollegamento();
    for (std::size_t i = 0; i < cursori.size(); ++i) {
        if (cursori[i]->corrente() != righeNuovo_[i]) cursori[i]->SpostaA(righeNuovo_[i]);
    }
    caso_ = nuovo_;
    std::string colonna;
    bool pronto = CaricaRigaSorgente(*colonne_, riga, caso_, cursori_, &colonna);
    if (pronto) {
        ConfermaDatiProposti(caso_);
    } else if (motivo != nullptr) {
        *motivo = "valore non ammesso nella colonna \"" + colonna + "\"";
    }
    // Without a user to pick what is missing, the source is not calculated:
    // above all not with the data of a first row that nobody chose.
    for (const auto& [campo, nome] : campiObbligatori) {
        if (!pronto || !caso_.campo(campo)->empty()) continue;
        pronto = false;
        if (motivo != nullptr) {
            *motivo = std::string("nessun valore utilizzabile nella colonna \"") + nome +
                      "\" (vuota, o un nome che la sua tabella non contiene)";
        }
    }
    caso = caso_;
    return pronto;
}

}  // namespace zepa
