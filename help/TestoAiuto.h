#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zepa {

// Reads a whole help file, decoded by DecodificaTesto (UTF-8, else
// Windows-1252) with CR LF line ends made plain line feeds. No value when the file cannot be opened or read
// (missing, a folder, no permission, a read error); the file is closed in
// every case. When the exact name is missing, a file of the same folder whose
// name differs only by letter case is read instead, as names of the program's
// files are compared without regard to case.
std::optional<QString> LeggiTestoAiuto(const QString& percorso);

// The path of an existing file with this name or one differing only by letter
// case; the path itself when neither exists.
QString PercorsoSenzaMaiuscole(const QString& percorso);

}  // namespace zepa
