#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AmbienteQt.h"
#include "CaratteriInAnticipo.h"
#include "Iniziale.h"
#include "Installazione.h"
#include "MucchioAvvio.h"
#include "Presentazione.h"
#include "TempiAvvio.h"
#include "TraduzioniQt.h"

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

// --prova-avvio: the start sequence as a user gets it, ended as soon as the
// main window is shown, with the folders used printed; lets an installation
// be checked without a person to close the window.
bool ProvaAvvio(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--prova-avvio") == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    zepa::SegnaTempoAvvio("main");
    // First, so that Qt's own start and the window's construction and first
    // paint take their fresh memory from it.
    zepa::MucchioAvvio mucchio;
    if (!DisplayDisponibile(argc, argv)) {
        std::fprintf(stderr,
                     "zepa: nessun display grafico disponibile (DISPLAY non impostato).\n"
                     "Avviare ZEPA da una sessione grafica, oppure in un display virtuale:\n"
                     "    xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    // Beside Qt's start and the folder's checks, up to the window's first
    // font.
    const zepa::CaratteriInAnticipo caratteri;
    QApplication app(argc, argv);
    zepa::SegnaTempoAvvio("qt");
    QApplication::setApplicationName(QStringLiteral("zepa"));
    // The desktop entry's name, so that Wayland shells match the window to
    // the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEPA_ID_APPLICAZIONE));

    // Qt's own dialogs (the file chooser, the standard buttons "Sì", "No",
    // "Annulla") speak the program's language, whatever the user's locale:
    // the program's own texts are Italian throughout.
    zepa::InstallaTraduzioniQt();
    zepa::SegnaTempoAvvio("traduzioni");

    zepa::AmbienteQt ambiente;
    const zepa::Installazione installazione;
    auto finestra = zepa::iniziale(ambiente, installazione, QLocale::system());
    if (!finestra) return 1;
    mucchio.TerminaDopoLaPrimaPittura(*finestra);
    if (ProvaAvvio(argc, argv)) {
        std::printf("cartella distribuita: %s\ncartella utente: %s\n", qPrintable(installazione.cartellaDistribuita()),
                    qPrintable(installazione.cartella()));
        QTimer::singleShot(0, qApp, [&finestra] {
            // Shown means on the display: the window system has exposed it.
            // A display that never does is not waited for forever.
            QElapsedTimer attesa;
            attesa.start();
            while (finestra->isVisible() && !(finestra->windowHandle() && finestra->windowHandle()->isExposed()) &&
                   attesa.elapsed() < 10000)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            zepa::SegnaTempoAvvio("esposta");
            // The faults that the time above paid, apart from those of the
            // work queued behind the first paint.
            const long long erroriEsposta = zepa::TempiAvvioRichiesti() ? zepa::ErroriDiPagina() : -1;
            // What the window leaves for after its first paint (the start
            // picture saved, the database driver loaded) runs as it would for
            // a user, and counts in the peak memory.
            QCoreApplication::processEvents();
            if (zepa::TempiAvvioRichiesti())
                std::fprintf(stderr, "avvio: picco_kb %lld\navvio: errori_pagina %lld\navvio: errori_esposta %lld\n",
                             zepa::PiccoMemoriaKb(), zepa::ErroriDiPagina(), erroriEsposta);
            std::printf("finestra principale %s\n", finestra->isVisible() ? "mostrata" : "NON mostrata");
            QCoreApplication::exit(finestra->isVisible() ? 0 : 1);
        });
    }
    return QApplication::exec();
}
