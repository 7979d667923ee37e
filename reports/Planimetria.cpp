/*
 * Gathers the classified sources of a project into the plan's data and computes the outline of
 * each zone drawn on it. RaccogliPlanimetria runs ClassificaSorgenti with a RaccoltaPlanimetria as
 * its callback, which turns each case into a SorgenteInPianta, then reads the rooms' outlines. For
 * one zone level, CerchiDellaZona gives a circle per drawable source, Inviluppo cuts each circle
 * down to the arcs no other circle covers, and AnelliInviluppo chains those arcs end to start into
 * closed rings. NotePlanimetria lists the sources that need a note, and ScriviPlanimetria picks
 * the format from the file's suffix.
 */
#include "Planimetria.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ClassificaZona.h"
#include "DisegnoZona.h"
#include "LocaliProgetto.h"
#include "Numeri.h"

namespace zepa {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double gradi = 180 / pi;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Angles in [0, 2π).
double normale(double a) {
    a = std::fmod(a, 2 * pi);
    return a < 0 ? a + 2 * pi : a;
}

struct Intervallo {
    double da, a;
};

}  // namespace

// Returns, in degrees, the arcs of each circle that no other circle covers; circles with no
// positive radius give nothing.
std::vector<ArcoInviluppo> Inviluppo(const std::vector<ArcoInviluppo>& cerchi) {
    std::vector<ArcoInviluppo> archi;
    // Neighbours by abscissa: a circle can only meet those whose centres lie
    // within its radius plus the largest radius.
    std::vector<std::size_t> ordine(cerchi.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = i;
    std::sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) { return cerchi[a].cx < cerchi[b].cx; });
    double rMax = 0;
    // The largest radius widens each circle's search window, so no circle that can overlap is
    // missed.
    for (const auto& c : cerchi) rMax = std::max(rMax, c.raggio);
    std::vector<double> xs(ordine.size());
    for (std::size_t k = 0; k < ordine.size(); ++k) xs[k] = cerchi[ordine[k]].cx;

    std::vector<Intervallo> coperti;
    for (std::size_t i = 0; i < cerchi.size(); ++i) {
        const ArcoInviluppo& ci = cerchi[i];
        if (ci.raggio <= 0) continue;
        coperti.clear();
        bool tutto = false;
        // Only centres with abscissa within r_i + rMax of this one can overlap it: any other is
        // farther apart in x alone than the two radii together.
        const auto da = std::lower_bound(xs.begin(), xs.end(), ci.cx - ci.raggio - rMax) - xs.begin();
        const auto a = std::upper_bound(xs.begin(), xs.end(), ci.cx + ci.raggio + rMax) - xs.begin();
        for (auto k = da; k < a && !tutto; ++k) {
            const std::size_t j = ordine[static_cast<std::size_t>(k)];
            if (j == i) continue;
            const ArcoInviluppo& cj = cerchi[j];
            if (cj.raggio <= 0) continue;
            const double dx = cj.cx - ci.cx, dy = cj.cy - ci.cy;
            const double d = std::hypot(dx, dy);
            const double tolleranza = 1e-9 * std::max(ci.raggio, cj.raggio);
            // Of two equal circles only the one with the lower index is kept; the later one counts
            // as wholly covered.
            if (d <= tolleranza && std::fabs(ci.raggio - cj.raggio) <= tolleranza) {
                // The same circle twice: the first one stands for both.
                if (j < i) tutto = true;
                continue;
            }
            // A circle inside another adds nothing to the outline.
            if (d + ci.raggio <= cj.raggio + tolleranza) {
                tutto = true;  // i lies inside j
                continue;
            }
            // Circles apart, or j inside i, cover none of i's edge.
            if (d >= ci.raggio + cj.raggio || d + cj.raggio <= ci.raggio) continue;  // apart, or j inside i
            const double phi = std::atan2(dy, dx);
            // Law of cosines for the half-angle, seen from i's centre, of the arc of i inside j
            // around the direction to j: with both radii 1 and d = 1, the cosine is 0.5 and alfa
            // is π/3, so 60° either side of phi is covered.
            const double coseno = (ci.raggio * ci.raggio + d * d - cj.raggio * cj.raggio) / (2 * ci.raggio * d);
            const double alfa = std::acos(std::clamp(coseno, -1.0, 1.0));
            const double inizio = normale(phi - alfa), fine = inizio + 2 * alfa;
            // A covered interval that passes 2π is split in two, so every interval lies within [0,
            // 2π].
            if (fine <= 2 * pi) {
                coperti.push_back({inizio, fine});
            } else {
                coperti.push_back({inizio, 2 * pi});
                coperti.push_back({0, fine - 2 * pi});
            }
        }
        if (tutto) continue;
        // An uncovered circle is one whole arc from 0 to 360 degrees.
        if (coperti.empty()) {
            archi.push_back({ci.cx, ci.cy, ci.raggio, 0, 360});
            continue;
        }
        std::sort(coperti.begin(), coperti.end(), [](const Intervallo& x, const Intervallo& y) { return x.da < y.da; });
        // The uncovered stretches between merged covered ones, the one across
        // angle 0 joined into one arc.
        std::vector<Intervallo> liberi;
        // Sweeps the intervals by start; fino is the farthest covered angle so far, and any gap
        // before the next start is free.
        double fino = 0;
        for (const Intervallo& c : coperti) {
            if (c.da > fino) liberi.push_back({fino, c.da});
            fino = std::max(fino, c.a);
        }
        if (fino < 2 * pi) liberi.push_back({fino, 2 * pi});
        // A free stretch ending at 2π and one starting at 0 are the same stretch across angle 0:
        // free [0, 0.5] and [6, 2π] become [6 - 2π, 0.5].
        if (liberi.size() >= 2 && liberi.front().da == 0 && liberi.back().a == 2 * pi) {
            liberi.front().da = liberi.back().da - 2 * pi;
            liberi.pop_back();
        }
        for (const Intervallo& l : liberi) {
            // Drops slivers too narrow to draw.
            if (l.a - l.da < 1e-12) continue;
            double inizio = l.da * gradi, fine = l.a * gradi;
            // A start below zero is moved up by 360, so starts lie in [0, 360) while the end may
            // pass 360.
            if (inizio < 0) {
                inizio += 360;
                fine += 360;
            }
            archi.push_back({ci.cx, ci.cy, ci.raggio, inizio, fine});
        }
    }
    return archi;
}

