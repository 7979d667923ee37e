// The keeping of a project, as a user goes through it, to look at: three of
// the example project's sources renamed, classified and saved, the project
// saved, the program ended; a second run opens the file and produces the
// project's data sheet. (A new project starts with no source to pick.)
// Saves the main window of each run as PNG and the data sheet as xlsx in the
// folder given (default: the current folder).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "AmbienteRegistrato.h"
#include "Fotografia.h"
#include "FoglioDatiProgetto.h"
#include "LetturaProgetto.h"
#include "Presentazione.h"
#include "Progetto.h"

namespace {

class AperturaRegistrata : public zepa::ApriDocumento {
public:
    bool Apri(const QString& percorso) override {
        aperto = percorso;
        return true;
    }
    QString aperto;
};

using zepa::test::Salva;

}  // namespace

int main(int argc, char* argv[]) {
    const zepa::test::ProgrammaFotografie programma(argc, argv);
    const QDir& uscita = programma.uscita;
    const QString file = uscita.filePath(QStringLiteral("impianto.zpr"));
    QFile::remove(file);
    if (!QFile::copy(QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr"), file) ||
        !QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner))
        return 1;

    QTemporaryDir dir;
    const zepa::Installazione inst(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    if (!inst.PreparaCartella()) return 1;
    zepa::test::AmbienteRegistrato ambiente;
    bool ok = true;
    {
        zepa::Presentazione f(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
        f.sceltaFileProgetto() = [&file](zepa::DialogoFileProgetto) { return file; };
        f.show();
        f.ApriProgettoEsistente_Click();
        auto* descrizione = qobject_cast<QComboBox*>(f.controllo("T_DescrizioneSorgente"));
        for (int i = 0; i < 3; ++i) {
            // The user picks an example, renames it, classifies and saves it.
            descrizione->setCurrentIndex(i);
            emit descrizione->activated(i);
            descrizione->setEditText(QStringLiteral("Sorgente %1 dell'impianto").arg(i + 1));
            zepa::ConfermaDatiProposti(f.caso());
            f.Esegui_Click();
            f.SalvaCalcolo_Click();
        }
        ok = f.SalvaProgetto_Click() && ok;
        QApplication::processEvents();
        ok = Salva(&f, uscita, "progetto_salvato.png") && ok;
        f.Fine();
    }
    {
        zepa::Presentazione g(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
        AperturaRegistrata apertura;
        g.foglioProgetto().ImpostaApertura(apertura);
        g.sceltaFileProgetto() = [&file](zepa::DialogoFileProgetto) { return file; };
        g.show();
        g.ApriProgettoEsistente_Click();
        QApplication::processEvents();
        ok = Salva(&g, uscita, "progetto_riaperto.png") && ok;
        g.FoglioDatiProgetto_Click();
        const QString foglio = uscita.filePath(QStringLiteral("foglio_dati_progetto.xlsx"));
        QFile::remove(foglio);
        ok = !apertura.aperto.isEmpty() && QFile::copy(apertura.aperto, foglio) && ok;
        std::printf("%s %s\n", ok ? "salvato" : "NON salvato", qPrintable(foglio));
        g.Fine();
    }
    zepa::test::StampaMessaggi(ambiente);
    return ok ? 0 : 1;
}
