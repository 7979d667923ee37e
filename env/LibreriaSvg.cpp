#include "LibreriaSvg.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QtGlobal>
#include <mutex>

#include "LibreriaFacoltativa.h"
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

// Qt SVG's symbols serve only this table.
Caricamento CaricaOra() {
    const QString file = FileModulo();
    LibreriaFacoltativa modulo(file, QStringLiteral("il modulo ") + file,
                               QStringLiteral("che disegna e scrive i file SVG"));
    using Tavola = const FunzioniSvg* (*)();
    const auto tavola = modulo.funzione<Tavola>(simboloModuloSvg);
    const FunzioniSvg* f = tavola ? tavola() : nullptr;
    if (tavola && (!f || f->versione != versioneModuloSvg || f->dimensione != sizeof(FunzioniSvg)))
        modulo.rifiuta(QStringLiteral("il modulo %1 non è di questa versione del programma").arg(file));
    return {modulo.serve() ? f : nullptr, modulo.motivo()};
}

const FunzioniSvg* Funzioni(QString& errore, bool avvisa) {
    static const Caricamento caricamento = CaricaOra();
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

PittoreSvg::PittoreSvg(QIODevice* uscita, const Impostazioni& i) : funzioni_(Funzioni(errore_, false)) {
    if (!funzioni_) return;
    generatore_ = funzioni_->apriGeneratore(uscita, i.risoluzione, i.lato, i.vista, i.titolo, i.descrizione);
    pittore_ = std::make_unique<QPainter>(generatore_);
    if (!pittore_->isActive()) {
        pittore_.reset();
        errore_ = QStringLiteral("impossibile preparare l'SVG");
    }
}

PittoreSvg::~PittoreSvg() {
    // The painter ends first: that is when the SVG is written.
    pittore_.reset();
    if (generatore_) funzioni_->chiudiGeneratore(generatore_);
}

}  // namespace zepa