// Links each arc to the arc whose start is nearest its end within a tolerance, forming closed
// rings; no ring, an empty optional, when some arc's end meets no start.
std::optional<std::vector<std::vector<ArcoInviluppo>>> AnelliInviluppo(const std::vector<ArcoInviluppo>& archi) {
    const auto punto = [](const ArcoInviluppo& a, double angolo) {
        return QPointF(a.cx + a.raggio * std::cos(angolo / gradi), a.cy + a.raggio * std::sin(angolo / gradi));
    };
    double scala = 1;
    for (const auto& a : archi) scala = std::max({scala, std::fabs(a.cx) + a.raggio, std::fabs(a.cy) + a.raggio});
    // Tolerance relative to the drawing's size, at least 1, so large coordinates still close their
    // rings.
    const double tolleranza = 1e-7 * scala;
    // Starts sorted by abscissa, to find each arc's successor quickly.
    struct Inizio {
        double x, y;
        std::size_t arco;
    };
    std::vector<Inizio> inizi;
    inizi.reserve(archi.size());
    for (std::size_t i = 0; i < archi.size(); ++i) {
        const QPointF p = punto(archi[i], archi[i].inizio);
        inizi.push_back({p.x(), p.y(), i});
    }
    std::sort(inizi.begin(), inizi.end(), [](const Inizio& a, const Inizio& b) { return a.x < b.x; });
    std::vector<bool> usato(archi.size(), false);
    std::vector<std::vector<ArcoInviluppo>> anelli;
    for (std::size_t primo = 0; primo < archi.size(); ++primo) {
        if (usato[primo]) continue;
        std::vector<ArcoInviluppo> anello;
        std::size_t corrente = primo;
        for (;;) {
            usato[corrente] = true;
            anello.push_back(archi[corrente]);
            // A whole circle is a ring of its own.
            if (archi[corrente].fine - archi[corrente].inizio >= 360 - 1e-9) break;  // a whole circle
            const QPointF fine = punto(archi[corrente], archi[corrente].fine);
            auto it = std::lower_bound(inizi.begin(), inizi.end(), fine.x() - tolleranza,
                                       [](const Inizio& a, double x) { return a.x < x; });
            std::optional<std::size_t> dopo;
            double migliore = tolleranza;
            // Scans only starts whose abscissa is within the tolerance of the end, taking the
            // nearest one that is unused or is the ring's first arc.
            for (; it != inizi.end() && it->x <= fine.x() + tolleranza; ++it) {
                const double d = std::hypot(it->x - fine.x(), it->y - fine.y());
                if (d <= migliore && (it->arco == primo || !usato[it->arco])) {
                    migliore = d;
                    dopo = it->arco;
                }
            }
            if (!dopo) return std::nullopt;
            // Back at the first arc: the ring is closed.
            if (*dopo == primo) break;
            corrente = *dopo;
        }
        anelli.push_back(std::move(anello));
    }
    return anelli;
}

