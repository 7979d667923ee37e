/*
 * Opens a shared library with dlopen and keeps in motivo_ why it cannot serve. An empty reason is
 * what serve() reads as usable, so each failure only has to fill motivo_.
 */
#include "LibreriaFacoltativa.h"

#include <dlfcn.h>

#include <QFile>

namespace zepa {

LibreriaFacoltativa::LibreriaFacoltativa(const QString& file, const QString& nome, const QString& compito)
    : nome_(nome) {
    maniglia_ = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!maniglia_) {
        const char* perche = dlerror();
        motivo_ =
            QStringLiteral("impossibile caricare %1, %2: %3")
                .arg(nome, compito, perche ? QString::fromLocal8Bit(perche) : QStringLiteral("motivo sconosciuto"));
    }
}

LibreriaFacoltativa::~LibreriaFacoltativa() {
    if (maniglia_ && !serve()) dlclose(maniglia_);
}

void* LibreriaFacoltativa::cerca(const char* simbolo) {
    if (!serve()) return nullptr;
    void* indirizzo = dlsym(maniglia_, simbolo);
    // A missing symbol makes the whole library unusable: later lookups return nullptr and the
    // destructor closes it.
    if (!indirizzo)
        motivo_ = QStringLiteral("%1 non è utilizzabile: manca la funzione %2").arg(nome_, QLatin1String(simbolo));
    return indirizzo;
}

void LibreriaFacoltativa::rifiuta(const QString& motivo) {
    if (serve()) motivo_ = motivo;
}

}  // namespace zepa
