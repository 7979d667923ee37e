#pragma once

// The shipped example project (six stored sources, a header) opened in the
// main window as the user opens it; a new project starts from the template,
// which holds no source. Header only: the targets that include it link the
// window and define ZEPA_SHARE_DIR.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include "ComandiPresentazione.h"
#include "Presentazione.h"

#ifndef ZEPA_SHARE_DIR
#error "ZEPA_SHARE_DIR names the folder of the shipped files"
#endif

namespace zepa::test {

// A writable copy of the example project in the folder, so that a test may
// save into it; empty when it cannot be made.
inline QString CopiaEsempio(const QDir& cartella) {
    const QString copia = cartella.filePath(QStringLiteral("esempio.zpr"));
    if (!QFile::copy(QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr"), copia)) return {};
    QFile::setPermissions(copia, QFile::permissions(copia) | QFileDevice::WriteOwner);
    return copia;
}

// "Apri progetto &esistente" from the menu, the file dialog answering with a
// copy of the example project made in the folder; false when the window has
// no such command or the copy failed.
inline bool ApriEsempio(Presentazione& finestra, const QDir& cartella) {
    QAction* apri = finestra.comandi().PrgEsistente;
    const QString copia = CopiaEsempio(cartella);
    if (!apri || copia.isEmpty()) return false;
    finestra.sceltaFileProgetto() = [copia](DialogoFileProgetto) { return copia; };
    apri->trigger();
    QApplication::processEvents();
    return true;
}

}  // namespace zepa::test
