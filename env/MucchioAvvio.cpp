#include "MucchioAvvio.h"

#include <sys/mman.h>

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "PagineGrandi.h"

namespace zepa {

namespace {

// Waits for the window's first paint, then for the event loop to be free.
class AttesaPrimaPittura : public QObject {
public:
    AttesaPrimaPittura(QWidget& finestra, MucchioAvvio& mucchio) : QObject(&finestra), mucchio_(mucchio) {
        finestra.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            oggetto->removeEventFilter(this);
            // After the paint, not during it: the backing store is still
            // being filled.
            QTimer::singleShot(0, this, [this] {
                mucchio_.Termina();
                deleteLater();
            });
        }
        return false;
    }

private:
    MucchioAvvio& mucchio_;
};

}  // namespace

MucchioAvvio::MucchioAvvio([[maybe_unused]] std::size_t riserva) {
#ifdef __GLIBC__
    const std::size_t lunghezza = PagineGrandiPer(riserva);
    if (lunghezza == 0) return;
    // Blocks up to twice the reserve from the heap, and the heap's top kept
    // when freed: the reserve below is the top, and a window-sized picture
    // allocated during the start lands in it.
    if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * lunghezza)) == 0 ||
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * lunghezza)) == 0)
        return;
    attivo_ = true;
    // Taking and freeing the reserve and a huge page more grows the heap
    // once, to a top that holds a whole aligned reserve.
    void* blocco = std::malloc(lunghezza + paginaGrande);
    if (!blocco) return;
    const auto inizio = reinterpret_cast<std::uintptr_t>(blocco);
    const std::uintptr_t allineato = InizioPaginaGrande(inizio);
    std::free(blocco);
    // Before anything touches it: a huge page is given only at the first
    // fault in a 2 MB range with no page yet.
    madvise(reinterpret_cast<void*>(allineato), lunghezza, MADV_HUGEPAGE);
    // A block held over the gap up to the boundary, so that the heap's top
    // starts 16 bytes before it: the allocator then writes the top's header
    // in the ordinary page below, and the first fault in the reserve is the
    // first block's. (The allocator's chunk for n bytes spans n + 8 rounded
    // up to 16, from 16 bytes before the address it returns.) If it places
    // the block elsewhere the block is not wanted, and the reserve's first
    // 2 MB may be ordinary pages.
    if (allineato - inizio >= 32) {
        riempitivo_ = std::malloc(allineato - inizio - 8);
        if (riempitivo_ != blocco) {
            std::free(riempitivo_);
            riempitivo_ = nullptr;
        }
    }
#endif
}

MucchioAvvio::~MucchioAvvio() { Termina(); }

void MucchioAvvio::Termina() {
#ifdef __GLIBC__
    if (!attivo_) return;
    attivo_ = false;
    // Fixed limits from now on, as glibc's own adaptive ones would settle
    // after the first large block: blocks of 4 MB or more mapped on their
    // own, and the heap's top trimmed past twice that.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    std::free(riempitivo_);
    riempitivo_ = nullptr;
#endif
}

void MucchioAvvio::TerminaDopoLaPrimaPittura(QWidget& finestra) {
    if (attivo_) new AttesaPrimaPittura(finestra, *this);
}

}  // namespace zepa
