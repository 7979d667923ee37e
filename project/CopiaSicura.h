#pragma once

#include <QString>

namespace zepa {

// Replaces destinazione with a copy of sorgente, whole or not at all: the copy
// is written to a temporary file in the destination's folder, flushed to disk
// and renamed over the destination. On any failure (source missing, folder not
// writable, disk full) the destination is left as it was and false returned.
// The caller makes sure no database connection holds either file.
bool SostituisciFile(const QString& sorgente, const QString& destinazione, QString* errore = nullptr);

}  // namespace zepa
