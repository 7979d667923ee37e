#include "LibreriaZip.h"

#include <dlfcn.h>

#include <functional>
#include <mutex>

namespace zepa {

namespace {

struct Caricamento {
    LibreriaZip funzioni;
    std::string errore;  // empty once every function is found
};

// Local binding: the library's symbols serve only these pointers, so
// nothing else in the process starts resolving against it or libcrypto.
void CaricaOra(Caricamento& c) {
    void* libreria = dlopen(ZEPA_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!libreria) {
        const char* motivo = dlerror();
        c.errore = std::string("impossibile caricare la libreria " ZEPA_LIBZIP_SONAME
                               ", che legge e scrive le cartelle di lavoro xlsx: ") +
                   (motivo ? motivo : "motivo sconosciuto");
        return;
    }
#define ZEPA_RISOLVI_ZIP(f)                                               \
    c.funzioni.f = reinterpret_cast<decltype(&::f)>(dlsym(libreria, #f)); \
    if (!c.funzioni.f && c.errore.empty())                                \
        c.errore = "la libreria " ZEPA_LIBZIP_SONAME " non è utilizzabile: manca la funzione " #f;
    ZEPA_FUNZIONI_ZIP(ZEPA_RISOLVI_ZIP)
#undef ZEPA_RISOLVI_ZIP
    if (!c.errore.empty()) dlclose(libreria);
}

}  // namespace

const LibreriaZip* LibreriaZip::Carica(std::string& errore) {
    static Caricamento caricamento;
    static std::once_flag una;
    std::call_once(una, CaricaOra, std::ref(caricamento));
    if (!caricamento.errore.empty()) {
        errore = caricamento.errore;
        return nullptr;
    }
    return &caricamento.funzioni;
}

}  // namespace zepa
