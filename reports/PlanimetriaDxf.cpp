// The classification drawing for CAD: a DXF (AutoCAD 2000) in plant
// coordinates at 1:1, units metres, written with libdxflib. The sheets'
// legend, table and title block are placed beside the plan at the drawing's
// scale, so that the whole prints as the PDF does.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainterPath>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

#include "DisegnoZona.h"
#include "Planimetria.h"
#include "PlanimetriaFoglio.h"
#include "PrimitiveDisegno.h"
#include "SezioneFoglio.h"

#include <dl_dxf.h>

namespace zepa {

namespace {

constexpr double gradi = 180 / std::numbers::pi;

// AutoCAD 2000 files are in a code page: the drawing declares Windows-1252
// and writes its texts in it; any other character as \U+XXXX, which CAD
// programs read back as the character.
std::string TestoDxf(const QString& t) {
    // Windows-1252 between 0x80 and 0x9F; the rest of 0xA0-0xFF is Latin-1.
    static constexpr char16_t cp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string s;
    // toUcs4 yields whole code points, so a character outside the Basic Multilingual Plane arrives
    // as one value above 0xFFFF rather than as two surrogate halves.
    for (const char32_t c : t.toUcs4()) {
        // Printable ASCII is the same byte in Windows-1252, so it is copied as it is.
        if (c >= 32 && c < 127) {
            s += static_cast<char>(c);
            continue;
        }
        // Between 0xA0 and 0xFF Windows-1252 agrees with Latin-1, so the code point is itself the
        // byte.
        if (c >= 0xA0 && c <= 0xFF) {
            s += static_cast<char>(static_cast<unsigned char>(c));
            continue;
        }
        bool fatto = false;
        // The table's index k stands for byte 0x80 + k; for example, a match at index 5 is written
        // as byte 0x85. Zero entries are slots with no character, and they never match.
        for (unsigned k = 0; k < 32 && !fatto; ++k) {
            if (cp1252[k] != 0 && cp1252[k] == c) {
                s += static_cast<char>(static_cast<unsigned char>(0x80 + k));
                fatto = true;
            }
        }
        if (fatto) continue;
        // Control characters such as tab and newline, and code points above 0xFFFF, become '?',
        // because the \U+XXXX form has only four hex digits.
        if (c > 0xFFFF || c < 32) {
            s += '?';
        } else {
            char buf[12];
            // For example, U+0100 is written as the seven characters \U+0100; the 12-byte buffer
            // holds that and the terminator.
            std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(c));
            s += buf;
        }
    }
    return s;
}

// libdxflib's file writer flushes every line; this one keeps the whole
// drawing in memory, so that it is written in one go and atomically.
class MemoriaDxf : public DL_WriterA {
public:
    // The base writer gets a path that throws its output away, and AC1015 selects the AutoCAD 2000
    // format. The overrides below send every value into testo_ instead. The 1 MiB reserve only
    // saves early reallocations, and the string grows past it when needed.
    MemoriaDxf() : DL_WriterA("/dev/null", DL_Codes::AC1015) { testo_.reserve(1 << 20); }
    // Fixed notation never produces an exponent. NaN and infinity are written as 0, so every group
    // code is still followed by a number that CAD can read.
    void dxfReal(int gc, double value) const override {
        codice(gc);
        char buf[64];
        const auto r =
            std::to_chars(buf, buf + sizeof buf, std::isfinite(value) ? value : 0.0, std::chars_format::fixed);
        testo_.append(buf, r.ptr);
        testo_ += '\n';
    }
    void dxfInt(int gc, int value) const override {
        codice(gc);
        testo_ += std::to_string(value);
        testo_ += '\n';
    }
    // Upper-case hex with no leading zeros; a value of 255 is written as FF.
    void dxfHex(int gc, int value) const override {
        codice(gc);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(value));
        testo_ += buf;
        testo_ += '\n';
    }
    // A null value is still written, as an empty line, so that the group code keeps its value line
    // and the code/value pairs stay aligned.
    void dxfString(int gc, const char* value) const override {
        codice(gc);
        testo_ += value ? value : "";
        testo_ += '\n';
    }
    void dxfString(int gc, const std::string& value) const override {
        codice(gc);
        testo_ += value;
        testo_ += '\n';
    }
    const std::string& testo() const { return testo_; }

private:
    // Group codes are right-aligned in three columns: 10 is written as " 10" and 0 as "  0", each
    // on its own line.
    void codice(int gc) const {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%3d\n", gc);
        testo_ += buf;
    }
    // mutable because the library's writer interface declares these methods const.
    mutable std::string testo_;
};

