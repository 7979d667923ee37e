#include "ImmagineAvvio.h"

#include <QEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace zepa {

ImmagineAvvio::ImmagineAvvio(QWidget* parent)
    : QWidget(parent), disegno_(new QSvgRenderer(QStringLiteral(":/icone/avvio.svg"), this)) {
    setObjectName(QStringLiteral("img_zepa"));
    disegno_->setAspectRatioMode(Qt::KeepAspectRatio);
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

bool ImmagineAvvio::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == parentWidget() && evento->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(oggetto, evento);
}

void ImmagineAvvio::paintEvent(QPaintEvent*) {
    // Drawn whole, centred, in its own proportions: a maximised window would
    // otherwise stretch it out of shape.
    QPainter p(this);
    disegno_->render(&p, rect());
}

}  // namespace zepa
