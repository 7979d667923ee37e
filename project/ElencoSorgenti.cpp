#include "ElencoSorgenti.h"

#include <QHash>
#include <cstring>

#include "CaricamentoSorgente.h"
#include "ClassificaZona.h"
#include "Esegui.h"
#include "ImportazioneSorgenti.h"
#include "LetturaProgetto.h"

namespace zepa {

Risposta AmbienteMuto::messaggio(const std::string& testo, Icona, Pulsanti pulsanti) {
    messaggi.push_back(testo);
    return pulsanti == Pulsanti::Ok ? Risposta::Ok : Risposta::No;
}

int IndiceColonnaProgetto(const char* nome) {
    const auto colonne = ColonneProgetto();
    for (std::size_t i = 0; i < colonne.size(); ++i)
        if (std::strcmp(colonne[i].colonna, nome) == 0) return static_cast<int>(i);
    return -1;
}

bool ClassificaElenco(const QString& file, char separatore, ElencoSorgenti& elenco, QString* errore) {
    elenco.voci.clear();
    LetturaProgetto progetto(file, separatore);
    if (!progetto.pronta()) {
        if (errore != nullptr) *errore = QString::fromStdString(progetto.errore());
        return false;
    }
    const auto colonne = ColonneProgetto();
    const ColonneSorgente& indici = progetto.colonneLette();
    // First row of each description, letter case aside, as the window's
    // lookup finds it: a later row of the same description is never loaded.
    QHash<QString, std::size_t> viste;
    CasoCalcolo caso;
    AmbienteMuto ambiente;
    elenco.voci.reserve(progetto.righe());
    for (std::size_t i = 0; i < progetto.righe(); ++i) {
        VoceElenco v;
        v.riga = i + 1;
        v.rowid = progetto.rowid(i).value_or(-1);
        const std::vector<Valore>& riga = progetto.tabella().righe[i];
        v.descrizione = progetto.descrizione(i).testo;
        v.valori.resize(colonne.size());
        for (std::size_t c = 0; c < colonne.size(); ++c) {
            const int k = indici.indice(c);
            if (k >= 0) v.valori[c] = riga[static_cast<std::size_t>(k)].testo;
        }

        if (progetto.descrizione(i).vuoto()) {
            v.motivo = "senza descrizione: non si può scegliere nella finestra principale";
        } else if (const QString chiave = QString::fromStdString(v.descrizione).toCaseFolded();
                   viste.contains(chiave)) {
            v.motivo = "ripete la descrizione della riga " + std::to_string(viste.value(chiave)) +
                       ", che sola si carica e si classifica";
        } else {
            viste.insert(chiave, v.riga);
            std::string motivo;
            if (!progetto.Caso(i, caso, &motivo)) {
                v.motivo = "non si carica: " + motivo;
            } else {
                ambiente.messaggi.clear();
                Contesto ctx{caso, ambiente, separatore};
                if (Esegui_Click(ctx) == EsitoCalcolo::Completato) {
                    v.classificata = true;
                    v.risultati = {caso.T_portata,
                                   caso.T_Vz,
                                   caso.T_T,
                                   caso.T_GradoVentilazione,
                                   caso.T_zona,
                                   caso.T_estensione,
                                   caso.T_estensione_lne_altezza,
                                   ZonaEstesaATuttoIlLocale(caso)};
                } else {
                    v.motivo = "il calcolo si ferma" +
                               (ambiente.messaggi.empty() ? std::string() : ": " + ambiente.messaggi.front());
                }
            }
        }
        elenco.voci.push_back(std::move(v));
    }
    return true;
}

std::vector<QStringList> TabellaEsportazione(const ElencoSorgenti& elenco, std::vector<bool>* numeriche) {
    const auto colonne = ColonneProgetto();
    std::vector<QStringList> t;
    t.reserve(elenco.voci.size() + 1);
    QStringList nomi{QStringLiteral("Sorgente")};
    std::vector<bool> numeri{false};
    for (const ColonnaProgetto& c : colonne) {
        nomi << QString::fromUtf8(c.colonna);
        numeri.push_back(c.genere == GenereColonna::Numero);
    }
    nomi << ColonneRisultatiEsportate();
    // Rate, Vz, t and the extents are numbers; the degree, the zone and the
    // outcome texts.
    for (bool n : {true, true, true, false, false, true, true, false}) numeri.push_back(n);
    t.push_back(nomi);
    for (const VoceElenco& v : elenco.voci) {
        QStringList r{QString::fromStdString(v.descrizione)};
        for (const std::string& s : v.valori) r << QString::fromStdString(s);
        const RisultatiSorgente& x = v.risultati;
        if (v.classificata) {
            for (const std::string* s :
                 {&x.portata, &x.vz, &x.t, &x.gradoVentilazione, &x.zona, &x.estensione, &x.altezza})
                r << QString::fromStdString(*s);
            r << QStringLiteral("classificata");
        } else {
            for (int i = 0; i < 7; ++i) r << QString();
            r << QString::fromStdString(v.motivo);
        }
        t.push_back(std::move(r));
    }
    if (numeriche != nullptr) *numeriche = std::move(numeri);
    return t;
}

}  // namespace zepa
