// The main window's commands that keep the project in a file: open an
// existing project, save it, and the question about unsaved changes.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "DialoghiFile.h"
#include "EditoriTabelle.h"
#include "FinestraElencoSorgenti.h"
#include "FoglioDatiProgetto.h"
#include "Presentazione.h"
#include "Progetto.h"

namespace zepa {

QString Presentazione::ScegliFileProgetto(DialogoFileProgetto dialogo) {
    const QString& aperto = progetto_->fileProgettoAperto();
    QFileDialog d(this);
    PreparaDialogoFile(d);
    d.setNameFilter(FiltroProgetti());
    d.setDirectory(aperto.isEmpty() ? QDir::homePath() : QFileInfo(aperto).absolutePath());
    if (dialogo == DialogoFileProgetto::Apri) {
        d.setWindowTitle(QStringLiteral("Apri progetto esistente"));
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
    } else {
        d.setWindowTitle(QStringLiteral("Salva progetto con nome"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setDefaultSuffix(QStringLiteral("zpr"));
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().constFirst();
}

void Presentazione::ApriProgettoEsistente_Click() {
    // A row still being edited in a table editor belongs to the open project
    // file the question below is about (without one, the tables' edits go
    // with the working copy anyway).
    if (!progetto_->fileProgettoAperto().isEmpty()) editori_->ConcludiModifiche();
    if (!ConfermaModificheProgetto()) return;
    const QString file = sceltaFile_(DialogoFileProgetto::Apri);
    if (file.isEmpty()) return;
    // The editors work on the working copy the opened project replaces.
    const bool editoriAperti = editori_->sostanze() || editori_->sorgenti();
    editori_->ChiudiTutti();
    if (elenco_) elenco_->close();
    if (!progetto_->ApriProgettoEsistente(file) && editoriAperti && !progetto_->terminazioneInCorso() &&
        !progetto_->T_FileDiProgetto().isEmpty())
        // The file was refused and the working copy stayed, with the editors'
        // rows in it: the main window's lists show them, as the editors'
        // own closing would have done.
        progetto_->CollegaDatiProgetto(progetto_->T_FileDiProgetto(), true);
}

QString Presentazione::AltroNomeProgetto() {
    QString file = sceltaFile_(DialogoFileProgetto::SalvaConNome);
    // A name typed without its extension still makes a project file.
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".zpr");
    return file;
}

bool Presentazione::SalvaProgetto_Click() {
    QString file = progetto_->fileProgettoAperto();
    if (file.isEmpty()) {
        file = AltroNomeProgetto();
        if (file.isEmpty()) return false;
    }
    return progetto_->SalvaProgetto(file);
}

bool Presentazione::ConfermaModificheProgetto() {
    if (!progetto_->ModificheDaSalvare()) return true;
    switch (ambiente_.messaggio("Salvare le modifiche al progetto?", Icona::Domanda, Pulsanti::SiNoAnnulla)) {
    case Risposta::Si: return SalvaProgetto_Click();
    case Risposta::No: return true;
    default: return false;
    }
}

void Presentazione::AbilitaFoglioDatiProgetto(bool sorgentiMemorizzate) {
    comandi_.Stampa_reportCEICompleto->setEnabled(sorgentiMemorizzate);
    comandi_.C_menu_PrgCEIExcel->setEnabled(sorgentiMemorizzate);
    comandi_.SalvaFoglioDatiProgetto->setEnabled(sorgentiMemorizzate);
    // The project's report is made of the same stored sources.
    comandi_.Stampa_RelazioneCalcoloCompleto->setEnabled(sorgentiMemorizzate);
    comandi_.C_menu_PrgRelCalc->setEnabled(sorgentiMemorizzate);
}

void Presentazione::FoglioDatiProgetto_Click() {
    if (progetto_->T_FileDiProgetto().isEmpty() || progetto_->elencoSorgenti().empty()) return;
    foglioProgetto_->Produci(progetto_->T_FileDiProgetto());
}

}  // namespace zepa
