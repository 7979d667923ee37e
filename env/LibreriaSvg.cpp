#include "LibreriaSvg.h"

#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <functional>
#include <mutex>

#include "ModuloSvg.h"

namespace zepa {

namespace {

struct Caricamento {
    const FunzioniSvg* funzioni = nullptr;
    QString errore;
};

// Beside the running program, at the place the build and the installation
// give it: the tests and benchmarks, built in the same bin/, find the same
// module.
QString FileModulo() {
    const QString programma = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(QFileInfo(programma).absolutePath() + QStringLiteral("/" ZEPA_MODULI_DA_BIN "/zepa_svg.so"))
        .absoluteFilePath();
}

// Local binding: Qt SVG's symbols serve only this table.
void CaricaOra(Caricamento& c) {
    const QString file = FileModulo();
    const QByteArray nome = QFile::encodeName(file);
    void* modulo = dlopen(nome.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!modulo) {
        const char* motivo = dlerror();
        c.errore = QStringLiteral("impossibile caricare il modulo %1, che disegna e scrive i file SVG: %2")
                       .arg(file, motivo ? QString::fromLocal8Bit(motivo) : QStringLiteral("motivo sconosciuto"));
        return;
    }
    using Tavola = const FunzioniSvg* (*)();
    const auto tavola = reinterpret_cast<Tavola>(dlsym(modulo, simboloModuloSvg));
    const FunzioniSvg* f = tavola ? tavola() : nullptr;
    if (!tavola) {
        c.errore = QStringLiteral("il modulo %1 non è utilizzabile: manca la funzione %2")
                       .arg(file, QLatin1String(simboloModuloSvg));
    } else if (!f || f->versione != versioneModuloSvg || f->dimensione != sizeof(FunzioniSvg)) {
        c.errore = QStringLiteral("il modulo %1 non è di questa versione del programma").arg(file);
    } else {
        c.funzioni = f;
        return;
    }
    dlclose(modulo);
}

const FunzioniSvg* Funzioni(QString& errore, bool avvisa) {
    static Caricamento caricamento;
    static std::once_flag una;
    std::call_once(una, CaricaOra, std::ref(caricamento));
    if (!caricamento.funzioni) {
        errore = caricamento.errore;
        // A drawing has no caller to tell: said once where warnings go.
        static std::once_flag avviso;
        if (avvisa) std::call_once(avviso, [&] { qWarning("zepa: %s", qPrintable(caricamento.errore)); });
    }
    return caricamento.funzioni;
}

}  // namespace

DisegnoSvg::DisegnoSvg(const QString& file, bool proporzioni) : funzioni_(Funzioni(errore_, true)) {
    if (funzioni_) disegno_ = funzioni_->apriDisegno(file, proporzioni);
}

DisegnoSvg::~DisegnoSvg() {
    if (disegno_) funzioni_->chiudiDisegno(disegno_);
}

bool DisegnoSvg::disegna(QPainter& pittore) const {
    if (!disegno_) return false;
    funzioni_->disegna(disegno_, pittore, nullptr);
    return true;
}

bool DisegnoSvg::disegna(QPainter& pittore, const QRectF& dove) const {
    if (!disegno_) return false;
    funzioni_->disegna(disegno_, pittore, &dove);
    return true;
}

GeneratoreSvg::GeneratoreSvg(QIODevice* uscita, const Impostazioni& i) : funzioni_(Funzioni(errore_, false)) {
    if (funzioni_)
        dispositivo_ = funzioni_->apriGeneratore(uscita, i.risoluzione, i.lato, i.vista, i.titolo, i.descrizione);
}

GeneratoreSvg::~GeneratoreSvg() {
    if (dispositivo_) funzioni_->chiudiGeneratore(dispositivo_);
}

}  // namespace zepa
