#include "Elementi.h"

#include <QApplication>
#include <QComboBox>
#include <QIconEngine>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <bit>
#include <iterator>

#include "Caratteri.h"
#include "DisegnoIcona.h"
#include "IconePronte.h"
#include "EtichettaCliccabile.h"
#include "ListaAmpia.h"

namespace zepa::elementi {

namespace {

constexpr int altezzaRiga = 22;

void Colora(QWidget* w, QPalette::ColorRole ruolo, const QColor& colore) {
    QPalette p = w->palette();
    p.setColor(ruolo, colore);
    p.setColor(QPalette::Disabled, ruolo, colore);
    w->setPalette(p);
}

}  // namespace

QLabel* Didascalia(QWidget* parent, const char* nome, const QString& testo, int x, int y) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(CarattereProgramma(puntiDidascalia));
    l->adjustSize();
    l->move(x, y + (altezzaRiga - l->height()) / 2);
    return l;
}

EtichettaCliccabile* DidascaliaArgomento(QWidget* parent, const char* nome, const QString& testo, int x, int y) {
    auto* l = new EtichettaCliccabile(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(CarattereProgramma(puntiDidascalia));
    l->setCursor(Qt::PointingHandCursor);
    l->adjustSize();
    l->move(x, y + (altezzaRiga - l->height()) / 2);
    QLabel* i = SegnoInformazioni(parent);
    i->setObjectName(QString::fromLatin1(nome) + QStringLiteral("_i"));
    i->adjustSize();
    i->move(l->geometry().right() + 3, l->y() - 3);
    return l;
}

QLabel* Intestazione(QWidget* parent, const char* nome, const QString& testo, int x, int y) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    QFont f = CarattereProgramma(puntiDidascalia);
    f.setUnderline(true);
    f.setBold(true);
    l->setFont(f);
    l->adjustSize();
    l->move(x, y);
    return l;
}

QLabel* Unita(QWidget* parent, const QString& testo, int x, int y) {
    auto* l = new QLabel(testo, parent);
    l->setFont(CarattereProgramma(puntiCampo));
    l->adjustSize();
    l->move(x, y + (altezzaRiga - l->height()) / 2);
    return l;
}

QLineEdit* Campo(QWidget* parent, const char* nome, QRect r) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(nome));
    t->setFont(CarattereProgramma(puntiCampo));
    t->setGeometry(r);
    return t;
}

QLineEdit* CampoSolaLettura(QWidget* parent, const char* nome, QRect r, const QColor& colore, bool bordo) {
    QLineEdit* t = Campo(parent, nome, r);
    t->setReadOnly(true);
    t->setFrame(bordo);
    t->setFocusPolicy(Qt::NoFocus);
    Colora(t, QPalette::Text, colore);
    if (!bordo) {
        // Borderless result fields read as text on the window, not as boxes.
        t->setAutoFillBackground(false);
        Colora(t, QPalette::Base, Qt::transparent);
    }
    return t;
}

QPlainTextEdit* TestoSolaLettura(QWidget* parent, const char* nome, QRect r, const QColor& colore) {
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(nome));
    t->setFont(CarattereProgramma(puntiCampo));
    t->setGeometry(r);
    t->setReadOnly(true);
    t->setFrameShape(QFrame::NoFrame);
    t->setFocusPolicy(Qt::NoFocus);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->document()->setDocumentMargin(1);
    Colora(t, QPalette::Text, colore);
    Colora(t, QPalette::Base, Qt::transparent);
    t->viewport()->setAutoFillBackground(false);
    return t;
}

QComboBox* Lista(QWidget* parent, const char* nome, QRect r, bool modificabile) {
    auto* c = new ListaAmpia(parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->setFont(CarattereProgramma(puntiCampo));
    c->setEditable(modificabile);
    if (modificabile) {
        // Typed text stays the user's own: no inline completion that Enter
        // would turn into the pick of a stored entry, no item added.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
    }
    c->setGeometry(r);
    c->setCurrentIndex(-1);
    return c;
}

namespace {

// An icon drawn from its SVG at the size a widget asks for, when it first
// asks: drawing every icon at every size while the window is built cost a
// good part of the start, and most sizes are never shown (the window icon
// offscreen, the toolbar only at its own size). The sizes the window shows
// as it opens were drawn when the program was built (IconePronte.h) and are
// only copied. Drawn here rather than through the icon-engine plugin, which
// the program would otherwise have to find and load at every start.
class IconaSvg : public QIconEngine {
public:
    explicit IconaSvg(QString nome) : nome_(std::move(nome)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scala = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap((QSizeF(rect.size()) * scala).toSize(), mode, state, scala));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `lato` is in the display's pixels already: QIcon passes the size asked
    // for times `scale`. Multiplied again, a 2x screen had each icon drawn at
    // four times its size and shrunk to half when shown.
    QPixmap scaledPixmap(const QSize& lato, QIcon::Mode mode, QIcon::State, qreal scale) override {
        if (lato.isEmpty()) return QPixmap();
        const QString chiave = chiaveCache(lato, mode, scale);
        QPixmap p;
        if (QPixmapCache::find(chiave, &p)) return p;
        const QImage pronta = IconaPronta(nome_, lato);
        p = QPixmap::fromImage(pronta.isNull() ? DisegnaIcona(file(), lato) : pronta);
        // Disabled and selected looks as the style makes them for any icon.
        if (mode != QIcon::Normal) {
            QStyleOption opzione;
            opzione.palette = QGuiApplication::palette();
            p = QApplication::style()->generatedIconPixmap(mode, p, &opzione);
        }
        p.setDevicePixelRatio(scale);
        QPixmapCache::insert(chiave, p);
        return p;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }
    QString iconName() override { return nome_; }
    QString key() const override { return QStringLiteral("zepa-svg"); }
    QIconEngine* clone() const override { return new IconaSvg(nome_); }

private:
    QString file() const { return QStringLiteral(":/icone/") + nome_ + QStringLiteral(".svg"); }

    // The pixmap cache's key. The ratio too: the same pixels serve a
    // 32-pixel icon at ratio 1 and a 16-point one at ratio 2, but each must
    // carry its own ratio. The numbers as raw 16-bit units after the name,
    // the ratio's exact bits among them: built at every request (some tens
    // at each start), where their decimals cost more than the lookup.
    QString chiaveCache(const QSize& lato, QIcon::Mode mode, qreal scale) const {
        const auto w = static_cast<quint32>(lato.width());
        const auto h = static_cast<quint32>(lato.height());
        const auto r = std::bit_cast<quint64>(scale);
        const char16_t numeri[] = {
            u'\0',  // no name holds it: where the name ends
            static_cast<char16_t>(w >> 16),
            static_cast<char16_t>(w),
            static_cast<char16_t>(h >> 16),
            static_cast<char16_t>(h),
            static_cast<char16_t>(mode),
            static_cast<char16_t>(r >> 48),
            static_cast<char16_t>(r >> 32),
            static_cast<char16_t>(r >> 16),
            static_cast<char16_t>(r),
        };
        QString chiave;
        chiave.reserve(11 + nome_.size() + static_cast<qsizetype>(std::size(numeri)));
        chiave += u"zepa-icona:";
        chiave += nome_;
        chiave.append(QStringView(numeri, static_cast<qsizetype>(std::size(numeri))));
        return chiave;
    }

    QString nome_;
};

}  // namespace

QIconEngine* MotoreIcona(const QString& nome) { return new IconaSvg(nome); }

QIcon Icona(const QString& nome) { return QIcon(MotoreIcona(nome)); }

}  // namespace zepa::elementi
