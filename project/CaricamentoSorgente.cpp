#include "CaricamentoSorgente.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "Numeri.h"

namespace zepa {

namespace {

using Genere = GenereColonna;

// In the order in which a stored source is read: a factor follows its list,
// so that the stored factor stands over the one of the row just made current.
// The columns that later files gained come last, marked optional: a file
// without them opens unchanged (its working copy stays a copy of it), and
// gains them in the transaction that first stores a source or a value into
// it (`CompletaColonneProgetto`). A new optional column is one more line at
// the end.
constexpr ColonnaProgetto colonneProgetto[] = {
    {"Area", "T_area", Genere::Testo, false},
    {"Disegno", "T_Disegno", Genere::Testo, false},
    {"Sostanza", "cmb_Sostanza", Genere::ListaDati, false},
    {"Stato", "cmb_Stato", Genere::ListaDati, false},
    {"Sorgente Tipo", "cmb_Sorgente", Genere::ListaDati, false},
    {"Livello Suolo", "C_livelloSuolo", Genere::ListaFissa, false},
    {"Grado d'emissione", "cmb_GradoEmissione", Genere::ListaDati, false},
    {"Fattore di sicurezza", "T_FattoreSicurezza", Genere::Numero, false},
    {"Ricambi d'aria", "T_ricambi", Genere::Numero, false},
    {"Portata d'aria", "T_PortataAria", Genere::Numero, false},
    {"Volume d'aria", "T_volume", Genere::Numero, false},
    {"Luogo", "c_luogo", Genere::ListaFissa, false},
    {"Ventilazione descrizione", "cmb_Ventilazione", Genere::ListaDati, false},
    {"Ventilazione fattore efficacia", "T_FattoreEfficacia", Genere::Numero, false},
    {"Ventilazione disponibilità", "C_DispVent", Genere::ListaFissa, false},
    {"Temperatura ambiente", "T_TemperaturaAmbiente", Genere::Numero, false},
    {"Concentrazione media", "T_Xo", Genere::Numero, false},
    {"Portata sf", "T_stato_1", Genere::Numero, false},
    {"Pressione", "T_stato_2", Genere::Numero, false},
    {"Temperatura d'efflusso", "T_stato_3", Genere::Numero, false},
    {"FlagTeffTa", "T_flagTeffTa", Genere::Testo, false},
    {"Estensione tipo", "T_ConfiguraEstensione", Genere::Testo, false},
    {"Portata del liquido", "T_stato_lne_1", Genere::Numero, false},
    {"Altezza del liquido", "T_stato_lne_2", Genere::Numero, false},
    {"Altezza del foro", "T_stato_lne_3", Genere::Numero, false},
    {"Pressione sul liquido", "T_stato_lne_4", Genere::Numero, false},
    {"Tempo di permanenza", "T_stato_lne_5", Genere::Numero, false},
    {"Profondità della pozza", "T_stato_lne_6", Genere::Numero, false},
    {"Temperatura lne", "T_stato_lne_7", Genere::Numero, false},
    {"X", "T_X", Genere::Numero, true},
    {"Y", "T_Y", Genere::Numero, true},
    {"Quota", "T_Quota", Genere::Numero, true},
    // The hole the release dialog was confirmed with; a source stored without
    // it takes its source type's, as it always did.
    {"AreaForo", "T_area_1", Genere::Numero, true},
    {"CoefficienteFlusso", "T_area_0", Genere::Numero, true},
};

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

std::span<const ColonnaProgetto> ColonneProgetto() { return colonneProgetto; }

ColonneSorgente::ColonneSorgente(const QStringList& colonne) : sorgente_(Indice(colonne, QStringLiteral("Sorgente"))) {
    indici_.reserve(std::size(colonneProgetto));
    for (const ColonnaProgetto& c : colonneProgetto) indici_.push_back(Indice(colonne, QString::fromUtf8(c.colonna)));
}

QString ColonneSorgente::mancante() const {
    if (sorgente_ < 0) return QStringLiteral("Sorgente");
    for (std::size_t i = 0; i < indici_.size(); ++i) {
        if (indici_[i] < 0 && !colonneProgetto[i].facoltativa) return QString::fromUtf8(colonneProgetto[i].colonna);
    }
    return {};
}

bool CaricaRigaSorgente(const ColonneSorgente& colonne, const std::vector<Valore>& riga, CasoCalcolo& caso,
                        CursoriProgetto& cursori, std::string* colonna) {
    auto fallita = [colonna](const char* nome) {
        if (colonna != nullptr) *colonna = nome;
        return false;
    };
    if (colonne.sorgente() < 0) return fallita("Sorgente");
    caso.T_DescrizioneSorgente = riga[static_cast<std::size_t>(colonne.sorgente())].testo;

    for (std::size_t i = 0; i < std::size(colonneProgetto); ++i) {
        const ColonnaProgetto& c = colonneProgetto[i];
        const int indice = colonne.indice(i);
        if (indice < 0) {
            if (c.facoltativa) continue;
            return fallita(c.colonna);
        }
        const Valore& v = riga[static_cast<std::size_t>(indice)];
        if (v.vuoto()) continue;

        switch (c.genere) {
        case Genere::Testo:
        case Genere::Numero: {
            // These two are edits the user could make, and an edit of
            // either empties the results.
            const bool azzera =
                (caso.valore(c.campo) != v.testo) &&
                (std::string_view(c.campo) == "T_TemperaturaAmbiente" || std::string_view(c.campo) == "T_Xo");
            // Written as an assignment, so that the input keeps a mark for
            // the runs that follow.
            caso.imposta(c.campo, v.testo);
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
            // The table's own spelling, whatever letter case was stored.
            caso.imposta(c.campo, trovato ? cursore->didascalia() : std::string{});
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
    riga.reserve(std::size(colonneProgetto));
    for (const ColonnaProgetto& c : colonneProgetto) riga.push_back({c.colonna, caso.valore(c.campo)});
    return riga;
}

}  // namespace zepa
