// One start of the desktop program, timed from the moment the parent started
// this process (its CLOCK_MONOTONIC nanoseconds in argv[1]) to the main
// window exposed on screen, then "Apri nuovo progetto" until the sections
// show. Prints "avvio_ns nuovo_ns picco_kb" on one line.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <ctime>

#include "AmbienteQt.h"
#include "Iniziale.h"
#include "Presentazione.h"

namespace {

long long Adesso() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long long PiccoMemoriaKb() {
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : stato.readAll().split('\n'))
        if (riga.startsWith("VmHWM:")) return riga.mid(6).trimmed().split(' ').front().toLongLong();
    return -1;
}

void AttendiEsposta(QWidget& w) {
    while (!(w.windowHandle() && w.windowHandle()->isExposed())) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    const long long inizio = std::atoll(argv[1]);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const zepa::Installazione inst(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    zepa::AmbienteQt ambiente;
    auto finestra = zepa::iniziale(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
    if (!finestra) return 1;
    AttendiEsposta(*finestra);
    const long long avvio = Adesso() - inizio;

    const long long prima = Adesso();
    finestra->NuovoProgetto();
    QApplication::processEvents();
    const long long nuovo = Adesso() - prima;
    if (!finestra->controllo("Frame1")->isVisible()) return 1;

    std::printf("%lld %lld %lld\n", avvio, nuovo, PiccoMemoriaKb());
    return 0;
}