// One layer-table entry: the layer's name and its default colour.
struct Strato {
    const char* nome;
    int colore;  // AutoCAD colour index
};

// Zone colours as near as the AutoCAD palette has them: red, orange, yellow.
constexpr int coloreZona[3] = {1, 30, 2};

// Binds one DL_Dxf to one writer. Each method writes a single entity on the given layer, with the
// layer's colour unless one is given.
class ScrittoreDxf {
public:
    ScrittoreDxf(DL_Dxf& dxf, DL_WriterA& w) : dxf_(dxf), w_(w) {}

    // Colour 256 is the AutoCAD index for "by layer".
    DL_Attributes attributi(const char* strato, int colore = 256) const {
        return DL_Attributes(strato, colore, -1, "BYLAYER", 1.0);
    }
    void cerchio(const char* strato, double x, double y, double r) {
        dxf_.writeCircle(w_, DL_CircleData(x, y, 0, r), attributi(strato));
    }
    void arco(const char* strato, const ArcoInviluppo& a) {
        // An arc spanning 360 degrees, within 1e-9, is written as a CIRCLE. Otherwise both angles
        // are reduced modulo 360, so an envelope arc from 300 to 420 is written from 300 to 60,
        // which CAD reads counter-clockwise through 0.
        if (a.fine - a.inizio >= 360 - 1e-9) {
            cerchio(strato, a.cx, a.cy, a.raggio);
            return;
        }
        dxf_.writeArc(w_, DL_ArcData(a.cx, a.cy, 0, a.raggio, std::fmod(a.inizio, 360), std::fmod(a.fine, 360)),
                      attributi(strato));
    }
    void linea(const char* strato, const QPointF& a, const QPointF& b, int colore = 256) {
        dxf_.writeLine(w_, DL_LineData(a.x(), a.y(), 0, b.x(), b.y(), 0), attributi(strato, colore));
    }
    void polilinea(const char* strato, const QPolygonF& punti, bool chiusa) {
        // A polyline needs at least two vertices. The count written in the header must equal the
        // number of vertices written after it.
        if (punti.size() < 2) return;
        dxf_.writePolyline(w_, DL_PolylineData(static_cast<int>(punti.size()), 0, 0, chiusa ? 1 : 0),
                           attributi(strato));
        for (const QPointF& p : punti) dxf_.writeVertex(w_, DL_VertexData(p.x(), p.y(), 0, 0));
        dxf_.writePolylineEnd(w_);
    }
    // hAll: 0 left, 1 centre, 2 right; vAll: 0 baseline, 1 bottom, 2 middle, 3 top.
    void testo(const char* strato, const QPointF& p, double altezza, const QString& t, int hAll = 0, int vAll = 0,
               double angolo = 0) {
        // Empty text or a height that is not positive writes nothing.
        if (t.isEmpty() || altezza <= 0) return;
        // The insertion point and the alignment point are both p, so the alignment codes place the
        // text about p. The angle is converted from degrees to radians.
        dxf_.writeText(w_,
                       DL_TextData(p.x(), p.y(), 0, p.x(), p.y(), 0, altezza, 1.0, 0, hAll, vAll, TestoDxf(t),
                                   "Standard", angolo / gradi),
                       attributi(strato));
    }
    // A hatch over closed loops of arcs (and of straight edges).
    struct Lato {
        // true: the edge is the arc a; false: the edge is the segment from p1 to p2.
        bool arco;
        ArcoInviluppo a;
        QPointF p1, p2;
    };
    // The hatch takes its zone's colour whatever layer holds it.
    void tratteggio(const char* strato, const std::vector<std::vector<Lato>>& anelli, const QString& zona,
                    double scalaMotivo) {
        // With no loops no hatch entity is written, so no hatch is left without a boundary.
        if (anelli.empty()) return;
        const TratteggioZona t = TratteggioDellaZona(zona);
        DL_HatchData dati(static_cast<int>(anelli.size()), false, scalaMotivo, 0, t.incrociato ? "ANSI37" : "ANSI31");
        // The patterns are already drawn at 45 degrees, so only the difference is applied as
        // rotation; for example, a zone angle of 135 gives a rotation of 90.
        if (t.angolo != 45) dati.angle = t.angolo - 45;
        const auto livello = LivelloZona(zona);
        // A text that names no zone level falls back to the layer's colour.
        const DL_Attributes a = attributi(strato, livello ? coloreZona[*livello] : 256);
        dxf_.writeHatch1(w_, dati, a);
        for (const auto& anello : anelli) {
            // Each loop's edges are bracketed by writeHatchLoop1 and writeHatchLoop2, and the edge
            // count given to both must match the edges written.
            dxf_.writeHatchLoop1(w_, DL_HatchLoopData(static_cast<int>(anello.size())));
            for (const Lato& l : anello) {
                if (l.arco)
                    dxf_.writeHatchEdge(
                        w_, DL_HatchEdgeData(l.a.cx, l.a.cy, l.a.raggio, l.a.inizio / gradi, l.a.fine / gradi, true));
                else
                    dxf_.writeHatchEdge(w_, DL_HatchEdgeData(l.p1.x(), l.p1.y(), l.p2.x(), l.p2.y()));
            }
            dxf_.writeHatchLoop2(w_, DL_HatchLoopData(static_cast<int>(anello.size())));
        }
        dxf_.writeHatch2(w_, dati, a);
    }

private:
    DL_Dxf& dxf_;
    DL_WriterA& w_;
};

