#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>

#include "CasoCalcolo.h"
#include "PrimitiveDisegno.h"
#include "Traccia.h"

class QPainter;

namespace zepa {

// The zone as the drawing shows it, in metres, from the displayed extents (the
// figures the note and the window state) and the record of the calculation.
struct GeometriaZona {
    enum class Forma { Sfera, Cilindro };
    Forma forma = Forma::Sfera;
    double raggio = 0;       // horizontal extent, m
    double sopra = 0;        // extent above the source, m
    double sotto = 0;        // extent below the source, m
    double raggioPozza = 0;  // pool of the liquid, m; 0 when there is none
    bool alSuolo = false;    // the source is at ground level: the ground is drawn
    QString zona;            // "zona 1", ... or empty
    QString estensione;      // the displayed horizontal extent, as the window shows it
    QString altezza;         // the displayed vertical extent
    // The zone fills its closed place: the drawing shows the place, not the
    // computed figure, and without a scale (the place's shape is no datum).
    bool localeIntero = false;
    QString volumeLocale;  // V0 as typed, m³
};

// The geometry of a completed calculation; none when no extent was computed.
std::optional<GeometriaZona> GeometriaDellaZona(const CasoCalcolo& caso, const Traccia& traccia, char separatore);

// Draws plan and elevation to scale (for a zone that fills its closed place,
// the place filled by the zone and no shape that would understate it), with dimension lines, the ground when the
// source is at ground level, the zone's colour and name and a scale bar, into
// the rectangle `area` given in millimetres; `unita` is the number of device
// units per millimetre. Returns the scale's n (1:n), or 0 for the schematic
// drawing of a zone that fills its closed place.
double DisegnaZona(QPainter& p, const QRectF& area, double unita, const GeometriaZona& g, char separatore);

// The drawing alone, as an SVG file for plant drawings; one SVG user unit is
// 0.1 mm. False when the file cannot be written.
bool ScriviSchemaZona(const QString& percorso, const GeometriaZona& g, char separatore, QString* errore = nullptr);

}  // namespace zepa
