#include "Progetto.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <utility>

#include "Azzeramenti.h"
#include "BancaDati.h"
#include "CopiaSicura.h"
#include "VerificaModello.h"

namespace zepa {

namespace {

constexpr const char* codiceCollega = "026-00-000";
constexpr const char* codiceCaricaSorgente = "029-04-000";
constexpr const char* codiceElencoSorgenti = "030-04-000";
constexpr const char* codiceNuovoProgetto = "135-00-000";

// How a column of PROGETTO reaches its field of the case.
enum class Genere {
    Testo,       // the text as it is
    ListaDati,   // shown text of a database list; its cursor follows
    ListaFissa,  // item of a plain list, chosen by its text
};

struct ColonnaProgetto {
    const char* colonna;
    const char* campo;
    Genere genere;
};

// In the order in which a stored source is read: a factor follows its list,
// so that the stored factor stands over the one of the row just made current.
constexpr std::array<ColonnaProgetto, 29> colonneProgetto{{
    {"Area", "T_area", Genere::Testo},
    {"Disegno", "T_Disegno", Genere::Testo},
    {"Sostanza", "cmb_Sostanza", Genere::ListaDati},
    {"Stato", "cmb_Stato", Genere::ListaDati},
    {"Sorgente Tipo", "cmb_Sorgente", Genere::ListaDati},
    {"Livello Suolo", "C_livelloSuolo", Genere::ListaFissa},
    {"Grado d'emissione", "cmb_GradoEmissione", Genere::ListaDati},
    {"Fattore di sicurezza", "T_FattoreSicurezza", Genere::Testo},
    {"Ricambi d'aria", "T_ricambi", Genere::Testo},
    {"Portata d'aria", "T_PortataAria", Genere::Testo},
    {"Volume d'aria", "T_volume", Genere::Testo},
    {"Luogo", "c_luogo", Genere::ListaFissa},
    {"Ventilazione descrizione", "cmb_Ventilazione", Genere::ListaDati},
    {"Ventilazione fattore efficacia", "T_FattoreEfficacia", Genere::Testo},
    {"Ventilazione disponibilità", "C_DispVent", Genere::ListaFissa},
    {"Temperatura ambiente", "T_TemperaturaAmbiente", Genere::Testo},
    {"Concentrazione media", "T_Xo", Genere::Testo},
    {"Portata sf", "T_stato_1", Genere::Testo},
    {"Pressione", "T_stato_2", Genere::Testo},
    {"Temperatura d'efflusso", "T_stato_3", Genere::Testo},
    {"FlagTeffTa", "T_flagTeffTa", Genere::Testo},
    {"Estensione tipo", "T_ConfiguraEstensione", Genere::Testo},
    {"Portata del liquido", "T_stato_lne_1", Genere::Testo},
    {"Altezza del liquido", "T_stato_lne_2", Genere::Testo},
    {"Altezza del foro", "T_stato_lne_3", Genere::Testo},
    {"Pressione sul liquido", "T_stato_lne_4", Genere::Testo},
    {"Tempo di permanenza", "T_stato_lne_5", Genere::Testo},
    {"Profondità della pozza", "T_stato_lne_6", Genere::Testo},
    {"Temperatura lne", "T_stato_lne_7", Genere::Testo},
}};

bool VoceDiLista(std::string_view lista, std::string_view testo) {
    static constexpr std::array<std::string_view, 2> livello{"Sì", "No"};
    static constexpr std::array<std::string_view, 2> luogo{"aperto", "chiuso"};
    static constexpr std::array<std::string_view, 3> disponibilita{"buona", "adeguata", "scarsa"};
    auto contiene = [testo](const auto& voci) { return std::find(voci.begin(), voci.end(), testo) != voci.end(); };
    if (lista == "C_livelloSuolo") return contiene(livello);
    if (lista == "c_luogo") return contiene(luogo);
    if (lista == "C_DispVent") return contiene(disponibilita);
    return false;
}

std::string SenzaSpaziEsterni(const std::string& s) {
    const auto inizio = s.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    const auto fine = s.find_last_not_of(' ');
    return s.substr(inizio, fine - inizio + 1);
}

}  // namespace

std::string TitoloConProgetto() {
    return "ZEPA - il programma per la classificazione delle aree pericolose" + std::string(30, ' ') +
           "< Progetto: nuovo progetto" + ">";
}

Progetto::Progetto(CasoCalcolo& caso, Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione,
                   char separatore)
    : caso_(caso),
      ambiente_(ambiente),
      finestra_(finestra),
      installazione_(std::move(installazione)),
      separatore_(separatore),
      cursori_(caso, separatore) {}

void Progetto::NuovoProgetto() {
    if (terminazioneInCorso_) return;
    finestra_.MostraAttendi("...preparazione del nuovo progetto...");
    fileDiProgetto_ = installazione_.CopiaDiLavoro();

    // No cursor may hold the working copy while it is replaced.
    if (!CollegaDatiProgetto(installazione_.Segnaposto(), false)) return;
    // A damaged template (emptied, overwritten, its substances deleted) would
    // end the program at the attachment below without a word; say what is
    // wrong and how to get a working template back, and leave it as it is.
    if (const QString difetto = DifettoDelModello(installazione_.Modello(), cursori_); !difetto.isEmpty()) {
        falliscePassoNuovoProgetto(SpiegazioneModelloDanneggiato(installazione_.Modello(), difetto));
        return;
    }
    if (!SostituisciFile(installazione_.Modello(), fileDiProgetto_)) {
        falliscePassoNuovoProgetto();
        return;
    }
    copiaDiLavoroFatta_ = true;
    if (!CollegaDatiProgetto(fileDiProgetto_, true)) return;

    // The list puts the description back, unless it failed; what it shows
    // then is what gets loaded.
    CaricaElencoSorgenti();
    finestra_.MostraSezioniDati(true);
    CaricaSorgente(caso_.T_DescrizioneSorgente);
    if (!LeggiIntestazione(fileDiProgetto_)) {
        falliscePassoNuovoProgetto();
        return;
    }
    finestra_.ChiudiAttendi();
    finestra_.SpostaFuoco("T_area");
    finestra_.AbilitaSalvaCalcolo(false);
    finestra_.ImpostaTitolo(TitoloConProgetto());
}

void Progetto::falliscePassoNuovoProgetto(const std::string& dettaglio) {
    // The code goes on file before the box waits for the user, so that a
    // program killed while the box is up still leaves its trace.
    ambiente_.ScriviErrore(codiceNuovoProgetto);
    // The please-wait window would cover the message.
    finestra_.ChiudiAttendi();
    std::string testo =
        "Attenzione, grave errore nell'apertura di un nuovo progetto\n"
        "L'operazione non potrà essere eseguita e il programma terminerà";
    if (!dettaglio.empty()) testo += "\n\n" + dettaglio;
    ambiente_.messaggio(testo, Icona::Errore, Pulsanti::Ok);
    ChiudiProgramma();
}

bool Progetto::CollegaDatiProgetto(const QString& file, bool ritrova) {
    bool riuscito = cursori_.Riapri(file);
    if (riuscito && ritrova) {
        // A walk needs a first row to start from.
        auto ritrovaNome = [](CursoreRecord& cursore, std::string& testoLista) {
            if (cursore.righe() == 0) return false;
            if (!cursore.TrovaChiave(testoLista)) testoLista.clear();
            return true;
        };
        riuscito = ritrovaNome(cursori_.T_Sostanza, caso_.cmb_Sostanza) &&
                   ritrovaNome(cursori_.t_sorgente, caso_.cmb_Sorgente);
    }
    finestra_.AggiornaCampi();
    if (riuscito) return true;

    ambiente_.ScriviErrore(codiceCollega);
    if (!terminazioneInCorso_) ChiudiProgramma();
    return false;
}

void Progetto::CaricaElencoSorgenti() {
    const std::string ricordato = caso_.T_DescrizioneSorgente;
    elencoSorgenti_.clear();
    caso_.T_DescrizioneSorgente.clear();

    bool riuscito = false;
    if (std::optional<RigheTabella> r = LeggiTabella(fileDiProgetto_, QStringLiteral("PROGETTO"), separatore_)) {
        const int colonna = r->indiceColonna(QStringLiteral("Sorgente"));
        riuscito = colonna >= 0;
        for (std::size_t i = 0; riuscito && i < r->righe.size(); ++i) {
            const Valore& v = r->righe[i][static_cast<std::size_t>(colonna)];
            if (v.nullo) {
                riuscito = false;
            } else {
                elencoSorgenti_.push_back(v.testo);
            }
        }
    }
    if (riuscito) {
        caso_.T_DescrizioneSorgente = ricordato;
    } else {
        ambiente_.ScriviErrore(codiceElencoSorgenti);
    }
    finestra_.MostraElencoSorgenti(elencoSorgenti_);
    finestra_.AggiornaCampi();
}

void Progetto::CaricaSorgente(std::string descrizione) {
    if (descrizione.empty()) return;

    // The description is bound, never spliced: any text finds its own rows.
    // Letter case does not count, in any alphabet.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? COLLATE %3")
                            .arg(Identificatore(QStringLiteral("PROGETTO")), Identificatore(QStringLiteral("Sorgente")),
                                 QString::fromLatin1(collazioneSenzaMaiuscole));
    std::optional<RigheTabella> r =
        Interroga(fileDiProgetto_, sql, {QString::fromStdString(descrizione)}, separatore_);
    if (!r) {
        ambiente_.ScriviErrore(codiceCaricaSorgente);
        return;
    }
    if (r->righe.empty()) {
        AzzeraInserimento(caso_);
        finestra_.AggiornaCampi();
        return;
    }

    const std::vector<Valore>& riga = r->righe.front();
    caso_.T_DescrizioneSorgente = riga[static_cast<std::size_t>(r->indiceColonna(QStringLiteral("Sorgente")))].testo;

    bool riuscito = true;
    for (const ColonnaProgetto& c : colonneProgetto) {
        const int indice = r->indiceColonna(QString::fromUtf8(c.colonna));
        if (indice < 0) {
            riuscito = false;
            break;
        }
        const Valore& v = riga[static_cast<std::size_t>(indice)];
        if (v.vuoto()) continue;

        switch (c.genere) {
            case Genere::Testo: {
                std::string& campo = *caso_.campo(c.campo);
                // These two are edits the user could make, and an edit of
                // either empties the results.
                const bool azzera = (campo != v.testo) && (std::string_view(c.campo) == "T_TemperaturaAmbiente" ||
                                                          std::string_view(c.campo) == "T_Xo");
                campo = v.testo;
                if (azzera) caso_.AzzeraRisultati();
                break;
            }
            case Genere::ListaDati: {
                // The shown name and the current row must agree, or the case
                // would compute with another row's data. A name its table no
                // longer holds is not shown, so the required-field check asks
                // for a choice.
                CursoreRecord* cursore = cursori_.perLista(c.campo);
                const bool trovato = cursore->TrovaChiave(v.testo);
                caso_.imposta(c.campo, trovato ? v.testo : std::string{});
                break;
            }
            case Genere::ListaFissa: {
                const std::string testo =
                    std::string_view(c.campo) == "c_luogo" ? SenzaSpaziEsterni(v.testo) : v.testo;
                if (!VoceDiLista(c.campo, testo)) {
                    riuscito = false;
                    break;
                }
                caso_.imposta(c.campo, testo);
                break;
            }
        }
        if (!riuscito) break;
    }
    if (!riuscito) ambiente_.ScriviErrore(codiceCaricaSorgente);
    finestra_.AggiornaCampi();
}

bool Progetto::LeggiIntestazione(const QString& file) {
    Intestazione intestazione;
    finestra_.ImpostaIntestazioneOpzioni(intestazione);

    std::optional<RigheTabella> r = LeggiTabella(file, QStringLiteral("GENERALE"), separatore_);
    if (!r) return false;
    if (r->righe.empty()) return true;

    const std::vector<Valore>& riga = r->righe.front();
    const std::array<std::pair<const char*, std::string*>, 5> colonne{{
        {"Impianto", &intestazione.impianto},
        {"Società", &intestazione.societa},
        {"Data", &intestazione.data},
        {"Revisione", &intestazione.revisione},
        {"Esecutore", &intestazione.esecutore},
    }};
    for (const auto& [colonna, campo] : colonne) {
        const int indice = r->indiceColonna(QString::fromUtf8(colonna));
        if (indice < 0) return false;
        const Valore& v = riga[static_cast<std::size_t>(indice)];
        if (!v.vuoto()) *campo = v.testo;
    }
    finestra_.ImpostaIntestazioneOpzioni(intestazione);

    caso_.T_societa = intestazione.societa;
    caso_.T_Impianto = intestazione.impianto;
    caso_.T_Data = intestazione.data;
    caso_.T_Revisione = intestazione.revisione;
    caso_.T_Esecutore = intestazione.esecutore;
    finestra_.AggiornaCampi();
    return true;
}

void Progetto::ChiudiProgramma() {
    if (terminazioneInCorso_) return;
    terminazioneInCorso_ = true;

    CollegaDatiProgetto(installazione_.Segnaposto(), false);
    // Only a working copy made from the template in this run may replace it;
    // a file left behind by an earlier run holds nobody's current edits.
    if (!fileDiProgetto_.isEmpty() && copiaDiLavoroFatta_) {
        SostituisciFile(fileDiProgetto_, installazione_.Modello());
    }
    QFile::remove(installazione_.CopiaDiLavoro());
    QFile::remove(installazione_.FileTemp());
    QFile::remove(installazione_.FoglioDatiSalvato());
    QFile::remove(installazione_.ReportGasSalvato());
    QFile::remove(installazione_.ReportLiquidoSalvato());
    finestra_.TerminaProgramma();
}

}  // namespace zepa
