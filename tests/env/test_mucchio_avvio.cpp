// The start's heap, in a test program of its own that the sanitizers leave
// alone (CMakeLists.txt beside this file says why).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "MucchioAvvio.h"

namespace zepa::test {
namespace {

// The heap during the start: a window-sized block lies in memory marked for
// huge pages, and the allocator's limits come back after the first paint.
// Only with glibc's own allocator: under a sanitizer's, which ignores the
// allocator's settings, there is nothing to see.
class MucchioAvvioTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (mallopt(M_ARENA_TEST, 8) == 0) GTEST_SKIP() << "allocator without glibc's settings";
        std::ifstream thp("/sys/kernel/mm/transparent_hugepage/enabled");
        std::string modi;
        std::getline(thp, modi);
        if (modi.empty() || modi.find("[never]") != std::string::npos) GTEST_SKIP() << "no huge pages here";
    }
    // A field of /proc/self/smaps for the mapping that holds `indirizzo`.
    static std::string Campo(const void* indirizzo, const std::string& nome) {
        std::ifstream smaps("/proc/self/smaps");
        const auto a = reinterpret_cast<std::uintptr_t>(indirizzo);
        bool dentro = false;
        for (std::string riga; std::getline(smaps, riga);) {
            std::uintptr_t inizio = 0, fine = 0;
            if (std::sscanf(riga.c_str(), "%lx-%lx ", &inizio, &fine) == 2) dentro = inizio <= a && a < fine;
            if (dentro && riga.rfind(nome + ":", 0) == 0) return riga.substr(nome.size() + 1);
        }
        return {};
    }
    static bool PagineGrandiAmmesse(const void* indirizzo) {
        return Campo(indirizzo, "THPeligible").find('1') != std::string::npos;
    }
    // Times the system had no huge page to give at a fault.
    static long long SenzaPagineGrandi() {
        std::ifstream vmstat("/proc/vmstat");
        for (std::string nome, valore; vmstat >> nome >> valore;)
            if (nome == "thp_fault_fallback") return std::stoll(valore);
        return 0;
    }
    // Whether a block of `byte` is given a mapping of its own, not heap.
    static bool MappatoApparte(std::size_t byte) {
        const std::size_t prima = mallinfo2().hblkhd;
        void* p = std::malloc(byte);
        const bool apparte = mallinfo2().hblkhd >= prima + byte;
        std::free(p);
        return apparte;
    }
    // Whether the heap, grown by 18 MB of 3 MB blocks and freed, is given
    // back to the system.
    static bool CimaRestituita() {
        const std::size_t prima = mallinfo2().arena;
        void* blocchi[6];
        for (void*& b : blocchi) b = std::malloc(std::size_t{3} << 20);
        for (int i = 5; i >= 0; --i) std::free(blocchi[i]);
        return mallinfo2().arena < prima + (std::size_t{6} << 20);
    }
};

TEST_F(MucchioAvvioTest, UnBloccoGrandeComeLaFinestraStaSuPagineGrandi) {
    // In a new process, as at the top of main: a heap that earlier tests
    // have used and freed has no fresh memory to give.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int errori = 0;
            auto verifica = [&errori](bool vero, const char* cosa) {
                if (!vero) {
                    std::fprintf(stderr, "non vero: %s\n", cosa);
                    ++errori;
                }
            };
            MucchioAvvio mucchio;
            // The backing store of a 1000x424 window, and a small block before it.
            void* piccolo = std::malloc(64);
            void* finestra = std::malloc(1696576);
            verifica(!MappatoApparte(std::size_t{4} << 20), "during the start, large blocks on the heap");
            verifica(PagineGrandiAmmesse(finestra), "the block's start may be in huge pages");
            verifica(PagineGrandiAmmesse(static_cast<char*>(finestra) + 1696575), "and its end");
            // Filled as a first paint fills it: in huge pages, unless
            // something touched the reserve before it was marked, or the
            // system had none to give.
            const long long senza = SenzaPagineGrandi();
            std::memset(finestra, 0x5a, 1696576);
            if (SenzaPagineGrandi() == senza)
                verifica(std::atoll(Campo(finestra, "AnonHugePages").c_str()) >= 2048, "filled in huge pages");
            std::free(finestra);
            std::free(piccolo);
            verifica(!CimaRestituita(), "during the start the heap's top is kept");
            mucchio.Termina();
            verifica(CimaRestituita(), "after it, a large free top is given back");
            std::_Exit(errori);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(MucchioAvvioTest, TerminaDopoLaPrimaPitturaDellaFinestra) {
    MucchioAvvio mucchio;
    QWidget finestra;
    finestra.resize(520, 340);
    mucchio.TerminaDopoLaPrimaPittura(finestra);
    QCoreApplication::processEvents();
    EXPECT_FALSE(CimaRestituita()) << "not painted yet";
    finestra.grab();
    QCoreApplication::processEvents();
    EXPECT_TRUE(CimaRestituita());
}

}  // namespace
}  // namespace zepa::test
