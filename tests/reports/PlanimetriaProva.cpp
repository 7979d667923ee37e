#include "PlanimetriaProva.h"

#include <map>
#include <sstream>

#include "AmbienteRegistrato.h"

namespace zepa::test {

SorgenteClassificata Classificata(const std::string& descrizione, const std::string& zona,
                                  const std::string& estensione, const std::string& area, bool tuttoIlLocale) {
    SorgenteClassificata s;
    s.esito = SorgenteClassificata::Esito::Classificata;
    s.caso.T_DescrizioneSorgente = descrizione;
    s.caso.T_zona = zona;
    s.caso.T_estensione = estensione;
    s.caso.T_estensione_lne_altezza = estensione;
    s.caso.T_area = area;
    s.caso.cmb_Sostanza = "propano";
    s.caso.t_GradoEmissione = "secondo";
    s.caso.t_stato = "gas o vapore in singola fase";  // a gas: its zone a sphere in elevation
    if (tuttoIlLocale) s.caso.T_desc0 = "il volume dell'area pericolosa deve essere esteso a tutto il locale";
    return s;
}

DatiPlanimetria ImpiantoDiProva(const QString& modello) {
    // Where each source stands, by its description; quota in metres.
    const std::map<std::string, Posizione> posizioni{
        {"Flangia dell'aspirazione compressore K-101", {12.0, 18.5, 1.2}},
        {"Tenuta pompa di carica P-102", {20.0, 6.0, 0.5}},
        {"Drenaggio serbatoio di servizio S-201", {31.5, 9.0, 0.3}},
        {"Stelo valvola XV-301 in cabina compressori idrogeno", {42.0, 21.0, 1.5}},
        {"Punto di campionamento SC-401 linea propano", {6.0, 4.0, 1.0}},
        {"Sfiato serbatoio di metanolo TK-501", {48.0, 5.0, 9.5}},
        {"Separatore V-601, flangia", {24.0, 26.0, 2.0}},
        {"Separatore V-601, valvola di drenaggio", {25.5, 25.0, 0.4}},
        {"Filtro F-602, coperchio", {34.0, 27.0, 1.0}},
        {"Filtro F-602, scarico", {34.0, 27.0, 0.2}},
        {"Compressore K-701 nel suo locale", {5.0, 27.0, 1.0}},
    };
    RaccoltaPlanimetria raccolta(
        [&posizioni](const SorgenteClassificata& s) -> std::optional<Posizione> {
            const auto p = posizioni.find(s.caso.T_DescrizioneSorgente);
            if (p == posizioni.end()) return std::nullopt;
            return p->second;
        },
        ',');
    AmbienteRegistrato ambiente;
    std::ostringstream avvisi;
    ClassificaSorgenti(modello, ambiente, ',', avvisi, [&raccolta](const SorgenteClassificata& s) { raccolta(s); });
    // Two overlapping zone-2 sources; a zone 1 inside a zone 2.
    raccolta(Classificata("Separatore V-601, flangia", "zona 2", "3,00"));
    raccolta(Classificata("Separatore V-601, valvola di drenaggio", "zona 2", "2,50"));
    raccolta(Classificata("Filtro F-602, coperchio", "zona 2", "4,00"));
    raccolta(Classificata("Filtro F-602, scarico", "zona 1", "1,50"));
    // A closed place whose zone fills it, its outline known.
    raccolta(Classificata("Compressore K-701 nel suo locale", "zona 1", "0,80", "Locale K-701", true));
    // Without position; and one that does not classify.
    raccolta(Classificata("Pompa P-801 da posizionare", "zona 2", "1,20"));
    SorgenteClassificata ferma;
    ferma.esito = SorgenteClassificata::Esito::NonCaricata;
    ferma.motivo = "valore non ammesso nella colonna \"Sostanza\"";
    ferma.caso.T_DescrizioneSorgente = "Valvola V-901 senza sostanza";
    raccolta(ferma);

    DatiPlanimetria dati = raccolta.dati();
    dati.locali.push_back({QStringLiteral("Locale K-701"), QPolygonF{{1, 24}, {10, 24}, {10, 30}, {1, 30}}, 4.0});
    // A place of no whole-place zone, not a rectangle: drawn as an outline only.
    dati.locali.push_back({QStringLiteral("Sala pompe"),
                           QPolygonF{{16, 2}, {26.25, 2}, {26.25, 8}, {22, 8}, {22, 11.5}, {16, 11.5}}, 5.0});
    return dati;
}

}  // namespace zepa::test
