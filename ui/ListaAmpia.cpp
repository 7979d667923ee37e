#include "ListaAmpia.h"

#include <QAbstractItemView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace zepa {

void ListaAmpia::showPopup() {
    // Measured at every opening: the items change with the project and the
    // tables the user edits, and the screen with the window's place.
    QAbstractItemView* elenco = view();
    int larghezza = elenco->sizeHintForColumn(0) + 2 * elenco->frameWidth() + 8;
    if (count() > maxVisibleItems())
        larghezza += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, elenco);

    // The frame around the open list adds its own margins.
    int cornice = 0;
    if (const QWidget* contenitore = elenco->parentWidget()) {
        const QMargins m = contenitore->contentsMargins();
        cornice += m.left() + m.right();
        if (const QLayout* l = contenitore->layout())
            cornice += l->contentsMargins().left() + l->contentsMargins().right();
    }
    if (const QScreen* schermo = screen())
        larghezza = std::min(larghezza, schermo->availableGeometry().width() - cornice);
    elenco->setMinimumWidth(std::max(larghezza, 0));
    QComboBox::showPopup();
}

}  // namespace zepa
