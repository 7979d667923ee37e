#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace zepa {

// An icon's SVG drawn to fill `lato` pixels, transparent where it draws
// nothing. The one drawing of an icon: the build draws the start's icons with
// it ahead of time (IconePronte.h), the program the other sizes when shown.
QImage DisegnaIcona(const QString& fileSvg, QSize lato);

}  // namespace zepa
