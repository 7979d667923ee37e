#include "LibreriaZip.h"

#include "LibreriaFacoltativa.h"

namespace zepa {

namespace {

struct Caricamento {
    LibreriaZip funzioni;
    std::string errore;  // empty once every function is found
};

// Local binding: the library's symbols serve only these pointers, so
// nothing else in the process starts resolving against it or libcrypto.
Caricamento CaricaOra() {
    LibreriaFacoltativa libreria(QStringLiteral(ZEPA_LIBZIP_SONAME), QStringLiteral("la libreria " ZEPA_LIBZIP_SONAME),
                                 QStringLiteral("che legge e scrive le cartelle di lavoro xlsx"));
    Caricamento c;
#define ZEPA_RISOLVI_ZIP(f) c.funzioni.f = libreria.funzione<decltype(&::f)>(#f);
    ZEPA_FUNZIONI_ZIP(ZEPA_RISOLVI_ZIP)
#undef ZEPA_RISOLVI_ZIP
    c.errore = libreria.motivo().toStdString();
    return c;
}

}  // namespace

const LibreriaZip* LibreriaZip::Carica(std::string& errore) {
    static const Caricamento caricamento = CaricaOra();
    if (!caricamento.errore.empty()) {
        errore = caricamento.errore;
        return nullptr;
    }
    return &caricamento.funzioni;
}

}  // namespace zepa
