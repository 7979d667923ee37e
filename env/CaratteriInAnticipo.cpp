#include "CaratteriInAnticipo.h"

#include <dlfcn.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <mutex>
#include <system_error>
#include <thread>

namespace zepa {

namespace {

// The reading under way, if any. Its end is waited for at the process's
// exit too, should main be left by another way than its return.
struct Lettura {
    std::mutex guardia;
    std::thread filo;  // guarded by guardia
    ~Lettura() {
        if (filo.joinable()) filo.join();
    }
};

Lettura& lettura() {
    static Lettura l;
    return l;
}

}  // namespace

CaratteriInAnticipo::CaratteriInAnticipo() {
    // Looked up, not linked: the library is Qt's, loaded with Qt's GUI
    // library, and where it is not there Qt's fonts come from elsewhere.
    using FcInit = int (*)();
    const auto inizializza = reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!inizializza) return;
    Lettura& l = lettura();
    const std::lock_guard<std::mutex> blocco(l.guardia);
    if (l.filo.joinable()) return;
#ifdef __GLIBC__
    // The reading's memory from the program's one heap, not from a heap of
    // the thread's own: that one would be fresh 4 kB pages, about a hundred
    // page faults on the way to the first font, where the heap's start
    // reserve (MucchioAvvio) gives it huge pages. From here on every thread
    // of the program shares that heap; they are few and brief (the first
    // start's copies, Qt's own).
    mallopt(M_ARENA_MAX, 1);
#endif
    try {
        l.filo = std::thread([inizializza] { inizializza(); });
        avviata_ = true;
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself, as it
        // always did.
    }
}

CaratteriInAnticipo::~CaratteriInAnticipo() {
    if (avviata_) AttendiCaratteri();
}

void AttendiCaratteri() {
    Lettura& l = lettura();
    const std::lock_guard<std::mutex> blocco(l.guardia);
    if (l.filo.joinable()) l.filo.join();
}

}  // namespace zepa
