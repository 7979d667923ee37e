#pragma once

#include <QString>
#include <QStringList>

namespace zepa {

// Replaces destinazione with a copy of sorgente, whole or not at all: the copy
// is written to a temporary file in the destination's folder
// (destinazione.XXXXXX), flushed to disk and renamed over the destination;
// then the folder itself is flushed, so that the rename survives a power cut.
// On any failure (source missing, folder not writable, disk full) the
// destination is left as it was and false returned. The caller makes sure no
// database connection holds either file.
bool SostituisciFile(const QString& sorgente, const QString& destinazione, QString* errore = nullptr);

// Removes what a replacement of destinazione that never finished (the program
// killed, the power cut) left beside it: the temporary files
// destinazione.XXXXXX. Run at start, before anything replaces the file.
// Returns how many were removed.
int RimuoviCopieInterrotte(const QString& destinazione);
// The same for several destinations, each folder listed once.
int RimuoviCopieInterrotte(const QStringList& destinazioni);

// Two files with the same bytes; a file that cannot be opened or read whole
// differs from every other.
bool StessoContenuto(const QString& a, const QString& b);

// Flushes a folder's entries (a rename, a new file) to disk. False when the
// folder cannot be opened or flushed.
bool SincronizzaCartella(const QString& cartella);

}  // namespace zepa
