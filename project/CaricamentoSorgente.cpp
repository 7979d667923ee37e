#include "CaricamentoSorgente.h"

#include <algorithm>
#include <string_view>

#include "Numeri.h"

namespace zepa {

namespace {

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
constexpr std::array<ColonnaProgetto, ColonneSorgente::numero> colonneProgetto{{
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

int Indice(const QStringList& colonne, const QString& nome) {
    for (qsizetype i = 0; i < colonne.size(); ++i) {
        if (colonne.at(i).compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

ColonneSorgente::ColonneSorgente(const QStringList& colonne) : sorgente_(Indice(colonne, QStringLiteral("Sorgente"))) {
    for (std::size_t i = 0; i < numero; ++i)
        indici_[i] = Indice(colonne, QString::fromUtf8(colonneProgetto[i].colonna));
}

QString ColonneSorgente::mancante() const {
    if (sorgente_ < 0) return QStringLiteral("Sorgente");
    for (std::size_t i = 0; i < numero; ++i) {
        if (indici_[i] < 0) return QString::fromUtf8(colonneProgetto[i].colonna);
    }
    return {};
}

bool CaricaRigaSorgente(const ColonneSorgente& colonne, const std::vector<Valore>& riga, CasoCalcolo& caso,
                        CursoriProgetto& cursori, std::string* colonna) {
    auto fallita = [colonna](const char* nome) {
        if (colonna != nullptr) *colonna = nome;
        return false;
    };
    if (colonne.sorgente_ < 0) return fallita("Sorgente");
    caso.T_DescrizioneSorgente = riga[static_cast<std::size_t>(colonne.sorgente_)].testo;

    for (std::size_t i = 0; i < ColonneSorgente::numero; ++i) {
        const ColonnaProgetto& c = colonneProgetto[i];
        const int indice = colonne.indici_[i];
        if (indice < 0) return fallita(c.colonna);
        const Valore& v = riga[static_cast<std::size_t>(indice)];
        if (v.vuoto()) continue;

        switch (c.genere) {
        case Genere::Testo: {
            std::string& campo = *caso.campo(c.campo);
            // These two are edits the user could make, and an edit of
            // either empties the results.
            const bool azzera = (campo != v.testo) && (std::string_view(c.campo) == "T_TemperaturaAmbiente" ||
                                                       std::string_view(c.campo) == "T_Xo");
            campo = v.testo;
            if (azzera) caso.AzzeraRisultati();
            break;
        }
        case Genere::ListaDati: {
            // The shown name and the current row must agree, or the case
            // would compute with another row's data. A name its table no
            // longer holds is not shown, so the required-field check asks
            // for a choice.
            CursoreRecord* cursore = cursori.perLista(c.campo);
            const bool trovato = cursore->TrovaChiave(v.testo);
            caso.imposta(c.campo, trovato ? v.testo : std::string{});
            break;
        }
        case Genere::ListaFissa: {
            const std::string testo = std::string_view(c.campo) == "c_luogo" ? SenzaSpaziEsterni(v.testo) : v.testo;
            if (!VoceDiLista(c.campo, testo)) return fallita(c.colonna);
            caso.imposta(c.campo, testo);
            break;
        }
        }
    }
    RicambiDallaPortata(caso, cursori.separatore());
    return true;
}

void RicambiDallaPortata(CasoCalcolo& caso, char separatore) {
    // The air changes of a closed place given by its flow and volume are their
    // quotient as computed. Files written before kept the quotient as it was
    // shown, rounded to one figure (3 m3/s over 2000 m3 stored as 2E-03).
    if (caso.T_PortataAria.empty() || caso.T_volume.empty()) return;
    const auto portata = LeggiNumero(caso.T_PortataAria, separatore, Dominio::Positivo);
    const auto volume = LeggiNumero(caso.T_volume, separatore, Dominio::Positivo);
    if (!portata || !volume) return;
    const double ricambi = *portata / *volume;
    if (ricambi > 0.0 && EntraNelFormato(ricambi, Formato::Scientifico))
        caso.T_ricambi = TestoPieno(ricambi, separatore);
}

std::vector<ValoreColonna> RigaDaCaso(const CasoCalcolo& caso) {
    // Every kind of field is stored as the text it shows: the load gives a
    // text field and a list's shown text back unchanged, and a plain list
    // only ever shows one of its items.
    std::vector<ValoreColonna> riga;
    riga.reserve(ColonneSorgente::numero);
    for (const ColonnaProgetto& c : colonneProgetto) riga.push_back({c.colonna, caso.valore(c.campo)});
    return riga;
}

}  // namespace zepa
