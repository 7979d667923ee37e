#include "Argomenti.h"

namespace zepa {

namespace {

GestoreArgomenti& Gestore() {
    static GestoreArgomenti gestore;
    return gestore;
}

}  // namespace

void ImpostaGestoreArgomenti(GestoreArgomenti gestore) { Gestore() = std::move(gestore); }

void MostraArgomento(const std::string& argomento, const std::string& codiceErrore) {
    if (Gestore()) Gestore()(argomento, codiceErrore);
}

}  // namespace zepa
