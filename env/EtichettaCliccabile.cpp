#include "EtichettaCliccabile.h"

#include <QMouseEvent>

#include "Caratteri.h"

namespace zepa {

EtichettaCliccabile::EtichettaCliccabile(const QString& testo, QWidget* parent) : QLabel(testo, parent) {}

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent* evento) {
    QLabel::mouseReleaseEvent(evento);
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit cliccata();
}

void StileSegnoInformazioni(QLabel* segno) {
    QFont f = CarattereProgramma(9.0);
    f.setBold(true);
    f.setItalic(true);
    segno->setFont(f);
    QPalette p = segno->palette();
    p.setColor(QPalette::WindowText, QColor(0, 160, 0));
    segno->setPalette(p);
}

QLabel* SegnoInformazioni(QWidget* parent) {
    auto* i = new QLabel(QStringLiteral("i"), parent);
    StileSegnoInformazioni(i);
    i->setAttribute(Qt::WA_TransparentForMouseEvents);
    return i;
}

}  // namespace zepa
