#include "EtichettaCliccabile.h"

#include <QMouseEvent>

#include "Caratteri.h"

namespace zepa {

EtichettaCliccabile::EtichettaCliccabile(const QString& testo, QWidget* parent) : QLabel(testo, parent) {}

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent* evento) {
    QLabel::mouseReleaseEvent(evento);
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit cliccata();
}

QLabel* SegnoInformazioni(QWidget* parent) {
    auto* i = new QLabel(QStringLiteral("i"), parent);
    QFont f = CarattereProgramma(9.0);
    f.setBold(true);
    f.setItalic(true);
    i->setFont(f);
    QPalette p = i->palette();
    p.setColor(QPalette::WindowText, QColor(0, 160, 0));
    i->setPalette(p);
    i->setAttribute(Qt::WA_TransparentForMouseEvents);
    return i;
}

}  // namespace zepa
