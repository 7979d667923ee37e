#pragma once

#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Ambiente.h"
#include "CasoCalcolo.h"
#include "ComandiPresentazione.h"
#include "Esegui.h"
#include "FinestraPrincipale.h"
#include "FinestraProgetto.h"
#include "ImpostazioniInternazionali.h"
#include "Installazione.h"
#include "RichiestaDatiEmissione.h"

class QComboBox;
class QLabel;
class QGroupBox;

namespace zepa {

class ApriDocumento;
class FoglioProgetto;
class FinestraPlanimetria;
class Attendi;
class DatiEmissione;
class EditoriTabelle;
class FinestraElencoSorgenti;
class Guida;
class ImmagineAvvio;
class Luogo;
class Opzioni;
class Progetto;
class Rapporti;

// Commands whose windows come from other parts of the program; each is
// connected when that part joins. Unset, the command does nothing.
struct ComandiEsterni {
    std::function<void()> editoreSostanze;
    std::function<void()> editoreSorgenti;
    std::function<void()> foglioDati;     // "&Visualizza" -> "foglio dati (secondo norme &CEI)"
    std::function<void()> reportCalcolo;  // "&Visualizza" -> "report di calcolo"
    std::function<void()> convertitore;
    std::function<void()> generali;
    std::function<void()> istruzioni;
    std::function<void()> revisioni;
};

// The two file dialogs of the project commands. The window asks through a
// replaceable function, so that tests answer in place of the user: the
// chosen path, or an empty text when the user cancels.
enum class DialogoFileProgetto { Apri, SalvaConNome };
using SceltaFileProgetto = std::function<QString(DialogoFileProgetto)>;
// The dialog of "Salva ... con nome…": its title, its filter and the path it
// proposes (the last folder of the run and a name); the chosen path, or an
// empty text when the user cancels.
using SceltaFileUscita = std::function<QString(const QString& titolo, const QString& filtro, const QString& proposto)>;

// The main window: it owns the calculation case and the project, shows the
// case in its controls and keeps the two in step. Controls edit the case as
// the user types or picks; operations that change the case by name go through
// imposta() or end with AggiornaCampi(), so the controls always show it.
class Presentazione : public QMainWindow, public FinestraPrincipale, public FinestraProgetto {
    Q_OBJECT
public:
    // The window's loading: the regional check on this locale, the date line,
    // the sections hidden.
    Presentazione(Ambiente& ambiente, Installazione installazione, const QLocale& locale, QWidget* parent = nullptr);
    ~Presentazione() override;

    // FinestraPrincipale
    CasoCalcolo& caso() override { return caso_; }
    std::string valore(std::string_view nome) const override;
    void imposta(std::string_view nome, const std::string& testo) override;
    void coloraEtichetta(std::string_view etichetta, ColoreEtichetta colore) override;
    void AzzeraRisultati() override;
    void OpzioniApplicate() override;
    const ImpostazioniInternazionali& impostazioniInternazionali() const override { return internazionali_; }
    Ambiente& ambiente() override { return ambiente_; }

    // FinestraProgetto
    void MostraSezioniDati(bool visibili) override;
    void MostraAttendi(const std::string& passo) override;
    void ChiudiAttendi() override;
    void ImpostaTitolo(const std::string& titolo) override;
    void SpostaFuoco(const std::string& controllo) override;
    void AbilitaSalvaCalcolo(bool abilitato) override;
    void ImpostaIntestazioneOpzioni(const Intestazione& intestazione) override;
    void MostraElencoSorgenti(const std::vector<std::string>& descrizioni) override;
    void AggiornaCampi() override;
    void TerminaProgramma() override;
    // The save-as dialog; a name without extension gets ".zpr".
    QString AltroNomeProgetto() override;

    // The file that keeps the start picture between runs (ImmagineAvvio);
    // given by the start sequence when it holds the installation folder.
    void UsaImmagineAvvioSalvata(const QString& file);

    void AzzeraInserimento();
    void AzzeraDatiSorgente();

