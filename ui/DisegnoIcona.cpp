/*
 * Paints an SVG file once into a fresh image of the given size. The image is cleared to
 * transparent first, so pixels the drawing leaves untouched stay clear.
 */
#include "DisegnoIcona.h"

#include <QPainter>

#include "LibreriaSvg.h"

namespace zepa {

QImage DisegnaIcona(const QString& fileSvg, QSize lato) {
    QImage immagine(lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    const DisegnoSvg disegno(fileSvg);
    QPainter pittore(&immagine);
    disegno.disegna(pittore);
    return immagine;
}

}  // namespace zepa
