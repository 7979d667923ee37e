#include "DisegnoIcona.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zepa {

QImage DisegnaIcona(const QString& fileSvg, QSize lato) {
    QImage immagine(lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QSvgRenderer disegno(fileSvg);
    QPainter pittore(&immagine);
    disegno.render(&pittore);
    return immagine;
}

}  // namespace zepa
