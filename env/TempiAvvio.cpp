#include "TempiAvvio.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace zepa {

namespace {

// Read once: the marks run before and after anything that might change the
// environment.
long long Lancio() {
    static const long long lancio = [] {
        const char* v = std::getenv("ZEPA_TEMPI_AVVIO");
        return v && *v ? std::atoll(v) : -1LL;
    }();
    return lancio;
}

long long Adesso() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

}  // namespace

bool TempiAvvioRichiesti() { return Lancio() >= 0; }

void SegnaTempoAvvio(const char* nome) {
    if (!TempiAvvioRichiesti()) return;
    std::fprintf(stderr, "avvio: %s %lld\n", nome, Adesso() - Lancio());
}

long long PiccoMemoriaKb() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char riga[256];
    long long kb = -1;
    while (std::fgets(riga, sizeof riga, f))
        if (std::strncmp(riga, "VmHWM:", 6) == 0) kb = std::atoll(riga + 6);
    std::fclose(f);
    return kb;
}

long long ErroriDiPagina() {
    rusage uso{};
    if (getrusage(RUSAGE_SELF, &uso) != 0) return -1;
    return static_cast<long long>(uso.ru_minflt) + uso.ru_majflt;
}

}  // namespace zepa
