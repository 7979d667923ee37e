#pragma once

// The sheets of the classification drawing laid out once, in millimetres on
// paper, and drawn by each writer (PDF and SVG through QPainter, DXF in plant
// coordinates): the same legend, table, notes and title block in every format.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "Planimetria.h"
#include "SezionePlanimetria.h"

class QPainter;

namespace zepa {

// One thing on a sheet that is no part of the plan: a line, a text in its box,
// a rectangle (filled black or white, for the scale bar) or a zone's sample.
struct ElementoFoglio {
    enum class Tipo { Linea, Testo, Rettangolo, Campione };
    Tipo tipo = Tipo::Linea;
    QRectF r;  // mm; a line goes from topLeft to bottomRight
    QString testo;
    double punti = 6;  // text size, pt
    bool grassetto = false;
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool pieno = false;  // a filled rectangle
    QString zona;        // the zone a sample shows
    const char* strato = strati::cartiglio;
};

struct FoglioPianta {
    std::vector<ElementoFoglio> elementi;
};

struct ImpaginazionePianta {
    QSizeF foglio;        // mm
    QRectF pianta;        // the plan's frame on sheet 1, mm
    double scala = 100;   // 1:scala
    QPointF centro;       // plant point at the plan's centre, m
    double passoGriglia;  // m
    std::vector<FoglioPianta> fogli;
    std::optional<ImpaginazioneSezione> sezione;  // the elevation section, on a sheet of its own

    double mmPerMetro() const { return 1000.0 / scala; }
    QPointF carta(double x, double y) const {
        return {pianta.center().x() + (x - centro.x()) * mmPerMetro(),
                pianta.center().y() - (y - centro.y()) * mmPerMetro()};
    }
    QPointF carta(const QPointF& m) const { return carta(m.x(), m.y()); }
    QPointF impianto(const QPointF& mm) const {
        return {centro.x() + (mm.x() - pianta.center().x()) / mmPerMetro(),
                centro.y() - (mm.y() - pianta.center().y()) / mmPerMetro()};
    }
};

// The layout at the chosen scale, or at the largest standard one the plan
// fits; nothing (errore set) when the plan does not fit at the chosen scale.
std::optional<ImpaginazionePianta> ImpaginaPlanimetria(const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni,
                                                       QString* errore);

// Draws sheet `indice` with `unita` device units per millimetre.
void DisegnaFoglioPianta(QPainter& p, double unita, const DatiPlanimetria& dati, const ImpaginazionePianta& imp,
                         std::size_t indice);

// The plan alone (background, places, zones, sources, labels) in plant
// coordinates mapped by `imp`; used by the sheets and the window's view.
void DisegnaPianta(QPainter& p, double unita, const DatiPlanimetria& dati, const ImpaginazionePianta& imp);

}  // namespace zepa
