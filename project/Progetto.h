#pragma once

// The project lifecycle: new project, attaching the cursors, the list of
// stored sources, loading a stored source, the header, the termination.
//
// Window side: the main window owns one `Progetto` for the whole run, built
// with its case, its `Ambiente`, itself as `FinestraProgetto` and the prepared
// `Installazione`. Menu "Apri &nuovo progetto" calls `NuovoProgetto()`, "&Fine"
// calls `ChiudiProgramma()`; picking a stored description in
// `T_DescrizioneSorgente` calls `AzzeraDatiSorgente(caso)` and then
// `CaricaSorgente(description)`; the table editors call
// `CollegaDatiProgetto(T_FileDiProgetto(), true)` when they close and read and
// write the database at `T_FileDiProgetto()`. No operation throws; failures
// are reported through `Ambiente` as each operation's own rules say.

#include <QHash>
#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Ambiente.h"
#include "Azzeramenti.h"
#include "CasoCalcolo.h"
#include "CursoriProgetto.h"
#include "FinestraProgetto.h"
#include "ImprontaFile.h"
#include "Installazione.h"

namespace zepa {

class BloccoProgetto;

// Window title with a project open: program title, 30 blanks, project name
// (the path of the open project file, or "nuovo progetto").
std::string TitoloConProgetto(const std::string& progetto = "nuovo progetto");

class Progetto {
public:
    Progetto(CasoCalcolo& caso, Ambiente& ambiente, FinestraProgetto& finestra, Installazione installazione,
             char separatore);
    ~Progetto();
    Progetto(const Progetto&) = delete;
    Progetto& operator=(const Progetto&) = delete;

    // A fresh working copy of the template, the cursors attached to it, the
    // stored sources listed, the header read. A failure ends the program
    // (message, "135-00-000", then `ChiudiProgramma`).
    void NuovoProgetto();

    // Points the five cursors at a file; with ritrova, makes the rows of the
    // shown substance and source type current again (a name the table no
    // longer holds: first row, shown text emptied). On failure records
    // "026-00-000" and, unless a termination is under way, runs
    // `ChiudiProgramma`; returns false then.
    bool CollegaDatiProgetto(const QString& file, bool ritrova);

    // Fills the list of stored descriptions from PROGETTO. Failure: "030-04-000".
    void CaricaElencoSorgenti();

    // Loads the first stored source with that description (letter case
    // ignored) into the case, making the row of each stored name current in
    // its cursor; no such source: `AzzeraInserimento`. Empty text: nothing.
    // Failure: "029-04-000", the columns loaded so far stay. Taken by value:
    // the load itself may empty `T_DescrizioneSorgente`.
    void CaricaSorgente(std::string descrizione);

    // Header from the first row of GENERALE into the options dialog and the
    // case's copies. False on failure (nothing reported here).
    bool LeggiIntestazione(const QString& file);

    // The termination: cursors to the placeholder; with no project file open,
    // the working copy's reference tables back into the template (never its
    // stored sources: `RiportaNelModello`), with a project file open the
    // template untouched (the question about unsaved changes came before);
    // working files and saved workbooks deleted, the project file's lock
    // released, the windows closed. It runs once. Every failure is ignored
    // but one: when the copy back fails, the working copy is kept,
    // "136-00-000" recorded and a message says where the edits are.
    void ChiudiProgramma();

    // "&Salva calcolo", once the window has checked that the source has a
    // description: stores the case in PROGETTO of the working copy; a
    // description already stored is replaced only if the user says so. The
    // list of stored sources then holds it and the description stays. True
    // when stored. Failure: message and "160-04-000", nothing changed.
    bool SalvaCalcolo();

    // "Apri progetto &esistente": a file that is not a project database, or
    // that another program is writing (its lock held), is refused, with a
    // message naming it and the problem, and nothing changes ("161-00-000").
    // Otherwise the file becomes the working copy as a new project makes it
    // from the template, and is remembered as the open project file: its
    // lock is held until another project opens or the program ends, and the
    // working copy's record names it (`OrigineCopiaDiLavoro`).
    bool ApriProgettoEsistente(const QString& file);

    // "Sal&va progetto": the working copy replaces the file whole, or not at
    // all, under the file's lock; the file is the open project file from then
    // on. When the open file changed on disk since it was opened or last
    // saved, the user chooses: overwrite, save under another name
    // (`FinestraProgetto::AltroNomeProgetto`) or cancel. Failure: message and
    // "162-00-000", the file as it was.
    bool SalvaProgetto(const QString& file);

    // The open project file; empty for a new project not saved yet.
    const QString& fileProgettoAperto() const { return fileAperto_; }
    // An open project file whose working copy differs from it, or a new
    // project never saved that holds stored sources (which the template
    // never receives).
    bool ModificheDaSalvare() const;

    // Path of the open project database; empty until the first new project.
    const QString& T_FileDiProgetto() const { return fileDiProgetto_; }
    // The items of `T_DescrizioneSorgente`.
    const std::vector<std::string>& elencoSorgenti() const { return elencoSorgenti_; }
    // The option texts a source that is not stored starts from; the window
    // sets them when the options dialog applies its values.
    const OpzioniSorgente& opzioniSorgente() const { return opzioniSorgente_; }
    void ImpostaOpzioniSorgente(OpzioniSorgente opzioni) { opzioniSorgente_ = std::move(opzioni); }
    bool terminazioneInCorso() const { return terminazioneInCorso_; }

    CursoriProgetto& cursori() { return cursori_; }
    const Installazione& installazione() const { return installazione_; }
    CasoCalcolo& caso() { return caso_; }

private:
    // "135-00-000", the failure message (with the detail, if any, below it),
    // then the termination.
    void falliscePassoNuovoProgetto(const std::string& dettaglio = {});
    void RiportaCopiaNonRiuscita(const QString& motivo);
    // The steps after the working copy is in place, shared by the new and the
    // existing project: cursors, stored sources, header, title.
    void CompletaApertura();
    // One of the program's own files (template, working copy, placeholder),
    // which no project file may be.
    bool FileDelProgramma(const QString& file) const;

    CasoCalcolo& caso_;
    Ambiente& ambiente_;
    FinestraProgetto& finestra_;
    Installazione installazione_;
    char separatore_;
    CursoriProgetto cursori_;
    QString fileDiProgetto_;
    std::vector<std::string> elencoSorgenti_;
    OpzioniSorgente opzioniSorgente_ = OpzioniIniziali();
    // Row number of the first row of each listed description, by its text
    // with letter case folded.
    QHash<QString, qlonglong> righeSorgenti_;
    bool terminazioneInCorso_ = false;
    // Set once this run has made the working copy from the template: only such
    // a copy may replace the template at termination.
    bool copiaDiLavoroFatta_ = false;
    // The project file the working copy came from or was last saved to.
    QString fileAperto_;
    // Its lock, held while it is open; and how it looked when last read or
    // written, to notice a writer that did not ask for the lock.
    std::unique_ptr<BloccoProgetto> blocco_;
    ImprontaFile impronta_;
    // The open project file is another: the old lock and record go.
    void ImpostaFileAperto(const QString& file, std::unique_ptr<BloccoProgetto> blocco);
};

}  // namespace zepa
