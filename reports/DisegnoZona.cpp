#include "DisegnoZona.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Caratteri.h"
#include "ClassificaZona.h"
#include "Grandezze.h"
#include "LibreriaSvg.h"
#include "Numeri.h"

namespace zepa {

namespace {

std::optional<double> numero(const std::string& testo, char sep) { return LeggiNumero(testo, sep); }

double registrato(const Traccia& t, std::string_view chiave, double altrimenti) {
    const Voce* v = t.trova(chiave);
    return v && v->conValore ? v->valore : altrimenti;
}

QString metri(double v, char sep) { return QString::fromStdString(Formatta(v, Formato::DueDecimali, sep)) + " m"; }

void sorgente(const Carta& f, double x, double y) {
    f.p.save();
    f.p.setPen(QPen(Qt::black, 0.3 * f.u));
    f.p.setBrush(Qt::black);
    f.p.drawEllipse(f.pt(x, y), 0.8 * f.u, 0.8 * f.u);
    f.p.restore();
}

}  // namespace

std::optional<GeometriaZona> GeometriaDellaZona(const CasoCalcolo& caso, const Traccia& traccia, char sep) {
    if (ZonaEstesaATuttoIlLocale(caso)) {
        // The place is the zone, whether or not an extent was computed after.
        GeometriaZona g;
        g.localeIntero = true;
        g.volumeLocale = QString::fromStdString(caso.T_volume);
        g.zona = QString::fromStdString(caso.T_zona);
        g.estensione = QString::fromStdString(caso.T_estensione);
        g.altezza = QString::fromStdString(caso.T_estensione_lne_altezza);
        g.alSuolo = caso.C_livelloSuolo == "Sì";
        return g;
    }
    const auto r = numero(caso.T_estensione, sep);
    const auto h = numero(caso.T_estensione_lne_altezza, sep);
    if (!r || !h || *r <= 0) return std::nullopt;
    GeometriaZona g;
    g.raggio = *r;
    g.zona = QString::fromStdString(caso.T_zona);
    g.estensione = QString::fromStdString(caso.T_estensione);
    g.altezza = QString::fromStdString(caso.T_estensione_lne_altezza);
    g.alSuolo = caso.C_livelloSuolo == "Sì";
    const bool liquido = caso.t_stato != "gas o vapore in singola fase";
    if (liquido) {
        // The pool lies on the ground whatever the answer on the ground level.
        g.forma = GeometriaZona::Forma::Cilindro;
        g.alSuolo = true;
        g.sopra = *h;
        g.raggioPozza = registrato(traccia, "lne.rp", 0);
    } else if (caso.T_ConfiguraEstensione == "forma cilindrica flusso sonico") {
        g.forma = GeometriaZona::Forma::Cilindro;
        g.sopra = *h;
    } else if (caso.T_ConfiguraEstensione == "forma cilindrica flusso sub-sonico") {
        g.forma = GeometriaZona::Forma::Cilindro;
        g.sotto = *h;
        g.sopra = registrato(traccia, "sub.su", 0.5 * *r);
        g.sopra = std::round(g.sopra * 100) / 100;  // as t_desc00 states it
    } else {
        g.forma = GeometriaZona::Forma::Sfera;
        g.sopra = g.raggio;
        g.sotto = g.alSuolo ? 0 : g.raggio;
    }
    return g;
}

namespace {

// A zone that fills its closed place: plan and elevation of the place as a
// schematic outline filled with the zone, the source inside, and no scale.
void DisegnaLocaleIntero(const Carta& f, const QRectF& area, const GeometriaZona& g) {
    QPainter& p = f.p;
    const double u = f.u;
    const QFont normale = CarattereProgramma(8);
    QFont titolo = CarattereProgramma(9);
    titolo.setBold(true);
    QFont nome = normale;
    nome.setBold(true);
    const double gap = 8, striscia = 22, testa = 7, margine = 10;
    const double wv = (area.width() - gap) / 2, hv = area.height() - striscia - testa;
    const QColor colore = ColoreZona(g.zona);
    QColor riempimento = colore;
    riempimento.setAlpha(150);
    const QPen parete(Qt::black, 0.7 * u);
    const QString etichetta = QStringLiteral("zona estesa a tutto il locale");

    const auto vista = [&](double x, const QString& titoloVista, double altezzaLocale, bool pianta) {
        p.setFont(titolo);
        p.setPen(Qt::black);
        f.testo(x, area.top() + testa - 1, titoloVista);
        const double w = wv - 2 * margine;
        const double top = area.top() + testa + margine + (hv - 2 * margine - altezzaLocale) / 2;
        p.setPen(parete);
        p.setBrush(riempimento);
        p.drawRect(f.rett(x + margine, top, w, altezzaLocale));
        const double sx = x + margine + w / 2;
        const bool alSuolo = !pianta && g.alSuolo;
        const double sy = pianta    ? top + altezzaLocale / 2
                          : alSuolo ? top + altezzaLocale - 1.2
                                    : top + altezzaLocale * 0.6;
        sorgente(f, sx, sy);
        p.setPen(Qt::black);
        p.setFont(normale);
        // At ground level the name goes above the dot, clear of the floor.
        if (alSuolo)
            f.testo(sx, sy - 1.5, QStringLiteral("sorgente"), Qt::AlignHCenter | Qt::AlignBottom);
        else
            f.testo(sx, sy + 1.5, QStringLiteral("sorgente"), Qt::AlignHCenter | Qt::AlignTop);
        p.setFont(nome);
        f.testo(sx, top + 3, etichetta, Qt::AlignHCenter | Qt::AlignTop);
        if (!g.zona.isEmpty()) f.testo(sx, top + 7.5, g.zona, Qt::AlignHCenter | Qt::AlignTop);
        if (!pianta) f.suolo(x + margine - 3, x + margine + w + 3, top + altezzaLocale);
    };
    // A plan wider than deep and a lower elevation: a room, not a measure of
    // one.
    const double alto = std::min(hv - 2 * margine, 0.7 * (wv - 2 * margine));
    vista(area.left(), QStringLiteral("Pianta del locale"), alto, true);
    vista(area.left() + wv + gap, QStringLiteral("Prospetto del locale"), alto * 0.6, false);

    const double by = area.bottom() - 8;
    p.setFont(normale);
    p.setPen(Qt::black);
    f.testo(area.left(), by + 0.8,
            QStringLiteral("Schema non in scala: la forma del locale non è un dato del calcolo") +
                (g.volumeLocale.isEmpty()
                     ? QString()
                     : QStringLiteral("; volume del locale V0 = ") + g.volumeLocale + QStringLiteral(" m³")) +
                QStringLiteral("."),
            Qt::AlignLeft | Qt::AlignVCenter);
    const double lx = area.left();
    p.setBrush(riempimento);
    p.setPen(QPen(colore.darker(170), 0.4 * u));
    p.drawRect(f.rett(lx, by + 4, 8, 4));
    p.setPen(Qt::black);
    f.testo(lx + 10, by + 6,
            (g.zona.isEmpty() ? QStringLiteral("zona non classificata") : g.zona) + QStringLiteral(", ") + etichetta +
                (g.estensione.isEmpty() ? QString()
                                        : QStringLiteral(" (l'estensione calcolata, ") + g.estensione +
                                              QStringLiteral(" m, non la delimita)")),
            Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

double DisegnaZona(QPainter& p, const QRectF& area, double u, const GeometriaZona& g, char sep) {
    const Carta f{p, u};
    if (g.localeIntero) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        DisegnaLocaleIntero(f, area, g);
        p.restore();
        return 0;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont normale = CarattereProgramma(8);
    QFont titolo = CarattereProgramma(9);
    titolo.setBold(true);

    // Two views side by side, a strip below for the scale bar and the legend.
    const double gap = 8, striscia = 22, testa = 7, margine = 14;
    const double wv = (area.width() - gap) / 2, hv = area.height() - striscia - testa;
    const double altezzaFigura = g.sopra + g.sotto;
    const double n =
        ScalaAdatta(2 * g.raggio, std::max(2 * g.raggio, altezzaFigura), wv - 2 * margine, hv - 2 * margine);
    const double s = 1000.0 / n;  // mm on paper per metre
    const double R = g.raggio * s;
    const QColor colore = ColoreZona(g.zona);
    const QPen tratto(colore.darker(170), 0.4 * u);
    const QPen quote(Qt::black, 0.2 * u);

    // Plan.
    const double px = area.left(), py = area.top() + testa;
    p.setFont(titolo);
    p.setPen(Qt::black);
    f.testo(px, area.top() + testa - 1, QStringLiteral("Pianta"));
    const double cx = px + wv / 2, cy = py + hv / 2;
    {
        QPainterPath cerchio;
        cerchio.addEllipse(f.pt(cx, cy), R * u, R * u);
        RiempiZona(p, cerchio, g.zona, u);
        p.setPen(tratto);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(f.pt(cx, cy), R * u, R * u);
    }
    if (g.raggioPozza > 0) {
        p.setPen(QPen(QColor(40, 90, 160), 0.3 * u, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(f.pt(cx, cy), g.raggioPozza * s * u, g.raggioPozza * s * u);
    }
    sorgente(f, cx, cy);
    // The labels stand outside the circle, so that a small zone stays legible.
    p.setPen(quote);
    p.setFont(normale);
    f.quota(cx, cy, cx + R, cy);
    f.testo(cx + R + 1.5, cy, QStringLiteral("r = ") + g.estensione + QStringLiteral(" m"),
            Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(Qt::black);
    f.testo(cx, cy + R + 1.5, QStringLiteral("sorgente al centro"), Qt::AlignHCenter | Qt::AlignTop);
    if (!g.zona.isEmpty()) {
        QFont nome = normale;
        nome.setBold(true);
        p.setFont(nome);
        f.testo(cx, cy - R - 1.5, g.zona, Qt::AlignHCenter | Qt::AlignBottom);
        p.setFont(normale);
    }

    // Elevation: the source on a horizontal line, the zone above and below it.
    const double ex = area.left() + wv + gap, ey = py;
    p.setFont(titolo);
    f.testo(ex, area.top() + testa - 1, QStringLiteral("Prospetto"));
    p.setFont(normale);
    const double ax = ex + wv / 2;
    const double sorgenteY = ey + margine + (hv - 2 * margine - altezzaFigura * s) / 2 + g.sopra * s;
    const double sotto = g.alSuolo ? 0 : g.sotto;  // below the ground the zone is not drawn
    {
        // The outline as the shape it is (a circle, a rectangle), so that
        // the SVG states the zone's dimensions in its own terms.
        QPainterPath sezione;
        const QRectF cilindro = f.rett(ax - R, sorgenteY - g.sopra * s, 2 * R, (g.sopra + sotto) * s);
        if (g.forma == GeometriaZona::Forma::Cilindro) {
            sezione.addRect(cilindro);
        } else if (!g.alSuolo) {
            sezione.addEllipse(f.pt(ax, sorgenteY), R * u, R * u);
        } else {
            sezione.moveTo(f.pt(ax - R, sorgenteY));
            sezione.arcTo(f.rett(ax - R, sorgenteY - R, 2 * R, 2 * R), 180, -180);
            sezione.closeSubpath();
        }
        RiempiZona(p, sezione, g.zona, u);
        p.setPen(tratto);
        p.setBrush(Qt::NoBrush);
        if (g.forma == GeometriaZona::Forma::Cilindro)
            p.drawRect(cilindro);
        else if (!g.alSuolo)
            p.drawEllipse(f.pt(ax, sorgenteY), R * u, R * u);
        else
            p.drawPath(sezione);
    }
    if (g.alSuolo) f.suolo(ex + 2, ex + wv - 2, sorgenteY);
    if (g.raggioPozza > 0) {
        p.setPen(QPen(QColor(40, 90, 160), 0.8 * u));
        f.linea(ax - g.raggioPozza * s, sorgenteY - 0.3, ax + g.raggioPozza * s, sorgenteY - 0.3);
    }
    sorgente(f, ax, sorgenteY);
    p.setPen(quote);
    // Horizontal: the radius, above the figure.
    const double yr = sorgenteY - g.sopra * s - 4;
    f.linea(ax, yr - 1.5, ax, sorgenteY - g.sopra * s);
    f.linea(ax + R, yr - 1.5, ax + R, sorgenteY - g.sopra * s);
    f.quota(ax, yr, ax + R, yr);
    f.testo(ax + R / 2, yr - 0.8, QStringLiteral("r = ") + g.estensione + QStringLiteral(" m"),
            Qt::AlignHCenter | Qt::AlignBottom);
    // Vertical: beside the figure, from the source up (and down).
    const double xq = ax + R + 5;
    f.linea(ax + R, sorgenteY, xq + 1.5, sorgenteY);
    if (g.sopra > 0) {
        f.linea(ax + R, sorgenteY - g.sopra * s, xq + 1.5, sorgenteY - g.sopra * s);
        f.quota(xq, sorgenteY, xq, sorgenteY - g.sopra * s);
        const QString etichetta = g.forma == GeometriaZona::Forma::Sfera
                                      ? QStringLiteral("r = ") + g.estensione + QStringLiteral(" m")
                                  : g.sotto > 0 ? QStringLiteral("verso l'alto ") + metri(g.sopra, sep)
                                                : QStringLiteral("h = ") + g.altezza + QStringLiteral(" m");
        f.testo(xq + 1.5, sorgenteY - g.sopra * s / 2, etichetta, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (sotto > 0) {
        f.linea(ax + R, sorgenteY + sotto * s, xq + 1.5, sorgenteY + sotto * s);
        f.quota(xq, sorgenteY, xq, sorgenteY + sotto * s);
        const QString etichetta = g.forma == GeometriaZona::Forma::Sfera
                                      ? QStringLiteral("r = ") + g.estensione + QStringLiteral(" m")
                                      : QStringLiteral("verso il basso ") + g.altezza + QStringLiteral(" m");
        f.testo(xq + 1.5, sorgenteY + sotto * s / 2, etichetta, Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.setPen(Qt::black);
    if (g.alSuolo) {
        f.testo(ex + 2, sorgenteY + 3, QStringLiteral("suolo"), Qt::AlignLeft | Qt::AlignTop);
        if (g.sotto > 0 && g.forma == GeometriaZona::Forma::Cilindro)
            f.testo(ex + 2, sorgenteY + 7,
                    QStringLiteral("(la parte sotto il suolo, ") + g.altezza + QStringLiteral(" m, non è disegnata)"),
                    Qt::AlignLeft | Qt::AlignTop);
    } else {
        f.testo(ax - R - 2, sorgenteY, QStringLiteral("quota della sorgente"), Qt::AlignRight | Qt::AlignVCenter);
    }

    // Scale bar: four blocks of a round length, and the scale itself.
    const double by = area.bottom() - 8;
    double passo = 1;
    {
        const double voluto = 12 * n / 1000.0;  // metres in about 12 mm
        double pot = std::pow(10.0, std::floor(std::log10(voluto)));
        passo = pot;
        for (double m : {1.0, 2.0, 5.0})
            if (m * pot <= voluto) passo = m * pot;
    }
    const double bl = passo * s;
    p.setPen(QPen(Qt::black, 0.2 * u));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 2 ? Qt::white : Qt::black);
        p.drawRect(f.rett(area.left() + i * bl, by, bl, 1.6));
    }
    for (int i = 0; i <= 4; ++i)
        f.testo(area.left() + i * bl, by - 0.5, QString::fromStdString(TestoNumero(i * passo, sep)),
                Qt::AlignHCenter | Qt::AlignBottom);
    f.testo(area.left() + 4 * bl + 5, by + 0.8, QStringLiteral("m     Scala 1:") + QString::number(n, 'g', 10),
            Qt::AlignLeft | Qt::AlignVCenter);

    // Legend: the zone's colour and name.
    const double lx = area.left() + wv + gap;
    {
        QPainterPath campione;
        campione.addRect(f.rett(lx, by - 1, 8, 4));
        RiempiZona(p, campione, g.zona, u);
        p.setPen(tratto);
        p.setBrush(Qt::NoBrush);
        p.drawPath(campione);
    }
    p.setPen(Qt::black);
    f.testo(lx + 10, by + 1,
            (g.zona.isEmpty() ? QStringLiteral("zona non classificata") : g.zona) +
                (g.raggioPozza > 0 ? QStringLiteral("   - - - pozza, r = ") + metri(g.raggioPozza, sep) : QString()),
            Qt::AlignLeft | Qt::AlignVCenter);
    p.restore();
    return n;
}

bool ScriviSchemaZona(const QString& percorso, const GeometriaZona& g, char sep, QString* errore) {
    constexpr double larghezza = 260, altezza = 130;  // mm
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        PittoreSvg::Impostazioni formato;
        formato.risoluzione = 254;  // one user unit = 0.1 mm
        formato.lato = QSize(static_cast<int>(larghezza * 10), static_cast<int>(altezza * 10));
        formato.vista = QRectF(0, 0, larghezza * 10, altezza * 10);
        formato.titolo = QStringLiteral("ZEPA - zona pericolosa: ") + g.zona;
        formato.descrizione = g.localeIntero ? QStringLiteral(
                                                   "Pianta e prospetto schematici: zona estesa a tutto il "
                                                   "locale")
                                             : QStringLiteral("Pianta e prospetto in scala; estensione orizzontale ") +
                                                   g.estensione + QStringLiteral(" m, verticale ") + g.altezza +
                                                   QStringLiteral(" m");
        const PittoreSvg svg(&memoria, formato);
        if (!svg.pittore()) {
            if (errore) *errore = svg.errore();
            return false;
        }
        DisegnaZona(*svg.pittore(), QRectF(5, 5, larghezza - 10, altezza - 10), 10, g, sep);
    }
    return ScriviDocumento(percorso, memoria.data(), errore);
}

}  // namespace zepa
