// The drawing primitives the program's drawings share: millimetres on paper
// into device units, lines, anchored text, arrows and dimension lines, the
// zones' colours and hatching, the standard scales, and the write of a drawn
// document.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

class QPainterPath;

namespace zepa {

// Lengths on paper in millimetres turned into the device's units (`u` per
// millimetre): points, rectangles, lines, a text box anchored at a point,
// arrowheads and dimension lines.
struct Carta {
    QPainter& p;
    double u;
    QPointF pt(double x, double y) const { return {x * u, y * u}; }
    QPointF pt(const QPointF& mm) const { return mm * u; }
    QRectF rett(double x, double y, double w, double h) const { return {x * u, y * u, w * u, h * u}; }
    QRectF rett(const QRectF& mm) const { return {mm.topLeft() * u, mm.size() * u}; }
    void linea(double x1, double y1, double x2, double y2) const { p.drawLine(pt(x1, y1), pt(x2, y2)); }
    void testo(double x, double y, const QString& s, Qt::Alignment a = Qt::AlignLeft | Qt::AlignBottom) const;
    // A filled arrowhead at (x, y) pointing along (dx, dy).
    void freccia(double x, double y, double dx, double dy) const;
    // A dimension line from (x1, y1) to (x2, y2), arrows at both ends.
    void quota(double x1, double y1, double x2, double y2) const;
    // The ground line from x1 to x2 at height y, hatched below.
    void suolo(double x1, double x2, double y) const;
    // A source on a plan or a section: a white circle with a cross at c, and
    // its label beside it (drawn apart, so that a mark may go between).
    void simboloSorgente(const QPointF& c) const;
    void etichettaSorgente(const QPointF& c, const QString& testo) const;
};

// The colour of a zone's name: zone 0 red, zone 1 orange, zone 2 yellow, the
// most hazardous one for the combined names; light grey otherwise.
QColor ColoreZona(const QString& zona);

// The zone a name stands for when one drawing must show a single type: the
// most hazardous one it names (0, 1 or 2, "zona 1 o zona 0" as 0), none for
// "zona non pericolosa" or an empty name.
std::optional<int> LivelloZona(const QString& zona);

// The hatching of a zone type, so that the type reads also in black and white
// and under a background: zone 2 sparse lines, zone 1 dense lines, zone 0
// dense crossed lines. Spacing in millimetres on paper, angles in degrees.
struct TratteggioZona {
    double passo = 0;  // 0: no hatching
    double angolo = 45;
    bool incrociato = false;
};
TratteggioZona TratteggioDellaZona(const QString& zona);

// Fills an area of a zone as every drawing of the program shows it: the
// zone's colour, translucent so that what lies below stays readable, and its
// hatching once over the whole area (an area made of many overlapping shapes
// is hatched once: give it with the winding fill rule). `unita`: device units
// per millimetre.
void RiempiZona(QPainter& p, const QPainterPath& area, const QString& zona, double unita);

// A standard scale 1:n (1, 2, 2.5 or 5 times a power of ten) at which a figure
// of the given size in metres fits the given size in millimetres.
double ScalaAdatta(double larghezzaM, double altezzaM, double larghezzaMm, double altezzaMm);

// Writes a drawn document (PDF, SVG) atomically: a temporary file beside the
// destination, then a rename, so that a half-written file never stands under
// that name. False, with the reason in errore when given, on failure.
bool ScriviDocumento(const QString& percorso, const QByteArray& dati, QString* errore);

}  // namespace zepa
