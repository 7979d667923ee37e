#include "ImmagineAvvio.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zepa {

ImmagineAvvio::ImmagineAvvio(QWidget* parent)
    : QWidget(parent), disegno_(new QSvgRenderer(QStringLiteral(":/icone/avvio.svg"), this)) {
    setObjectName(QStringLiteral("img_zepa"));
    disegno_->setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void ImmagineAvvio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    disegno_->render(&p, rect());
}

}  // namespace zepa
