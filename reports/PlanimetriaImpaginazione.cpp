// The layout of the drawing's sheets: the plan's frame and scale, the grid and
// scale bar, the legend, the table of sources with its notes flowing over as
// many sheets as it needs, and the title block on each.

#include "PlanimetriaFoglio.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "Caratteri.h"
#include "DisegnoZona.h"
#include "SezioneFoglio.h"
#include "NotaDiCalcolo.h"
#include "Numeri.h"

namespace zepa {

namespace {

constexpr double margine = 10;         // sheet edge to frame, mm
constexpr double mmPerPunto = 0.3528;  // 1 pt

QString metri(double v) {
    // Grid and scale-bar figures: whole metres print without decimals.
    return QString::fromStdString(TestoNumero(v, ','));
}

// Text widths for the layout, so that no text runs into the next column.
double larghezzaTesto(const QString& t, double punti, bool grassetto) {
    QFont f = CarattereProgramma(punti);
    f.setBold(grassetto);
    // Measured at a large size and scaled: the metrics of small sizes round.
    QFont grande = f;
    grande.setPointSizeF(punti * 10);
    const QFontMetricsF m(grande);
    // Advance in pixels at the font's dpi, divided by 10 to undo the tenfold size, then converted
    // to millimetres: 720 px at 96 dpi gives 72 / 96 × 25.4 ≈ 19.05 mm.
    return m.horizontalAdvance(t) / 10 / m.fontDpi() * 25.4;
}

// A text cut to the width, with an ellipsis where it was cut.
QString riduci(const QString& t, double punti, double larghezzaMm, bool grassetto = false) {
    // A text that fits keeps its full length, with no ellipsis.
    if (larghezzaTesto(t, punti, grassetto) <= larghezzaMm) return t;
    // Binary search on the prefix length. Invariant: fuori characters plus an ellipsis do not fit,
    // and dentro is the longest tested length known to fit. For 10 characters where 5 fits and 7
    // does not, 6 decides the result.
    qsizetype dentro = 0, fuori = t.size();
    while (fuori - dentro > 1) {
        const qsizetype m = (dentro + fuori) / 2;
        if (larghezzaTesto(t.left(m) + QStringLiteral("…"), punti, grassetto) <= larghezzaMm)
            dentro = m;
        else
            fuori = m;
    }
    // When even one character does not fit, the result is the ellipsis alone, even if it
    // overflows.
    return t.left(dentro) + QStringLiteral("…");
}

// Builds one sheet's elements in order. The caller sets strato before each group, and every
// element added takes the strato current at that moment. It holds a reference to the sheet, so it
// must not outlive it.
class Costruttore {
public:
    explicit Costruttore(FoglioPianta& f) : f_(f) {}
    const char* strato = strati::cartiglio;
    void linea(double x1, double y1, double x2, double y2) {
        aggiungi(ElementoFoglio::Tipo::Linea, QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    }
    void rettangolo(const QRectF& r, bool pieno = false) {
        // The returned reference is used at once, before any further emplace_back, which could
        // reallocate and invalidate it.
        aggiungi(ElementoFoglio::Tipo::Rettangolo, r).pieno = pieno;
    }
    void testo(const QRectF& r, const QString& t, double punti, bool grassetto = false,
               Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter) {
        ElementoFoglio& e = aggiungi(ElementoFoglio::Tipo::Testo, r);
        // The text is cut to its box here, at layout time, so every writer gets the same shortened
        // string.
        e.testo = riduci(t, punti, r.width(), grassetto);
        e.punti = punti;
        e.grassetto = grassetto;
        e.allineamento = allineamento;
    }
    void campione(const QRectF& r, const QString& zona) { aggiungi(ElementoFoglio::Tipo::Campione, r).zona = zona; }

private:
    // Every element goes on the layer being drawn.
    ElementoFoglio& aggiungi(ElementoFoglio::Tipo tipo, const QRectF& r) {
        ElementoFoglio& e = f_.elementi.emplace_back();
        e.tipo = tipo;
        e.r = r;
        e.strato = strato;
        return e;
    }

    FoglioPianta& f_;
};

struct Colonna {
    const char* titolo;
    double larghezza;  // share of the table's width
};
// The shares add up to 108: with the 146 mm table box of an A3 sheet 1, Sigla gets 7/108 × 146 ≈
// 9.5 mm.
constexpr Colonna colonne[] = {{"Sigla", 7}, {"Descrizione", 27},     {"Sostanza", 17},       {"Grado", 10},
                               {"Zona", 15}, {"Est. orizz. [m]", 11}, {"Est. vert. [m]", 11}, {"Quota [m]", 10}};

// The content that flows into the boxes of the sheets: the table's rows, then
// the notes.
struct Riga {
    // False for a line of the notes, which spans the whole box; titolo makes that line bold.
    bool tabella = true;
    QStringList celle;  // a table row
    QString nota;
    bool titolo = false;
};

QStringList celleSorgente(const SorgenteInPianta& s) {
    const auto numero = [](std::optional<double> v) {
        // A missing value prints as a dash; others print with two decimals and a decimal comma.
        return v ? QString::fromStdString(Formatta(*v, Formato::DueDecimali, ',')) : QStringLiteral("—");
    };
    QString zona = s.classificata ? s.zona : QStringLiteral("non classificata");
    if (s.tuttoIlLocale) zona += QStringLiteral(" (tutto il locale)");
    return {s.sigla,
            s.descrizione,
            s.sostanza,
            s.grado,
            zona,
            s.classificata ? s.estensione : QStringLiteral("—"),
            s.classificata ? s.altezza : QStringLiteral("—"),
            s.posizione ? numero(s.posizione->quota) : QStringLiteral("—")};
}

// Every table row and note line is one 5.5 pt line in a 3.1 mm band.
constexpr double puntiTabella = 5.5;
constexpr double altezzaRiga = 3.1;

// Fills the boxes in order with the rows; a box starting with table rows
// repeats the table's heading. Returns how many rows went in.
std::size_t riempi(Costruttore& c, const QRectF& box, const std::vector<Riga>& righe, std::size_t da) {
    double y = box.top();
    std::size_t i = da;
    bool intestata = false;
    // The column widths follow the box's width, so boxes of different widths scale the table
    // alike.
    const auto larghezze = [&] {
        double totale = 0;
        for (const Colonna& col : colonne) totale += col.larghezza;
        std::vector<double> w;
        for (const Colonna& col : colonne) w.push_back(col.larghezza / totale * box.width());
        return w;
    }();
    while (i < righe.size()) {
        const Riga& r = righe[i];
        if (r.tabella && !intestata) {
            // The heading needs room for itself and one row; otherwise the box stops, so a heading
            // is never left alone at its foot.
            if (y + 2 * altezzaRiga > box.bottom()) break;
            c.strato = strati::tabella;
            double x = box.left();
            for (std::size_t k = 0; k < std::size(colonne); ++k) {
                // Cells are inset 0.6 mm on each side so that text does not touch the next column.
                c.testo(QRectF(x + 0.6, y, larghezze[k] - 1.2, altezzaRiga), QString::fromUtf8(colonne[k].titolo),
                        puntiTabella, true);
                x += larghezze[k];
            }
            c.linea(box.left(), y, box.right(), y);
            y += altezzaRiga;
            c.linea(box.left(), y, box.right(), y);
            intestata = true;
        }
        // A row that does not fit ends the box, and the next box starts with this row.
        if (y + altezzaRiga > box.bottom()) break;
        if (r.tabella) {
            double x = box.left();
            // A row with fewer cells than columns leaves the remaining columns empty.
            for (std::size_t k = 0; k < std::size(colonne) && k < static_cast<std::size_t>(r.celle.size()); ++k) {
                c.testo(QRectF(x + 0.6, y, larghezze[k] - 1.2, altezzaRiga), r.celle[static_cast<qsizetype>(k)],
                        puntiTabella);
                x += larghezze[k];
            }
            y += altezzaRiga;
            c.linea(box.left(), y, box.right(), y);
        } else {
            // The first note after table rows gets a 2 mm gap, and the heading flag is cleared so
            // a later table row would repeat the heading.
            if (intestata) {
                intestata = false;
                y += 2;
            }
            c.strato = strati::tabella;
            c.testo(QRectF(box.left(), y, box.width(), altezzaRiga), r.nota, puntiTabella, r.titolo);
            y += altezzaRiga;
        }
        ++i;
    }
    // Zero when not even the first row fits. The strato set here stays on the builder after
    // return.
    return i - da;
}

void legenda(Costruttore& c, const QRectF& box) {
    // Legend heading, three samples at 6 mm steps and four 3.5 mm lines end 38 mm below the box's
    // top, inside the 44 mm box the layout gives.
    c.strato = "LEGENDA";
    double y = box.top();
    c.testo(QRectF(box.left(), y, box.width(), 5), QStringLiteral("LEGENDA"), 8, true);
    y += 6;
    const struct {
        const char* zona;
        const char* spiegazione;
    } voci[] = {
        {"zona 0", "zona 0: atmosfera esplosiva presente continuamente o per lunghi periodi"},
        {"zona 1", "zona 1: atmosfera esplosiva probabile durante il funzionamento normale"},
        {"zona 2", "zona 2: atmosfera esplosiva non probabile, o solo per brevi periodi"},
    };
    for (const auto& v : voci) {
        c.campione(QRectF(box.left(), y, 10, 4.5), QString::fromUtf8(v.zona));
        c.testo(QRectF(box.left() + 13, y, box.width() - 13, 4.5), QString::fromUtf8(v.spiegazione), 6.5);
        y += 6;
    }
    c.testo(QRectF(box.left() + 13, y, box.width() - 13, 3.5),
            QStringLiteral("⊕ sorgente di emissione con la sua sigla; zona in pianta: cerchio dell'estensione "
                           "orizzontale"),
            6);
    y += 3.5;
    c.testo(QRectF(box.left() + 13, y, box.width() - 13, 3.5),
            QStringLiteral("Zone sovrapposte dello stesso tipo: il loro inviluppo; la zona più severa sopra la meno "
                           "severa"),
            6);
    y += 3.5;
    c.testo(
        QRectF(box.left() + 13, y, box.width() - 13, 3.5),
        QStringLiteral("Classificazioni combinate (es. «zona 1 + zona 2»): estensione disegnata come la più severa"),
        6);
    y += 3.5;
    c.testo(QRectF(box.left() + 13, y, box.width() - 13, 3.5),
            QStringLiteral("▭ tratteggiato: zona estesa a tutto il locale (sorgente segnata «L» se il contorno manca)"),
            6);
}

void cartiglio(Costruttore& c, const QRectF& r, const DatiPlanimetria& dati, double scala, FormatoFoglio formato,
               std::size_t foglio, std::size_t fogli) {
    c.strato = strati::cartiglio;
    c.rettangolo(r);
    // Seven equal rows: a 56 mm block gives h = 8 mm. Row 0 holds the title, rows 1 to 5 hold two
    // fields split at 55% of the width, and row 6 holds the closing line.
    const double h = r.height() / 7;
    const auto riga = [&](int i) { return r.top() + i * h; };
    for (int i = 1; i < 7; ++i) c.linea(r.left(), riga(i), r.right(), riga(i));
    const double meta = r.left() + r.width() * 0.55;
    // The divider runs only through rows 1 to 5; the title and the closing line span the whole
    // width.
    for (int i = 1; i < 6; ++i) c.linea(meta, riga(i), meta, riga(i + 1));
    const auto campo = [&](double x, double y, double w, const QString& nome, const QString& valore) {
        // Field name in small type in the top 40% of the row, value in bold below it; an empty
        // value prints a dash.
        c.testo(QRectF(x + 1, y + 0.3, w - 2, h * 0.4), nome, 5);
        c.testo(QRectF(x + 1, y + h * 0.38, w - 2, h * 0.6), valore.isEmpty() ? QStringLiteral("—") : valore, 7.5,
                true);
    };
    const TestataPianta& t = dati.testata;
    // On A3, where the column is 150 mm, w1 = 82.5 mm and w2 = 67.5 mm.
    const double w1 = meta - r.left(), w2 = r.right() - meta;
    c.testo(QRectF(r.left() + 1, riga(0), r.width() - 2, h),
            QStringLiteral("CLASSIFICAZIONE DEI LUOGHI CON PERICOLO DI ESPLOSIONE - PLANIMETRIA DELLE ZONE"), 8.5,
            true);
    campo(r.left(), riga(1), w1, QStringLiteral("Società"), t.societa);
    campo(meta, riga(1), w2, QStringLiteral("Impianto"), t.impianto);
    campo(r.left(), riga(2), w1, QStringLiteral("Disegno"), t.disegno);
    campo(meta, riga(2), w2, QStringLiteral("Data"), t.data);
    campo(r.left(), riga(3), w1, QStringLiteral("Esecutore"), t.esecutore);
    campo(meta, riga(3), w2, QStringLiteral("Revisione"), t.revisione);
    campo(r.left(), riga(4), w1, QStringLiteral("Scala"),
          QStringLiteral("1:%1 (coordinate dell'impianto in metri)").arg(scala, 0, 'f', 0));
    campo(meta, riga(4), w2, QStringLiteral("Foglio"),
          QStringLiteral("%1 orizzontale - %2 di %3")
              .arg(formato == FormatoFoglio::A3 ? QStringLiteral("A3") : QStringLiteral("A1"))
              .arg(foglio + 1)
              .arg(fogli));
    campo(r.left(), riga(5), w1, QStringLiteral("Metodo"), EdizioneMetodo());
    campo(meta, riga(5), w2, QStringLiteral("Programma"), QStringLiteral("ZEPA ") + VersioneProgramma());
    c.testo(QRectF(r.left() + 1, riga(6), r.width() - 2, h),
            QStringLiteral("Estensioni dalla classificazione di ogni sorgente del progetto; zone in pianta a quota "
                           "della sorgente"),
            5.5);
}

// The extents of what the plan shows, in plant metres.
std::optional<QRectF> estensione(const DatiPlanimetria& dati) {
    // Nothing is returned when there are no positioned sources and no places with three or more
    // points.
    std::optional<QRectF> r;
    const auto aggiungi = [&r](const QRectF& b) { r = r ? r->united(b) : b; };
    for (const SorgenteInPianta& s : dati.sorgenti) {
        if (!s.posizione) continue;
        // Unclassified sources, and sources whose zone fills the whole place, add only their
        // point; the place's outline covers the latter.
        const double raggio = s.classificata && !s.tuttoIlLocale ? s.raggio : 0;
        aggiungi(QRectF(s.posizione->x - raggio, s.posizione->y - raggio, 2 * raggio, 2 * raggio));
        if (s.tuttoIlLocale)
            if (const LocaleInPianta* l = LocaleDellaSorgente(dati, s)) aggiungi(l->contorno.boundingRect());
    }
    for (const LocaleInPianta& l : dati.locali)
        if (l.contorno.size() >= 3) aggiungi(l.contorno.boundingRect());
    return r;
}

double passoGriglia(double scala) {
    // About 20 to 50 mm between grid lines.
    const double voluto = 25 * scala / 1000;
    double pot = std::pow(10.0, std::floor(std::log10(voluto)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * pot >= voluto) return m * pot;
    return 10 * pot;
}

void griglia(Costruttore& c, const ImpaginazionePianta& imp) {
    c.strato = "GRIGLIA";
    const QRectF& pr = imp.pianta;
    // The frame's bottom-left and top-right, in plant metres, are the smallest and largest x and y
    // the plan shows.
    const QPointF a = imp.impianto(pr.bottomLeft()), b = imp.impianto(pr.topRight());
    const double g = imp.passoGriglia;
    // Lines start at the first multiple of the step inside the frame: with a at x = −13 m and a 5
    // m step, the first line is at −10 m.
    for (double x = std::ceil(a.x() / g) * g; x <= b.x(); x += g) {
        const double px = imp.carta(x, 0).x();
        c.linea(px, pr.top(), px, pr.bottom());
        // Each vertical line is labelled below the frame with an "X" prefix and above it with the
        // bare figure; horizontal lines get one label, left of the frame.
        c.testo(QRectF(px - 10, pr.bottom() + 0.5, 20, 3.5), QStringLiteral("X ") + metri(x), 5.5, false,
                Qt::AlignHCenter | Qt::AlignTop);
        c.testo(QRectF(px - 10, pr.top() - 4, 20, 3.5), metri(x), 5.5, false, Qt::AlignHCenter | Qt::AlignBottom);
    }
    for (double y = std::ceil(a.y() / g) * g; y <= b.y(); y += g) {
        const double py = imp.carta(0, y).y();
        c.linea(pr.left(), py, pr.right(), py);
        c.testo(QRectF(pr.left() - 21, py - 1.75, 20, 3.5), QStringLiteral("Y ") + metri(y), 5.5, false,
                Qt::AlignRight | Qt::AlignVCenter);
    }
    // Scale bar: five blocks of a round length, below the plan.
    c.strato = "GRIGLIA";
    // Blocks of half a grid step, unless that is under 1 m: a 5 m step gives 2.5 m blocks and a 1
    // m step gives 1 m blocks. Four blocks are drawn, alternately black and white.
    const double passo = g / 2 >= 1 ? g / 2 : g;
    const double bl = passo * imp.mmPerMetro();
    const double by = pr.bottom() + 6;
    for (int i = 0; i < 4; ++i) c.rettangolo(QRectF(pr.left() + i * bl, by, bl, 1.6), i % 2 == 0);
    // Five figures, from 0 to four blocks, one at each block boundary.
    for (int i = 0; i <= 4; ++i)
        c.testo(QRectF(pr.left() + i * bl - 8, by + 1.8, 16, 3), metri(i * passo), 5.5, false,
                Qt::AlignHCenter | Qt::AlignTop);
    c.testo(QRectF(pr.left() + 4 * bl + 10, by - 0.5, 60, 3.5),
            QStringLiteral("m      Scala 1:%1").arg(imp.scala, 0, 'f', 0), 6.5, true);
}

}  // namespace

std::optional<ImpaginazionePianta> ImpaginaPlanimetria(const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni,
                                                       QString* errore) {
    ImpaginazionePianta imp;
    const bool a1 = opzioni.foglio == FormatoFoglio::A1;
    // Landscape A1 or A3 in millimetres.
    imp.foglio = a1 ? QSizeF(841, 594) : QSizeF(420, 297);
    // The right-hand column holds the legend, the table and the title block.
    const double colonna = a1 ? 190 : 150;
    const double W = imp.foglio.width(), H = imp.foglio.height();
    const double xColonna = W - margine - colonna;
    // The plan's frame leaves 24 mm on the left for the Y labels, 8 mm on top for the X figures,
    // and 18 mm at the bottom for the X labels and scale bar. On A3 it runs from (34, 18) to (254,
    // 269), i.e. 220 × 251 mm.
    imp.pianta = QRectF(QPointF(margine + 24, margine + 8), QPointF(xColonna - 6, H - margine - 18));

    // An invalid section line yields no layout at all.
    if (opzioni.sezione && !LineaSezioneValida(*opzioni.sezione, errore)) return std::nullopt;
    std::optional<QRectF> est = estensione(dati);
    // The section's line lies on the plan, its ends marked there.
    if (opzioni.sezione) {
        const QRectF linea = QRectF(opzioni.sezione->a, opzioni.sezione->b).normalized();
        est = est ? est->united(linea) : linea;
    }
    // Extents get a 6% margin and at least 1 m per side: 40 × 25 m becomes 42.4 × 26.5 m. With
    // nothing to show, 1 × 1 m.
    const double larghezza = est ? std::max(est->width(), 1.0) * 1.06 : 1;
    const double altezza = est ? std::max(est->height(), 1.0) * 1.06 : 1;
    const auto entra = [&](double n) {
        // Metres × 1000 / n is millimetres at 1:n: 42.4 m at 1:200 is 212 mm, which fits A3's 220
        // mm.
        return larghezza * 1000 / n <= imp.pianta.width() && altezza * 1000 / n <= imp.pianta.height();
    };
    // An explicit scale is used as given or refused; it is never changed.
    if (opzioni.scala > 0) {
        if (!entra(opzioni.scala)) {
            if (errore)
                *errore = QStringLiteral(
                              "alla scala 1:%1 la planimetria (%2 × %3 m) non entra nel foglio; "
                              "scegliere una scala minore o il foglio A1%4")
                              .arg(opzioni.scala)
                              .arg(larghezza, 0, 'f', 1)
                              .arg(altezza, 0, 'f', 1)
                              .arg(opzioni.sezione ? QStringLiteral(" (la linea di sezione compresa)") : QString());
            return std::nullopt;
        }
        imp.scala = opzioni.scala;
    } else {
        imp.scala = 0;
        // The first scale in the order of scaleNormalizzate at which the plan fits is taken.
        for (int n : scaleNormalizzate)
            if (entra(n)) {
                imp.scala = n;
                break;
            }
        // A plant beyond 1:1000 on this sheet still gets its drawing, at the
        // next round scale.
        if (imp.scala == 0) imp.scala = ScalaAdatta(larghezza, altezza, imp.pianta.width(), imp.pianta.height());
    }
    // The plan is centred on its extents, or on the plant origin when there are none.
    imp.centro = est ? est->center() : QPointF(0, 0);
    imp.passoGriglia = passoGriglia(imp.scala);

    // The content that flows: the table, then the notes.
    std::vector<Riga> righe;
    // Every source gets a table row, including those without a position, which are not drawn on
    // the plan.
    for (const SorgenteInPianta& s : dati.sorgenti) righe.push_back({true, celleSorgente(s), {}, false});
    const QStringList note = NotePlanimetria(dati);
    if (!note.isEmpty()) {
        righe.push_back({false, {}, QStringLiteral("NOTE"), true});
        for (const QString& n : note) righe.push_back({false, {}, QStringLiteral("- ") + n, false});
    }

    const double altezzaCartiglio = 56;
    const QRectF cornice(margine, margine, W - 2 * margine, H - 2 * margine);
    const QRectF riquadroCartiglio(cornice.right() - colonna, cornice.bottom() - altezzaCartiglio, colonna,
                                   altezzaCartiglio);
    std::size_t fatte = 0;
    // Sheet 1: plan, legend, as much of the table as fits. Later sheets: the
    // rest of the table and the notes in columns.
    for (std::size_t indice = 0; indice == 0 || fatte < righe.size(); ++indice) {
        imp.fogli.emplace_back();
        // The builder refers to the last sheet, which stays valid because no sheet is added while
        // it is in use.
        Costruttore c(imp.fogli.back());
        c.strato = strati::cartiglio;
        c.rettangolo(cornice);
        if (indice == 0) {
            c.linea(xColonna - 2, cornice.top(), xColonna - 2, cornice.bottom());
            // The plan's frame is a rectangle, so the sheet writer draws it after the plan even
            // though it is on the grid layer.
            c.strato = "GRIGLIA";
            c.rettangolo(imp.pianta);
            griglia(c, imp);
            legenda(c, QRectF(xColonna + 2, cornice.top() + 3, colonna - 4, 44));
            // The table box runs from 50 mm below the frame's top to 3 mm above the title block.
            fatte += riempi(
                c, QRectF(xColonna + 2, cornice.top() + 50, colonna - 4, riquadroCartiglio.top() - cornice.top() - 53),
                righe, fatte);
        } else {
            const double passo = colonna + 6;
            // Columns 6 mm apart: A3 fits (400 − 4) / 156 → 2 columns, A1 fits (821 − 4) / 196 →
            // 4.
            const int n = static_cast<int>((cornice.width() - 4) / passo);
            for (int k = 0; k < n && fatte < righe.size(); ++k) {
                const double x = cornice.left() + 3 + k * passo;
                // A column reaching within 2 mm of the title block stops 3 mm above it. On A3 the
                // second column, at x = 163 mm, ends at 313 mm, past 258 mm, so it is shortened;
                // the first runs to 3 mm above the frame's foot.
                const bool ultima = x + colonna > riquadroCartiglio.left() - 2;
                const double basso = ultima ? riquadroCartiglio.top() - 3 : cornice.bottom() - 3;
                const std::size_t messe =
                    riempi(c, QRectF(x, cornice.top() + 3, colonna, basso - cornice.top() - 3), righe, fatte);
                if (messe == 0 && k == 0) {
                    // Nothing fits an empty sheet: give up rather than loop.
                    fatte = righe.size();
                    break;
                }
                fatte += messe;
            }
        }
    }
    // The title blocks come last, after the section's layout, which receives imp. Each block
    // prints its sheet's number out of imp.fogli.size(), so that count must be final first.
    if (opzioni.sezione) ImpaginaSezione(imp, dati, *opzioni.sezione, cornice, riquadroCartiglio);
    for (std::size_t i = 0; i < imp.fogli.size(); ++i) {
        Costruttore c(imp.fogli[i]);
        cartiglio(c, riquadroCartiglio, dati, imp.scala, opzioni.foglio, i, imp.fogli.size());
    }
    return imp;
}
}  // namespace zepa
