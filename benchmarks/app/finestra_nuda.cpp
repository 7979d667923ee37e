// The yardstick of the start-up benchmark: a bare Qt window with one label,
// ended as soon as it is exposed. Prints, as the program does with
// ZEPA_TEMPI_AVVIO, the nanoseconds since its launch at each mark.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "TempiAvvio.h"

int main(int argc, char* argv[]) {
    zepa::SegnaTempoAvvio("main");
    QApplication app(argc, argv);
    zepa::SegnaTempoAvvio("qt");
    QLabel etichetta(QStringLiteral("ZEPA"));
    etichetta.show();
    QTimer::singleShot(0, &app, [&etichetta] {
        while (!(etichetta.windowHandle() && etichetta.windowHandle()->isExposed()))
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        zepa::SegnaTempoAvvio("esposta");
        // Nothing is queued behind its first paint: the faults at the window
        // exposed are all of them.
        const long long errori = zepa::ErroriDiPagina();
        std::fprintf(stderr, "avvio: picco_kb %lld\navvio: errori_pagina %lld\navvio: errori_esposta %lld\n",
                     zepa::PiccoMemoriaKb(), errori, errori);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
