/*
 * Lays out and draws the elevation section along a line. ImpaginaSezione computes the cut
 * (SezioneLungo), picks its scale and where A and the ground sit on paper, appends a sheet holding
 * frame, title, legend and notes, and stores the result in imp.sezione. DisegnaSezione and
 * DisegnaTracciaSezione paint from that stored layout: the cut on its own sheet and the trace on
 * the plan. SezioneInDxf turns the same layout into polylines, texts and hatches in metres. All
 * three return without output while imp.sezione is empty, so ImpaginaSezione has to run before
 * them.
 */
#include "SezioneFoglio.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "Caratteri.h"
#include "DisegnoZona.h"
#include "Numeri.h"
#include "PrimitiveDisegno.h"

namespace zepa {

namespace {

// Two decimals with a comma as the decimal separator, the form the sheet prints coordinates and
// lengths in.
QString numero(double v) { return QString::fromStdString(Formatta(v, Formato::DueDecimali, ',')); }

// A round step (1, 2 or 5 times a power of ten) of at least `minimo` metres.
double passoTondo(double minimo) {
    // Example: minimo 0.37 gives log10 about -0.43, floor -1, potenza 0.1; 0.1 and 0.2 fall short,
    // so 0.5 is returned. The 1e-6 floor keeps log10 away from zero or negative input.
    const double potenza = std::pow(10.0, std::floor(std::log10(std::max(minimo, 1e-6))));
    for (double m : {1.0, 2.0, 5.0})
        if (m * potenza >= minimo) return m * potenza;
    // Reached when minimo exceeds five times its power, e.g. 6 gives potenza 1, and 1, 2 and 5 all
    // fail, so 10.
    return 10 * potenza;
}

// Lines of at most about `caratteri` characters, broken between words.
QStringList aCapo(const QString& testo, int caratteri) {
    QStringList righe;
    QString riga;
    for (const QString& parola : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The test is skipped while the line is empty, so a word longer than the limit still gets
        // a line to itself instead of being cut; empty text yields no lines.
        if (!riga.isEmpty() && riga.size() + 1 + parola.size() > caratteri) {
            righe << riga;
            riga.clear();
        }
        riga += (riga.isEmpty() ? QString() : QStringLiteral(" ")) + parola;
    }
    if (!riga.isEmpty()) righe << riga;
    return righe;
}

// Appends elements to sheet f. The reference nuovo returns points into f.elementi and holds only
// until the next push_back, so callers fill it before adding another element.
struct Elementi {
    FoglioPianta& f;
    ElementoFoglio& nuovo(ElementoFoglio::Tipo tipo, const QRectF& r, const char* strato) {
        ElementoFoglio e;
        e.tipo = tipo;
        e.r = r;
        e.strato = strato;
        f.elementi.push_back(e);
        return f.elementi.back();
    }
    void linea(const QPointF& a, const QPointF& b, const char* strato = strati::sezione) {
        nuovo(ElementoFoglio::Tipo::Linea, QRectF(a, b), strato);
    }
    void testo(const QRectF& r, const QString& t, double punti, bool grassetto = false,
               Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter) {
        ElementoFoglio& e = nuovo(ElementoFoglio::Tipo::Testo, r, strati::sezione);
        e.testo = t;
        e.punti = punti;
        e.grassetto = grassetto;
        e.allineamento = allineamento;
    }
};

// The zone name the legend samples, RiempiZona, ColoreZona and the DXF hatches all share, so fill
// and legend agree for the same level.
QString nomeZona(int livello) { return QStringLiteral("zona %1").arg(livello); }

// The union of one zone type's cuts, in the section's metres.
QPainterPath areaDelLivello(const ImpaginazioneSezione& s, int livello) {
    QPainterPath area;
    // Winding fill lets overlapping cuts of one level add up into one area; an odd-even fill would
    // leave holes where two pieces overlap.
    area.setFillRule(Qt::WindingFill);
    for (const PezzoSezione& z : s.sezione.pezzi) {
        if (z.livello != livello) continue;
        area.addPolygon(ContornoPezzo(z, s.sezione.lunghezza));
        // Each piece is closed as its own loop, so polygons of different sources are not joined
        // into one outline.
        area.closeSubpath();
    }
    return area;
}

}  // namespace

void ImpaginaSezione(ImpaginazionePianta& imp, const DatiPlanimetria& dati, const LineaSezione& linea,
                     const QRectF& cornice, const QRectF& cartiglio) {
    ImpaginazioneSezione s;
    // The index of the sheet appended below, so it is read before emplace_back.
    s.foglio = imp.fogli.size();
    s.linea = linea;
    s.sezione = SezioneLungo(dati, linea);
    s.riquadro = imp.pianta;
    const double L = s.sezione.lunghezza;
    const double zMin = s.sezione.quotaMinima(), zMax = s.sezione.quotaMassima();
    // The largest standard scale, not smaller than the plan's, at which the
    // section fits its frame: zones a few metres high stay readable beside a
    // plan of a whole plant. In the DXF the section is at 1:1 whatever the
    // scale on paper.
    const double w = s.riquadro.width() - 16, h = s.riquadro.height() - 20;
    // Paper mm are metres times 1000 over n. Example: a 40 m line, 10 m high, in a frame 250 mm
    // wide: 1:100 needs 400 mm and fails, 1:200 needs 200 mm and fits if 50 mm also fits the
    // height.
    const auto entra = [&](double n) { return L * 1000 / n <= w && (zMax - zMin) * 1000 / n <= h; };
    s.scala = imp.scala;
    for (double n : {20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0, 1000.0})
        if (n < imp.scala && entra(n)) {
            s.scala = n;
            break;
        }
    // When not even the plan's own scale fits, ScalaAdatta chooses a scale for the section's
    // extent.
    if (!entra(s.scala)) s.scala = ScalaAdatta(L, zMax - zMin, w, h);
    const double k = s.mmPerMetro();
    // Centres the line's length in the frame: A sits half the length, at scale, left of the
    // frame's centre.
    s.xA = s.riquadro.center().x() - L * k / 2;
    // Paper y grows downward, so quota 0 goes below the centre by the mean quota: with zMin -2 and
    // zMax 8, the ground is 3 m at scale under the frame's centre.
    s.ySuolo = s.riquadro.center().y() + (zMax + zMin) / 2 * k;

    imp.fogli.emplace_back();
    // e refers to the new last sheet; nothing else is pushed onto imp.fogli in this function, so
    // the reference stays valid.
    Elementi e{imp.fogli.back()};
    const QRectF& r = s.riquadro;
    e.nuovo(ElementoFoglio::Tipo::Rettangolo, cornice, strati::cartiglio);
    // The vertical rule 2 mm left of the title block parts the text column from the drawing.
    e.linea(QPointF(cartiglio.left() - 2, cornice.top()), QPointF(cartiglio.left() - 2, cornice.bottom()),
            strati::cartiglio);
    e.nuovo(ElementoFoglio::Tipo::Rettangolo, r, strati::sezione);

    // The scales' figures and the line's ends are drawn with the section
    // (DisegnaSezione, SezioneInDxf): in the DXF they follow its 1:1.
    e.testo(QRectF(r.left() - 23, r.top() - 7, 40, 4), QStringLiteral("Quota [m]"), 6.5, true);
    e.testo(QRectF(r.right() - 60, r.bottom() + 4, 60, 3.5), QStringLiteral("distanza da A lungo la linea [m]"), 5.5,
            false, Qt::AlignRight | Qt::AlignTop);

    // The column: title, what the section is, legend, notes.
    const double x = cartiglio.left() + 2, larghezza = cartiglio.width() - 4;
    double y = cornice.top() + 3;
    e.testo(QRectF(x, y, larghezza, 8), QStringLiteral("Sezione A-A'"), 14, true);
    y += 10;
    const auto riga = [&](const QString& t, double punti = 6.5, bool grassetto = false) {
        // Characters per line guessed from 0.19 mm per point of type: a 60 mm column at 6.5 points
        // takes about 48 characters.
        for (const QString& pezzo : aCapo(t, static_cast<int>(larghezza / (punti * 0.19)))) {
            // Text that would come within 3 mm of the title block is dropped; y then stops moving,
            // so every later line is dropped too.
            if (y + 3.6 > cartiglio.top() - 3) return;
            e.testo(QRectF(x, y, larghezza, 3.4), pezzo, punti, grassetto);
            y += 3.6;
        }
    };
    const QString a = QStringLiteral("(") + numero(linea.a.x()) + QStringLiteral("; ") + numero(linea.a.y()) +
                      QStringLiteral(")"),
                  b = QStringLiteral("(") + numero(linea.b.x()) + QStringLiteral("; ") + numero(linea.b.y()) +
                      QStringLiteral(")");
    riga(QStringLiteral("Traccia in pianta: da A ") + a + QStringLiteral(" ad A' ") + b +
         QStringLiteral(", coordinate dell'impianto in metri"));
    riga(QStringLiteral("Lunghezza ") + numero(L) +
         QStringLiteral(" m; scala 1:%1 in orizzontale e in verticale").arg(s.scala, 0, 'f', 0));
    riga(QStringLiteral(
        "Quote in metri dal suolo (quota 0); zone tagliate dal piano verticale della linea: la "
        "sfera come cerchio, il cilindro come rettangolo, la zona del locale intero da pavimento a "
        "soffitto, la pozza dal suolo; la zona più severa sopra la meno severa; sotto il suolo la zona calcolata "
        "resta disegnata (fosse, cunicoli)"));
    y += 2;
    // One sample per level; the Campione element carries the zone name so it is filled like the
    // zones on the drawing.
    for (int livello : {0, 1, 2}) {
        ElementoFoglio& c = e.nuovo(ElementoFoglio::Tipo::Campione, QRectF(x, y, 10, 4.5), strati::sezione);
        c.zona = nomeZona(livello);
        e.testo(QRectF(x + 13, y, larghezza - 13, 4.5), nomeZona(livello), 6.5);
        y += 6;
    }
    y += 2;
    if (s.sezione.pezzi.empty()) riga(QStringLiteral("La linea non attraversa alcuna zona."), 6.5, true);
    if (!s.sezione.note.isEmpty()) {
        riga(QStringLiteral("NOTE"), 6.5, true);
        for (const QString& n : s.sezione.note) riga(QStringLiteral("- ") + n, 6);
    }
    // Moved in only once the sheet is complete; s is not used afterwards.
    imp.sezione = std::move(s);
}

void DisegnaSezione(QPainter& p, double u, const DatiPlanimetria& dati, const ImpaginazionePianta& imp) {
    if (!imp.sezione) return;
    const ImpaginazioneSezione& s = *imp.sezione;
    const Carta f{p, u};
    const auto pt = [&](double t, double z) { return f.pt(s.carta(t, z)); };
    // Same mapping as s.carta, scaled by u, with a negative y scale because quota grows upward
    // while device y grows downward.
    QTransform metri;  // section metres to device units
    metri.translate(s.xA * u, s.ySuolo * u);
    metri.scale(s.mmPerMetro() * u, -s.mmPerMetro() * u);
    const QRectF& r = s.riquadro;
    const double k = s.mmPerMetro();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Grid, quota scale on the left, distances from A below, the line's ends
    // A and A' over the frame.
    QFont cifre = CarattereProgramma(6);
    p.setFont(cifre);
    // Ticks at least 8 mm apart in quota and 20 mm in distance on paper: with k = 10 mm per metre,
    // 8/k is 0.8 m, rounded up to a 1 m step.
    const double passoQuota = passoTondo(8 / k), passoDistanza = passoTondo(20 / k);
    // The quotas at the frame's lower and upper edges, read back from the ground's paper y.
    const double basso = (s.ySuolo - r.bottom()) / k, alto = (s.ySuolo - r.top()) / k;
    const QPen griglia(QColor(185, 195, 210), 0.12 * u);
    for (double q = std::ceil(basso / passoQuota) * passoQuota; q <= alto; q += passoQuota) {
        const double y = s.carta(0, q).y();
        p.setPen(griglia);
        p.drawLine(QPointF(r.left(), y) * u, QPointF(r.right(), y) * u);
        p.setPen(Qt::black);
        p.drawText(QRectF(QPointF(r.left() - 23, y - 2) * u, QSizeF(21, 4) * u), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(TestoNumero(q, ',')));
    }
    // The 1e-9 lets the last tick land on A' despite rounding accumulated by the repeated
    // additions.
    for (double t = 0; t <= s.sezione.lunghezza + 1e-9; t += passoDistanza) {
        const double x = s.carta(t, 0).x();
        p.setPen(griglia);
        p.drawLine(QPointF(x, r.top()) * u, QPointF(x, r.bottom()) * u);
        p.setPen(Qt::black);
        p.drawText(QRectF(QPointF(x - 10, r.bottom() + 0.5) * u, QSizeF(20, 3.5) * u), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(TestoNumero(t, ',')));
    }
    QFont estremi = CarattereProgramma(11);
    estremi.setBold(true);
    p.setFont(estremi);
    for (const auto& [t, nome] :
         {std::pair{0.0, QStringLiteral("A")}, std::pair{s.sezione.lunghezza, QStringLiteral("A'")}}) {
        const double x = s.carta(t, 0).x();
        p.setPen(QPen(Qt::black, 0.35 * u, Qt::DashDotLine));
        p.drawLine(QPointF(x, r.top()) * u, QPointF(x, r.bottom()) * u);
        p.setPen(Qt::black);
        p.drawText(QRectF(QPointF(x - 10, r.top() - 7.5) * u, QSizeF(20, 6) * u), Qt::AlignHCenter | Qt::AlignBottom,
                   nome);
    }
    // Clipping starts after the scale figures and the A and A' labels, which lie outside the
    // frame; places, zones, ground and sources are cut at its edge.
    p.setClipRect(QRectF(r.topLeft() * u, r.size() * u));

    // Places: walls and ceiling where the line crosses them.
    QFont nomeLocale = CarattereProgramma(6.5);
    nomeLocale.setItalic(true);
    p.setFont(nomeLocale);
    for (const LocaleInSezione& l : s.sezione.locali) {
        p.setPen(QPen(QColor(60, 60, 60), 0.35 * u, Qt::DashDotLine));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF{pt(l.da, 0), pt(l.da, l.altezza), pt(l.a, l.altezza), pt(l.a, 0)});
        p.drawText(pt(l.da, l.altezza) + QPointF(1.5 * u, 3.5 * u), l.area);
    }

