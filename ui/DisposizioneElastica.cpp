#include "DisposizioneElastica.h"

#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>

namespace zepa {

namespace {

// True when the vertical middle of a lies within b's height: a stands on b's row.
bool NellaRiga(const QRect& a, const QRect& b) {
    const int centro = a.top() + a.height() / 2;
    return centro >= b.top() && centro <= b.bottom();
}

// The share of totale that falls to a part from prima to prima + parte of a
// whole: rounded at the cumulative edges, so the shares add up to totale.
int Quota(int totale, long long prima, long long parte, long long tutto) {
    if (tutto <= 0) return 0;
    return static_cast<int>(totale * (prima + parte) / tutto - totale * prima / tutto);
}

}  // namespace

DisposizioneElastica::DisposizioneElastica(QWidget* sezione, const QStringList& larghi, const QStringList& alti)
    : QLayout(sezione), progetto_(sezione->size()) {
    setContentsMargins(0, 0, 0, 0);
    for (QObject* o : sezione->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        controlli_.push_back({w, w->geometry(), larghi.contains(w->objectName()), alti.contains(w->objectName())});
    }
}

QSize DisposizioneElastica::sizeHint() const { return minimumSize(); }

QSize DisposizioneElastica::minimumSize() const {
    const QMargins m = parentWidget() ? parentWidget()->contentsMargins() : QMargins();
    return progetto_.shrunkBy(m);
}

void DisposizioneElastica::addItem(QLayoutItem* elemento) {
    // Nothing is laid out through items; one handed over is not kept.
    delete elemento;
}

void DisposizioneElastica::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    const QWidget* sezione = parentWidget();
    if (!sezione) return;
    const int extraLarghezza = std::max(0, sezione->width() - progetto_.width());
    const int extraAltezza = std::max(0, sezione->height() - progetto_.height());

    // Extra width of each wide control: its row's extra in proportion to the
    // design widths of the wide controls of that row, taken left to right.
    std::vector<int> crescita(controlli_.size(), 0);
    for (std::size_t i = 0; i < controlli_.size(); ++i) {
        if (!controlli_[i].largo) continue;
        const QRect& a = controlli_[i].progetto;
        long long prima = 0;
        long long tutto = 0;
        for (const Controllo& c : controlli_) {
            if (!c.largo || !(NellaRiga(c.progetto, a) || NellaRiga(a, c.progetto))) continue;
            tutto += c.progetto.width();
            if (c.progetto.left() < a.left()) prima += c.progetto.width();
        }
        crescita[i] = Quota(extraLarghezza, prima, a.width(), tutto);
    }

    // Extra height of each band of tall controls (a band: one top and bottom).
    std::map<std::pair<int, int>, int> bande;
    for (const Controllo& c : controlli_)
        if (c.alto) bande[{c.progetto.top(), c.progetto.bottom()}] = 0;
    long long tutto = 0;
    for (const auto& [banda, crescitaBanda] : bande) tutto += banda.second - banda.first + 1;
    long long prima = 0;
    for (auto& [banda, crescitaBanda] : bande) {
        const int altezza = banda.second - banda.first + 1;
        crescitaBanda = Quota(extraAltezza, prima, altezza, tutto);
        prima += altezza;
    }

    for (const Controllo& c : controlli_) {
        QRect g = c.progetto;
        int dx = 0;
        for (std::size_t i = 0; i < controlli_.size(); ++i) {
            const QRect& a = controlli_[i].progetto;
            if (crescita[i] > 0 && a.right() < g.left() && NellaRiga(g, a)) dx += crescita[i];
        }
        int dy = 0;
        for (const auto& [banda, crescitaBanda] : bande)
            if (banda.second < g.top()) dy += crescitaBanda;
        g.translate(dx, dy);
        if (c.largo) g.setWidth(g.width() + crescita[static_cast<std::size_t>(&c - controlli_.data())]);
        if (c.alto) g.setHeight(g.height() + bande[{c.progetto.top(), c.progetto.bottom()}]);
        c.widget->setGeometry(g);
    }
}

}  // namespace zepa