// One full circle per source that is classified, placed, not extended to its whole room, with a
// positive radius and at the given level.
std::vector<ArcoInviluppo> CerchiDellaZona(const DatiPlanimetria& dati, int livello) {
    std::vector<ArcoInviluppo> cerchi;
    for (const SorgenteInPianta& s : dati.sorgenti) {
        if (!s.classificata || !s.posizione || s.tuttoIlLocale || s.raggio <= 0) continue;
        if (LivelloZona(s.zona) != livello) continue;
        cerchi.push_back({s.posizione->x, s.posizione->y, s.raggio, 0, 360});
    }
    return cerchi;
}

// The room is the first one whose area name matches the source's, trimmed and ignoring case, and
// whose outline has at least three vertices; a source without area has none.
const LocaleInPianta* LocaleDellaSorgente(const DatiPlanimetria& dati, const SorgenteInPianta& s) {
    if (s.area.trimmed().isEmpty()) return nullptr;
    for (const LocaleInPianta& l : dati.locali)
        if (l.contorno.size() >= 3 && l.area.trimmed().compare(s.area.trimmed(), Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

RaccoltaPlanimetria::RaccoltaPlanimetria(PosizioneSorgente posizione, char separatore)
    : posizione_(std::move(posizione)), separatore_(separatore) {}

void RaccoltaPlanimetria::operator()(const SorgenteClassificata& sc) {
    const CasoCalcolo& c = sc.caso;
    // The title block takes company, plant, date, revision and author from the first source only.
    if (!testata_) {
        testata_ = true;
        dati_.testata = {q(c.T_societa), q(c.T_Impianto), {}, q(c.T_Data), q(c.T_Revisione), q(c.T_Esecutore)};
    }
    // The drawing of reference each source names; the title block names it
    // when all agree.
    if (!c.T_Disegno.empty() && !disegni_.contains(q(c.T_Disegno))) disegni_ << q(c.T_Disegno);
    dati_.testata.disegno = disegni_.join(QStringLiteral(", "));

    SorgenteInPianta s;
    // Tags S1, S2, … follow the order sources arrive, unclassified ones included, so tags match
    // the list of notes.
    s.sigla = QStringLiteral("S%1").arg(dati_.sorgenti.size() + 1);
    s.descrizione = q(c.T_DescrizioneSorgente);
    s.area = q(c.T_area);
    s.sostanza = q(c.cmb_Sostanza.empty() ? c.T_Sostanza : c.cmb_Sostanza);
    s.grado = q(c.t_GradoEmissione.empty() ? c.cmb_GradoEmissione : c.t_GradoEmissione);
    s.posizione = posizione_ ? posizione_(sc) : std::nullopt;
    // A position with a non-finite coordinate is dropped, as if none were given.
    if (s.posizione && (!std::isfinite(s.posizione->x) || !std::isfinite(s.posizione->y))) s.posizione.reset();
    switch (sc.esito) {
    case SorgenteClassificata::Esito::Classificata: {
        s.classificata = true;
        s.zona = q(c.T_zona);
        s.estensione = q(c.T_estensione);
        s.altezza = q(c.T_estensione_lne_altezza);
        const auto r = LeggiNumero(c.T_estensione, separatore_);
        // The radius is the extent read as a number, 0 when it does not read or is not finite and
        // positive.
        s.raggio = r && std::isfinite(*r) && *r > 0 ? *r : 0;
        s.tuttoIlLocale = ZonaEstesaATuttoIlLocale(c);
        // Without the calculation's record: the upward extent of a subsonic
        // jet is then 0.5 r, as the record states it, and no pool is marked.
        s.geometria = GeometriaDellaZona(c, Traccia{}, separatore_);
        break;
    }
    case SorgenteClassificata::Esito::NonConclusa: s.motivo = QStringLiteral("calcolo non concluso"); break;
    case SorgenteClassificata::Esito::NonCaricata: s.motivo = QStringLiteral("non si carica: ") + q(sc.motivo); break;
    }
    dati_.sorgenti.push_back(std::move(s));
}

std::optional<Posizione> PosizioneDelProgetto(const SorgenteClassificata& s, char separatore) {
    // A source stands somewhere only with both coordinates; half a position
    // would draw a zone where nobody put it.
    const auto numero = [separatore](const std::string& testo) -> std::optional<double> {
        if (testo.empty()) return std::nullopt;
        const auto v = LeggiNumero(testo, separatore);
        if (!v || !std::isfinite(*v)) return std::nullopt;
        return v;
    };
    const auto x = numero(s.caso.T_X), y = numero(s.caso.T_Y);
    if (!x || !y) return std::nullopt;
    return Posizione{*x, *y, numero(s.caso.T_Quota)};
}

// Reports each room whose outline is not a polygon and leaves it out; empty optional when the
// file's rooms cannot be read, with errore set by LeggiLocali.
std::optional<std::vector<LocaleInPianta>> LocaliInPianta(const QString& file, std::ostream& err, QString* errore) {
    QStringList scartati;
    const auto locali = LeggiLocali(file, errore, &scartati);
    for (const QString& area : scartati)
        err << "il contorno del locale \"" << area.toStdString() << "\" non è un poligono: non disegnato\n";
    if (!locali) return std::nullopt;
    std::vector<LocaleInPianta> r;
    for (const LocaleProgetto& l : *locali) {
        QPolygonF contorno;
        for (const Vertice& v : l.contorno) contorno << QPointF(v.x, v.y);
        r.push_back({l.area, contorno, l.altezza});
    }
    return r;
}

// Classifies every source of the file into dati, passing each result to ancheA as well when it is
// given.
int RaccogliPlanimetria(const QString& file, Ambiente& ambiente, char separatore, std::ostream& err,
                        DatiPlanimetria& dati, const AvanzamentoClassifica& avanzamento,
                        const std::function<void(const SorgenteClassificata&)>& ancheA) {
    RaccoltaPlanimetria raccolta(
        [separatore](const SorgenteClassificata& s) { return PosizioneDelProgetto(s, separatore); }, separatore);
    const int esito = ClassificaSorgenti(
        file, ambiente, separatore, err,
        [&raccolta, &ancheA](const SorgenteClassificata& s) {
            raccolta(s);
            if (ancheA) ancheA(s);
        },
        avanzamento, static_cast<bool>(ancheA));
    dati = std::move(raccolta.dati());
    // With result 2 the rooms are not read and dati holds only the sources collected.
    if (esito == 2) return esito;
    QString errore;
    if (auto locali = LocaliInPianta(file, err, &errore)) {
        dati.locali = std::move(*locali);
    } else {
        err << "i contorni dei locali non si leggono (" << errore.toStdString()
            << "): le zone estese a tutto il locale restano segnate sulla sorgente\n";
    }
    return esito;
}

// At most one note per source, the first case that applies: not classified, no position, zone
// extended to its room, or a zone with a level but no radius; sources drawn normally get none.
QStringList NotePlanimetria(const DatiPlanimetria& dati) {
    QStringList note;
    for (const SorgenteInPianta& s : dati.sorgenti) {
        const QString nome = s.sigla + QStringLiteral(" «") + s.descrizione + QStringLiteral("»");
        if (!s.classificata) {
            note << nome + QStringLiteral(": non classificata (") + s.motivo + QStringLiteral("), non disegnata");
        } else if (!s.posizione) {
            note << nome + QStringLiteral(": ") + s.zona + QStringLiteral(", senza posizione: non disegnata");
        } else if (s.tuttoIlLocale) {
            note << nome + QStringLiteral(": ") + s.zona + QStringLiteral(" estesa a tutto il locale") +
                        (LocaleDellaSorgente(dati, s) ? QStringLiteral(" «") + s.area + QStringLiteral("», disegnato")
                                                      : QStringLiteral(" (contorno del locale non noto: segnata sulla "
                                                                       "sorgente, non disegnata)"));
        } else if (LivelloZona(s.zona) && s.raggio <= 0) {
            note << nome + QStringLiteral(": ") + s.zona + QStringLiteral(" senza estensione: non disegnata");
        }
    }
    return note;
}

QString EdizioneMetodo() { return QStringLiteral("CEI EN 60079-10 (CEI 31-30), guida CEI 31-35:1999"); }

bool ScriviPlanimetria(const QString& percorso, const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni,
                       QString* errore) {
    // The suffix is compared in lower case, so "PLAN.PDF" is written as PDF; any other suffix sets
    // errore and writes nothing.
    const QString suffisso = QFileInfo(percorso).suffix().toLower();
    if (suffisso == QLatin1String("pdf")) return ScriviPlanimetriaPdf(percorso, dati, opzioni, errore);
    if (suffisso == QLatin1String("svg")) return ScriviPlanimetriaSvg(percorso, dati, opzioni, errore);
    if (suffisso == QLatin1String("dxf")) return ScriviPlanimetriaDxf(percorso, dati, opzioni, errore);
    if (errore) *errore = QStringLiteral("formato non riconosciuto (.pdf, .svg o .dxf): ") + percorso;
    return false;
}

}  // namespace zepa