    // Zones, the less severe first, each type filled and hatched once.
    for (int livello : {2, 1, 0}) {
        // The level is mapped as one path, so overlapping pieces of one type are filled once
        // rather than darkened twice; level 0, painted last, stays on top.
        const QPainterPath area = metri.map(areaDelLivello(s, livello));
        if (area.isEmpty()) continue;
        const QString zona = nomeZona(livello);
        RiempiZona(p, area, zona, u);
        p.setPen(QPen(ColoreZona(zona).darker(170), 0.45 * u));
        p.setBrush(Qt::NoBrush);
        // The simplified path outlines only the union, not the inner edges where pieces of one
        // level overlap.
        p.drawPath(area.simplified());
    }

    // The ground, across the frame.
    f.suolo(s.riquadro.left(), s.riquadro.right(), s.ySuolo);

    // Sources at their quota, their labels beside them.
    QFont etichetta = CarattereProgramma(6.5);
    etichetta.setBold(true);
    p.setFont(etichetta);
    for (const SorgenteInSezione& so : s.sezione.sorgenti) {
        const QPointF c = s.carta(so.ascissa, so.quota);  // mm
        f.simboloSorgente(c);
        // so.sorgente indexes dati.sorgenti, so dati must be the same data the section was
        // computed from.
        f.etichettaSorgente(c, dati.sorgenti[so.sorgente].sigla);
    }
    p.restore();
}

