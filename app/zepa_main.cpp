#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AmbienteQt.h"
#include "Iniziale.h"
#include "Installazione.h"
#include "Presentazione.h"

namespace {

// Without a display Qt aborts with a message about plugins that tells a user
// nothing; say what is missing and how to run the program anyway.
bool DisplayDisponibile(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0) return true;
    for (const char* variabile : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(variabile); v && *v) return true;
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!DisplayDisponibile(argc, argv)) {
        std::fprintf(stderr,
                     "zepa: nessun display grafico disponibile (DISPLAY non impostato).\n"
                     "Avviare ZEPA da una sessione grafica, oppure in un display virtuale:\n"
                     "    xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zepa"));

    zepa::AmbienteQt ambiente;
    const zepa::Installazione installazione;
    auto finestra = zepa::iniziale(ambiente, installazione, QLocale::system());
    if (!finestra) return 1;
    return QApplication::exec();
}
