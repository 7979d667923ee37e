#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zepa {

// The help texts are written in UTF-8; a file saved by an older editor in the
// Windows single-byte code page is still read right: bytes that are not valid
// UTF-8 are taken as Windows-1252. A byte-order mark is dropped and CR LF
// line ends become plain line feeds, so the text shows as it was written.
QString DecodificaTesto(const QByteArray& byte);

// Reads a whole help file. No value when the file cannot be opened or read
// (missing, a folder, no permission, a read error); the file is closed in
// every case. When the exact name is missing, a file of the same folder whose
// name differs only by letter case is read instead, as names of the program's
// files are compared without regard to case.
std::optional<QString> LeggiTestoAiuto(const QString& percorso);

// The path of an existing file with this name or one differing only by letter
// case; the path itself when neither exists.
QString PercorsoSenzaMaiuscole(const QString& percorso);

}  // namespace zepa
