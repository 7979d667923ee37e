#pragma once

// The elevation section on the classification drawing's sheets: its own
// sheet (frame, quota scale, title "Sezione A-A'", notes) laid out with the
// others, the cut zones drawn on it as the plan draws its zones, the line's
// trace with its ends A and A' on the plan, and the same in the DXF on the
// layer "SEZIONE".

#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

#include "PlanimetriaFoglio.h"

class QPainter;

namespace zepa {

// Adds the section's sheet to the layout (before the title blocks are
// added to every sheet); `cornice` is the sheets' frame, `cartiglio` the
// title block's box, both in mm.
void ImpaginaSezione(ImpaginazionePianta& imp, const DatiPlanimetria& dati, const LineaSezione& linea,
                     const QRectF& cornice, const QRectF& cartiglio);

// The cut zones, the places, the ground and the sources on the section's
// sheet; `unita` device units per millimetre.
void DisegnaSezione(QPainter& p, double unita, const DatiPlanimetria& dati, const ImpaginazionePianta& imp);

// The line's trace on the plan, its ends marked A and A'.
void DisegnaTracciaSezione(QPainter& p, double unita, const ImpaginazionePianta& imp);

// What the DXF holds of the section beyond the sheet's texts and lines, in
// drawing units (m): the trace on the plan in plant coordinates; the cut at
// 1:1 on the section's sheet, which the DXF places beside the plan's sheet
// (sheet `n` is moved right by n times the sheet's width plus 20 mm, at the
// plan's scale), with its abscissa from A to the right and its quota up.
struct TrattoSezioneDxf {
    enum class Tipo { Polilinea, Testo, Tratteggio };
    Tipo tipo = Tipo::Polilinea;
    std::vector<QPolygonF> punti;  // one polyline, or the loops of a hatch
    bool chiusa = false;
    QString testo;
    double altezza = 0;    // text height, m
    int allineamento = 0;  // 0 left, 1 centre, 2 right
    QString zona;          // a hatch's zone
};
std::vector<TrattoSezioneDxf> SezioneInDxf(const DatiPlanimetria& dati, const ImpaginazionePianta& imp);

}  // namespace zepa
