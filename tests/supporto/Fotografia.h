#pragma once

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdio>

#include "AmbienteRegistrato.h"

namespace zepa::test {

// Without a display to draw on the pictures come from the offscreen platform;
// called before the application is made.
inline void SenzaSchermoOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The folder the pictures go to: the first argument, else the current folder.
inline QString CartellaUscita(int argc, char* argv[]) {
    return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
}

// The start every picture program shares: the platform chosen before the
// application is made, the application, and the folder the pictures go to.
class ProgrammaFotografie {
    static int& ConPiattaforma(int& argc) {
        SenzaSchermoOffscreen();
        return argc;
    }
    QApplication app_;  // made first: the folder below and every widget come after it

public:
    ProgrammaFotografie(int& argc, char* argv[])
        : app_(ConPiattaforma(argc), argv), uscita(CartellaUscita(argc, argv)) {}
    const QDir uscita;
};

// The messages the program showed on the way, for the one looking at the
// pictures to read beside them.
inline void StampaMessaggi(const AmbienteRegistrato& ambiente) {
    for (const std::string& m : ambiente.messaggi()) std::printf("messaggio: %s\n", m.c_str());
}

// The screenshot tools: a widget as it is drawn once the pending events are
// handled, saved as PNG, the file named on standard output so the one looking
// knows where it is; false for a missing widget or a file not written.
inline bool Salva(QWidget* w, const QString& file) {
    QApplication::processEvents();
    const bool ok = w && w->grab().save(file);
    std::printf("%s %s\n", ok ? "salvata" : "NON salvata", qPrintable(file));
    return ok;
}

inline bool Salva(QWidget* w, const QDir& cartella, const char* nome) {
    return Salva(w, cartella.filePath(QString::fromLatin1(nome)));
}

}  // namespace zepa::test
