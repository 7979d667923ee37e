#pragma once

// What of a working copy reaches the template: its reference tables, never
// its stored sources, its header or its places' outlines (LOCALI). The
// template's own PROGETTO, GENERALE and LOCALI (or none) stay as they are, so that every new project starts with what
// the template held and never with another plant's sources.
//
// Callers: the termination with no project file open, and the start that
// finds the working copy of such a run left behind.

#include <QString>

namespace zepa {

// Replaces the template (whole, or not at all) with the copy's reference
// tables and the template's own project tables. Nothing is written when the
// copy holds nothing new. appoggio is a scratch file in the template's folder,
// removed at the end. False, with the reason, on failure: the template is
// then as it was.
bool RiportaNelModello(const QString& copia, const QString& modello, const QString& appoggio,
                       QString* motivo = nullptr);

// True when the copy's PROGETTO holds other rows than the template's, or its
// places' outlines differ: what the copy alone holds, which the template
// never receives (and which is lost unless saved to a project file).
bool SorgentiNuove(const QString& copia, const QString& modello);

}  // namespace zepa
