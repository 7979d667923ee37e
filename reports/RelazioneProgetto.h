#pragma once

// The project's calculation report: one PDF an engineer signs for the whole
// plant. A cover with the project's header and the table of contents, the
// list of the sources with their zones (the ones that did not classify with
// their reason), the classification drawing, then each classified source's
// calculation note, every page numbered "pagina N di M" over the whole.
//
// Everything comes from one whole-project classification (the one the
// drawing makes, with each run's record of its steps kept for the notes),
// never from a computation of its own. The window's command and
// `zepa-calcola --relazione` both use it.

#include <QDateTime>
#include <QString>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "CalcoloProgetto.h"
#include "Esegui.h"
#include "Planimetria.h"
#include "Traccia.h"

namespace zepa {

// A source's calculation as its note prints it: the case after the run and
// the record of that very run.
struct CalcoloInRelazione {
    CasoCalcolo caso;
    Traccia traccia;
    EsitoCalcolo esito = EsitoCalcolo::Completato;
};

struct DatiRelazione {
    DatiPlanimetria pianta;  // the sources labelled, in the table's order
    // One per source of pianta.sorgenti, same order: the calculation of a
    // source that loaded (a note only for the classified ones); nothing for
    // a row that did not load.
    std::vector<std::optional<CalcoloInRelazione>> calcoli;
};

// Every stored source classified once (`RaccogliPlanimetria`, its messages on
// err), kept for the report. Returns as ClassificaSorgenti: 2 when the file
// is no project, 1 when a source did not classify.
int RaccogliRelazione(const QString& file, Ambiente& ambiente, char separatore, std::ostream& err, DatiRelazione& dati,
                      const AvanzamentoClassifica& avanzamento = {});

// One entry of the table of contents: the section's title and its first page.
struct VoceIndice {
    QString titolo;
    int pagina = 0;
    bool operator==(const VoceIndice&) const = default;
};

struct IndiceRelazione {
    std::vector<VoceIndice> voci;
    int pagine = 0;  // of the whole PDF
    bool operator==(const IndiceRelazione&) const = default;
};

// Writes the report as percorso, atomically (the old file stays whole when
// the write fails). The table of contents it printed in *indice. False, with
// the reason, when nothing was written.
bool ScriviRelazione(const QString& percorso, const DatiRelazione& dati, char separatore, QString* errore = nullptr,
                     IndiceRelazione* indice = nullptr, const QDateTime& prodotta = QDateTime::currentDateTime());

// Why source `indice` of the report did not classify, in the words of the
// list of sources: the drawing's reason, with the calculation's own errors
// when it stopped.
QString MotivoNonClassificata(const DatiRelazione& dati, std::size_t indice);

}  // namespace zepa
