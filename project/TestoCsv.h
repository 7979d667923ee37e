#pragma once

// Tables of text in CSV form, as spreadsheets write and read them: fields
// separated by ";" or ",", a field in double quotes may hold the separator,
// line breaks and doubled quotes. The text is UTF-8 (with or without its
// byte-order mark) or, when it is not valid UTF-8, Windows-1252, the code
// page Italian spreadsheets save in: DecodificaTesto reads a file's bytes.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "DecodificaTesto.h"

namespace zepa {

// The rows of a CSV text. The separator is the one the first line uses, ";"
// first (the list separator where the decimal separator is a comma). Blank
// lines are skipped. Nothing, with errore, for a quote left open.
std::optional<std::vector<QStringList>> LeggiCsv(const QString& testo, QString* errore = nullptr);

// One row of CSV text, fields quoted where they need it, ended by CR LF.
QString RigaCsv(const QStringList& campi, QChar separatore);

}  // namespace zepa