void DisegnaTracciaSezione(QPainter& p, double u, const ImpaginazionePianta& imp) {
    if (!imp.sezione) return;
    const LineaSezione& l = imp.sezione->linea;
    const QPointF a = imp.carta(l.a) * u, b = imp.carta(l.b) * u;
    const QPointF d = b - a;
    const double n = std::hypot(d.x(), d.y());
    // A line of zero length has no direction for the end ticks and labels.
    if (n <= 0) return;
    // traverso is lungo turned a quarter turn, giving the direction of the end ticks.
    const QPointF lungo = d / n, traverso(-lungo.y(), lungo.x());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 0.5 * u, Qt::DashDotLine));
    p.drawLine(a, b);
    p.setPen(QPen(Qt::black, 0.7 * u));
    QFont f = CarattereProgramma(10);
    f.setBold(true);
    p.setFont(f);
    for (const auto& [punto, verso, nome] :
         {std::tuple{a, -1.0, QStringLiteral("A")}, std::tuple{b, 1.0, QStringLiteral("A'")}}) {
        p.drawLine(punto - traverso * 2.5 * u, punto + traverso * 2.5 * u);
        // verso is -1 at A and +1 at A', so each label sits 4.5 mm beyond its end, outside the
        // line.
        const QPointF c = punto + lungo * verso * 4.5 * u;
        p.drawText(QRectF(c - QPointF(5 * u, 3 * u), QSizeF(10 * u, 6 * u)), Qt::AlignCenter, nome);
    }
    p.restore();
}

