#pragma once

// The main window as the screenshot tools take it: a fresh installation
// folder made in a temporary folder from the shipped files, a recording
// environment, the window in Italian and shown. Header only: the tools that
// include it link the window and define ZEPA_SHARE_DIR.
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "AmbienteRegistrato.h"
#include "Installazione.h"
#include "Presentazione.h"

#ifndef ZEPA_SHARE_DIR
#error "ZEPA_SHARE_DIR names the folder of the shipped files"
#endif

namespace zepa::test {

class FinestraDaFotografare {
public:
    FinestraDaFotografare() {
        if (!dir.isValid() || !inst.PreparaCartella()) return;
        finestra_ = std::make_unique<Presentazione>(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
        finestra_->show();
    }
    // False, and no window, when the folder could not be made.
    bool pronta() const { return finestra_ != nullptr; }
    Presentazione& f() { return *finestra_; }

    QTemporaryDir dir;
    Installazione inst{dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR)};
    AmbienteRegistrato ambiente;

private:
    std::unique_ptr<Presentazione> finestra_;
};

}  // namespace zepa::test
