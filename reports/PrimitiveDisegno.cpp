/*
 * Lays out the small pieces every drawing shares, taking paper millimetres and scaling them by `u`
 * into the painter's device units: anchored text, arrowheads, dimension lines, hatched ground,
 * source marks, zone colours and hatching, a fitting scale and an atomic document write. `Carta`
 * wraps one painter, and each of its methods draws at once through it. Only `freccia`, `suolo` and
 * `RiempiZona` save and restore the painter. The other drawing methods leave their pen, brush or
 * font set.
 */
#include "PrimitiveDisegno.h"

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "FileUscita.h"

namespace zepa {

void Carta::testo(double x, double y, const QString& s, Qt::Alignment a) const {
    // A generous box anchored at (x, y) by the alignment.
    const double w = 120, h = 10;
    // The 120 × 10 mm box is shifted so that the alignment's edge lands on (x, y): with the
    // default AlignLeft|AlignBottom the box spans x…x+120 and y−10…y, so the text sits just above
    // the point.
    double bx = x, by = y;
    if (a & Qt::AlignHCenter) bx -= w / 2;
    if (a & Qt::AlignRight) bx -= w;
    if (a & Qt::AlignVCenter) by -= h / 2;
    if (a & Qt::AlignBottom) by -= h;
    p.drawText(rett(bx, by, w, h), static_cast<int>(a), s);
}

void Carta::freccia(double x, double y, double dx, double dy) const {
    // A zero-length direction gives no way to orient the head, so nothing is drawn.
    const double l = std::hypot(dx, dy);
    if (l == 0) return;
    const double ux = dx / l, uy = dy / l, a = 2.2, b = 0.8;
    QPolygonF tri;
    // The tip is at (x, y). The base lies 2.2 mm back along the unit direction, with its corners
    // 0.8 mm to either side along the perpendicular.
    tri << pt(x, y) << pt(x - ux * a - uy * b, y - uy * a + ux * b) << pt(x - ux * a + uy * b, y - uy * a - ux * b);
    // The brush takes the pen's colour only between save and restore, so later shapes keep the
    // caller's brush.
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(tri);
    p.restore();
}

void Carta::quota(double x1, double y1, double x2, double y2) const {
    linea(x1, y1, x2, y2);
    // Each arrow points from the other end toward its own end, so both heads face outward.
    freccia(x1, y1, x1 - x2, y1 - y2);
    freccia(x2, y2, x2 - x1, y2 - y1);
}

void Carta::suolo(double x1, double x2, double y) const {
    p.save();
    p.setPen(QPen(Qt::black, 0.5 * u));
    linea(x1, y, x2, y);
    p.setPen(QPen(QColor(90, 70, 40), 0.2 * u));
    // Slanted ticks every 3 mm, each 2 mm wide and 2 mm deep below the line. The condition stops
    // before a tick would pass x2: from 0 to 10 the ticks start at 0, 3 and 6, and 9 is skipped.
    for (double x = x1; x + 2 <= x2; x += 3) linea(x, y + 2, x + 2, y);
    p.restore();
}

void Carta::simboloSorgente(const QPointF& c) const {
    const QPointF centro = pt(c);
    const double r = 0.9 * u;
    p.setPen(QPen(Qt::black, 0.25 * u));
    p.setBrush(Qt::white);
    p.drawEllipse(centro, r, r);
    p.drawLine(centro - QPointF(r, 0), centro + QPointF(r, 0));
    p.drawLine(centro - QPointF(0, r), centro + QPointF(0, r));
}

void Carta::etichettaSorgente(const QPointF& c, const QString& testo) const {
    p.setPen(Qt::black);
    // The 30 × 4 mm box starts 1.3 mm right of the mark and ends 0.2 mm above it, so the label
    // sits up and to the right.
    p.drawText(rett(c.x() + 1.3, c.y() - 4.2, 30, 4), Qt::AlignLeft | Qt::AlignBottom, testo);
}

QColor ColoreZona(const QString& zona) {
    // "zona 0" is tested first, so a combined name such as "zona 1 o zona 0" takes the most
    // hazardous colour.
    if (zona.contains(QLatin1String("zona 0"))) return {220, 50, 40};
    if (zona.contains(QLatin1String("zona 1"))) return {245, 150, 40};
    if (zona.contains(QLatin1String("zona 2"))) return {250, 215, 60};
    return {200, 200, 200};
}

std::optional<int> LivelloZona(const QString& zona) {
    // Tried from 0 upward for the same reason, so the first match is the most hazardous level.
    for (int livello : {0, 1, 2})
        if (zona.contains(QStringLiteral("zona %1").arg(livello))) return livello;
    return std::nullopt;
}

TratteggioZona TratteggioDellaZona(const QString& zona) {
    const auto livello = LivelloZona(zona);
    if (!livello) return {};
    switch (*livello) {
    case 0: return {1.2, 45, true};
    case 1: return {1.2, 45, false};
    default: return {2.5, 135, false};
    }
}

void RiempiZona(QPainter& p, const QPainterPath& area, const QString& zona, double u) {
    QColor riempimento = ColoreZona(zona);
    // An alpha of 150 out of 255 keeps what lies below visible through the fill.
    riempimento.setAlpha(150);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(riempimento);
    p.drawPath(area);
    const TratteggioZona t = TratteggioDellaZona(zona);
    if (t.passo > 0) {
        // Lines across the area's bounds, clipped to the area: one set of
        // lines whatever the number of shapes that make it.
        p.setClipPath(area, Qt::IntersectClip);
        p.setPen(QPen(ColoreZona(zona).darker(190), 0.15 * u));
        const QRectF b = area.boundingRect();
        const QPointF c = b.center();
        // Half the diagonal plus 1 guarantees that lines at any angle through the centre cross the
        // whole box. For a 60 × 80 box, mezzo is 51, and with passo 1.2 that gives n = 42, or 85
        // lines per direction.
        const double mezzo = std::hypot(b.width(), b.height()) / 2 + 1;
        const double passo = t.passo * u;
        for (double angolo : {t.angolo, t.angolo + 90}) {
            const double a = angolo * std::numbers::pi / 180;
            // The sine is negated because the device's y grows downward, so the angle turns
            // counter-clockwise as seen on the sheet.
            const QPointF lungo(std::cos(a), -std::sin(a)), normale(std::sin(a), std::cos(a));
            // At most a few thousand lines: a hatch finer than that on one
            // sheet would be a solid fill anyway.
            const int n = std::min(static_cast<int>(mezzo / passo), 4000);
            for (int i = -n; i <= n; ++i) {
                const QPointF o = c + normale * (i * passo);
                p.drawLine(o - lungo * mezzo, o + lungo * mezzo);
            }
            // Uncrossed hatching stops after the first direction; crossed hatching also draws the
            // set at angolo + 90.
            if (!t.incrociato) break;
        }
    }
    // Restoring also removes the clip, so the caller's later drawing is not confined to the area.
    p.restore();
}

double ScalaAdatta(double larghezzaM, double altezzaM, double larghezzaMm, double altezzaMm) {
    // `serve` is the smallest n for which 1:n fits, taken in the tighter direction. For 30 m onto
    // 180 mm, serve is 30000/180 ≈ 166.7.
    const double serve = std::max(larghezzaM * 1000.0 / larghezzaMm, altezzaM * 1000.0 / altezzaMm);
    // The power of ten climbs to the largest one not above `serve` (100 for 166.7). It falls below
    // 1 only for small figures, and never under 0.001.
    double potenza = 1;
    while (potenza * 10 < serve) potenza *= 10;
    while (potenza > serve && potenza > 1e-3) potenza /= 10;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * potenza >= serve) return m * potenza;
    return 10 * potenza;
}

bool ScriviDocumento(const QString& percorso, const QByteArray& dati, QString* errore) {
    std::string motivo;
    // The atomic writer's std::string reason is turned into a QString only when the caller asked
    // for it.
    if (!ScriviFileAtomico(percorso, dati, motivo)) {
        if (errore) *errore = QString::fromStdString(motivo);
        return false;
    }
    return true;
}

}  // namespace zepa
