#include "DialoghiFile.h"

#include <QDir>
#include <QFileDialog>

namespace zepa {

QString FiltroProgetti() { return QStringLiteral("Progetti ZEPA (*.zpr)"); }

void PreparaDialogoFile(QFileDialog& dialogo) {
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    // Without QDir::CaseSensitive Qt's dialog compares names and patterns
    // without regard to letter case.
    dialogo.setFilter(dialogo.filter() & ~QDir::CaseSensitive);
}

}  // namespace zepa