    // "&Esegui calcolo": the input checks, then the release-data request.
    void Calcola_Click();
    // One calculation on the case as it stands, the commands it governs set
    // after it and the results shown. The release-data dialogs call it.
    EsitoCalcolo Esegui_Click();

    void NuovoProgetto();
    // Loads a stored source, as picking its description in the list does.
    void ScegliSorgente(const std::string& descrizione);
    // "E&lenco sorgenti": the window shown without blocking, or brought to
    // the front when open; it reads and classifies the working copy.
    void ElencoSorgenti_Click();
    FinestraElencoSorgenti* elencoSorgenti() const;
    // "&Visualizza" -> "nota di calcolo (PDF)": the note of the current
    // calculation in the installation folder, opened in the PDF viewer.
    void NotaDiCalcolo_Click();
    // How every document written for the user (the workbooks, the note)
    // reaches the desktop's viewer: one opener for all of them, the desktop's
    // default program unless tests put a recorder in place.
    void ImpostaApertura(ApriDocumento& apertura);
    // "&Fine": the termination, which ends with the window closed; with an
    // open project file changed since it was saved, only after the user
    // answered "Salvare le modifiche al progetto?" with Yes (and the save
    // succeeded) or No.
    void Fine();

    // "&Salva calcolo": the description is required, then the case is stored
    // in the project's working copy.
    void SalvaCalcolo_Click();
    // "Apri progetto &esistente": a project file chosen in the file dialog
    // becomes the open project.
    void ApriProgettoEsistente_Click();
    // "Sal&va progetto": to the open project file, or to one chosen in
    // "Salva progetto con nome". True when saved.
    bool SalvaProgetto_Click();
    // Asks about unsaved changes of the open project file: true when the
    // caller may go on (saved, or the user said No), false on Cancel or when
    // the save failed.
    bool ConfermaModificheProgetto();
    SceltaFileProgetto& sceltaFileProgetto() { return sceltaFile_; }
    // "Salva e visualizza il foglio dati per il progetto corrente": every
    // stored source of the working copy in one data sheet.
    void FoglioDatiProgetto_Click();
    FoglioProgetto& foglioProgetto() { return *foglioProgetto_; }
    // "Visualizza" -> "Planimetria di classificazione": every stored source
    // of the working copy classified and drawn in plan, in its own window.
    void Planimetria_Click();
    // That window, nullptr until first shown.
    FinestraPlanimetria* planimetria() const;
    // An open plan redrawn with the outlines the working copy now holds, so
    // that it never shows places the user has changed.
    void AggiornaLocaliPlanimetria();
    // "Salva e visualizza la relazione di calcolo per il progetto corrente":
    // every stored source of the working copy classified once, the project's
    // report written where the user chooses and opened (the window's one
    // opener, `ImpostaApertura`). True when it was written and opened.
    bool RelazioneProgetto_Click();

    // "Salva ... con nome…": the data sheet, the calculation report, the
    // calculation note of the current calculation and the project's data
    // sheet, written where the user chooses (the dialog opens in the folder
    // chosen last in this run) and not opened. Such files are the user's:
    // nothing the program does at its end touches them. False when nothing
    // was written (cancelled, refused, failed: after its message).
    bool SalvaFoglioDatiConNome();
    bool SalvaReportConNome();
    bool SalvaNotaConNome();
    bool SalvaFoglioDatiProgettoConNome();
    SceltaFileUscita& sceltaFileUscita() { return sceltaUscita_; }
    const QString& cartellaUscite() const { return cartellaUscite_; }

    Progetto& progetto() { return *progetto_; }
    const ComandiPresentazione& comandi() const { return comandi_; }
    // The release-data dialogs, and how the request opens them (tests put
    // their own opening in place).
    DatiEmissione& datiEmissione() { return *dialoghi_; }
    ApriDialogoEmissione& apriDialogoEmissione() { return apriDialogo_; }
    ComandiEsterni& comandiEsterni() { return esterni_; }
    // The two reference-table editors behind the "&Modifica" commands.
    EditoriTabelle& editori() { return *editori_; }
    // The help viewer, the about window and the unit converter.
    Guida& guida() { return *guida_; }
    // The data sheet and the calculation report ("&Visualizza").
    Rapporti& rapporti() { return *rapporti_; }
    // The please-wait window, made on first use: a start that never waits
    // does not build it before the window first shows.
    Attendi* attendi();
    // The open closed-place dialog, nullptr when none is open.
    Luogo* luogo() const;
    // The options dialog, created hidden (and filled from the case) when it
    // does not exist yet.
    Opzioni* opzioni();
    Opzioni* opzioniEsistenti() const;
    bool terminato() const { return terminato_; }

