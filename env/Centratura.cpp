#include "Centratura.h"

#include <QScreen>
#include <QWidget>

namespace zepa {

void CentraFinestra(QWidget* finestra, const QWidget* riferimento) {
    if (riferimento)
        finestra->move(riferimento->geometry().center() - finestra->rect().center());
    else if (const QScreen* s = finestra->screen())
        finestra->move(s->availableGeometry().center() - finestra->rect().center());
}

}  // namespace zepa
