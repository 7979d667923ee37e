#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace zepa::test {

// One row of the substance table of data/FONTI.md: the values it states, as
// numbers (decimal comma read), and where they come from.
struct RigaFonti {
    QString sostanza;
    QString cas;  // empty for a mixture that has none ("—")
    std::optional<double> lel, infiammabilita, accensione;
    QString gruppoClasse;
    QString fonteLel, fonteAccensione, fisiche;
};

// One substance of the standard's table, by CAS number.
struct RigaNorma {
    std::optional<double> infiammabilita, accensione, lel;
    QString avvertenza;  // not empty: the transcription of this row is damaged
};

// The rows of the table under "### Tabella" of the sources file; an error text
// when the file cannot be read or a row does not have its ten cells.
std::vector<RigaFonti> LeggiFonti(const QString& percorso, QString& errore);

// The standard's table (tab separated, columns by header name).
std::map<QString, RigaNorma> LeggiNorma(const QString& percorso, QString& errore);

// Numbers as the sources file writes them: decimal comma, "—" for none.
std::optional<double> NumeroFonti(const QString& testo);

// The substance's temperature class by the limits of IEC 60079-0: the class
// whose highest surface temperature lies below the ignition temperature, 0
// when it is 85 C or lower.
int ClasseDiTemperatura(double accensione);

}  // namespace zepa::test