std::vector<TrattoSezioneDxf> SezioneInDxf(const DatiPlanimetria& dati, const ImpaginazionePianta& imp) {
    std::vector<TrattoSezioneDxf> v;
    if (!imp.sezione) return v;
    const ImpaginazioneSezione& s = *imp.sezione;
    // Turns paper sizes into drawing metres: at 5 mm of paper per metre, m is 0.2 and a 3 mm label
    // is 0.6 m high.
    const double m = 1 / imp.mmPerMetro();  // metres per millimetre of paper
    const auto polilinea = [&v](QPolygonF punti, bool chiusa) {
        TrattoSezioneDxf t;
        t.punti.push_back(std::move(punti));
        t.chiusa = chiusa;
        v.push_back(std::move(t));
    };
    const auto testo = [&v](const QPointF& punto, double altezza, const QString& t, int allineamento) {
        TrattoSezioneDxf x;
        x.tipo = TrattoSezioneDxf::Tipo::Testo;
        x.punti.push_back(QPolygonF{punto});
        x.altezza = altezza;
        x.testo = t;
        x.allineamento = allineamento;
        v.push_back(std::move(x));
    };

    // The trace on the plan.
    const LineaSezione& l = s.linea;
    polilinea(QPolygonF{l.a, l.b}, false);
    const QPointF d = l.b - l.a;
    const QPointF lungo = d / std::hypot(d.x(), d.y());
    testo(l.a - lungo * 4.5 * m, 3 * m, QStringLiteral("A"), 1);
    testo(l.b + lungo * 4.5 * m, 3 * m, QStringLiteral("A'"), 1);

    // The cut at 1:1, A at the ground's left end on the section's sheet.
    const double spostamento = static_cast<double>(s.foglio) * (imp.foglio.width() + 20) * m;
    // The plant position of the sheet point where A meets the ground; qui adds it to section
    // metres, so a piece at (t, q) lands at 1:1.
    const QPointF origine = imp.impianto(s.carta(0, 0)) + QPointF(spostamento, 0);
    const auto qui = [&](const QPolygonF& p) {
        QPolygonF r;
        for (const QPointF& q : p) r << origine + q;
        return r;
    };
    // The ground, the quota scale on the left and the line's ends, in the
    // section's metres.
    const double sinistra = (s.riquadro.left() - s.xA) * m, destra = (s.riquadro.right() - s.xA) * m;
    polilinea(qui(QPolygonF{{sinistra, 0}, {destra, 0}}), false);
    const double passo = passoTondo(8 * m);
    const double zMin = s.sezione.quotaMinima(), zMax = s.sezione.quotaMassima();
    polilinea(qui(QPolygonF{{sinistra, std::floor(zMin / passo) * passo}, {sinistra, std::ceil(zMax / passo) * passo}}),
              false);
    // The scale runs from zMin rounded down to zMax rounded up: step 1, zMin -0.5 and zMax 6.2
    // give ticks from -1 to 7.
    for (double q = std::floor(zMin / passo) * passo; q <= std::ceil(zMax / passo) * passo + 1e-9; q += passo) {
        polilinea(qui(QPolygonF{{sinistra, q}, {sinistra + 1.5 * m, q}}), false);
        // Alignment 2 right-aligns each figure 1 mm of paper left of the axis.
        testo(origine + QPointF(sinistra - 1 * m, q), 1.8 * m, QString::fromStdString(TestoNumero(q, ',')), 2);
    }
    for (const auto& [t, nome] :
         {std::pair{0.0, QStringLiteral("A")}, std::pair{s.sezione.lunghezza, QStringLiteral("A'")}}) {
        polilinea(qui(QPolygonF{{t, zMin}, {t, zMax}}), false);
        testo(origine + QPointF(t, zMax + 3 * m), 3 * m, nome, 1);
    }
    for (const LocaleInSezione& c : s.sezione.locali)
        polilinea(qui(QPolygonF{{c.da, 0}, {c.da, c.altezza}, {c.a, c.altezza}, {c.a, 0}}), false);
    for (int livello : {2, 1, 0}) {
        const QPainterPath area = areaDelLivello(s, livello);
        if (area.isEmpty()) continue;
        for (const PezzoSezione& z : s.sezione.pezzi)
            if (z.livello == livello) polilinea(qui(ContornoPezzo(z, s.sezione.lunghezza)), true);
        TrattoSezioneDxf t;
        t.tipo = TrattoSezioneDxf::Tipo::Tratteggio;
        t.zona = nomeZona(livello);
        // Besides each piece's closed outline, one hatch per level from the union's loops, so
        // overlaps of one type are hatched once.
        for (const QPolygonF& anello : area.simplified().toSubpathPolygons()) t.punti.push_back(qui(anello));
        v.push_back(std::move(t));
    }
    for (const SorgenteInSezione& so : s.sezione.sorgenti) {
        const QPointF c = origine + QPointF(so.ascissa, so.quota);
        const double r = 0.9 * m;
        QPolygonF cerchio;
        // Points at 15 degree steps from 0 to 24; the last repeats the first and closes the
        // circle.
        for (int i = 0; i <= 24; ++i)
            cerchio << c + QPointF(r * std::cos(i * std::numbers::pi / 12), r * std::sin(i * std::numbers::pi / 12));
        polilinea(cerchio, true);
        polilinea(QPolygonF{c - QPointF(r, 0), c + QPointF(r, 0)}, false);
        polilinea(QPolygonF{c - QPointF(0, r), c + QPointF(0, r)}, false);
        testo(c + QPointF(1.3 * m, 1.0 * m), 1.8 * m, dati.sorgenti[so.sorgente].sigla, 0);
    }
    return v;
}

}  // namespace zepa
