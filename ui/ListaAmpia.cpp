#include "ListaAmpia.h"

#include <QAbstractItemView>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>
#include <vector>

namespace zepa {

namespace {

// A list longer than this has only its longest items measured.
constexpr int vociMisurate = 64;

}  // namespace

int ListaAmpia::larghezzaVoci() const {
    QAbstractItemView* elenco = view();
    if (count() <= vociMisurate) return elenco->sizeHintForColumn(modelColumn());
    // A plant's project may store thousands of sources: measuring each at
    // every opening would hold the window up, and the widest text is among
    // the longest ones.
    std::vector<std::pair<qsizetype, int>> lunghezze;
    lunghezze.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i) lunghezze.emplace_back(itemText(i).size(), i);
    std::partial_sort(lunghezze.begin(), lunghezze.begin() + vociMisurate, lunghezze.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    int larghezza = 0;
    for (int k = 0; k < vociMisurate; ++k) {
        const QModelIndex voce =
            model()->index(lunghezze[static_cast<std::size_t>(k)].second, modelColumn(), rootModelIndex());
        larghezza = std::max(larghezza, elenco->sizeHintForIndex(voce).width());
    }
    return larghezza;
}

void ListaAmpia::showPopup() {
    // Measured at every opening: the items change with the project and the
    // tables the user edits, and the screen with the window's place.
    QAbstractItemView* elenco = view();
    int larghezza = larghezzaVoci() + 2 * elenco->frameWidth() + 8;
    if (count() > maxVisibleItems()) larghezza += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, elenco);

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
