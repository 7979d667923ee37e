#pragma once

// The elevation section of the classification drawing along a line chosen on
// the plan, from A to A': each zone the line crosses cut by the vertical plane
// through the line. Abscissa: the distance from A along the line; ordinate:
// the quota above the ground, both in metres. Made from the same collected
// classification as the plan (`DatiPlanimetria`), never from a computation of
// its own; the vertical extent per shape is the calculation note's
// (`GeometriaZona`).

#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "Planimetria.h"

namespace zepa {

// One zone cut by the section plane.
struct PezzoSezione {
    enum class Forma {
        Cerchio,      // a sphere: the cut is a circle of radius `raggio` round (centro, quota)
        Semicerchio,  // a sphere at ground level: the upper half of that circle
        Rettangolo,   // a cylinder (or a place filled by its zone): da..a × basso..alto
    };
    std::size_t sorgente = 0;  // index in DatiPlanimetria::sorgenti
    int livello = 2;           // zone 0, 1 or 2 as the drawing shows it
    QString zona;
    Forma forma = Forma::Cerchio;
    bool locale = false;         // the zone fills its place: the place's cut, floor to ceiling
    double centro = 0;           // abscissa of the source's foot on the line, m
    double quota = 0;            // the source's quota, m
    double raggio = 0;           // half the chord of the zone's plan footprint, m
    double da = 0, a = 0;        // abscissae the cut covers, within the line's ends
    double basso = 0, alto = 0;  // quotas the cut covers, m
};

// A source shown in the section: its foot on the line and its quota.
struct SorgenteInSezione {
    std::size_t sorgente = 0;
    double ascissa = 0, quota = 0;
};

// A place's walls and ceiling where the line crosses it.
struct LocaleInSezione {
    QString area;
    double da = 0, a = 0, altezza = 0;
};

struct Sezione {
    double lunghezza = 0;  // from A to A', m
    std::vector<PezzoSezione> pezzi;
    std::vector<SorgenteInSezione> sorgenti;
    std::vector<LocaleInSezione> locali;
    QStringList note;             // what the section cannot show, and why
    double quotaMinima() const;   // of everything drawn, never above the ground
    double quotaMassima() const;  // of everything drawn, at least 1 m above the ground
};

// Where the section stands on its sheet: the cut's frame, its scale (the
// plan's, unless the section is too tall for it) and the paper point of
// abscissa 0 at the ground.
struct ImpaginazioneSezione {
    std::size_t foglio = 0;  // the sheet that holds it
    LineaSezione linea;
    Sezione sezione;
    QRectF riquadro;  // mm
    double scala = 100;
    double xA = 0, ySuolo = 0;  // mm
    double mmPerMetro() const { return 1000.0 / scala; }
    QPointF carta(double ascissa, double quota) const {
        return {xA + ascissa * mmPerMetro(), ySuolo - quota * mmPerMetro()};
    }
};

// The section along the line. A zone the line only touches (a tangent) gives
// nothing; what lies beyond A or A' is cut off.
Sezione SezioneLungo(const DatiPlanimetria& dati, const LineaSezione& linea);

// The outline of a cut in the section plane (abscissa, quota), in metres; a
// circle as a polygon of many sides, cut at the line's ends.
QPolygonF ContornoPezzo(const PezzoSezione& pezzo, double lunghezza);

// A line worth a section: finite ends, not of zero length. False with the
// reason otherwise.
bool LineaSezioneValida(const LineaSezione& linea, QString* errore);

// The line as the command line gives it: "X1;Y1;X2;Y2" in metres, each number
// with either the comma or the point before its decimals, so that it reads the
// same whatever the decimal separator of the run. Nothing, with the reason,
// when it does not read or is not a valid line.
std::optional<LineaSezione> LeggiLineaSezione(const QString& testo, QString* errore);

}  // namespace zepa
