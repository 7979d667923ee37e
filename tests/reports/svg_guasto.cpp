// Modules under the SVG module's name that are not it: one without its
// function, and, with ZEPA_ALTRA_VERSIONE, one whose table is of another
// layout, as a module left from another build would be.
#ifdef ZEPA_ALTRA_VERSIONE
#include "ModuloSvg.h"

extern "C" __attribute__((visibility("default"))) const zepa::FunzioniSvg* zepa_funzioni_svg() {
    static const zepa::FunzioniSvg altra{
        zepa::versioneModuloSvg + 1, sizeof(zepa::FunzioniSvg), nullptr, nullptr, nullptr, nullptr, nullptr};
    return &altra;
}
#else
extern "C" {
__attribute__((visibility("default"))) int zepa_nessuna_funzione_svg = 0;
}
#endif
