#pragma once

#include <cstddef>

class QWidget;

namespace zepa {

// The heap's fresh memory during the start, backed by 2 MB pages.
//
// On a virtual machine each 4 kB page a process touches for the first time
// is a page fault of tens of microseconds: building the window and painting
// it first (its backing store alone is 1.5-2 MB of pixels) fault in a few
// hundred pages, a few milliseconds of the start. Made at the top of main,
// this lets the heap's next `riserva` bytes begin on a 2 MB boundary and
// marks them for huge pages, so that they fault in 2 MB at a time; and keeps
// the window's larger blocks, its backing store among them, on the heap
// rather than in mappings of their own. Termina, once the window has been
// painted, gives the allocator back its usual limits.
//
// Only hints to the system and the allocator: where they are not taken (no
// huge pages to give, another allocator) memory is ordinary and nothing else
// changes. At most one huge page more stays resident than the start uses.
class MucchioAvvio {
public:
    explicit MucchioAvvio(std::size_t riserva = std::size_t{8} << 20);
    ~MucchioAvvio();
    MucchioAvvio(const MucchioAvvio&) = delete;
    MucchioAvvio& operator=(const MucchioAvvio&) = delete;

    // The allocator's usual limits again: large blocks in mappings of their
    // own, a heap top freed beyond a few megabytes given back. Once only.
    void Termina();
    // Termina once `finestra` has been painted for the first time.
    void TerminaDopoLaPrimaPittura(QWidget& finestra);

private:
    void* riempitivo_ = nullptr;
    bool attivo_ = false;
};

}  // namespace zepa
