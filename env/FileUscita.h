#pragma once

// The rules every writer of a deliverable follows (workbooks, the note, the
// drawing; the window and zepa-calcola alike): where a write lands, when it
// is refused, how it replaces a file, and the reasons said in Italian.

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace zepa {

// The system's reason for errno `numero`, in Italian whatever the locale
// holds (a Debian without Italian locales would print English).
std::string MotivoDiSistema(int numero);

// Where a write to percorso lands: a symbolic link's final target (the link
// stays a link), else the path itself made absolute.
QString DestinazioneScrittura(const QString& percorso);

// The path in one form for comparing two names of perhaps one file: links
// and ".." resolved, also for a file that does not exist yet.
QString PercorsoConfrontabile(const QString& percorso);

// Empty when percorso can be written as a new or replaced regular file;
// otherwise why not, in Italian with the path named: a folder, a read-only
// file or folder (by its permission bits, so also under root), a missing
// folder. A special file (a terminal, /dev/null, /dev/full) is written in
// place and passes.
std::string MotivoNonScrivibile(const QString& percorso);

// Writes dati as percorso: into a temporary file beside the destination,
// renamed over it in one step, so that a half-written file never stands under
// the name and on failure the old file is left whole. A symbolic link's
// target is replaced, the link kept; an existing file keeps its permissions.
// A special file is written in place. The temporary file a killed run left
// beside the same destination is removed first. False, with the reason,
// otherwise.
bool ScriviFileAtomico(const QString& percorso, const QByteArray& dati, std::string& errore);

// One file a run reads or writes, with the option or role that named it.
struct FileEsecuzione {
    std::string ruolo;  // "--foglio-dati", "modello del foglio dati", ...
    QString percorso;
};

// The first output that is an input of the same run or another output of
// it, as a sentence naming both; empty when there is none. Special files
// (/dev/null, a terminal) clash with nothing.
std::string ConflittoUscite(const std::vector<FileEsecuzione>& uscite, const std::vector<FileEsecuzione>& ingressi);

// The fixed-name copies the program writes for showing (the workbooks in its
// folder): noted when written, removed at the end only while they are as
// written. A copy the user changed in a spreadsheet program since is the
// user's work and stays.
void AnnotaCopiaScritta(const QString& percorso);
// True when the file is gone (or never was there).
bool RimuoviCopiaSeInvariata(const QString& percorso);

}  // namespace zepa
