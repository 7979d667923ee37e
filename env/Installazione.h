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

    // Creates the folder and copies into it every shipped file it lacks. An
    // existing file is never overwritten: the template carries the user's
    // edits of the reference tables. False when the folder cannot be made or a
    // missing file cannot be copied; the files copied so far stay.
    bool PreparaCartella() const;

    // Absolute path of a file of the folder.
    QString percorso(const QString& nomeFile) const;

    QString FileErrori() const { return percorso(QStringLiteral("ZEPA.ERR")); }
    QString Modello() const { return percorso(QStringLiteral("ZEPA.ZPR")); }
    QString CopiaDiLavoro() const { return percorso(QStringLiteral("TEMPORANEO.ZPR")); }
    QString Segnaposto() const { return percorso(QStringLiteral("TMP.ZPR")); }
    QString FileTemp() const { return percorso(QStringLiteral("TEMP.ZPR")); }

    // Workbook templates and the copies the reports save.
    QString ModelloFoglioDati() const { return percorso(QStringLiteral("zepa.xlsx")); }
    QString ModelloReportGas() const { return percorso(QStringLiteral("zepa_SC.xlsx")); }
    QString ModelloReportLiquido() const { return percorso(QStringLiteral("ZEPA_LIQ_NE.xlsx")); }
    QString FoglioDatiSalvato() const { return percorso(QStringLiteral("zepa_.xlsx")); }
    QString ReportGasSalvato() const { return percorso(QStringLiteral("zepa_sf.xlsx")); }
    QString ReportLiquidoSalvato() const { return percorso(QStringLiteral("ZEPA_LNE.xlsx")); }

    // Help text of a topic by its base name ("h_AreaForo" -> .../h_AreaForo.txt).
    QString FileArgomento(const QString& nomeBase) const { return percorso(nomeBase + QStringLiteral(".txt")); }
    // The optional instruction course program.
    QString CorsoIstruzioni() const { return percorso(QStringLiteral("istruzioni/istruzioni")); }

private:
    QString cartella_;
    QString cartellaDistribuita_;
};

}  // namespace zepa
