#include "StileProgramma.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <optional>
#include <functional>

namespace zepa {

namespace {

// An icon made by a function the first time anything asks for its pixels or
// sizes.
class IconaDifferita : public QIconEngine {
public:
    explicit IconaDifferita(std::function<QIcon()> crea) : crea_(std::move(crea)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icona().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icona().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        // As the style's own icon does: the size asked is already in device
        // pixels.
        return icona().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icona().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icona().availableSizes(mode, state);
    }
    // A standard icon is never empty; saying so here spares the loading.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("zepa-differita"); }
    QIconEngine* clone() const override {
        auto* copia = new IconaDifferita(crea_);
        copia->icona_ = icona_;
        return copia;
    }

private:
    const QIcon& icona() {
        if (icona_.isNull()) icona_ = crea_();
        return icona_;
    }

    std::function<QIcon()> crea_;
    QIcon icona_;
};

class StileProgramma : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione, const QWidget* widget) const override {
        if (icona != SP_ToolBarHorizontalExtensionButton && icona != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icona, opzione, widget);
        // The option decides the icon's direction and is kept; the widget may
        // be gone by the time the icon is drawn, and so may this style.
        QPointer<QStyle> base(baseStyle());
        std::optional<QStyleOption> copia;
        if (opzione) copia = *opzione;
        return QIcon(new IconaDifferita([base, copia, icona] {
            const QStyleOption* o = copia ? &*copia : nullptr;
            return base ? base->standardIcon(icona, o) : QApplication::style()->standardIcon(icona, o);
        }));
    }
};

}  // namespace

void UsaStileProgramma() {
    if (dynamic_cast<StileProgramma*>(QApplication::style())) return;
    QApplication::setStyle(new StileProgramma(QApplication::style()->name()));
}

}  // namespace zepa
