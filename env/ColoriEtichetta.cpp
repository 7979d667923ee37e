#include "ColoriEtichetta.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace zepa {

QColor ColoreRGB(ColoreEtichetta colore) {
    switch (colore) {
    case ColoreEtichetta::Normale: return {64, 64, 64};
    case ColoreEtichetta::Mancante: return {255, 128, 0};
    case ColoreEtichetta::Errato: return {255, 0, 0};
    case ColoreEtichetta::Avvertimento: return {0, 192, 0};
    case ColoreEtichetta::Sistema: break;
    }
    return QApplication::palette().color(QPalette::WindowText);
}

void ImpostaColoreEtichetta(QLabel* etichetta, ColoreEtichetta colore) {
    if (!etichetta) return;
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, ColoreRGB(colore));
    etichetta->setPalette(p);
}

QColor ColoreAttuale(const QLabel* etichetta) { return etichetta->palette().color(QPalette::WindowText); }

}  // namespace zepa
