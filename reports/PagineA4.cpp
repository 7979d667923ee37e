/*
 * Implements the page flow of the A4 documents. The constructor builds the fonts and draws the
 * first page's frame; each drawing call first measures the text's wrapped height, lets assicura
 * start a new page if it would pass basso, then draws at y_ and advances it. y_ is millimetres
 * from the top of the sheet, and carta() turns millimetres into device units. A new page gets its
 * frame from cornice, which also puts y_ back at alto.
 */
#include "PagineA4.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "Caratteri.h"

namespace zepa {

PagineA4::PagineA4(QPainter& p, QPagedPaintDevice& w, const QString& testata, const QString& piede, PagineNota pagine)
    : w_(w), p_(p), testata_(testata), piede_(piede), pagina_(pagine.prima), totale_(pagine.totale) {
    normale_ = CarattereProgramma(9);
    piccolo_ = CarattereProgramma(7.5);
    grassetto_ = normale_;
    grassetto_.setBold(true);
    titolo_ = CarattereProgramma(15);
    titolo_.setBold(true);
    sezione_ = CarattereProgramma(11.5);
    sezione_.setBold(true);
    cornice();
}

void PagineA4::NuovaPagina(QPagedPaintDevice& w) {
    // A longer document may have had a sheet of another size before.
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    w.newPage();
}

void PagineA4::nuovaPagina() {
    NuovaPagina(w_);
    // The page number is raised before cornice, so the new header shows the new number.
    ++pagina_;
    cornice();
}

void PagineA4::assicura(double mm) {
    if (y_ + mm > basso) nuovaPagina();
}

double PagineA4::altezza(const QString& t, const QFont& f, double w) const {
    const QFontMetricsF m(f, &w_);
    // Wraps the text into a box w mm wide and of practically unlimited height, in device units,
    // then turns the measured height back into millimetres.
    return m.boundingRect(QRectF(0, 0, w * u, 1e6), Qt::TextWordWrap, t).height() / u;
}

void PagineA4::testo(const QString& t, const QFont& f, double rientro, const QColor& colore) {
    const double w = larghezza - rientro;
    const double h = altezza(t, f, w);
    assicura(h);
    p_.setFont(f);
    p_.setPen(colore);
    // The box is drawn 1 mm taller than measured, while y_ advances only by the measured height.
    p_.drawText(carta().rett(sinistra + rientro, y_, w, h + 1), Qt::TextWordWrap, t);
    y_ += h;
}

void PagineA4::titolo(const QString& t) {
    testo(t, titolo_);
    spazio(2);
}

void PagineA4::sezione(const QString& t) {
    // Asks for 16 mm before the spacing, heading and rule, so a heading does not end a page with
    // nothing after it.
    assicura(16);
    spazio(3);
    testo(t, sezione_, 0, QColor(0, 90, 110));
    filetto(QColor(0, 90, 110), 0.3, 0.5);
    spazio(2.5);
}

void PagineA4::filetto(const QColor& colore, double spessore, double sotto) {
    p_.setPen(QPen(colore, spessore * u));
    carta().linea(sinistra, y_ + sotto, sinistra + larghezza, y_ + sotto);
}

void PagineA4::coppia(const QString& etichetta, const QString& valore) {
    constexpr double colonna = 68;
    const QString v = valore.isEmpty() ? QStringLiteral("—") : valore;
    // Caption column of 66 mm, a 2 mm gap, value column of the remaining 102 mm; the row is as
    // tall as the taller of the two wrapped texts.
    const double h = std::max(altezza(etichetta, normale_, colonna - 2), altezza(v, normale_, larghezza - colonna));
    assicura(h);
    p_.setPen(Qt::black);
    p_.setFont(normale_);
    const Carta c = carta();
    p_.drawText(c.rett(sinistra, y_, colonna - 2, h + 1), Qt::TextWordWrap, etichetta);
    p_.setFont(grassetto_);
    p_.drawText(c.rett(sinistra + colonna, y_, larghezza - colonna, h + 1), Qt::TextWordWrap, v);
    y_ += h + 0.8;
}

// Header text in the band 12 to 18 mm, rules at 19 and 286 mm, footer from 287 mm; "pagina n di N"
// only when the total is known.
void PagineA4::cornice() {
    y_ = alto;
    const Carta c = carta();
    p_.setPen(QColor(90, 90, 90));
    p_.setFont(piccolo_);
    const QRectF riga = c.rett(sinistra, 12, larghezza, 6);
    p_.drawText(riga, Qt::AlignLeft | Qt::AlignBottom, testata_);
    p_.drawText(riga, Qt::AlignRight | Qt::AlignBottom,
                totale_ > 0 ? QStringLiteral("pagina %1 di %2").arg(pagina_).arg(totale_)
                            : QStringLiteral("pagina %1").arg(pagina_));
    p_.setPen(QPen(QColor(150, 150, 150), 0.2 * u));
    c.linea(sinistra, 19, sinistra + larghezza, 19);
    c.linea(sinistra, 286, sinistra + larghezza, 286);
    p_.drawText(c.rett(sinistra, 287, larghezza, 5), Qt::AlignLeft | Qt::AlignTop, piede_);
}

}  // namespace zepa
