#pragma once

// Every stored source of a project with its classification, in one reading
// of the file (`LetturaProgetto`): what the window "Elenco sorgenti" shows and
// what "Esporta sorgenti…" writes. Each source is classified as the whole
// project's reading does it: from the state of a new project on that file,
// the proposed hole data confirmed, without any window asking. A source that
// does not classify keeps the reason.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "BancaDati.h"

namespace zepa {

// An `Ambiente` for calculations nobody watches: messages are kept (the
// first one says why a calculation stopped), nothing is shown or recorded.
class AmbienteMuto : public Ambiente {
public:
    Risposta messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) override;
    void beep() override {}
    void ScriviErrore(const std::string&) override {}
    std::vector<std::string> messaggi;
};

// The results of a classified source, as the main window shows them.
struct RisultatiSorgente {
    std::string portata, vz, t, gradoVentilazione, zona, estensione, altezza;
    // The zone fills its closed place: the computed extent does not bound it.
    bool tuttoIlLocale = false;
};

struct VoceElenco {
    qint64 rowid = -1;     // row number in PROGETTO; -1 when the table has none
    std::size_t riga = 0;  // in the table's order, from 1
    // The stored texts: the description, then each column of
    // `ColonneProgetto()` (empty when Null or absent from the file).
    std::string descrizione;
    std::vector<std::string> valori;
    bool classificata = false;
    std::string motivo;  // why it is not classified
    RisultatiSorgente risultati;
};

struct ElencoSorgenti {
    std::vector<VoceElenco> voci;
};

// Reads and classifies every stored source of the file. False, with errore,
// when the file does not open as a project.
bool ClassificaElenco(const QString& file, char separatore, ElencoSorgenti& elenco, QString* errore = nullptr);

// The table "Esporta sorgenti…" writes: the names' row ("Sorgente", every
// column of `ColonneProgetto()`, then `ColonneRisultatiEsportate()`), then
// one row per source with its stored texts and, when classified, its
// results ("Esito" says why it is not). numeriche, when given, marks the
// columns that hold numbers.
std::vector<QStringList> TabellaEsportazione(const ElencoSorgenti& elenco, std::vector<bool>* numeriche = nullptr);

// The index in ColonneProgetto() of a column by its name (exact); -1 if none.
int IndiceColonnaProgetto(const char* nome);

}  // namespace zepa
