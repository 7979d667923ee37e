// The elevation section along a chosen line: what each zone shape gives in
// the section plane, the line as the command line reads it, and
// `zepa-calcola --planimetria --sezione` read back by pdftotext and ezdxf.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <sstream>

#include "EsempioSuFile.h"
#include "MemoriaSorgente.h"
#include "PlanimetriaFoglio.h"
#include "SezionePlanimetria.h"
#include "StrumentoCalcola.h"
#include "StrumentoProva.h"

namespace zepa::test {
namespace {

// A positioned, classified source whose zone has the given shape.
struct Zona {
    // Defaults give a zone 2 sphere of radius 2 centred on the section line at (10, 0), quota 1,
    // so untouched it cuts from 8 to 12 along the line and from -1 to 3 in height.
    const char* zona = "zona 2";
    double x = 10, y = 0;
    std::optional<double> quota = 1.0;
    double raggio = 2;
    GeometriaZona::Forma forma = GeometriaZona::Forma::Sfera;
    double sopra = 0, sotto = 0;  // a cylinder's; a sphere's follow from its radius
    bool alSuolo = false;
    bool tuttoIlLocale = false;
    QString area = {};
};

// Builds source S<n>, marked classified and positioned, whose zone geometry takes its reach above
// and below from the shape: a cylinder uses the given `sopra` and `sotto`, a sphere its radius.
SorgenteInPianta sorgente(const Zona& z, int n) {
    SorgenteInPianta s;
    s.sigla = QStringLiteral("S%1").arg(n);
    s.descrizione = s.sigla;
    s.area = z.area;
    s.zona = QString::fromLatin1(z.zona);
    s.classificata = true;
    s.raggio = z.raggio;
    s.tuttoIlLocale = z.tuttoIlLocale;
    s.posizione = Posizione{z.x, z.y, z.quota};
    GeometriaZona g;
    g.forma = z.forma;
    g.raggio = z.raggio;
    g.alSuolo = z.alSuolo;
    g.zona = s.zona;
    g.sopra = z.forma == GeometriaZona::Forma::Sfera ? z.raggio : z.sopra;
    // A sphere at ground keeps only its upper half: radius 2 with `alSuolo` gives sopra 2 and
    // sotto 0, which the cases expect as a semicircle from 0 to 2.
    g.sotto = z.forma == GeometriaZona::Forma::Sfera ? (z.alSuolo ? 0 : z.raggio) : z.sotto;
    s.geometria = g;
    return s;
}

// Line from (0, 0) to (20, 0); a place 4 m high from x 2 to 6.
Sezione sezioneDi(const std::vector<Zona>& zone) {
    DatiPlanimetria d;
    // Sources are numbered from the current count plus one, so the first zone is S1, the second
    // S2, in the order given.
    for (const Zona& z : zone) d.sorgenti.push_back(sorgente(z, static_cast<int>(d.sorgenti.size()) + 1));
    d.locali.push_back({QStringLiteral("Locale L"), QPolygonF{{2, -1}, {6, -1}, {6, 1}, {2, 1}}, 4.0});
    // The line is 20 m long, so each case expects a section length of 20 and pieces are clipped to
    // 0..20 along it.
    return SezioneLungo(d, {{0, 0}, {20, 0}});
}

TEST(Sezione, OgniFormaNelPianoDellaLinea) {
    using F = GeometriaZona::Forma;
    // A sphere of radius 2 whose centre lies 1 m off the plane cuts a circle of radius sqrt(4 − 1)
    // = √3, the half-width and half-height used below.
    const double r3 = std::sqrt(3.0);
    struct Caso {
        const char* nome;
        Zona zona;
        bool tagliata;
        PezzoSezione::Forma forma = PezzoSezione::Forma::Cerchio;
        // `da`/`a` are positions along the line and `basso`/`alto` heights; cases not cut leave
        // them at zero, unchecked.
        double da = 0, a = 0, basso = 0, alto = 0;
    };
    // Worked cuts: tangent at y 2 gives nothing; centre at x −1 clipped at A gives 0..1 wide and
    // ±√3 high at x 0; the sonic cylinder at x 5, quota 1, sopra 4 gives 3..7 and 1..5; a ground
    // pool at quota 0.5 with sopra 2 runs from 0 to 2.5.
    const Caso casi[] = {
        {"sfera, la linea per il centro: tutta larga e alta", {}, true, PezzoSezione::Forma::Cerchio, 8, 12, -1, 3},
        {"sfera lontana dalla linea", {.y = 5}, false},
        {"sfera tangente alla linea", {.y = 2}, false},
        {"sfera a quota 3, a 1 m dalla linea",
         {.y = 1, .quota = 3.0},
         true,
         PezzoSezione::Forma::Cerchio,
         10 - r3,
         10 + r3,
         3 - r3,
         3 + r3},
        {"sfera al suolo: la metà sopra",
         {.quota = 0.0, .alSuolo = true},
         true,
         PezzoSezione::Forma::Semicerchio,
         8,
         12,
         0,
         2},
        {"sfera al suolo senza quota: a quota 0",
         {.quota = std::nullopt, .alSuolo = true},
         true,
         PezzoSezione::Forma::Semicerchio,
         8,
         12,
         0,
         2},
        {"sfera tagliata in A: il punto più alto sull'estremo",
         {.x = -1, .quota = 0.0},
         true,
         PezzoSezione::Forma::Cerchio,
         0,
         1,
         -r3,
         r3},
        {"sfera oltre A'", {.x = 23}, false},
        {"cilindro sonico: rettangolo tutto alto",
         {.x = 5, .forma = F::Cilindro, .sopra = 4},
         true,
         PezzoSezione::Forma::Rettangolo,
         3,
         7,
         1,
         5},
        {"cilindro subsonico: sopra e sotto la sorgente",
         {.quota = 3.0, .forma = F::Cilindro, .sopra = 1, .sotto = 2},
         true,
         PezzoSezione::Forma::Rettangolo,
         8,
         12,
         1,
         4},
        {"pozza al suolo senza quota",
         {.quota = std::nullopt, .forma = F::Cilindro, .sopra = 0.5, .alSuolo = true},
         true,
         PezzoSezione::Forma::Rettangolo,
         8,
         12,
         0,
         0.5},
        {"pozza da una sorgente a quota 0,5: dal suolo",
         {.quota = 0.5, .forma = F::Cilindro, .sopra = 2, .alSuolo = true},
         true,
         PezzoSezione::Forma::Rettangolo,
         8,
         12,
         0,
         2.5},
        {"sorgente senza quota fuori dal suolo: nulla", {.quota = std::nullopt}, false},
        {"zona di tutto il locale: da pavimento a soffitto",
         {.zona = "zona 1", .x = 4, .raggio = 0.5, .tuttoIlLocale = true, .area = QStringLiteral("locale l")},
         true,
         PezzoSezione::Forma::Rettangolo,
         2,
         6,
         0,
         4},
        {"zona di tutto il locale senza contorno", {.tuttoIlLocale = true, .area = QStringLiteral("altro")}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case builds its own section holding only that one zone plus the fixed place.
        const Sezione s = sezioneDi({c.zona});
        EXPECT_DOUBLE_EQ(s.lunghezza, 20);
        if (!c.tagliata) {
            EXPECT_TRUE(s.pezzi.empty());
            continue;
        }
        ASSERT_EQ(s.pezzi.size(), 1u);
        const PezzoSezione& z = s.pezzi.front();
        EXPECT_EQ(z.forma, c.forma);
        EXPECT_NEAR(z.da, c.da, 1e-9);
        EXPECT_NEAR(z.a, c.a, 1e-9);
        EXPECT_NEAR(z.basso, c.basso, 1e-9);
        EXPECT_NEAR(z.alto, c.alto, 1e-9);
        // The outline drawn is the cut the figures state.
        const QRectF b = ContornoPezzo(z, s.lunghezza).boundingRect();
        EXPECT_NEAR(b.left(), c.da, 1e-6);
        EXPECT_NEAR(b.right(), c.a, 1e-6);
        EXPECT_NEAR(b.top(), c.basso, 1e-6);
        EXPECT_NEAR(b.bottom(), c.alto, 1e-6);
    }
}

TEST(Sezione, CosaNonSiPuoMostrareVaNelleNote) {
    // S1 has no quota and is not at ground, S2 names an area with no outline, S3 sits inside
    // "Locale L"; only the first two cannot be shown and must appear in the notes.
    const Sezione s = sezioneDi({{.quota = std::nullopt},
                                 {.tuttoIlLocale = true, .area = QStringLiteral("altro")},
                                 {.x = 4, .tuttoIlLocale = true, .area = QStringLiteral("Locale L")}});
    const QString note = s.note.join('\n');
    EXPECT_TRUE(note.contains(QStringLiteral("S1")) && note.contains(QStringLiteral("quota della sorgente non nota")))
        << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("S2")) && note.contains(QStringLiteral("contorno del locale non noto")))
        << note.toStdString();
    // Area "Locale L" here and "locale l" in the previous test are both expected to find the
    // place, so S3 is drawn and not noted.
    EXPECT_FALSE(note.contains(QStringLiteral("S3"))) << note.toStdString();
    // The place's walls, and the source of the whole-place zone inside it.
    ASSERT_EQ(s.locali.size(), 1u);
    EXPECT_NEAR(s.locali.front().da, 2, 1e-9);
    EXPECT_NEAR(s.locali.front().a, 6, 1e-9);
    ASSERT_EQ(s.sorgenti.size(), 1u);
    // Source entries carry the index of their source in the input list, zero-based: 2 is S3.
    EXPECT_EQ(s.sorgenti.front().sorgente, 2u);
}

// A zone 1 inside a zone 2 round the same source: both cut, the zone 1
// within the zone 2, the source once at its quota.
TEST(Sezione, Zona1DentroZona2) {
    // Both zones share the default centre at quota 1: radius 3 spans heights −2..4 and radius 1
    // spans 0..2, so the zone 1 lies strictly inside.
    const Sezione s = sezioneDi({{.zona = "zona 2", .raggio = 3}, {.zona = "zona 1", .raggio = 1}});
    ASSERT_EQ(s.pezzi.size(), 2u);
    const PezzoSezione& z2 = s.pezzi[0];
    const PezzoSezione& z1 = s.pezzi[1];
    // `livello` follows the zone's number: 2 for "zona 2", 1 for "zona 1".
    EXPECT_EQ(z2.livello, 2);
    EXPECT_EQ(z1.livello, 1);
    EXPECT_TRUE(z1.da > z2.da && z1.a < z2.a && z1.basso > z2.basso && z1.alto < z2.alto);
    ASSERT_EQ(s.sorgenti.size(), 2u);
    EXPECT_DOUBLE_EQ(s.sorgenti[0].ascissa, 10);
    EXPECT_DOUBLE_EQ(s.sorgenti[0].quota, 1);
    // The section's height range comes from the outermost piece: 1 + 3 = 4 and 1 − 3 = −2.
    EXPECT_DOUBLE_EQ(s.quotaMassima(), 4);
    EXPECT_DOUBLE_EQ(s.quotaMinima(), -2);
}

TEST(Sezione, LineaDallaRigaDiComando) {
    struct Caso {
        const char* testo;
        bool valida;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    // Only semicolons separate the four numbers, while a comma or point may mark decimals; wrong
    // counts, empty fields, two commas in one number, infinite, NaN or overflowing values, and
    // ends equal or almost equal are all refused.
    const Caso casi[] = {
        {"0;5,5;40;5,5", true, 0, 5.5, 40, 5.5},
        {" -1.25 ; 2 ; 3 ; 4.5 ", true, -1.25, 2, 3, 4.5},
        {"1,2,3,4", false},
        {"1;2;3", false},
        {"1;2;3;4;5", false},
        {"1;;3;4", false},
        {"a;2;3;4", false},
        {"1,5,5;2;3;4", false},
        {"inf;2;3;4", false},
        {"nan;2;3;4", false},
        {"1e400;2;3;4", false},
        {"3;4;3;4", false},
        {"3;4;3,0001;4", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        QString errore;
        const auto l = LeggiLineaSezione(QString::fromUtf8(c.testo), &errore);
        ASSERT_EQ(l.has_value(), c.valida) << errore.toStdString();
        if (!l) {
            // A refused line must always come with an explanation for the user.
            EXPECT_FALSE(errore.isEmpty());
            continue;
        }
        EXPECT_DOUBLE_EQ(l->a.x(), c.x1);
        EXPECT_DOUBLE_EQ(l->a.y(), c.y1);
        EXPECT_DOUBLE_EQ(l->b.x(), c.x2);
        EXPECT_DOUBLE_EQ(l->b.y(), c.y2);
    }
}

// The section has a sheet of its own, after the plan's, and the line's
// ends lie on the plan.
TEST(Sezione, FoglioProprioELineaSullaPianta) {
    DatiPlanimetria d;
    d.sorgenti.push_back(sorgente({.x = 10, .y = 10}, 1));
    OpzioniPlanimetria o;
    o.sezione = LineaSezione{{-30, 10}, {40, 10}};
    QString errore;
    // One source at (10, 10) and a 70 m line along Y = 10 crossing it, laid out at the scale the
    // layout picks itself.
    const auto imp = ImpaginaPlanimetria(d, o, &errore);
    ASSERT_TRUE(imp) << errore.toStdString();
    ASSERT_TRUE(imp->sezione);
    // The section's sheet index is the last one, so it follows every sheet of the plan.
    EXPECT_EQ(imp->sezione->foglio, imp->fogli.size() - 1);
    EXPECT_GE(imp->fogli.size(), 2u);
    // Both ends, mapped to paper through `carta`, must fall inside the plan's drawing area.
    for (const QPointF& p : {o.sezione->a, o.sezione->b}) EXPECT_TRUE(imp->pianta.contains(imp->carta(p.x(), p.y())));
    // At a chosen scale the line must fit the sheet, or nothing is drawn.
    o.scala = 50;
    // A 340 m line at scale 50 is expected not to fit, so the layout is refused with an error
    // naming the section line.
    o.sezione = LineaSezione{{-300, 10}, {40, 10}};
    EXPECT_FALSE(ImpaginaPlanimetria(d, o, &errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("linea di sezione"))) << errore.toStdString();
}

// zepa-calcola in this process (the shared runner of the tests).
EsitoStrumento calcola(const QStringList& args) { return Esegui(args); }

// Runs an outside tool for up to 120 s; on timeout or a non-zero exit the text returned starts
// with "ERRORE " and carries its standard error, so the caller's check fails showing why.
QString esegui(const QString& programma, const QStringList& args) {
    QProcess p;
    p.start(programma, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QStringLiteral("ERRORE ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

class RigaDiComandoSezione : public ::testing::Test {
protected:
    void SetUp() override {
        progetto = dir.filePath(QStringLiteral("p.zpr"));
        ASSERT_TRUE(CopiaDellEsempio(progetto));
        QString errore;
        // Columns are completed with a comma separator, matching the '1,5' quota text written
        // next.
        ASSERT_TRUE(CompletaColonneProgetto(progetto, ',', &errore)) << errore.toStdString();
        // The sources in a row along Y = 20, 7 m apart from X = 17.
        ASSERT_GE(
            EseguiSulFile(progetto, QStringLiteral("UPDATE PROGETTO SET X = 10 + rowid * 7, Y = '20', Quota = '1,5'"),
                          {}, &errore),
            0)
            << errore.toStdString();
    }
    // The fixture owns the temporary directory, so every file it holds goes with the fixture.
    QTemporaryDir dir;
    QString progetto;
};

TEST_F(RigaDiComandoSezione, PdfEDxfLettiDaFuori) {
    const QString pdf = dir.filePath(QStringLiteral("s.pdf")), dxf = dir.filePath(QStringLiteral("s.dxf"));
    // The same command runs once per output name, one PDF and one DXF; the line mixes comma and
    // point decimals and runs along Y = 20 through the sources at X 17, 24, and on.
    for (const QString& file : {pdf, dxf}) {
        const EsitoStrumento u = calcola(
            {"--separatore", ",", "--progetto", progetto, "--planimetria", file, "--sezione", "0;20,0;70;20.0"});
        EXPECT_EQ(u.codice, 0) << u.err;
        ASSERT_GT(QFileInfo(file).size(), 0);
    }
    // Plain text without layout is enough to find the section's title and its axis label.
    const QString testo = esegui(QStringLiteral(ZEPA_PDFTOTEXT), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(testo.contains(QStringLiteral("Sezione A-A'"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Quota [m]"))) << testo.toStdString();

    // ezdxf: the layer, its entities, the hatches in the zones' colours, and
    // the trace on the plan from A to A'.
    const QString script = QStringLiteral(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
assert "SEZIONE" in doc.layers, "strato SEZIONE"
msp = doc.modelspace()
sez = [e for e in msp if e.dxf.layer == "SEZIONE"]
tipi = {e.dxftype() for e in sez}
assert "HATCH" in tipi and "TEXT" in tipi, tipi
testi = {e.dxf.text for e in sez if e.dxftype() == "TEXT"}
assert "A" in testi and "A'" in testi, testi
linee = [e for e in sez if e.dxftype() in ("POLYLINE", "LWPOLYLINE")]
def punti(e):
    return [tuple(v.dxf.location)[:2] for v in e.vertices] if e.dxftype() == "POLYLINE" else [tuple(p)[:2] for p in e.get_points()]
traccia = [p for p in map(punti, linee) if len(p) == 2 and abs(p[0][0]) < 1e-9 and abs(p[0][1] - 20) < 1e-9]
assert traccia and abs(traccia[0][1][0] - 70) < 1e-9, "traccia"
print("ok", len(sez))
)");
    // The script gets the DXF as its first argument and prints "ok" only after every assertion has
    // passed, including the trace starting at (0, 20) and ending at X 70.
    const QString uscita = esegui(QStringLiteral(ZEPA_PYTHON3), {QStringLiteral("-c"), script, dxf});
    EXPECT_TRUE(uscita.startsWith(QStringLiteral("ok"))) << uscita.toStdString();
}

TEST_F(RigaDiComandoSezione, LineaErrataNonScriveNulla) {
    const QString pdf = dir.filePath(QStringLiteral("s.pdf"));
    // Commas only, three numbers, a zero-length line and a non-number: each is an argument error,
    // exit 2, with no PDF left behind.
    for (const char* linea : {"0,20,70,20", "0;20;70", "0;20;0;20", "x;20;70;20"}) {
        const EsitoStrumento u = calcola({"--progetto", progetto, "--planimetria", pdf, "--sezione", linea});
        EXPECT_EQ(u.codice, 2) << linea;
        EXPECT_NE(u.err.find("--sezione"), std::string::npos) << u.err;
        EXPECT_FALSE(QFileInfo::exists(pdf)) << linea;
    }
    // A section without a plan to draw it on is refused before any output.
    const EsitoStrumento senza = calcola({"--progetto", progetto, "--tutte", "--sezione", "0;20;70;20"});
    EXPECT_EQ(senza.codice, 2);
    EXPECT_NE(senza.err.find("solo con --planimetria"), std::string::npos) << senza.err;
    // Off the sheet at the chosen scale: nothing written, 3.
    const EsitoStrumento fuori = calcola({"--separatore", ",", "--progetto", progetto, "--planimetria", pdf, "--scala",
                                          "50", "--sezione", "-500;20;70;20"});
    // A line that cannot fit the sheet is exit 3, apart from the argument errors' 2, and still
    // writes nothing.
    EXPECT_EQ(fuori.codice, 3) << fuori.err;
    EXPECT_NE(fuori.err.find("linea di sezione"), std::string::npos) << fuori.err;
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

}  // namespace
}  // namespace zepa::test
