#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include "Caratteri.h"

namespace zepa {

// A label or button of the help windows, laid out by hand: named for the
// tests and the tab order, in the program's font at the given size, at its
// fixed place.
template <class W>
W* Posa(QWidget* genitore, const char* nome, const QString& testo, double punti, QRect r) {
    auto* w = new W(testo, genitore);
    w->setObjectName(QString::fromLatin1(nome));
    w->setFont(CarattereProgramma(punti));
    w->setGeometry(r);
    return w;
}

}  // namespace zepa
