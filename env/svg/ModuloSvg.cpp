// The SVG module: Qt SVG's renderer and generator, in a library of their own
// that the programs load when they first draw or write an SVG
// (LibreriaSvg.h says why).
#include "ModuloSvg.h"

#include <QSvgGenerator>
#include <QSvgRenderer>

namespace {

void* ApriDisegno(const QString& file, bool proporzioni) {
    auto* disegno = new QSvgRenderer(file);
    if (proporzioni) disegno->setAspectRatioMode(Qt::KeepAspectRatio);
    return disegno;
}

void Disegna(void* disegno, QPainter& pittore, const QRectF* dove) {
    auto* d = static_cast<QSvgRenderer*>(disegno);
    if (dove)
        d->render(&pittore, *dove);
    else
        d->render(&pittore);
}

void ChiudiDisegno(void* disegno) { delete static_cast<QSvgRenderer*>(disegno); }

QPaintDevice* ApriGeneratore(QIODevice* uscita, int risoluzione, const QSize& lato, const QRectF& vista,
                             const QString& titolo, const QString& descrizione) {
    auto* svg = new QSvgGenerator;
    svg->setOutputDevice(uscita);
    svg->setResolution(risoluzione);
    svg->setSize(lato);
    svg->setViewBox(vista);
    svg->setTitle(titolo);
    svg->setDescription(descrizione);
    return svg;
}

void ChiudiGeneratore(QPaintDevice* generatore) { delete static_cast<QSvgGenerator*>(generatore); }

const zepa::FunzioniSvg funzioni{
    zepa::versioneModuloSvg, sizeof(zepa::FunzioniSvg), ApriDisegno, Disegna, ChiudiDisegno,
    ApriGeneratore,          ChiudiGeneratore};

}  // namespace

extern "C" __attribute__((visibility("default"))) const zepa::FunzioniSvg* zepa_funzioni_svg() { return &funzioni; }
