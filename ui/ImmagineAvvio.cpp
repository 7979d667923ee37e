#include "ImmagineAvvio.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "ImmagineSalvata.h"
#include "LibreriaSvg.h"
#include "PagineGrandi.h"
#include "Versione.h"

namespace zepa {

namespace {

const QString fileDisegno = QStringLiteral(":/icone/avvio.svg");

// The plain colour the window paints beneath the picture; invalid when its
// background is a gradient or a texture, which a stored picture would not
// follow.
QColor SfondoUnito(const QWidget& w) {
    const QWidget* finestra = w.window();
    const QBrush sfondo = finestra->palette().brush(finestra->backgroundRole());
    if (sfondo.style() != Qt::SolidPattern || sfondo.color().alpha() != 255) return {};
    return sfondo.color();
}

}  // namespace

ImmagineAvvio::ImmagineAvvio(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("img_zepa"));
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

ImmagineAvvio::~ImmagineAvvio() = default;

const DisegnoSvg& ImmagineAvvio::disegno() {
    // Parsed only when a picture must be drawn: a start that copies the saved
    // one never needs it (nor loads Qt SVG).
    if (!disegno_) disegno_ = std::make_unique<DisegnoSvg>(fileDisegno, true);
    return *disegno_;
}

bool ImmagineAvvio::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == parentWidget() && evento->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(oggetto, evento);
}

void ImmagineAvvio::hideEvent(QHideEvent* evento) {
    // Hidden while a project is open: its memory is not kept for nothing.
    immagine_ = QImage();
    QWidget::hideEvent(evento);
}

QByteArray ImmagineAvvio::chiave(QSize lato, qreal rapporto, const QColor& sfondo) {
    // What decides the pixels: the drawing, the program that draws it, the
    // size, the background and the fonts its texts can be set in. The drawing
    // and the fonts do not change while the program runs: read once, not at
    // each resize.
    static const QByteArray svg = [] {
        QFile file(fileDisegno);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    static const QByteArray famiglie = QFontDatabase::families().join(QLatin1Char('\n')).toUtf8();
    if (chiave_.isEmpty() || latoChiave_ != lato || rapportoChiave_ != rapporto || sfondoChiave_ != sfondo) {
        chiave_ = ChiaveImmagine({svg, QByteArray(versioneProgramma), QByteArray::number(lato.width()),
                                  QByteArray::number(lato.height()), QByteArray::number(rapporto, 'g', 17),
                                  QByteArray::number(sfondo.rgba()), famiglie});
        latoChiave_ = lato;
        rapportoChiave_ = rapporto;
        sfondoChiave_ = sfondo;
    }
    return chiave_;
}

QImage ImmagineAvvio::preparata(qreal rapporto, const QColor& sfondo) {
    const QSize lato = size() * rapporto;
    const bool prima = !primaPreparata_;
    primaPreparata_ = true;
    QByteArray k;
    if (!fileSalvato_.isEmpty()) {
        k = chiave(lato, rapporto, sfondo);
        QImage letta = LeggiImmagineSalvata(fileSalvato_, k, lato);
        if (!letta.isNull()) {
            letta.setDevicePixelRatio(rapporto);
            return letta;
        }
    }
    QImage disegnata = ImmagineSuPagineGrandi(lato, QImage::Format_RGB32);
    disegnata.setDevicePixelRatio(rapporto);
    disegnata.fill(sfondo);
    bool disegnato = false;
    {
        QPainter p(&disegnata);
        // Drawn whole, centred, in its own proportions: a maximised window
        // would otherwise stretch it out of shape.
        disegnato = disegno().disegna(p, QRectF(rect()));
    }
    // Kept for the size of the first paint only, the one the next start will
    // have; written once the window is on the display, not before. A picture
    // without its drawing (Qt SVG could not be loaded) is never kept: the
    // next start draws it again.
    if (!k.isEmpty() && prima && disegnato) {
        QTimer::singleShot(0, this, [file = fileSalvato_, k, disegnata] { SalvaImmagine(file, k, disegnata); });
    }
    return disegnata;
}

void ImmagineAvvio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal rapporto = devicePixelRatioF();
    const QColor sfondo = SfondoUnito(*this);
    if (!sfondo.isValid() || rapporto != std::floor(rapporto)) {
        // A copy could differ from the drawing by the background's pattern
        // or by how a fractional ratio places the pixels.
        disegno().disegna(p, QRectF(rect()));
        return;
    }
    if (immagine_.size() != size() * rapporto || immagine_.devicePixelRatio() != rapporto ||
        sfondoImmagine_ != sfondo) {
        immagine_ = preparata(rapporto, sfondo);
        sfondoImmagine_ = sfondo;
    }
    p.drawImage(QPoint(0, 0), immagine_);
}

}  // namespace zepa
