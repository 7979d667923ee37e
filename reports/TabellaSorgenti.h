#pragma once

// The files "Importa sorgenti…" reads and "Esporta sorgenti…" writes: a table
// of texts, first row the column names, as CSV or as the first sheet of an
// xlsx workbook. The import's rules are in `ImportazioneSorgenti`; this only
// reads and writes the table.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zepa {

// An xlsx workbook (told by its content, whatever its name) gives its first
// sheet, numbers in the regional form; any other file is read as CSV (";" or
// ",", UTF-8 or Windows-1252). Rows without any text are left out. Nothing,
// with errore, when the file cannot be read.
std::optional<std::vector<QStringList>> LeggiTabellaSorgenti(const QString& file, char separatore,
                                                             QString* errore = nullptr);

// Writes the table whole or not at all (a temporary file renamed over the
// name): a workbook when the name ends in ".xlsx" (letter case aside), where
// the columns marked numeric hold numbers where their text reads as one;
// otherwise CSV in UTF-8 with its byte-order mark, separated by ";" when the
// decimal separator is a comma and by "," otherwise.
bool ScriviTabellaSorgenti(const QString& file, const std::vector<QStringList>& righe,
                           const std::vector<bool>& numeriche, char separatore, QString* errore = nullptr);

}  // namespace zepa
