#include "PagineGrandi.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace zepa {

namespace {

constexpr std::size_t minimo = paginaGrande / 2;

struct Mappa {
    void* inizio;
    std::size_t lunghezza;
};

void Rilascia(void* dati) {
    auto* m = static_cast<Mappa*>(dati);
    munmap(m->inizio, m->lunghezza);
    delete m;
}

}  // namespace

QImage ImmagineSuPagineGrandi(QSize lato, QImage::Format formato) {
    // QImage's own checks of the size and format, and its row length.
    const QImage modello(1, 1, formato);
    if (lato.isEmpty() || modello.isNull()) return QImage(lato, formato);
    const qsizetype riga = ((static_cast<qsizetype>(lato.width()) * modello.depth() + 31) / 32) * 4;
    const qsizetype byte = riga * lato.height();
    if (riga <= 0 || byte / riga != lato.height() || static_cast<std::size_t>(byte) < minimo)
        return QImage(lato, formato);
    const std::size_t lunghezza = PagineGrandiPer(static_cast<std::size_t>(byte));
    // Mapped with a huge page's worth to spare, then trimmed so that the
    // block starts on a 2 MB boundary: only whole aligned 2 MB ranges can be
    // backed by a huge page.
    void* grezza = mmap(nullptr, lunghezza + paginaGrande, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (grezza == MAP_FAILED) return QImage(lato, formato);
    const auto base = reinterpret_cast<std::uintptr_t>(grezza);
    const std::uintptr_t allineata = InizioPaginaGrande(base);
    if (allineata > base) munmap(grezza, allineata - base);
    if (const std::uintptr_t fine = base + lunghezza + paginaGrande; fine > allineata + lunghezza)
        munmap(reinterpret_cast<void*>(allineata + lunghezza), fine - (allineata + lunghezza));
    auto* dati = reinterpret_cast<uchar*>(allineata);
    // Before any page is touched: the hint decides how the first fault maps.
    madvise(dati, lunghezza, MADV_HUGEPAGE);
    auto* mappa = new Mappa{dati, lunghezza};
    QImage immagine(dati, lato.width(), lato.height(), riga, formato, Rilascia, mappa);
    if (immagine.isNull()) {
        Rilascia(mappa);
        return QImage(lato, formato);
    }
    return immagine;
}

}  // namespace zepa
