#include "SezionePlanimetria.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zepa {

namespace {

struct Retta {
    QPointF a;
    QPointF direzione;  // unit
    double lunghezza = 0;
    double ascissa(const QPointF& p) const { return QPointF::dotProduct(p - a, direzione); }
    // Signed distance from the line, positive to its left.
    double scarto(const QPointF& p) const {
        const QPointF v = p - a;
        return direzione.x() * v.y() - direzione.y() * v.x();
    }
};

Retta retta(const LineaSezione& l) {
    const QPointF d = l.b - l.a;
    const double n = std::hypot(d.x(), d.y());
    return {l.a, n > 0 ? d / n : QPointF(1, 0), n};
}

// The stretches of the whole line inside a polygon, as abscissae, cut at the
// line's ends. A vertex on the line counts once (half-open edges).
std::vector<std::pair<double, double>> dentro(const QPolygonF& poligono, const Retta& r) {
    std::vector<double> tagli;
    const qsizetype n = poligono.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p = poligono[i], q = poligono[(i + 1) % n];
        const double sp = r.scarto(p), sq = r.scarto(q);
        if ((sp > 0) == (sq > 0)) continue;
        const double f = sp / (sp - sq);
        tagli.push_back(r.ascissa(p + (q - p) * f));
    }
    std::sort(tagli.begin(), tagli.end());
    std::vector<std::pair<double, double>> tratti;
    for (std::size_t i = 0; i + 1 < tagli.size(); i += 2) {
        const double da = std::max(0.0, tagli[i]), a = std::min(r.lunghezza, tagli[i + 1]);
        if (a - da > 1e-9) tratti.emplace_back(da, a);
    }
    return tratti;
}

QString nome(const SorgenteInPianta& s) { return s.sigla + QStringLiteral(" «") + s.descrizione + QStringLiteral("»"); }

}  // namespace

double Sezione::quotaMinima() const {
    double q = 0;
    for (const PezzoSezione& p : pezzi) q = std::min(q, p.basso);
    for (const SorgenteInSezione& s : sorgenti) q = std::min(q, s.quota);
    return q;
}

double Sezione::quotaMassima() const {
    double q = 1;
    for (const PezzoSezione& p : pezzi) q = std::max(q, p.alto);
    for (const SorgenteInSezione& s : sorgenti) q = std::max(q, s.quota);
    for (const LocaleInSezione& l : locali) q = std::max(q, l.altezza);
    return q;
}

Sezione SezioneLungo(const DatiPlanimetria& dati, const LineaSezione& linea) {
    Sezione sez;
    const Retta r = retta(linea);
    sez.lunghezza = r.lunghezza;
    if (r.lunghezza <= 0) return sez;

    for (const LocaleInPianta& l : dati.locali) {
        if (l.contorno.size() < 3 || l.altezza <= 0) continue;
        for (const auto& [da, a] : dentro(l.contorno, r)) sez.locali.push_back({l.area, da, a, l.altezza});
    }

    for (std::size_t i = 0; i < dati.sorgenti.size(); ++i) {
        const SorgenteInPianta& s = dati.sorgenti[i];
        if (!s.classificata || !s.posizione) continue;
        const auto livello = LivelloZona(s.zona);
        if (!livello) continue;
        const QPointF p(s.posizione->x, s.posizione->y);
        const double t = r.ascissa(p);
        const bool alSuolo = s.geometria && s.geometria->alSuolo;
        // A source at ground level stands at quota 0 when none was given; any
        // other needs its quota, or the section would place it by guess.
        const std::optional<double> quota = s.posizione->quota ? s.posizione->quota
                                            : alSuolo          ? std::optional<double>(0.0)
                                                               : std::nullopt;

        if (s.tuttoIlLocale) {
            const LocaleInPianta* l = LocaleDellaSorgente(dati, s);
            if (!l) {
                sez.note << nome(s) + QStringLiteral(
                                          ": zona estesa a tutto il locale, contorno del locale non "
                                          "noto: non in sezione");
                continue;
            }
            const auto tratti = dentro(l->contorno, r);
            if (tratti.empty()) continue;
            if (l->altezza <= 0) {
                sez.note << nome(s) + QStringLiteral(": zona estesa a tutto il locale «") + l->area +
                                QStringLiteral("», altezza del locale non nota: non in sezione");
                continue;
            }
            for (const auto& [da, a] : tratti) {
                PezzoSezione z;
                z.sorgente = i;
                z.livello = *livello;
                z.zona = s.zona;
                z.forma = PezzoSezione::Forma::Rettangolo;
                z.locale = true;
                z.centro = (da + a) / 2;
                z.quota = quota.value_or(0);
                z.raggio = (a - da) / 2;
                z.da = da;
                z.a = a;
                z.basso = 0;
                z.alto = l->altezza;
                sez.pezzi.push_back(z);
            }
            if (quota && t >= 0 && t <= r.lunghezza && l->contorno.containsPoint(p, Qt::OddEvenFill))
                sez.sorgenti.push_back({i, t, *quota});
            continue;
        }

        if (s.raggio <= 0) continue;
        const double d = std::fabs(r.scarto(p));
        const double raggio = s.raggio;
        if (d >= raggio) continue;  // apart, or only touching: nothing to cut
        const double mezzaCorda = std::sqrt(raggio * raggio - d * d);
        if (mezzaCorda <= 1e-9 * std::max(1.0, raggio)) continue;
        const double da = std::max(0.0, t - mezzaCorda), a = std::min(r.lunghezza, t + mezzaCorda);
        if (a - da <= 1e-9) continue;  // the zone lies beyond A or A'
        if (!s.geometria) {
            sez.note << nome(s) + QStringLiteral(": estensione verticale non nota: non in sezione");
            continue;
        }
        if (!quota) {
            sez.note << nome(s) + QStringLiteral(": ") + s.zona +
                            QStringLiteral(
                                " attraversata, quota della sorgente "
                                "non nota: non in sezione");
            continue;
        }
        const GeometriaZona& g = *s.geometria;
        PezzoSezione z;
        z.sorgente = i;
        z.livello = *livello;
        z.zona = s.zona;
        z.centro = t;
        z.quota = *quota;
        z.raggio = mezzaCorda;
        z.da = da;
        z.a = a;
        if (g.forma == GeometriaZona::Forma::Cilindro) {
            // The cylinder's walls are vertical: every cut is a rectangle of
            // its full height.
            z.forma = PezzoSezione::Forma::Rettangolo;
            if (g.alSuolo) {
                // A pool lies on the ground wherever the release came from:
                // the zone stands on the ground, and reaches at least the
                // extent above the source, so that a pool on a raised floor
                // is not understated.
                z.basso = std::min(0.0, *quota);
                z.alto = std::max(0.0, *quota) + g.sopra;
            } else {
                z.basso = *quota - g.sotto;
                z.alto = *quota + g.sopra;
            }
        } else {
            // The plane cuts the sphere in a circle of the chord's radius;
            // where the line's ends cut it, the highest point is at the end
            // nearest the centre.
            z.forma = g.alSuolo ? PezzoSezione::Forma::Semicerchio : PezzoSezione::Forma::Cerchio;
            const double vicino = std::clamp(t, da, a) - t;
            const double h = std::sqrt(std::max(0.0, mezzaCorda * mezzaCorda - vicino * vicino));
            z.alto = *quota + h;
            z.basso = g.alSuolo ? *quota : *quota - h;
        }
        sez.pezzi.push_back(z);
        if (t >= 0 && t <= r.lunghezza) sez.sorgenti.push_back({i, t, *quota});
    }
    return sez;
}

