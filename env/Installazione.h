#pragma once

// The per-user installation folder and the fixed files in it.
//
// Window side: at start, before anything else (before the error file is
// created), build one `Installazione` with the default constructor and call
// `PreparaCartella()`; then hand the object to `zepa::Progetto` and take every
// fixed path (error file, workbooks, help files) from it. Tests and tools pass
// both folders explicitly.

#include <QString>
#include <QStringList>

namespace zepa {

class Installazione {
public:
    // The user's folder `zepa` under the generic data location
    // (~/.local/share/zepa, or $XDG_DATA_HOME/zepa) and the shipped folder
    // found from the executable.
    Installazione();
    Installazione(QString cartella, QString cartellaDistribuita);

    const QString& cartella() const { return cartella_; }
    const QString& cartellaDistribuita() const { return cartellaDistribuita_; }

    static QString CartellaUtente();
    // share/zepa beside the executable's bin/ (build tree or install prefix);
    // failing that, zepa/ in the system data folders. Empty when none exists.
    static QString CartellaDistribuitaPredefinita();

    // A folder that does not exist yet is installed whole: the shipped files
    // copied into a new folder beside it, flushed together, and that folder
    // renamed in one step, so that a start killed halfway leaves either no
    // folder (the next start installs again) or a complete one.
    // Creates the folder and copies into it every shipped file it lacks. An
    // existing file is never overwritten, except a program file (see below)
    // whose shipped copy differs: the template and the workbook templates
    // carry the user's edits. False when the folder cannot be made or a
    // missing file cannot be copied; the files copied so far stay. A program
    // file that cannot be refreshed keeps its old copy.
    bool PreparaCartella() const;

    // True for the files that belong to the program and not to the user, so
    // that a new release replaces them: the help texts (h_*.txt), the
    // installation's settings file and the instruction course. The path is
    // relative to the folder.
    static bool FileDelProgramma(const QString& relativo);

    // Absolute path of a file of the folder.
    QString percorso(const QString& nomeFile) const;

    QString FileErrori() const { return percorso(QStringLiteral("ZEPA.ERR")); }
    QString Modello() const { return percorso(QStringLiteral("ZEPA.ZPR")); }
    QString CopiaDiLavoro() const { return percorso(QStringLiteral("TEMPORANEO.ZPR")); }
    QString Segnaposto() const { return percorso(QStringLiteral("TMP.ZPR")); }
    // Beside the working copy while it is a project file's: which file, and
    // how it looked when last read or written.
    QString OrigineCopiaDiLavoro() const { return percorso(QStringLiteral("TEMPORANEO.ORIGINE")); }
    QString FileTemp() const { return percorso(QStringLiteral("TEMP.ZPR")); }
    // Held by the running program, so that a second one on the same folder
    // does not share its working copy and template.
    QString FileBlocco() const { return percorso(QStringLiteral("ZEPA.LCK")); }
    // The start picture as the last start drew it, for the next one to copy.
    QString ImmagineAvvio() const { return percorso(QStringLiteral("AVVIO.IMG")); }

    // Workbook templates and the copies the reports save.
    QString ModelloFoglioDati() const { return percorso(QStringLiteral("zepa.xlsx")); }
    QString ModelloReportGas() const { return percorso(QStringLiteral("zepa_SC.xlsx")); }
    QString ModelloReportLiquido() const { return percorso(QStringLiteral("ZEPA_LIQ_NE.xlsx")); }
    QString FoglioDatiSalvato() const { return percorso(QStringLiteral("zepa_.xlsx")); }
    QString ReportGasSalvato() const { return percorso(QStringLiteral("zepa_sf.xlsx")); }
    QString ReportLiquidoSalvato() const { return percorso(QStringLiteral("ZEPA_LNE.xlsx")); }

    // Help text of a topic by its base name ("h_AreaForo" -> .../h_AreaForo.txt).
    QString FileArgomento(const QString& nomeBase) const { return percorso(nomeBase + QStringLiteral(".txt")); }
    // The installation's read-only settings (the address of the web site).
    QString FileImpostazioni() const { return percorso(QStringLiteral("ZEPA.INI")); }
    // The optional instruction course program.
    QString CorsoIstruzioni() const { return percorso(QStringLiteral("istruzioni/istruzioni")); }

private:
    QString cartella_;
    QString cartellaDistribuita_;
};

}  // namespace zepa