    // The window's controls by name. The data sections are built when first
    // needed: when shown, or when one of their controls is asked for here, so
    // that every caller (and test) finds them whole through these two.
    QWidget* controllo(std::string_view nome);
    QLabel* etichetta(std::string_view nome);
    void CostruisciSezioni();
    bool sezioniCostruite() const { return !sezioni_.empty(); }

signals:
    // The termination is complete; the start sequence ends the event loop.
    void programmaTerminato();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void collegaComandi();
    void collegaCampi();
    void collegaCursori();
    void mostraCampo(const std::string& nome, QWidget* w);
    void mostraRisultati();
    void campoModificato(const std::string& nome, const QString& testo);
    void listaDatabaseScelta(QComboBox* lista, int indice);
    void listaSempliceScelta(QComboBox* lista, int indice);
    void luogoScelto(int indice);
    void luogoAnnullato();
    void mostraVentilazione();
    void descrizioneScelta(int indice);
    void descrizioneConclusa();
    void riempiListaDatabase(const std::string& nome);
    void ApriLuogo();
    void Configura_Click();
    QString ScegliFileProgetto(DialogoFileProgetto dialogo);
    QString ScegliFileUscita(const QString& titolo, const QString& filtro, const QString& proposto);
    // The path for a "Salva ... con nome…", asked and checked: not a file the
    // program reads (a template, the project), writable. Empty after a
    // message, or when the user cancels.
    QString chiediUscita(const QString& titolo, const QString& filtro, const QString& nome);
    // The project data sheet needs a project with a stored source.
    void AbilitaFoglioDatiProgetto(bool sorgentiMemorizzate);

    Ambiente& ambiente_;
    QLocale locale_;
    CasoCalcolo caso_;
    ImpostazioniInternazionali internazionali_;
    std::unique_ptr<Progetto> progetto_;
    ComandiPresentazione comandi_;
    std::unique_ptr<DatiEmissione> dialoghi_;
    ApriDialogoEmissione apriDialogo_;
    ComandiEsterni esterni_;
    SceltaFileProgetto sceltaFile_;
    SceltaFileUscita sceltaUscita_;
    QString cartellaUscite_;  // the folder of the last "Salva ... con nome…" of the run
    EditoriTabelle* editori_ = nullptr;
    std::unique_ptr<ApriDocumento> aperturaPredefinita_;
    ApriDocumento* apertura_ = nullptr;
    std::unique_ptr<Rapporti> rapporti_;
    std::unique_ptr<FoglioProgetto> foglioProgetto_;
    QPointer<FinestraPlanimetria> planimetria_;

    QWidget* centro_ = nullptr;
    ImmagineAvvio* immagine_ = nullptr;
    // Empty until the sections are built.
    std::vector<QWidget*> sezioni_;
    bool sezioniVisibili_ = false;
    // Every control that shows a field of the case, by the field's name.
    std::vector<std::pair<std::string, QWidget*>> campi_;
    Attendi* attendi_ = nullptr;
    QPointer<Luogo> luogo_;
    // c_luogo, T_ricambi, T_PortataAria, T_volume before the closed-place dialog opened.
    std::array<std::string, 4> luogoPrecedente_;
    // The description of the stored source the case was loaded from; empty
    // for a source that is not stored.
    std::string sorgenteCaricata_;
    QPointer<Opzioni> opzioni_;
    QPointer<FinestraElencoSorgenti> elenco_;
    bool terminato_ = false;
    // Last, so that its windows close before anything they show goes away.
    std::unique_ptr<Guida> guida_;
};

}  // namespace zepa
