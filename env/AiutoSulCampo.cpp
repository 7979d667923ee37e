#include "AiutoSulCampo.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "EtichettaCliccabile.h"

namespace zepa {

namespace {

// The control the user sees as the field: an editable list's line edit and a
// spin box's are parts of it.
const QWidget* Campo(const QWidget* w) {
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return p;
    return w;
}

bool StessaRiga(const QRect& a, const QRect& b) {
    const int centro = a.center().y();
    return centro >= b.top() && centro <= b.bottom();
}

}  // namespace

EtichettaCliccabile* DidascaliaDelCampo(const QWidget* w) {
    const QWidget* campo = Campo(w);
    if (!campo || !campo->parentWidget()) return nullptr;
    for (EtichettaCliccabile* e : campo->window()->findChildren<EtichettaCliccabile*>())
        if (e->buddy() == campo) return e;

    // Captions stand at the left of their field, on its row; a caption of
    // another field on the same row lies beyond that field's control.
    const QWidget* parent = campo->parentWidget();
    const QRect riga = campo->geometry();
    int limite = -1;  // right edge of the nearest entry control at the field's left
    for (const QObject* o : parent->children()) {
        const auto* altro = qobject_cast<const QWidget*>(o);
        if (!altro || altro == campo || qobject_cast<const QLabel*>(altro) || altro->isHidden()) continue;
        if (altro->focusPolicy() == Qt::NoFocus) continue;
        const QRect g = altro->geometry();
        if (g.right() < riga.left() && StessaRiga(g, riga)) limite = std::max(limite, g.right());
    }
    EtichettaCliccabile* scelta = nullptr;
    for (const QObject* o : parent->children()) {
        auto* e = qobject_cast<EtichettaCliccabile*>(const_cast<QObject*>(o));
        if (!e || e->isHidden()) continue;
        const QRect g = e->geometry();
        if (g.right() >= riga.left() || g.left() <= limite || !StessaRiga(g, riga)) continue;
        if (!scelta || g.right() > scelta->geometry().right()) scelta = e;
    }
    return scelta;
}

bool MostraAiutoDelCampo(const QWidget* campo) {
    EtichettaCliccabile* e = DidascaliaDelCampo(campo);
    if (!e) return false;
    emit e->cliccata();
    return true;
}

}  // namespace zepa
