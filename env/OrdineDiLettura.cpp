#include "OrdineDiLettura.h"

#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace zepa {

namespace {

// The children of one container in reading order. A control joins a row when
// its vertical centre lies within the height of the row so far (captions,
// fields, lists and "i" signs of one row differ in height by a few pixels).
std::vector<QWidget*> FigliInOrdine(const QWidget* contenitore) {
    std::vector<QWidget*> figli;
    for (QObject* o : contenitore->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) figli.push_back(w);
    // Stable: pages stacked on one another keep the order they were added in.
    std::stable_sort(figli.begin(), figli.end(),
                     [](const QWidget* a, const QWidget* b) { return a->geometry().top() < b->geometry().top(); });

    std::vector<QWidget*> ordinati;
    for (std::size_t inizio = 0; inizio < figli.size();) {
        int fondo = figli[inizio]->geometry().bottom();
        std::size_t fine = inizio + 1;
        for (; fine < figli.size() && figli[fine]->geometry().center().y() <= fondo; ++fine)
            fondo = std::max(fondo, figli[fine]->geometry().bottom());
        const auto da = figli.begin() + static_cast<std::ptrdiff_t>(inizio);
        const auto a = figli.begin() + static_cast<std::ptrdiff_t>(fine);
        std::stable_sort(
            da, a, [](const QWidget* x, const QWidget* y) { return x->geometry().left() < y->geometry().left(); });
        ordinati.insert(ordinati.end(), da, a);
        inizio = fine;
    }
    return ordinati;
}

void Raccogli(const QWidget* contenitore, std::vector<QWidget*>& ordine) {
    for (QWidget* w : FigliInOrdine(contenitore)) {
        if (auto* schede = qobject_cast<QTabWidget*>(w)) {
            // A tab control is read as it is shown: its tabs, then each page
            // (only the page in sight takes the focus).
            if (schede->tabBar()->focusPolicy() & Qt::TabFocus) ordine.push_back(schede->tabBar());
            for (int i = 0; i < schede->count(); ++i) Raccogli(schede->widget(i), ordine);
        } else if (w->focusPolicy() & Qt::TabFocus) {
            // One stop, whatever it is made of (a list's own line edit is
            // part of the list).
            ordine.push_back(w);
        } else {
            Raccogli(w, ordine);
        }
    }
}

}  // namespace

void OrdinaTabulazione(QWidget* finestra) {
    if (QLayout* disposizione = finestra->layout()) disposizione->activate();
    std::vector<QWidget*> ordine;
    Raccogli(finestra, ordine);
    for (std::size_t i = 1; i < ordine.size(); ++i) QWidget::setTabOrder(ordine[i - 1], ordine[i]);
}

}  // namespace zepa
