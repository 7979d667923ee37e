// The main window's commands: what each menu item and toolbar button does.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <exception>

#include "AiutoSulCampo.h"
#include "ApriDocumento.h"
#include "Argomenti.h"
#include "ComandoNota.h"
#include "ControlliInserimento.h"
#include "EditoriTabelle.h"
#include "FinestraElencoSorgenti.h"
#include "Opzioni.h"
#include "Presentazione.h"
#include "Progetto.h"

namespace zepa {

namespace {

struct CampoObbligatorio {
    const char* campo;
    const char* etichetta;
    const char* messaggio;
};

// The order is the order of the messages the user reads.
constexpr CampoObbligatorio campiObbligatori[] = {
    {"C_livelloSuolo", "L_livellosuolo",
     "nella sezione CARATTERISTICHE DELL'EMISSIONE, non è stato inserito un valore per il LIVELLO RISPETTO SUOLO. "
     "Questo valore è necessario!"},
    {"c_luogo", "L_luogo",
     "nella sezione CARATTERISTICHE DELLA VENTILAZIONE, non è stato inserito un valore per il LUOGO. Questo valore "
     "è necessario!"},
    {"C_DispVent", "L_DispVent",
     "nella sezione CARATTERISTICHE DELLA VENTILAZIONE, non è stato inserito un valore per DISPONIBILITA DELLA "
     "VENTILAZIONE. Questo valore è necessario!"},
    {"T_TemperaturaAmbiente", "L_TemperaturaAmbiente",
     "nella sezione CARATTERISTICHE DELLA VENTILAZIONE, non è stato inserito un valore per il TEMPERATURA "
     "AMBIENTE. Questo valore è necessario!"},
    {"T_Xo", "L_Xo",
     "nella sezione CARATTERISTICHE DELLA VENTILAZIONE, non è stato inserito un valore per il CONCENTRAZIONE "
     "INIZIALE. Questo valore è necessario!"},
    {"cmb_Sostanza", "L_sostanza",
     "nella sezione CARATTERISTICHE DELL'EMISSIONE, non è stato inserito un valore per la SOSTANZA INFIAMMABILE. "
     "Questo valore è necessario!"},
    {"cmb_Stato", "L_stato",
     "nella sezione CARATTERISTICHE DELL'EMISSIONE, non è stato inserito un valore per lo STATO della sostanza "
     "infiammabile. Questo valore è necessario!"},
    {"cmb_Sorgente", "L_TipoSorgente",
     "nella sezione CARATTERISTICHE DELL'EMISSIONE, non è stato inserito un valore per il TIPO DI SORGENTE "
     "D'EMISSIONE. Questo valore è necessario!"},
    {"cmb_GradoEmissione", "L_GradoEmissione",
     "nella sezione CARATTERISTICHE DELL'EMISSIONE, non è stato inserito un valore per il GRADO D'EMISSIONE. "
     "Questo valore è necessario!"},
    {"cmb_Ventilazione", "L_ventilazione",
     "nella sezione CARATTERISTICHE DELLA VENTILAZIONE, non è stato inserito un valore per il GRADO DI "
     "VENTILAZIONE. Questo valore è necessario!"},
};

void Esegui(const std::function<void()>& comando) {
    if (comando) comando();
}

}  // namespace

void Presentazione::collegaComandi() {
    const auto coppia = [this](QAction* voce, QAction* pulsante, auto azione) {
        connect(voce, &QAction::triggered, this, azione);
        if (pulsante) connect(pulsante, &QAction::triggered, this, azione);
    };
    const ComandiPresentazione& c = comandi_;
    coppia(c.PrgNuovo, c.C_menu_PrgApriNuovo, [this] { NuovoProgetto(); });
    coppia(c.PrgEsistente, c.C_menu_PrgApriEsistente, [this] { ApriProgettoEsistente_Click(); });
    coppia(c.PrgSalva, c.C_menu_PrgSalva, [this] { SalvaProgetto_Click(); });
    coppia(c.Stampa_reportCEICompleto, c.C_menu_PrgCEIExcel, [this] { FoglioDatiProgetto_Click(); });
    coppia(c.Stampa_RelazioneCalcoloCompleto, c.C_menu_PrgRelCalc, [this] { RelazioneProgetto_Click(); });
    coppia(c.Fine, nullptr, [this] { Fine(); });
    coppia(c.Modifica_Sostanze, c.C_menu_ModificaSostanze, [this] { Esegui(esterni_.editoreSostanze); });
    coppia(c.Modifica_Sorgenti, c.C_menu_ModificaSorgenti, [this] { Esegui(esterni_.editoreSorgenti); });
    coppia(c.Modifica_ElencoSorgenti, c.C_menu_ElencoSorgenti, [this] { ElencoSorgenti_Click(); });
    coppia(c.Calcola, c.C_menu_calcolo, [this] { Calcola_Click(); });
    coppia(c.CalcSalva, c.C_menu_CalcSalva, [this] { SalvaCalcolo_Click(); });
    coppia(c.excel, c.C_menu_stampaCEI, [this] { Esegui(esterni_.foglioDati); });
    coppia(c.completa, c.C_menu_stampaZEPA, [this] { Esegui(esterni_.reportCalcolo); });
    coppia(c.nota, nullptr, [this] { NotaDiCalcolo_Click(); });
    coppia(c.planimetria, nullptr, [this] { Planimetria_Click(); });
    coppia(c.SalvaFoglioDati, nullptr, [this] { SalvaFoglioDatiConNome(); });
    coppia(c.SalvaReport, nullptr, [this] { SalvaReportConNome(); });
    coppia(c.SalvaNota, nullptr, [this] { SalvaNotaConNome(); });
    coppia(c.SalvaFoglioDatiProgetto, nullptr, [this] { SalvaFoglioDatiProgettoConNome(); });
    coppia(c.Configura, c.C_menu_configura, [this] { Configura_Click(); });
    coppia(c.Convertitor, c.C_menu_Convertitore, [this] { Esegui(esterni_.convertitore); });
    coppia(c.Generali, c.C_menu_generali, [this] { Esegui(esterni_.generali); });
    coppia(c.Istruzioni, c.C_menu_istruzioni, [this] { Esegui(esterni_.istruzioni); });
    coppia(c.Revisioni, c.C_menu_revisioni, [this] { Esegui(esterni_.revisioni); });
    // F1 in whichever window: the topic of the focused field's caption, the
    // general information where the field has none.
    coppia(c.AiutoCampo, nullptr, [this] {
        if (!MostraAiutoDelCampo(QApplication::focusWidget())) Esegui(esterni_.generali);
    });
}

void Presentazione::NuovoProgetto() {
    // A row still being edited in a table editor belongs to the open project
    // file the question below is about (without one, the tables' edits go
    // with the working copy anyway).
    if (!progetto_->fileProgettoAperto().isEmpty()) editori_->ConcludiModifiche();
    // A fresh project replaces the working copy: unsaved changes of an open
    // project file would go with it.
    if (!ConfermaModificheProgetto()) return;
    // The editors and the list work on the working copy the new project replaces.
    editori_->ChiudiTutti();
    if (elenco_) elenco_->close();
    progetto_->NuovoProgetto();
}

FinestraElencoSorgenti* Presentazione::elencoSorgenti() const { return elenco_; }

void Presentazione::ElencoSorgenti_Click() {
    if (progetto_->T_FileDiProgetto().isEmpty()) return;
    if (!elenco_) {
        elenco_ = new FinestraElencoSorgenti(DipendenzeElenco{*progetto_, ambiente_, separatore(),
                                                              [this](const std::string& d) {
                                                                  ScegliSorgente(d);
                                                                  raise();
                                                                  activateWindow();
                                                              }},
                                             this);
        connect(elenco_, &FinestraElencoSorgenti::localiModificati, this, &Presentazione::AggiornaLocaliPlanimetria);
        if (!elenco_->ClassificaTutte()) {
            elenco_->close();
            return;
        }
    }
    elenco_->show();
    elenco_->raise();
    elenco_->activateWindow();
}

void Presentazione::NotaDiCalcolo_Click() {
    const QString percorso = progetto_->installazione().percorso(QString::fromLatin1(nomeFileNota));
    MostraAttendi("...scrittura della nota di calcolo...");
    // The wait window goes before any message and before the viewer opens.
    MostraNotaDiCalcolo(
        caso_, ambiente_, separatore(), percorso, [this](const QString& p) { return apertura_->Apri(p); },
        [this] { ChiudiAttendi(); });
}

void Presentazione::Calcola_Click() {
    try {
        // Every check runs, whatever the earlier ones found, so that each
        // missing value gets its own message and its own highlighted caption.
        bool valido = true;
        for (const auto& c : campiObbligatori)
            valido = VerificaCampoObbligatorio("", etichetta(c.etichetta), controllo(c.campo), c.messaggio, ambiente_,
                                               separatore()) &&
                     valido;
        valido = VerificaConcentrazioneIniziale(qobject_cast<QLineEdit*>(controllo("T_Xo"))->text(), *this) && valido;
        valido =
            VerificaTemperaturaAmbiente(qobject_cast<QLineEdit*>(controllo("T_TemperaturaAmbiente"))->text(), *this) &&
            valido;
        if (!valido) return;
        // The hole data belong to the source: the ones it was confirmed or
        // stored with, else the proposal of its source type.
        const auto proposto = [](const std::string& dellaSorgente, const std::string& delTipo) {
            return dellaSorgente.empty() ? delTipo : dellaSorgente;
        };
        RichiediDatiEmissione(*this,
                              {caso_.t_stato, caso_.t_sorgente, proposto(caso_.T_area_1, caso_.T_sorgenteeeeee),
                               proposto(caso_.T_area_0, caso_.T_sorgenteeeeeeeeee)},
                              apriDialogo_);
    } catch (const std::exception&) {
        ambiente_.ScriviErrore("081-00-000");
    }
}

EsitoCalcolo Presentazione::Esegui_Click() {
    Contesto contesto{caso_, ambiente_, separatore()};
    const EsitoCalcolo esito = zepa::Esegui_Click(contesto);
    if (esito == EsitoCalcolo::Fallito) {
        comandi_.CalcSalva->setEnabled(false);
        comandi_.C_menu_calcolo->setEnabled(false);
    } else {
        comandi_.CalcSalva->setEnabled(true);
    }
    AggiornaCampi();
    return esito;
}

void Presentazione::Configura_Click() {
    // The project's opening brings the dialog into existence hidden, with the
    // options of that moment. Shown as they were, a later "A&pplica" (perhaps
    // meant only for the header) would silently put back a temperature or a
    // method the user has changed since; so a dialog not on screen takes the
    // main window's current options before it shows.
    const bool daAggiornare = opzioniEsistenti() && !opzioniEsistenti()->isVisible();
    Opzioni* o = opzioni();
    if (daAggiornare) o->AggiornaOpzioni();
    o->show();
    o->raise();
    o->activateWindow();
    // Whatever the user then does in the dialog, the shown results no longer
    // answer to the options of the moment.
    AzzeraRisultati();
}

void Presentazione::SalvaCalcolo_Click() {
    // A source is stored under its description: without one it could not be
    // found again.
    if (!VerificaCampoObbligatorio("", etichetta("L_DescrizioneSorgente"), controllo("T_DescrizioneSorgente"),
                                   "nella sezione DATI GENERALI, non è stato inserito un valore per la SORGENTE DI "
                                   "EMISSIONE. Questo valore è necessario!",
                                   ambiente_, separatore()))
        return;
    progetto_->SalvaCalcolo();
}

}  // namespace zepa
