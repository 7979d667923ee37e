#pragma once

// What every reading of a project file starts with, for the window and
// `zepa-calcola` alike: the file made whole on its own (no log or journal of
// SQLite beside it), then judged by one check of its pages, tables and
// columns. A file that fails is refused every time, with the file and the
// fault named, before anything is read from it or written from it.

#include <QString>

namespace zepa {

// SQLite may keep part of a database beside the file: a write-ahead log
// (file-wal, with its index file-shm) or, after a writer was killed, a hot
// rollback journal (file-journal). Copying the file alone would then copy an
// old or half-written database. This folds the log into the file (or rolls
// the journal back) and puts the file into rollback-journal mode, so that the
// file alone is the whole database and no -wal or -shm stays behind. Nothing
// is opened when there is nothing to settle. False, with the reason, when it
// cannot be done (file or folder read-only, another program writing): the
// file must then be neither read nor copied.
bool ConsolidaGiornale(const QString& file, QString* errore = nullptr);

// SQLite's "PRAGMA quick_check" of every page of the file; empty when the
// file is sound, otherwise what is damaged, in words for the user.
QString DifettoDellePagine(const QString& file);

// The one check of a project file's contents, shared by the window (the
// template at a new project, a project file opened, a working copy found at
// start) and the tool: a database whose pages are sound; the reference tables
// with the columns their lists and fields read and the rows a project starts
// from; GENERALE; PROGETTO with every column a stored source is read from (the
// list of those columns is `ColonneSorgente`'s, and only there). Empty when
// the file can serve as a project, otherwise the first fault found, in words
// for the user ("manca la tabella PROGETTO", "nella tabella PROGETTO manca la
// colonna \"Luogo\"", "il file è danneggiato (...)"). Settles the journal
// first (`ConsolidaGiornale`). A missing file is reported too.
QString DifettoDelProgetto(const QString& file);

}  // namespace zepa
