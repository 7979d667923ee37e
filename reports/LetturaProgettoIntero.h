#pragma once

// The reading of every stored source of a project that the window's
// project-wide outputs (the data sheet, the drawing, the report) run first,
// the same for each: the sources classified without a message box per
// source, the please-wait window following them.

#include <QString>
#include <functional>
#include <iosfwd>
#include <string>

#include "Ambiente.h"
#include "CalcoloProgetto.h"
#include "FinestraProgetto.h"

namespace zepa {

// The classification of many sources must not stop at a message box per
// source: their messages are left for the one message afterwards, their
// questions get the cautious answer, their codes still reach the error file.
class AmbienteRaccolto : public Ambiente {
public:
    explicit AmbienteRaccolto(Ambiente& reale) : reale_(reale) {}
    Risposta messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) override;
    void beep() override {}
    void ScriviErrore(const std::string& codice) override { reale_.ScriviErrore(codice); }

private:
    Ambiente& reale_;
};

// One whole-project reading (`ClassificaSorgenti`, `RaccogliPlanimetria`,
// `RaccogliRelazione`) given the environment that keeps the messages back,
// the stream for its warnings and the progress to report.
using LetturaIntera = std::function<int(Ambiente& raccolto, std::ostream& err, const AvanzamentoClassifica&)>;

// Runs `leggi` as the window does: the please-wait window shown with the
// source being classified, left open for the caller's next step. Returns as
// ClassificaSorgenti (2: the file is no project; a reading that threw counts
// as 2); `avvisi` receives what the reading wrote for its reader and what
// stopped it.
int LeggiProgettoIntero(Ambiente& ambiente, FinestraProgetto& finestra, std::string& avvisi,
                        const LetturaIntera& leggi);

// The same with the reading of the drawing (`RaccogliPlanimetria`) or of the
// project's report (`RaccogliRelazione`) of the file, into dati.
struct DatiPlanimetria;
struct DatiRelazione;
int LeggiProgettoIntero(Ambiente& ambiente, FinestraProgetto& finestra, std::string& avvisi, const QString& file,
                        char separatore, DatiPlanimetria& dati);
int LeggiProgettoIntero(Ambiente& ambiente, FinestraProgetto& finestra, std::string& avvisi, const QString& file,
                        char separatore, DatiRelazione& dati);

}  // namespace zepa
