#pragma once

// The places of a project: an optional outline per area (the value of the
// sources' column "Area" of PROGETTO), a polygon in plant coordinates (m)
// with the place's height. Kept in the project file's own table LOCALI
// ("Area", "Contorno", "Altezza"), created at the first outline stored; a
// file without it has no outlines and is as sound as before. The outlines
// belong to the project: the template never takes them.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zepa {

inline constexpr const char* tabellaLocali = "LOCALI";

struct Vertice {
    double x = 0;
    double y = 0;
    bool operator==(const Vertice&) const = default;
};

struct LocaleProgetto {
    QString area;
    std::vector<Vertice> contorno;  // open: the last vertex is not the first repeated
    double altezza = 0;             // m, > 0
};

// What an entry of the editor reads as: the vertices as "X;Y" pairs, one pair
// per line or separated by blanks, numbers in the regional format; for a
// rectangle two opposite corners, made into its four vertices. Refused (with
// the reason in Italian, nothing returned) when it is no polygon: a pair
// that is not two numbers, fewer than three vertices, vertices all on one
// line, a rectangle without width or height, a height that is not a number
// greater than zero, an area without name.
std::optional<LocaleProgetto> LeggiLocale(const QString& area, const QString& vertici, bool rettangolo,
                                          const QString& altezza, char separatore, QString* errore = nullptr);

// The vertices as the editor shows them: one "X;Y" pair per line.
QString TestoVertici(const std::vector<Vertice>& contorno, char separatore);

// Every stored outline, in the table's order; none when the file has no
// table LOCALI. Nothing, with errore, when the file cannot be read or the
// table lacks a column (named as DifettoDeiLocali names it). A row
// whose outline does not read as a polygon is left out and named in
// `scartati` (the area), so that a drawing says what it could not show.
std::optional<std::vector<LocaleProgetto>> LeggiLocali(const QString& file, QString* errore = nullptr,
                                                       QStringList* scartati = nullptr);

// Stores the outline of an area (letter case aside, an area's earlier outline
// is replaced), creating the table if the file has none; one transaction.
// False, with errore, and the file unchanged when it cannot be written
// (read-only, locked, not a database).
bool ScriviLocale(const QString& file, const LocaleProgetto& locale, QString* errore = nullptr);

// Removes the outline of an area; true also when there was none.
bool EliminaLocale(const QString& file, const QString& area, QString* errore = nullptr);

// The fault of a table LOCALI that a project file holds (a missing column),
// in words for the user; empty when the table is sound or absent.
QString DifettoDeiLocali(const QString& file);

}  // namespace zepa
