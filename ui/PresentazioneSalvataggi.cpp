// The main window's "Salva ... con nome…" commands: the deliverables of the
// current calculation and the project's data sheet kept where the user
// chooses.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "ComandoNota.h"
#include "DialoghiFile.h"
#include "FileUscita.h"
#include "FoglioDatiProgetto.h"
#include "Presentazione.h"
#include "Progetto.h"
#include "Rapporti.h"

namespace zepa {

namespace {

// Error code handed to ambiente_.ScriviErrore each time chiediUscita refuses the chosen path.
constexpr const char* codiceUscitaRifiutata = "170-00-000";
const QString filtroXlsx = QStringLiteral("Cartelle di lavoro (*.xlsx)");
const QString filtroPdf = QStringLiteral("Documenti PDF (*.pdf)");

// A name from the source's description, without the characters a file
// name cannot hold on some system.
QString NomeProposto(const std::string& descrizione, const QString& base, const QString& suffisso) {
    // simplified() trims the ends and collapses inner runs of whitespace to one space, so a
    // description made only of blanks becomes empty.
    QString nome = QString::fromStdString(descrizione).simplified();
    static const QString vietati = QStringLiteral("/\\\\:*?\"<>|");
    // Each forbidden character and each control character below 0x20 becomes an underscore: "Pompa
    // P1/A" with base "foglio-dati" and ".xlsx" gives "foglio-dati-Pompa P1_A.xlsx".
    for (QChar& c : nome)
        if (vietati.contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
    // An empty description leaves just the base and suffix, e.g. "foglio-dati.xlsx", with no dash.
    return (nome.isEmpty() ? base : base + QLatin1Char('-') + nome) + suffisso;
}

}  // namespace

// Save dialog started from a full proposed path. Its folder opens, its file name is preselected,
// and its suffix is added to a name typed without one. Cancelling, or accepting with no file,
// returns an empty string.
QString Presentazione::ScegliFileUscita(const QString& titolo, const QString& filtro, const QString& proposto) {
    QFileDialog d(this);
    PreparaDialogoFile(d);
    d.setWindowTitle(titolo);
    d.setNameFilter(filtro);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(QFileInfo(proposto).suffix());
    d.setDirectory(QFileInfo(proposto).absolutePath());
    d.selectFile(QFileInfo(proposto).fileName());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().constFirst();
}

QString Presentazione::chiediUscita(const QString& titolo, const QString& filtro, const QString& nome) {
    const QString cartella = cartellaUscite_.isEmpty() ? QDir::homePath() : cartellaUscite_;
    // sceltaUscita_ is the chooser called here; when it is unset nothing is asked and the request
    // ends as if cancelled.
    QString scelto = sceltaUscita_ ? sceltaUscita_(titolo, filtro, QDir(cartella).filePath(nome)) : QString();
    if (scelto.isEmpty()) return {};
    const QString suffisso = QFileInfo(nome).suffix();
    // The suffix comes from the proposed name: choosing "/home/u/rel" for "nota.pdf" yields
    // "/home/u/rel.pdf".
    if (QFileInfo(scelto).suffix().isEmpty()) scelto += QLatin1Char('.') + suffisso;
    // The folder is remembered even when the file is then refused: the user
    // will look for another name there.
    cartellaUscite_ = QFileInfo(scelto).absolutePath();

    // What the program reads must stay what it is: the same rule as
    // zepa-calcola's outputs.
    const Installazione& inst = progetto_->installazione();
    // Every file the program reads from, so the output path can be compared against each of them.
    std::vector<FileEsecuzione> ingressi{
        {"il modello del foglio dati", inst.ModelloFoglioDati()},
        {"il modello del report di calcolo (gas)", inst.ModelloReportGas()},
        {"il modello del report di calcolo (liquido)", inst.ModelloReportLiquido()},
        {"il modello di database", inst.Modello()},
        {"la copia di lavoro", inst.CopiaDiLavoro()},
        {"il segnaposto", inst.Segnaposto()},
        {"il progetto aperto", progetto_->fileProgettoAperto()},
        {"il progetto", progetto_->T_FileDiProgetto()},
    };
    // A conflict with an input is reported first; only when there is none is the path checked for
    // writing, so at most one reason is shown.
    std::string motivo = ConflittoUscite({{"uscita", scelto}}, ingressi);
    if (motivo.empty()) motivo = MotivoNonScrivibile(scelto);
    if (!motivo.empty()) {
        ambiente_.messaggio("Attenzione, il file non è stato salvato:\n" + motivo, Icona::Avviso);
        ambiente_.ScriviErrore(codiceUscitaRifiutata);
        // A refusal returns empty, so each caller below treats it like a cancelled dialog and
        // saves nothing.
        return {};
    }
    return scelto;
}

bool Presentazione::SalvaFoglioDatiConNome() {
    const QString f =
        chiediUscita(QStringLiteral("Salva foglio dati con nome"), filtroXlsx,
                     NomeProposto(caso_.T_DescrizioneSorgente, QStringLiteral("foglio-dati"), QStringLiteral(".xlsx")));
    // The && stops at an empty name, so nothing is written after a cancel or refusal.
    return !f.isEmpty() && rapporti_->SalvaFoglioDatiCome(f);
}

bool Presentazione::SalvaReportConNome() {
    const QString f = chiediUscita(
        QStringLiteral("Salva report di calcolo con nome"), filtroXlsx,
        NomeProposto(caso_.T_DescrizioneSorgente, QStringLiteral("report-di-calcolo"), QStringLiteral(".xlsx")));
    return !f.isEmpty() && rapporti_->SalvaReportCome(f);
}

bool Presentazione::SalvaNotaConNome() {
    const QString f = chiediUscita(
        QStringLiteral("Salva nota di calcolo con nome"), filtroPdf,
        NomeProposto(caso_.T_DescrizioneSorgente, QStringLiteral("nota-di-calcolo"), QStringLiteral(".pdf")));
    if (f.isEmpty()) return false;
    MostraAttendi("...scrittura della nota di calcolo...");
    // The wait notice opened above is closed through the callback given to MostraNotaDiCalcolo,
    // not on return here.
    return MostraNotaDiCalcolo(caso_, ambiente_, separatore(), f, {}, [this] { ChiudiAttendi(); });
}

bool Presentazione::SalvaFoglioDatiProgettoConNome() {
    // Same preconditions as FoglioDatiProgetto_Click: a project file and at least one stored
    // source, otherwise false without a dialog.
    if (progetto_->T_FileDiProgetto().isEmpty() || progetto_->elencoSorgenti().empty()) return false;
    // completeBaseName keeps all but the last suffix: an open "impianto.v2.zpr" proposes
    // "impianto.v2-foglio-dati.xlsx".
    const QString proposto =
        progetto_->fileProgettoAperto().isEmpty()
            ? QStringLiteral("foglio-dati-progetto.xlsx")
            : QFileInfo(progetto_->fileProgettoAperto()).completeBaseName() + QStringLiteral("-foglio-dati.xlsx");
    const QString f = chiediUscita(QStringLiteral("Salva foglio dati del progetto con nome"), filtroXlsx, proposto);
    return !f.isEmpty() && foglioProgetto_->Produci(progetto_->T_FileDiProgetto(), f);
}

}  // namespace zepa
