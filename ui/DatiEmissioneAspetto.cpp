#include "DatiEmissioneAspetto.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPalette>

namespace zepa::emissione {

QFont FontDialoghi(double punti) {
    static const QString famiglia = [] {
        const QString preferita = QStringLiteral("Comic Sans MS");
        return QFontDatabase::hasFamily(preferita) ? preferita : QStringLiteral("Comic Neue");
    }();
    QFont f(famiglia);
    f.setPointSizeF(punti);
    return f;
}

void ColoraDidascalia(QLabel* didascalia, const QColor& colore) {
    QPalette p = didascalia->palette();
    p.setColor(QPalette::WindowText, colore);
    didascalia->setPalette(p);
}

QColor ColoreDidascalia(const QLabel* didascalia) { return didascalia->palette().color(QPalette::WindowText); }

}  // namespace zepa::emissione
