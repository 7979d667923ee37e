/*
 * Reads a project file through LetturaProgetto and turns its stored sources into calculation
 * cases. CasoDaProgetto builds one case by its description. ClassificaSorgenti walks every row in
 * table order, loads it, runs Esegui_Click on it, and reports each problem on err; it hands each
 * result to a callback and returns 0, 1 or 2. ClassificaProgetto wraps it to print one
 * semicolon-separated line per source under a header, and writes the header just before the first
 * line.
 */
#include "CalcoloProgetto.h"

#include <QHash>
#include <ostream>

#include "Esegui.h"

namespace zepa {

namespace {

std::string CampoCsv(const std::string& testo) {
    // Only a field holding ';', '"', CR or LF is quoted, and each inner quote is doubled: a"b;c
    // becomes "a""b;c".
    if (testo.find_first_of(";\"\n\r") == std::string::npos) return testo;
    std::string s = "\"";
    for (char c : testo) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + '"';
}

std::string Riga(std::size_t riga) { return "riga " + std::to_string(riga) + " della tabella PROGETTO"; }

}  // namespace

std::optional<CasoCalcolo> CasoDaProgetto(const QString& file, const std::string& descrizione, Ambiente&,
                                          char separatore, std::string& errore) {
    LetturaProgetto progetto(file, separatore);
    if (!progetto.pronta()) {
        errore = progetto.errore();
        return std::nullopt;
    }
    // An empty description is never looked up, so it ends in the same "nessuna sorgente" error as
    // an unknown one.
    const std::optional<std::size_t> riga = descrizione.empty() ? std::nullopt : progetto.TrovaSorgente(descrizione);
    if (!riga) {
        errore = "nessuna sorgente \"" + descrizione + "\" nel progetto";
        return std::nullopt;
    }
    CasoCalcolo caso;
    std::string motivo;
    if (!progetto.Caso(*riga, caso, &motivo)) {
        errore = "la sorgente \"" + descrizione + "\" non si carica: " + motivo;
        return std::nullopt;
    }
    return caso;
}

int ClassificaSorgenti(const QString& file, Ambiente& ambiente, char separatore, std::ostream& err,
                       const std::function<void(const SorgenteClassificata&)>& perSorgente,
                       const AvanzamentoClassifica& avanzamento, bool conTraccia) {
    LetturaProgetto progetto(file, separatore);
    if (!progetto.pronta()) {
        err << "zepa-calcola: " << progetto.errore() << '\n';
        return 2;
    }

    // Starts at 0 and only drops to 1 for a failed row; 2 is returned early and only when the file
    // does not open.
    int esito = 0;
    // First row of each description, compared as the window's lookup does.
    QHash<QString, std::size_t> viste;
    // One record is reused for every row. Its motivo and traccia are emptied before each load, so
    // the callback must copy whatever it keeps.
    SorgenteClassificata s;
    for (std::size_t i = 0; i < progetto.righe(); ++i) {
        // Progress comes before each row and once more after the loop: with 3 rows the calls are
        // (0,3), (1,3), (2,3), (3,3).
        if (avanzamento) avanzamento(i, progetto.righe());
        s.riga = i + 1;
        const Valore& descrizione = progetto.descrizione(i);
        if (descrizione.vuoto()) {
            err << "zepa-calcola: " << Riga(s.riga) << ": la sorgente non ha descrizione (\"Sorgente\" vuota) e non "
                << "viene classificata\n";
            esito = 1;
            continue;
        }
        // Case-folded, so "Pompa" and "POMPA" share one key. The repeat is only a warning and
        // leaves esito unchanged.
        const QString chiave = QString::fromStdString(descrizione.testo).toCaseFolded();
        if (const auto prima = viste.constFind(chiave); prima != viste.cend()) {
            err << "zepa-calcola: avviso: " << Riga(s.riga) << ": la descrizione \"" << descrizione.testo
                << "\" ripete quella della riga " << prima.value() << ", che sola viene classificata\n";
            continue;
        }
        viste.insert(chiave, s.riga);

        s.motivo.clear();
        s.traccia.svuota();
        if (!progetto.Caso(i, s.caso, &s.motivo)) {
            err << "zepa-calcola: " << Riga(s.riga) << ": la sorgente \"" << descrizione.testo
                << "\" non si carica: " << s.motivo << '\n';
            s.esito = SorgenteClassificata::Esito::NonCaricata;
            esito = 1;
        } else {
            // The trace is recorded only when conTraccia is set. Otherwise the engine gets a null
            // pointer and s.traccia stays empty.
            Contesto ctx{s.caso, ambiente, separatore, conTraccia ? &s.traccia : nullptr};
            // Any outcome other than Completato counts as NonConclusa and makes the run return 1.
            if (Esegui_Click(ctx) == EsitoCalcolo::Completato) {
                s.esito = SorgenteClassificata::Esito::Classificata;
            } else {
                err << "zepa-calcola: " << Riga(s.riga) << ": la sorgente \"" << descrizione.testo
                    << "\" non è stata classificata\n";
                s.esito = SorgenteClassificata::Esito::NonConclusa;
                esito = 1;
            }
        }
        // Reached for loaded and unloaded rows alike. Rows without a description and repeated rows
        // never reach the callback.
        perSorgente(s);
    }
    if (avanzamento) avanzamento(progetto.righe(), progetto.righe());
    return esito;
}

int ClassificaProgetto(const QString& file, Ambiente& ambiente, char separatore, std::ostream& out, std::ostream& err,
                       const AvanzamentoClassifica& avanzamento,
                       const std::function<void(const SorgenteClassificata&)>& ogniSorgente) {
    bool intestata = false;
    // Writes the header once, whether the first source triggers it or the end of an empty but
    // valid project.
    auto intesta = [&] {
        if (intestata) return;
        intestata = true;
        out << "Sorgente;Sostanza;Stato;Grado di emissione;Portata [kg/s];Vz [m3];t [s];Grado di ventilazione;"
               "Classificazione;Estensione orizzontale [m];Estensione verticale [m]\n";
    };
    const int esito = ClassificaSorgenti(
        file, ambiente, separatore, err,
        [&](const SorgenteClassificata& s) {
            intesta();
            const CasoCalcolo& c = s.caso;
            out << CampoCsv(c.T_DescrizioneSorgente);
            if (s.esito == SorgenteClassificata::Esito::NonCaricata) {
                // An unloaded row keeps only its description. Ten empty fields follow, so it still
                // has the header's eleven columns.
                out << std::string(10, ';') << '\n';
                if (ogniSorgente) ogniSorgente(s);
                return;
            }
            for (const TestoCampo* campo : {&c.cmb_Sostanza, &c.t_stato, &c.t_GradoEmissione}) {
                out << ';' << CampoCsv(*campo);
            }
            // Whatever a stopped calculation left in a result is no result.
            const bool classificata = s.esito == SorgenteClassificata::Esito::Classificata;
            // The seven result columns follow the header's order from "Portata [kg/s]" to
            // "Estensione verticale [m]".
            for (const std::string* campo :
                 {&c.T_portata.testo(), &c.T_Vz.testo(), &c.T_T.testo(), &c.T_GradoVentilazione.testo(),
                  &c.T_zona.testo(), &c.T_estensione.testo(), &c.T_estensione_lne_altezza.testo()}) {
                out << ';' << (classificata ? CampoCsv(*campo) : std::string{});
            }
            out << '\n';
            if (ogniSorgente) ogniSorgente(s);
        },
        avanzamento);
    // A project without rows still has its header; a file that is no project has none.
    if (esito != 2) intesta();
    return esito;
}

}  // namespace zepa