QPolygonF ContornoPezzo(const PezzoSezione& z, double lunghezza) {
    if (z.forma == PezzoSezione::Forma::Rettangolo)
        return QPolygonF{{z.da, z.basso}, {z.a, z.basso}, {z.a, z.alto}, {z.da, z.alto}, {z.da, z.basso}};
    // Sides enough that the polygon departs from the circle by less than a
    // thousandth of its radius; a multiple of four, so that the widest and
    // the highest points are vertices.
    constexpr int lati = 144;
    const bool mezzo = z.forma == PezzoSezione::Forma::Semicerchio;
    QPolygonF p;
    const int fino = mezzo ? lati / 2 : lati;
    for (int k = 0; k <= fino; ++k) {
        const double angolo = 2 * std::numbers::pi * k / lati;
        p << QPointF(z.centro + z.raggio * std::cos(angolo), z.quota + z.raggio * std::sin(angolo));
    }
    if (mezzo) p << p.first();
    if (z.da <= z.centro - z.raggio + 1e-12 && z.a >= z.centro + z.raggio - 1e-12) return p;
    const double margine = z.raggio + 1;
    const QRectF fascia(QPointF(std::max(0.0, z.da), z.quota - margine),
                        QPointF(std::min(lunghezza, z.a), z.quota + margine));
    return p.intersected(QPolygonF(fascia));
}

bool LineaSezioneValida(const LineaSezione& l, QString* errore) {
    const auto fallisce = [errore](const QString& perche) {
        if (errore) *errore = perche;
        return false;
    };
    for (double v : {l.a.x(), l.a.y(), l.b.x(), l.b.y()})
        if (!std::isfinite(v)) return fallisce(QStringLiteral("la linea di sezione ha un estremo non numerico"));
    // Under a millimetre the section would be a line, not a drawing.
    if (std::hypot(l.b.x() - l.a.x(), l.b.y() - l.a.y()) < 1e-3)
        return fallisce(QStringLiteral("la linea di sezione ha lunghezza nulla (A e A' coincidono)"));
    return true;
}

std::optional<LineaSezione> LeggiLineaSezione(const QString& testo, QString* errore) {
    const QString uso = QStringLiteral("la sezione si dà come X1;Y1;X2;Y2 in metri (es. \"0;5,5;40;5,5\"): ");
    const QStringList parti = testo.split(QLatin1Char(';'));
    if (parti.size() != 4) {
        if (errore) *errore = uso + QStringLiteral("servono quattro numeri, non \"") + testo + QLatin1Char('"');
        return std::nullopt;
    }
    double v[4];
    for (int i = 0; i < 4; ++i) {
        QString numero = parti[i].trimmed();
        numero.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = !numero.isEmpty() && numero.count(QLatin1Char('.')) <= 1;
        if (ok) v[i] = QLocale::c().toDouble(numero, &ok);
        if (!ok || !std::isfinite(v[i])) {
            if (errore)
                *errore = uso + QStringLiteral("\"") + parti[i].trimmed() + QStringLiteral("\" non è un numero");
            return std::nullopt;
        }
    }
    LineaSezione l{{v[0], v[1]}, {v[2], v[3]}};
    QString perche;
    if (!LineaSezioneValida(l, &perche)) {
        if (errore) *errore = perche;
        return std::nullopt;
    }
    return l;
}

}  // namespace zepa
