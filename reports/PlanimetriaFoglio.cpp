// Drawing the laid-out sheets with QPainter (the plan and every element of
// the sheet), and the PDF and SVG writers that hand it to Qt's devices.

#include "PlanimetriaFoglio.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "Caratteri.h"
#include "DisegnoZona.h"
#include "LibreriaSvg.h"
#include "NotaDiCalcolo.h"
#include "PrimitiveDisegno.h"
#include "SezioneFoglio.h"

namespace zepa {

namespace {

double AreaConSegno(const QPolygonF& p) {
    double a = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % p.size()];
        a += u.x() * v.y() - v.x() * u.y();
    }
    return a / 2;
}

// The way QPainterPath::addEllipse turns, as a polygon's signed area shows it.
bool CerchiInSensoPositivo() {
    QPainterPath cerchio;
    cerchio.addEllipse(QRectF(0, 0, 2, 2));
    return AreaConSegno(cerchio.toSubpathPolygons().value(0)) > 0;
}

}  // namespace

// Every drawing step maps plant metres through the pt lambda and scales lengths by s, so the plan
// follows the scale and centre held in imp. Pen, brush, font, clip and hints are saved here and
// restored at the end, leaving the caller's painter as it was.
void DisegnaPianta(QPainter& p, double u, const DatiPlanimetria& dati, const ImpaginazionePianta& imp) {
    // A function-local static, so the probe runs once, on the first call, and later calls reuse
    // its answer.
    static const bool versoDeiCerchi = CerchiInSensoPositivo();
    const Carta foglio{p, u};
    // Plant metres to device units.
    const auto pt = [&](const QPointF& m) { return foglio.pt(imp.carta(m)); };
    // At 1:100 mmPerMetro is 10, and with the PDF's u of about 23.62 units per mm, s is about 236
    // units per metre.
    const double s = imp.mmPerMetro() * u;  // device units per metre
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Zones and the background are clipped to the plan's frame, so they never spill over the grid
    // labels, legend or table.
    p.setClipRect(foglio.rett(imp.pianta));

    // The plant layout, grey, under everything.
    const SfondoPianta& sf = dati.sfondo;
    if (!sf.vuoto()) {
        p.setPen(QPen(QColor(150, 150, 150), 0.18 * u));
        p.setBrush(Qt::NoBrush);
        for (const auto& l : sf.linee) p.drawLine(pt(l.a), pt(l.b));
        for (const QPolygonF& pl : sf.polilinee) {
            QPolygonF carta;
            for (const QPointF& q : pl) carta << pt(q);
            p.drawPolyline(carta);
        }
        for (const auto& a : sf.archi) {
            const QRectF r(pt(a.centro) - QPointF(a.raggio * s, a.raggio * s),
                           QSizeF(2 * a.raggio * s, 2 * a.raggio * s));
            double ampiezza = a.fine - a.inizio;
            // drawArc needs a positive span in sixteenths of a degree: an arc from 300° to 30°
            // gets 90° here, and an arc whose end equals its start gets a full 360°.
            if (ampiezza <= 0) ampiezza += 360;
            p.drawArc(r, static_cast<int>(std::lround(a.inizio * 16)), static_cast<int>(std::lround(ampiezza * 16)));
        }
        p.setPen(QColor(130, 130, 130));
        for (const auto& t : sf.testi) {
            QFont f = CarattereProgramma(8);
            // Text height in metres becomes pixels, e.g. 0.25 m at s = 236 gives 0.25 × 236 × 1.4
            // ≈ 83 px; the clamp keeps a zero height at 1 px.
            f.setPixelSize(std::max(1, static_cast<int>(std::lround(t.altezza * s * 1.4))));
            p.setFont(f);
            p.save();
            p.translate(pt(t.punto));
            // Negated because Qt turns positive angles clockwise on its y-down device, while plant
            // angles turn the other way.
            p.rotate(-t.angolo);
            p.drawText(QPointF(0, 0), t.testo);
            p.restore();
        }
    }

    // Zones, the less severe first: each type filled and hatched once over
    // the union of its shapes, then its envelope's outline.
    for (int livello : {2, 1, 0}) {
        const QString zona = QStringLiteral("zona %1").arg(livello);
        QPainterPath area;
        // Under the winding rule, overlapping circles of one zone type merge into one area; the
        // odd-even rule would leave holes where two of them overlap.
        area.setFillRule(Qt::WindingFill);
        for (const ArcoInviluppo& c : CerchiDellaZona(dati, livello))
            area.addEllipse(pt({c.cx, c.cy}), c.raggio * s, c.raggio * s);
        std::vector<QPolygonF> localiInteri;
        for (const SorgenteInPianta& so : dati.sorgenti) {
            // Only classified sources with a position whose zone fills their whole place, at the
            // level being drawn, add the place's outline here.
            if (!so.classificata || !so.posizione || !so.tuttoIlLocale || LivelloZona(so.zona) != livello) continue;
            if (const LocaleInPianta* l = LocaleDellaSorgente(dati, so)) {
                QPolygonF carta;
                for (const QPointF& q : l->contorno) carta << pt(q);
                // Turning as the circles turn: under the winding rule a
                // place turning the other way inside a circle of its own
                // zone type would cancel it and show as a hole.
                if ((AreaConSegno(carta) > 0) != versoDeiCerchi) std::reverse(carta.begin(), carta.end());
                area.addPolygon(carta);
                area.closeSubpath();
                localiInteri.push_back(carta);
            }
        }
        // A level with no circles and no whole places draws nothing, neither fill nor outline.
        if (area.isEmpty()) continue;
        RiempiZona(p, area, zona, u);
        p.setPen(QPen(ColoreZona(zona).darker(170), 0.45 * u));
        p.setBrush(Qt::NoBrush);
        QPainterPath contorno;
        for (const ArcoInviluppo& a : Inviluppo(CerchiDellaZona(dati, livello))) {
            // The top-left corner of the circle's box is the plant point (cx − r, cy + r), because
            // the highest plant y lands at the top of the sheet.
            const QRectF r(pt({a.cx - a.raggio, a.cy + a.raggio}), QSizeF(2 * a.raggio * s, 2 * a.raggio * s));
            // arcMoveTo starts a new subpath at each arc's start, so no line joins one envelope
            // arc to the next.
            contorno.arcMoveTo(r, a.inizio);
            contorno.arcTo(r, a.inizio, a.fine - a.inizio);
        }
        p.drawPath(contorno);
        p.setPen(QPen(ColoreZona(zona).darker(170), 0.45 * u, Qt::DashLine));
        // Whole places get a dashed outline, set apart from the solid circle envelope.
        for (const QPolygonF& l : localiInteri) p.drawPolygon(l);
    }

    // Places, over the zones so that outline and name stay readable.
    p.setPen(QPen(QColor(60, 60, 60), 0.35 * u, Qt::DashDotLine));
    p.setBrush(Qt::NoBrush);
    QFont nomeLocale = CarattereProgramma(6.5);
    nomeLocale.setItalic(true);
    for (const LocaleInPianta& l : dati.locali) {
        // An outline with fewer than three points encloses no area and is skipped, name included.
        if (l.contorno.size() < 3) continue;
        QPolygonF carta;
        for (const QPointF& q : l.contorno) carta << pt(q);
        p.drawPolygon(carta);
        p.setFont(nomeLocale);
        // The name sits 1.5 mm right of and 3.5 mm below the top-left of the outline's bounding
        // box.
        p.drawText(carta.boundingRect().topLeft() + QPointF(1.5 * u, 3.5 * u), l.area);
    }

    // Sources: a circle with a cross, the label beside it.
    QFont etichetta = CarattereProgramma(6.5);
    etichetta.setBold(true);
    p.setFont(etichetta);
    for (const SorgenteInPianta& so : dati.sorgenti) {
        if (!so.posizione) continue;
        // The symbol and label helpers take sheet millimetres, not device units.
        const QPointF c = imp.carta(so.posizione->x, so.posizione->y);  // mm
        foglio.simboloSorgente(c);
        QString testo = so.sigla;
        if (so.tuttoIlLocale && !LocaleDellaSorgente(dati, so)) {
            // The zone fills a place whose outline is not known: marked on
            // the source, never drawn as a sphere that would understate it.
            testo += QStringLiteral(" L");
            p.setPen(QPen(ColoreZona(so.zona).darker(170), 0.5 * u, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // A dashed 5 mm square centred on the source stands in for the place outline that
            // cannot be drawn.
            p.drawRect(foglio.rett(c.x() - 2.5, c.y() - 2.5, 5, 5));
        }
        foglio.etichettaSorgente(c, testo);
    }
    // Still inside the plan's clip, so the section line's trace is cut at the frame too.
    DisegnaTracciaSezione(p, u, imp);
    p.restore();
}

void DisegnaFoglioPianta(QPainter& p, double u, const DatiPlanimetria& dati, const ImpaginazionePianta& imp,
                         std::size_t indice) {
    const Carta c{p, u};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The whole sheet is painted white first, so the output has no transparent background.
    p.fillRect(c.rett(QRectF(QPointF(0, 0), imp.foglio)), Qt::white);
    // Grid first, then the plan over it, then the rest of the sheet.
    const FoglioPianta& f = imp.fogli[indice];
    const auto disegna = [&](const ElementoFoglio& e) {
        const QRectF r = c.rett(e.r);
        switch (e.tipo) {
        // The QRectF was built from two points and is not normalised, so topLeft and bottomRight
        // are the line's two ends as given.
        case ElementoFoglio::Tipo::Linea: p.drawLine(c.pt(e.r.topLeft()), c.pt(e.r.bottomRight())); break;
        case ElementoFoglio::Tipo::Rettangolo:
            // Filled rectangles are black; the others are outlines over the white sheet, as in the
            // scale bar's alternating blocks.
            p.setBrush(e.pieno ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            p.drawRect(r);
            break;
        case ElementoFoglio::Tipo::Campione: {
            QPainterPath campione;
            campione.addRect(r);
            // The legend's sample is filled the same way as the plan's zones, then outlined with
            // the current pen.
            RiempiZona(p, campione, e.zona, u);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            break;
        }
        case ElementoFoglio::Tipo::Testo: {
            QFont font = CarattereProgramma(e.punti);
            font.setBold(e.grassetto);
            p.setFont(font);
            p.drawText(r, static_cast<int>(e.allineamento.toInt()), e.testo);
            break;
        }
        }
    };
    const auto griglia = [](const ElementoFoglio& e) {
        // The layer names are compared by content, not by pointer. Only grid lines pass; the
        // grid's figures and scale bar draw in the second pass.
        return std::string_view(e.strato) == "GRIGLIA" && e.tipo == ElementoFoglio::Tipo::Linea;
    };
    const auto stile = [&](const ElementoFoglio& e) {
        // Grid lines are thin and light, and every other element is black.
        p.setPen(griglia(e) ? QPen(QColor(185, 195, 210), 0.12 * u) : QPen(Qt::black, 0.2 * u));
        p.setBrush(Qt::NoBrush);
    };
    for (const ElementoFoglio& e : f.elementi)
        if (griglia(e)) {
            stile(e);
            disegna(e);
        }
    // The plan lies between the two passes: over the grid lines, under the frame, labels, legend,
    // table and title block.
    if (indice == 0) DisegnaPianta(p, u, dati, imp);
    if (imp.sezione && indice == imp.sezione->foglio) DisegnaSezione(p, u, dati, imp);
    for (const ElementoFoglio& e : f.elementi)
        if (!griglia(e)) {
            stile(e);
            disegna(e);
        }
    // The plan's frame over the zones that reach it.
    if (indice == 0) {
        // Thicker than the 0.2 mm pen of the other elements.
        p.setPen(QPen(Qt::black, 0.35 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRect(c.rett(imp.pianta));
    }
    p.restore();
}

namespace {

QString titolo(const DatiPlanimetria& dati) {
    QString t = QStringLiteral("Planimetria di classificazione");
    // Without a plant name the title is the fixed text alone.
    if (!dati.testata.impianto.isEmpty()) t += QStringLiteral(" - ") + dati.testata.impianto;
    return t;
}

}  // namespace

bool ScriviPlanimetriaPdf(const QString& percorso, const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni,
                          QString* errore) {
    const auto imp = ImpaginaPlanimetria(dati, opzioni, errore);
    if (!imp) return false;
    constexpr double risoluzione = 600;
    // 600 dots per inch gives about 23.62 device units per millimetre.
    const double u = risoluzione / 25.4;
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        // The writer and painter live inside this block. The painter is destroyed first and ends
        // the PDF, so the buffer holds the whole document before it is written out.
        QPdfWriter w(&memoria);
        w.setResolution(static_cast<int>(risoluzione));
        w.setPageLayout(QPageLayout(QPageSize(opzioni.foglio == FormatoFoglio::A1 ? QPageSize::A1 : QPageSize::A3),
                                    QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        w.setTitle(titolo(dati));
        w.setCreator(QStringLiteral("ZEPA ") + VersioneProgramma());
        QPainter p(&w);
        if (!p.isActive()) {
            if (errore) *errore = QStringLiteral("impossibile preparare il PDF");
            // On failure nothing is written to percorso.
            return false;
        }
        for (std::size_t i = 0; i < imp->fogli.size(); ++i) {
            // A new page only between sheets, never before the first.
            if (i > 0) w.newPage();
            DisegnaFoglioPianta(p, u, dati, *imp, i);
        }
    }
    return ScriviDocumento(percorso, memoria.data(), errore);
}

bool ScriviPlanimetriaSvg(const QString& percorso, const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni,
                          QString* errore) {
    const auto imp = ImpaginaPlanimetria(dati, opzioni, errore);
    if (!imp) return false;
    // One SVG user unit is 0.1 mm; the sheets one below the other.
    constexpr double u = 10;
    // For two A3 sheets: 297 × 2 = 594 mm, i.e. a canvas 5940 units high.
    const double altezza = imp->foglio.height() * static_cast<double>(imp->fogli.size());
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        PittoreSvg::Impostazioni formato;
        formato.risoluzione = 254;
        formato.lato = QSize(static_cast<int>(imp->foglio.width() * u), static_cast<int>(altezza * u));
        formato.vista = QRectF(0, 0, imp->foglio.width() * u, altezza * u);
        formato.titolo = titolo(dati);
        formato.descrizione = QStringLiteral("Planimetria delle zone in scala 1:%1").arg(imp->scala, 0, 'f', 0);
        const PittoreSvg svg(&memoria, formato);
        if (!svg.pittore()) {
            if (errore) *errore = svg.errore();
            return false;
        }
        QPainter& p = *svg.pittore();
        for (std::size_t i = 0; i < imp->fogli.size(); ++i) {
            p.save();
            // Each sheet is shifted down by the heights of the sheets before it, and the painter
            // is restored afterwards.
            p.translate(0, imp->foglio.height() * u * static_cast<double>(i));
            DisegnaFoglioPianta(p, u, dati, *imp, i);
            p.restore();
        }
    }
    return ScriviDocumento(percorso, memoria.data(), errore);
}

}  // namespace zepa
