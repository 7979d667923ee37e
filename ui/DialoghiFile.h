#pragma once

// The window's file dialogs: one look and one matching rule for projects and
// for the files the user saves.

#include <QString>

class QFileDialog;

namespace zepa {

// "Progetti ZEPA (*.zpr)": one pattern, matched without regard to letter
// case, so "IMPIANTO.ZPR" is offered as well.
QString FiltroProgetti();

// Qt's own dialog (speaking the program's language, whatever the desktop),
// whose filters ignore letter case on every system; a desktop's native
// dialog may match "*.zpr" as written.
void PreparaDialogoFile(QFileDialog& dialogo);

}  // namespace zepa