// Writes the HEADER, TABLES and BLOCKS sections, in that order, before the caller opens ENTITIES.
// Every layer that an entity uses should be declared in elenco.
void intestazioneETabelle(DL_Dxf& dxf, DL_WriterA& w, const std::vector<Strato>& elenco) {
    dxf.writeHeader(w);
    // Drawing units: metres, so that CAD inserts the drawing at 1:1.
    w.dxfString(9, "$INSUNITS");
    w.dxfInt(70, 6);
    w.dxfString(9, "$MEASUREMENT");
    w.dxfInt(70, 1);
    w.dxfString(9, "$DWGCODEPAGE");
    // The declared code page must match the bytes that TestoDxf produces.
    w.dxfString(3, "ANSI_1252");
    w.sectionEnd();
    w.sectionTables();
    dxf.writeVPort(w);
    // The count 3 matches the three linetypes written below.
    w.tableLinetypes(3);
    dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    w.tableEnd();
    // One more than the list, for layer "0", which is always written first.
    w.tableLayers(static_cast<int>(elenco.size()) + 1);
    dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    for (const Strato& s : elenco)
        dxf.writeLayer(w, DL_LayerData(s.nome, 0), DL_Attributes("", s.colore, 100, "CONTINUOUS", 1.0));
    w.tableEnd();
    w.tableStyle(1);
    // "Standard" is the text style that every TEXT entity in ScrittoreDxf::testo names.
    dxf.writeStyle(w, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    w.tableEnd();
    dxf.writeView(w);
    dxf.writeUcs(w);
    w.tableAppid(1);
    dxf.writeAppid(w, "ACAD");
    w.tableEnd();
    dxf.writeDimStyle(w, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(w);
    w.tableEnd();
    w.sectionEnd();
    w.sectionBlocks();
    dxf.writeBlock(w, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, "*Model_Space");
    dxf.writeBlock(w, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, "*Paper_Space");
    dxf.writeBlock(w, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, "*Paper_Space0");
    w.sectionEnd();
}

// The elevation section: its trace on the plan, the cut on its sheet.
void sezione(ScrittoreDxf& s, const DatiPlanimetria& dati, const ImpaginazionePianta& imp) {
    // Metres of plant per millimetre of paper; for example, 0.1 when mmPerMetro is 10, which is
    // 1:100.
    const double m = 1 / imp.mmPerMetro();
    for (const TrattoSezioneDxf& t : SezioneInDxf(dati, imp)) {
        switch (t.tipo) {
        // A polyline piece uses only its first point list.
        case TrattoSezioneDxf::Tipo::Polilinea: s.polilinea(strati::sezione, t.punti.front(), t.chiusa); break;
        case TrattoSezioneDxf::Tipo::Testo:
            // Vertical alignment 2 is middle, so the label is centred on its point.
            s.testo(strati::sezione, t.punti.front().front(), t.altezza, t.testo, t.allineamento, 2);
            break;
        case TrattoSezioneDxf::Tipo::Tratteggio: {
            std::vector<std::vector<ScrittoreDxf::Lato>> anelli;
            // p is a copy, so closing it leaves the piece's own points unchanged.
            for (QPolygonF p : t.punti) {
                if (p.size() < 3) continue;
                // A ring is closed so that its last edge returns to the start: four corners become
                // five points and four edges.
                if (p.first() != p.last()) p << p.first();
                std::vector<ScrittoreDxf::Lato> lati;
                for (qsizetype i = 0; i + 1 < p.size(); ++i) lati.push_back({false, {}, p[i], p[i + 1]});
                anelli.push_back(std::move(lati));
            }
            // Dividing the zone's paper spacing by 3.175, the hatch patterns' line spacing at
            // scale 1, and multiplying by m spaces the lines passo paper millimetres apart at the
            // plan's scale. For example, passo 3.175 at m 0.1 gives a scale of 0.1.
            s.tratteggio(strati::sezione, anelli, t.zona, m * TratteggioDellaZona(t.zona).passo / 3.175);
            break;
        }
        }
    }
}

void entita(ScrittoreDxf& s, const DatiPlanimetria& dati, const ImpaginazionePianta& imp) {
    // Entities are written in a fixed order: background, places, zones from type 2 down to 0,
    // source markers, the sheets, and the section.
    const double m = 1 / imp.mmPerMetro();  // metres per millimetre of paper

    // Background, as it came.
    const SfondoPianta& sf = dati.sfondo;
    for (const auto& l : sf.linee) s.linea(strati::sfondo, l.a, l.b);
    // Written open: a closed background polyline already repeats its first point.
    for (const QPolygonF& p : sf.polilinee) s.polilinea(strati::sfondo, p, false);
    for (const auto& a : sf.archi) s.arco(strati::sfondo, {a.centro.x(), a.centro.y(), a.raggio, a.inizio, a.fine});
    for (const auto& t : sf.testi) s.testo(strati::sfondo, t.punto, t.altezza, t.testo, 0, 0, t.angolo);

    // Places.
    for (const LocaleInPianta& l : dati.locali) {
        // An outline with fewer than three points encloses no area and is skipped, label included.
        if (l.contorno.size() < 3) continue;
        s.polilinea(strati::locali, l.contorno, true);
        const QRectF b = l.contorno.boundingRect();
        // bottom() is the largest y, which in the DXF's y-up coordinates is the top edge. The name
        // therefore sits 4 paper millimetres below that edge and 1.5 in from the left, at a height
        // of 2.2 paper millimetres.
        s.testo(strati::locali, QPointF(b.left() + 1.5 * m, b.bottom() - 4 * m), 2.2 * m, l.area);
    }

    // Zones: each source's circle on its type's layer; the envelope's arcs
    // and one hatch over it on the envelope's layer.
    for (int livello : {2, 1, 0}) {
        // The zone's text in the same form as the classification writes it, used to look up its
        // hatch pattern and level.
        const QString zona = QStringLiteral("zona %1").arg(livello);
        const auto cerchi = CerchiDellaZona(dati, livello);
        for (const ArcoInviluppo& c : cerchi) s.cerchio(strati::zona[livello], c.cx, c.cy, c.raggio);
        const auto archi = Inviluppo(cerchi);
        for (const ArcoInviluppo& a : archi) s.arco(strati::inviluppo[livello], a);
        std::vector<std::vector<ScrittoreDxf::Lato>> bordi;
        // When the arcs do not chain into loops, bordi stays empty and no hatch is written; the
        // envelope's arcs above are still drawn.
        if (const auto anelli = AnelliInviluppo(archi)) {
            for (const auto& anello : *anelli) {
                std::vector<ScrittoreDxf::Lato> lati;
                for (const ArcoInviluppo& a : anello) lati.push_back({true, a, {}, {}});
                bordi.push_back(std::move(lati));
            }
        }
        s.tratteggio(strati::inviluppo[livello], bordi, zona, m * TratteggioDellaZona(zona).passo / 3.175 * 1.0);
        // Whole places of this zone type: the place's outline is the zone,
        // on the zone's layer with its hatch, never a circle.
        std::vector<std::vector<ScrittoreDxf::Lato>> localiInteri;
        for (const SorgenteInPianta& so : dati.sorgenti) {
            // Only classified, placed, whole-place sources of this zone type reach this point.
            if (!so.classificata || !so.posizione || !so.tuttoIlLocale || LivelloZona(so.zona) != livello) continue;
            const LocaleInPianta* l = LocaleDellaSorgente(dati, so);
            // When no outline is known, the source is instead marked with " L" and a square in the
            // marker loop below.
            if (!l) continue;
            s.polilinea(strati::zona[livello], l->contorno, true);
            std::vector<ScrittoreDxf::Lato> lati;
            QPolygonF p = l->contorno;
            if (p.first() != p.last()) p << p.first();
            for (qsizetype i = 0; i + 1 < p.size(); ++i) lati.push_back({false, {}, p[i], p[i + 1]});
            localiInteri.push_back(std::move(lati));
        }
        s.tratteggio(strati::zona[livello], localiInteri, zona, m * TratteggioDellaZona(zona).passo / 3.175);
    }

    // Sources and their labels.
    for (const SorgenteInPianta& so : dati.sorgenti) {
        // Every placed source gets a marker, classified or not; unplaced ones appear only in the
        // table.
        if (!so.posizione) continue;
        const QPointF c(so.posizione->x, so.posizione->y);
        // The marker is a 0.9 mm circle with a cross through its centre, at paper size.
        const double r = 0.9 * m;
        s.cerchio(strati::sorgenti, c.x(), c.y(), r);
        s.linea(strati::sorgenti, c - QPointF(r, 0), c + QPointF(r, 0));
        s.linea(strati::sorgenti, c - QPointF(0, r), c + QPointF(0, r));
        QString testo = so.sigla;
        // A whole-place zone with no outline to draw is shown as a 5 mm square around the marker,
        // with " L" after its label.
        if (so.tuttoIlLocale && !LocaleDellaSorgente(dati, so)) {
            testo += QStringLiteral(" L");
            s.polilinea(strati::tuttoIlLocale,
                        QPolygonF{c + QPointF(-2.5 * m, -2.5 * m), c + QPointF(2.5 * m, -2.5 * m),
                                  c + QPointF(2.5 * m, 2.5 * m), c + QPointF(-2.5 * m, 2.5 * m)},
                        true);
        }
        s.testo(strati::etichette, c + QPointF(1.3 * m, 1.0 * m), 1.8 * m, testo);
    }

    // The sheets, beside one another, at the drawing's scale.
    for (std::size_t i = 0; i < imp.fogli.size(); ++i) {
        // Sheet i is shifted right by i times the sheet width plus 20 mm. For example, with a 420
        // mm wide sheet and m of 0.1, each sheet starts 44 m after the previous one.
        const double spostamento = static_cast<double>(i) * (imp.foglio.width() + 20) * m;
        // Maps a point in paper millimetres into plant metres through the layout, plus this
        // sheet's shift.
        const auto carta = [&](const QPointF& mm) { return imp.impianto(mm) + QPointF(spostamento, 0); };
        for (const ElementoFoglio& e : imp.fogli[i].elementi) {
            switch (e.tipo) {
            // A line is stored as the diagonal of its rectangle, from top left to bottom right.
            case ElementoFoglio::Tipo::Linea: s.linea(e.strato, carta(e.r.topLeft()), carta(e.r.bottomRight())); break;
            case ElementoFoglio::Tipo::Rettangolo:
            case ElementoFoglio::Tipo::Campione: {
                const QPolygonF p{carta(e.r.topLeft()), carta(e.r.topRight()), carta(e.r.bottomRight()),
                                  carta(e.r.bottomLeft())};
                s.polilinea(e.strato, p, true);
                if (e.tipo == ElementoFoglio::Tipo::Campione) {
                    if (const auto livello = LivelloZona(e.zona)) {
                        std::vector<ScrittoreDxf::Lato> lati;
                        // Four edges, each from a corner to the next, with the fourth wrapping
                        // back to the first corner.
                        for (qsizetype k = 0; k < 4; ++k) lati.push_back({false, {}, p[k], p[(k + 1) % 4]});
                        s.tratteggio(strati::inviluppo[*livello], {lati}, e.zona,
                                     m * TratteggioDellaZona(e.zona).passo / 3.175);
                    }
                }
                break;
            }
            case ElementoFoglio::Tipo::Testo: {
                // Points become millimetres (0.3528 mm per point), are scaled by 0.7 and then
                // turned into metres. For example, 10 pt at m 0.1 gives about 0.247 m.
                const double h = e.punti * 0.3528 * 0.7 * m;
                int hAll = 0;
                double x = e.r.left();
                // Centre is checked before right; a text with neither flag is left-aligned at the
                // rectangle's left edge.
                if (e.allineamento & Qt::AlignHCenter) {
                    hAll = 1;
                    x = e.r.center().x();
                } else if (e.allineamento & Qt::AlignRight) {
                    hAll = 2;
                    x = e.r.right();
                }
                double y = e.r.center().y();
                // Top- or bottom-aligned text keeps its middle half the font size in from that
                // edge; at 10 pt this is about 1.76 mm.
                if (e.allineamento & Qt::AlignTop) y = e.r.top() + e.punti * 0.3528 * 0.5;
                if (e.allineamento & Qt::AlignBottom) y = e.r.bottom() - e.punti * 0.3528 * 0.5;
                s.testo(e.strato, carta(QPointF(x, y)), h, e.testo, hAll, 2);
                break;
            }
            }
        }
    }
    // The section's trace and sheet come last, after the plan's sheets.
    sezione(s, dati, imp);
}

}  // namespace

bool ScriviPlanimetriaDxf(const QString& percorso, const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni,
                          QString* errore) {
    // The layout comes first: if the chosen scale does not fit the sheet, it fails with the reason
    // and nothing is written.
    const auto imp = ImpaginaPlanimetria(dati, opzioni, errore);
    if (!imp) return false;
    MemoriaDxf w;
    {
        DL_Dxf dxf;
        // The layers declared in the table, with their colours; a sheet element's layer is taken
        // from the element as it is.
        std::vector<Strato> elenco{
            {strati::zona[0], coloreZona[0]},
            {strati::zona[1], coloreZona[1]},
            {strati::zona[2], coloreZona[2]},
            {strati::inviluppo[0], coloreZona[0]},
            {strati::inviluppo[1], coloreZona[1]},
            {strati::inviluppo[2], coloreZona[2]},
            {strati::tuttoIlLocale, 1},
            {strati::sorgenti, 7},
            {strati::etichette, 7},
            {strati::locali, 8},
            {strati::tabella, 7},
            {strati::cartiglio, 7},
            {"LEGENDA", 7},
            {"GRIGLIA", 9},
            {strati::sfondo, 8},
            {strati::sezione, 7},
        };
        // Header and tables must come before the entities, and the objects section and EOF after
        // them, in this order.
        intestazioneETabelle(dxf, w, elenco);
        w.sectionEntities();
        ScrittoreDxf s(dxf, w);
        entita(s, dati, *imp);
        w.sectionEnd();
        dxf.writeObjects(w);
        dxf.writeObjectsEnd(w);
        w.dxfEOF();
    }
    // The target is either the whole new drawing or what it was.
    return ScriviDocumento(percorso,
                           QByteArray::fromRawData(w.testo().data(), static_cast<qsizetype>(w.testo().size())), errore);
}

}  // namespace zepa
