#include "ListaAmpia.h"

#include <QAbstractItemView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QFontMetrics>
#include <algorithm>
#include <vector>

namespace zepa {

void ListaAmpia::showPopup() {
    // Measured at every opening: the items change with the project and the
    // tables the user edits, and the screen with the window's place.
    // Only the longest few texts are measured: a project's list of stored
    // sources may hold thousands, and the widest text is among the longest.
    QAbstractItemView* elenco = view();
    std::vector<QString> voci;
    voci.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i) voci.push_back(itemText(i));
    const std::size_t misurate = std::min<std::size_t>(voci.size(), 64);
    std::partial_sort(voci.begin(), voci.begin() + static_cast<std::ptrdiff_t>(misurate), voci.end(),
                      [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QFontMetrics metriche(elenco->font());
    int testo = 0;
    for (std::size_t i = 0; i < misurate; ++i) testo = std::max(testo, metriche.horizontalAdvance(voci[i]));
    int larghezza = testo + 2 * elenco->frameWidth() + 24;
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
