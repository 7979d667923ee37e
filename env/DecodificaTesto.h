#pragma once

#include <QByteArray>
#include <QString>

namespace zepa {

// The text of a file the program reads and a person may have saved (help
// texts, CSV tables): UTF-8, with or without its byte-order mark, which is
// dropped; or, when the bytes are not valid UTF-8, Windows-1252, the code page
// older editors and Italian spreadsheets save in. The five bytes that code
// page leaves undefined are kept as the C1 controls Latin-1 gives them.
QString DecodificaTesto(const QByteArray& byte);

}  // namespace zepa
