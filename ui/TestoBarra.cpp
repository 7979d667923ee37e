/*
 * Draws a read-only line of text the way a frameless line edit would. OpzioneCornice builds the
 * same frame option for the size hints and for painting, so the style sizes and paints it as a
 * line edit. setText and font changes only mark the QTextLayout stale. paintEvent lays it out once
 * when needed, centres it vertically and scrolls it horizontally by the alignment.
 */
#include "TestoBarra.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLine>

namespace zepa {

namespace {

// A line edit's fixed margins around its text line, in pixels.
constexpr int margineOrizzontale = 2;
constexpr int margineVerticale = 1;

// initFrom takes state, palette and direction from the widget; zero line widths and no features
// give the frameless look.
QStyleOptionFrame OpzioneCornice(const QWidget* w) {
    QStyleOptionFrame o;
    o.initFrom(w);
    o.rect = w->contentsRect();
    o.lineWidth = 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    o.features = QStyleOptionFrame::None;
    return o;
}

}  // namespace

TestoBarra::TestoBarra(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    QTextOption opzione = disposizione_.textOption();
    // Trailing spaces count in the line's width, so right-aligned or centred text keeps them.
    opzione.setFlags(QTextOption::IncludeTrailingSpaces);
    disposizione_.setTextOption(opzione);
}

void TestoBarra::setText(const QString& testo) {
    // An unchanged text costs no new layout or repaint.
    if (testo == testo_) return;
    testo_ = testo;
    // What a screen reader says for it, as it read the line edit's text.
    setAccessibleName(testo);
    daDisporre_ = true;
    update();
}

void TestoBarra::setAlignment(Qt::Alignment allineamento) {
    allineamento_ = allineamento;
    update();
}

QSize TestoBarra::sizeHint() const {
    ensurePolished();
    const QFontMetrics fm(font());
    const int icona = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    // A 16-pixel font and a 16-pixel small icon give max(16, 14) + 2 = 18, before the style adds
    // its frame.
    const int h = qMax(fm.height(), qMax(14, icona - 2)) + 2 * margineVerticale;
    // Seventeen 'x' widths, the same whatever the text, so the preferred width never depends on
    // the text.
    const int w = fm.horizontalAdvance(u'x') * 17 + 2 * margineOrizzontale;
    const QStyleOptionFrame o = OpzioneCornice(this);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(w, h), this);
}

QSize TestoBarra::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics fm(font());
    const int h = fm.height() + qMax(2 * margineVerticale, fm.leading());
    // Room for one widest character.
    const int w = fm.maxWidth() + 2 * margineOrizzontale;
    const QStyleOptionFrame o = OpzioneCornice(this);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(w, h), this);
}

void TestoBarra::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::FontChange) {
        daDisporre_ = true;
        update();
    }
    QWidget::changeEvent(evento);
}

void TestoBarra::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QStyleOptionFrame pannello = OpzioneCornice(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &pannello, &p, this);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &pannello, this);
    p.setClipRect(r);

    if (daDisporre_) {
        disposizione_.setFont(font());
        disposizione_.setText(testo_);
        disposizione_.beginLayout();
        disposizione_.createLine();
        disposizione_.endLayout();
        daDisporre_ = false;
    }
    const QTextLine riga = disposizione_.lineAt(0);
    const QFontMetrics fm = fontMetrics();
    const int altezza = qMax(fm.boundingRect(testo_).height(), fm.height());
    // A 20-pixel contents rect and a 16-pixel text give y = r.y() + 2.
    const int y = r.y() + (r.height() - altezza + 1) / 2;
    const QRect linea(r.x() + margineOrizzontale, y, r.width() - 2 * margineOrizzontale, altezza);
    // Where a line edit puts a text that fits, by its alignment: the text's
    // width rounded, and one pixel for the cursor.
    const int usata = qRound(riga.naturalTextWidth()) + 1;
    int scorrimento = 0;
    if (usata <= linea.width()) {
        const Qt::Alignment orizzontale =
            QStyle::visualAlignment(layoutDirection(), allineamento_) & Qt::AlignHorizontal_Mask;
        // A negative offset moves the text right: a line width of 100 and usata 41 give -58 for
        // right alignment, and (41 - 100) / 2 = -29 when centred.
        if (orizzontale & Qt::AlignRight)
            scorrimento = usata - linea.width() + 1;
        else if (orizzontale & Qt::AlignHCenter)
            scorrimento = (usata - linea.width()) / 2;
    } else {
        // Too long: its end shows, where a line edit leaves the cursor.
        scorrimento = qRound(riga.cursorToX(static_cast<int>(testo_.size()))) - linea.width() + 1;
    }
    // Subtracting the layout's ascent less the font's puts the baseline where the font metrics
    // place it.
    const QPoint origine = linea.topLeft() - QPoint(scorrimento, qRound(riga.ascent()) - fm.ascent());
    p.setPen(palette().text().color());
    disposizione_.draw(&p, origine, {}, r);
}

}  // namespace zepa
