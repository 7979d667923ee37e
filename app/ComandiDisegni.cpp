#include <QLocale>
#include <optional>

#include "AmbienteTerminale.h"
#include "AvanzamentoTerminale.h"
#include "CalcoloProgetto.h"
#include "ComandiProgetto.h"
#include "DisegnoZona.h"
#include "Planimetria.h"
#include "PlanimetriaFoglio.h"
#include "RelazioneProgetto.h"
#include "Separatore.h"
#include "SfondoDxf.h"

namespace zepa::calcola {

namespace {

// What a whole-project reading for a document sets up: its messages through
// the progress line when there is one (the line wipes itself before each),
// the error file, the progress itself.
struct LetturaConAvanzamento {
    LetturaConAvanzamento(const Argomenti& a, std::ostream& err, bool conAvanzamento)
        : separatore(a.separatore.value_or(SeparatoreDecimale(QLocale::system()))),
          messaggi(prepara(conAvanzamento, err)),
          ambiente(messaggi) {
        if (!a.fileErrori.isEmpty()) ambiente.usaFileErrori(a.fileErrori);
        if (avanzamento) mostra = [this](std::size_t fatte, std::size_t totale) { (*avanzamento)(fatte, totale); };
    }
    LetturaConAvanzamento(const LetturaConAvanzamento&) = delete;
    LetturaConAvanzamento& operator=(const LetturaConAvanzamento&) = delete;

    std::ostream& prepara(bool conAvanzamento, std::ostream& err) {
        if (!conAvanzamento) return err;
        avanzamento.emplace(err);
        return avanzamento->flusso();
    }

    char separatore;
    std::optional<AvanzamentoTerminale> avanzamento;
    std::ostream& messaggi;
    AmbienteTerminale ambiente;
    AvanzamentoClassifica mostra;
};

}  // namespace

int planimetria(const Argomenti& a, std::ostream& out, std::ostream& err, bool conAvanzamento) {
    LetturaConAvanzamento lettura(a, err, conAvanzamento);
    const char separatore = lettura.separatore;
    std::ostream& messaggi = lettura.messaggi;
    const auto nonScritta = [&](const std::string& perche) {
        messaggi << "zepa-calcola: planimetria " << a.planimetria.toStdString() << " non scritta: " << perche << '\n';
        return 3;
    };
    SfondoPianta sfondo;
    if (!a.sfondo.isEmpty()) {
        QString errore;
        auto letto = LeggiSfondoDxf(a.sfondo, &errore);
        if (!letto) return nonScritta("sfondo: " + errore.toStdString());
        sfondo = std::move(*letto);
    }
    DatiPlanimetria dati;
    const int esito = RaccogliPlanimetria(a.progetto, lettura.ambiente, separatore, messaggi, dati, lettura.mostra);
    if (esito == 2) return nonScritta("il progetto non si legge");
    dati.sfondo = std::move(sfondo);
    OpzioniPlanimetria opzioni;
    opzioni.scala = a.scala;
    opzioni.foglio = a.foglio.value_or(FormatoFoglio::A3);
    opzioni.sezione = a.sezione;
    QString errore;
    const auto impaginazione = ImpaginaPlanimetria(dati, opzioni, &errore);
    if (!impaginazione || !ScriviPlanimetria(a.planimetria, dati, opzioni, &errore))
        return nonScritta(errore.toStdString());
    const QStringList note = NotePlanimetria(dati);
    for (const QString& n : note) messaggi << "zepa-calcola: planimetria: " << n.toStdString() << '\n';
    out << "planimetria=" << a.planimetria.toStdString() << '\n'
        << "scala=1:" << impaginazione->scala << '\n'
        << "fogli=" << impaginazione->fogli.size() << '\n';
    bool tutte = true;
    for (const SorgenteInPianta& s : dati.sorgenti)
        tutte = tutte && s.classificata && (s.posizione || !LivelloZona(s.zona));
    return esito == 0 && tutte ? 0 : 1;
}

int relazione(const Argomenti& a, std::ostream& out, std::ostream& err, bool conAvanzamento) {
    LetturaConAvanzamento lettura(a, err, conAvanzamento);
    std::ostream& messaggi = lettura.messaggi;
    const auto nonScritta = [&](const std::string& perche) {
        messaggi << "zepa-calcola: relazione " << a.relazione.toStdString() << " non scritta: " << perche << '\n';
        return 3;
    };
    DatiRelazione dati;
    const int esito =
        RaccogliRelazione(a.progetto, lettura.ambiente, lettura.separatore, messaggi, dati, lettura.mostra);
    if (esito == 2) return nonScritta("il progetto non si legge");
    QString errore;
    IndiceRelazione indice;
    if (!ScriviRelazione(a.relazione, dati, lettura.separatore, &errore, &indice))
        return nonScritta(errore.toStdString());
    std::size_t classificate = 0;
    for (std::size_t i = 0; i < dati.pianta.sorgenti.size(); ++i) {
        const SorgenteInPianta& s = dati.pianta.sorgenti[i];
        if (s.classificata) {
            ++classificate;
            continue;
        }
        messaggi << "zepa-calcola: relazione: " << s.sigla.toStdString() << " \"" << s.descrizione.toStdString()
                 << "\" non classificata: " << MotivoNonClassificata(dati, i).toStdString() << '\n';
    }
    out << "relazione=" << a.relazione.toStdString() << '\n'
        << "pagine=" << indice.pagine << '\n'
        << "sorgenti=" << dati.pianta.sorgenti.size() << '\n'
        << "classificate=" << classificate << '\n';
    return esito == 0 && classificate == dati.pianta.sorgenti.size() ? 0 : 1;
}

}  // namespace zepa::calcola
