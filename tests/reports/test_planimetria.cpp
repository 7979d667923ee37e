// The plant's classification drawing: the envelope of overlapping zones, the
// choice of the scale, the sources' notes, the writers' all-or-nothing files
// and `zepa-calcola --planimetria`. The outside readers' checks of the three
// formats are in verifica_planimetria.py.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

#include "AmbienteRegistrato.h"
#include "BancaDati.h"
#include "DisegnoZona.h"
#include "EsempioSuFile.h"
#include "FileProva.h"
#include "LocaliProgetto.h"
#include "MemoriaSorgente.h"
#include "PlanimetriaFoglio.h"
#include "PlanimetriaProva.h"
#include "SfondoDxf.h"
#include "StrumentoCalcola.h"
#include "StrumentoProva.h"

namespace zepa::test {
namespace {

constexpr double pi = std::numbers::pi;

double lunghezza(const std::vector<ArcoInviluppo>& archi) {
    double l = 0;
    for (const auto& a : archi) l += (a.fine - a.inizio) / 180 * pi * a.raggio;
    return l;
}

// Every point of every arc lies on the union's outline: inside no other
// circle; and every point of a circle's outline that no other circle covers
// lies on an arc.
void VerificaInviluppo(const std::vector<ArcoInviluppo>& cerchi, const std::vector<ArcoInviluppo>& archi) {
    const auto dentroAltro = [&](double x, double y, std::size_t proprio) {
        for (std::size_t j = 0; j < cerchi.size(); ++j)
            if (j != proprio && std::hypot(x - cerchi[j].cx, y - cerchi[j].cy) < cerchi[j].raggio - 1e-7) return true;
        return false;
    };
    for (const auto& a : archi) {
        std::size_t proprio = cerchi.size();
        for (std::size_t j = 0; j < cerchi.size(); ++j)
            if (cerchi[j].cx == a.cx && cerchi[j].cy == a.cy && cerchi[j].raggio == a.raggio) proprio = j;
        ASSERT_LT(proprio, cerchi.size());
        for (int k = 1; k < 20; ++k) {
            const double t = (a.inizio + (a.fine - a.inizio) * k / 20) / 180 * pi;
            EXPECT_FALSE(dentroAltro(a.cx + a.raggio * std::cos(t), a.cy + a.raggio * std::sin(t), proprio))
                << a.cx << ' ' << a.cy << ' ' << a.inizio << ' ' << a.fine;
        }
    }
    for (std::size_t i = 0; i < cerchi.size(); ++i) {
        for (int k = 0; k < 72; ++k) {
            const double gradi = k * 5 + 2.5, t = gradi / 180 * pi;
            const double x = cerchi[i].cx + cerchi[i].raggio * std::cos(t),
                         y = cerchi[i].cy + cerchi[i].raggio * std::sin(t);
            if (dentroAltro(x, y, i)) continue;
            bool suUnArco = false;
            for (const auto& a : archi) {
                if (std::hypot(a.cx - cerchi[i].cx, a.cy - cerchi[i].cy) > 1e-12 || a.raggio != cerchi[i].raggio)
                    continue;
                for (double g : {gradi, gradi + 360})
                    suUnArco = suUnArco || (g >= a.inizio - 1e-9 && g <= a.fine + 1e-9);
            }
            // A point on a duplicate's outline is on the first one's arc.
            EXPECT_TRUE(suUnArco) << "cerchio " << i << " a " << gradi << " gradi";
        }
    }
}

TEST(Inviluppo, CasiNoti) {
    struct Caso {
        const char* nome;
        std::vector<ArcoInviluppo> cerchi;
        double perimetro;
        std::size_t anelli;
    };
    const double r = 1;
    const std::vector<Caso> casi{
        {"uno", {{0, 0, 2}}, 2 * pi * 2, 1},
        {"separati", {{0, 0, 1}, {5, 0, 1}}, 4 * pi, 2},
        // Two unit circles one radius apart: each keeps 240 degrees.
        {"sovrapposti", {{0, 0, r}, {1, 0, r}}, 2 * (240.0 / 360) * 2 * pi, 1},
        {"uno dentro l'altro", {{0, 0, 4}, {1, 0, 1.5}}, 2 * pi * 4, 1},
        {"coincidenti", {{3, 3, 2}, {3, 3, 2}}, 2 * pi * 2, 1},
        {"tangenti all'interno", {{0, 0, 2}, {1, 0, 1}}, 2 * pi * 2, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto archi = Inviluppo(c.cerchi);
        EXPECT_NEAR(lunghezza(archi), c.perimetro, 1e-9);
        VerificaInviluppo(c.cerchi, archi);
        const auto anelli = AnelliInviluppo(archi);
        ASSERT_TRUE(anelli.has_value());
        EXPECT_EQ(anelli->size(), c.anelli);
    }
}

TEST(Inviluppo, AnelloDiCerchiConUnVuotoInMezzo) {
    // Twelve circles round a ring: the union has an outer outline and a hole.
    std::vector<ArcoInviluppo> cerchi;
    for (int k = 0; k < 12; ++k) cerchi.push_back({10 * std::cos(k * pi / 6), 10 * std::sin(k * pi / 6), 3.5, 0, 360});
    const auto archi = Inviluppo(cerchi);
    VerificaInviluppo(cerchi, archi);
    const auto anelli = AnelliInviluppo(archi);
    ASSERT_TRUE(anelli.has_value());
    EXPECT_EQ(anelli->size(), 2u);
}

TEST(Inviluppo, MoltiCerchiACaso) {
    std::mt19937 g(7);
    std::uniform_real_distribution<double> pos(0, 60), rag(0.5, 6);
    std::vector<ArcoInviluppo> cerchi;
    for (int i = 0; i < 150; ++i) cerchi.push_back({pos(g), pos(g), rag(g), 0, 360});
    cerchi.push_back(cerchi[3]);  // a source counted twice
    const auto archi = Inviluppo(cerchi);
    VerificaInviluppo(cerchi, archi);
    const auto anelli = AnelliInviluppo(archi);
    ASSERT_TRUE(anelli.has_value());
    std::size_t n = 0;
    for (const auto& a : *anelli) n += a.size();
    EXPECT_EQ(n, archi.size());
}

DatiPlanimetria UnaSorgente(double raggio, double x = 100, double y = 200) {
    RaccoltaPlanimetria r([x, y](const SorgenteClassificata&) { return Posizione{x, y, 1.0}; }, ',');
    r(Classificata("S", "zona 2", QString::number(raggio).replace('.', ',').toStdString()));
    return r.dati();
}

TEST(Impaginazione, LaScalaNormalizzataMaggioreCheEntra) {
    struct Caso {
        double diametro;  // m
        FormatoFoglio foglio;
        double scala;
    };
    for (const Caso& c : std::vector<Caso>{{10, FormatoFoglio::A3, 50},
                                           {20, FormatoFoglio::A3, 100},
                                           {40, FormatoFoglio::A3, 200},
                                           {50, FormatoFoglio::A3, 250},
                                           {100, FormatoFoglio::A3, 500},
                                           {200, FormatoFoglio::A3, 1000},
                                           {400, FormatoFoglio::A3, 2000},
                                           {200, FormatoFoglio::A1, 500},
                                           {0.01, FormatoFoglio::A3, 50}}) {
        SCOPED_TRACE(c.diametro);
        const auto imp = ImpaginaPlanimetria(UnaSorgente(c.diametro / 2), {c.foglio, 0}, nullptr);
        ASSERT_TRUE(imp.has_value());
        EXPECT_EQ(imp->scala, c.scala);
        // The whole zone lies inside the plan's frame.
        const QPointF a = imp->carta(100 - c.diametro / 2, 200 - c.diametro / 2);
        const QPointF b = imp->carta(100 + c.diametro / 2, 200 + c.diametro / 2);
        EXPECT_TRUE(imp->pianta.contains(a) && imp->pianta.contains(b));
    }
}

// Each format written over a file that holds an earlier drawing ("prima",
// made read-only when asked), the write expected to be refused: the reason
// names `motivo`, the file stays as it was and no temporary file is left.
void NullaSostituito(const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni, bool solaLettura,
                     const QString& motivo) {
    QTemporaryDir dir;
    for (const char* formato : {"pdf", "svg", "dxf"}) {
        const QString file = dir.filePath(QStringLiteral("p.") + QLatin1String(formato));
        ScriviContenuto(file, "prima");
        if (solaLettura) {
            ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        QString errore;
        EXPECT_FALSE(ScriviPlanimetria(file, dati, opzioni, &errore)) << formato;
        EXPECT_TRUE(errore.contains(motivo)) << formato << " " << errore.toStdString();
        EXPECT_EQ(Contenuto(file), QByteArray("prima")) << formato;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "file provvisori rimasti";
}

TEST(Impaginazione, UnaScalaSceltaCheNonEntraNonScriveNulla) {
    NullaSostituito(UnaSorgente(30), {FormatoFoglio::A3, 100}, false, QStringLiteral("1:100"));
}

TEST(Raccolta, SigleNoteETestata) {
    const DatiPlanimetria d = ImpiantoDiProva(QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr"));
    ASSERT_EQ(d.sorgenti.size(), 13u);
    for (std::size_t i = 0; i < d.sorgenti.size(); ++i)
        EXPECT_EQ(d.sorgenti[i].sigla, QStringLiteral("S%1").arg(i + 1));
    // The six shipped sources classify and carry the project's header.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(d.sorgenti[i].classificata) << i;
        EXPECT_TRUE(d.sorgenti[i].posizione.has_value()) << i;
    }
    EXPECT_FALSE(d.testata.societa.isEmpty());
    const SorgenteInPianta& locale = d.sorgenti[10];
    EXPECT_TRUE(locale.tuttoIlLocale);
    ASSERT_NE(LocaleDellaSorgente(d, locale), nullptr);
    EXPECT_EQ(CerchiDellaZona(d, 2).size() + CerchiDellaZona(d, 1).size() + CerchiDellaZona(d, 0).size(), [&] {
        std::size_t n = 0;
        for (const auto& s : d.sorgenti)
            n += s.classificata && s.posizione && !s.tuttoIlLocale && LivelloZona(s.zona) && s.raggio > 0;
        return n;
    }());
    const QString note = NotePlanimetria(d).join('\n');
    EXPECT_TRUE(note.contains(QStringLiteral("S12 «Pompa P-801 da posizionare»: zona 2, senza posizione")))
        << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("S13 «Valvola V-901 senza sostanza»: non classificata")));
    EXPECT_TRUE(
        note.contains(QStringLiteral("S11 «Compressore K-701 nel suo locale»: zona 1 estesa a tutto il locale "
                                     "«Locale K-701», disegnato")));
}

TEST(Raccolta, TuttoIlLocaleSenzaContornoNonDiventaUnCerchio) {
    RaccoltaPlanimetria r([](const SorgenteClassificata&) { return Posizione{5, 5, 0.0}; }, ',');
    r(Classificata("Pompa in sala", "zona 1", "0,90", "Sala senza contorno", true));
    const DatiPlanimetria& d = r.dati();
    EXPECT_TRUE(CerchiDellaZona(d, 1).empty());
    EXPECT_TRUE(NotePlanimetria(d).join(' ').contains(QStringLiteral("contorno del locale non noto")));
}

// The outlines the project keeps reach the drawing exactly; one that is no
// polygon is left out with a warning, never drawn wrong.
TEST(Raccolta, ContorniDelProgetto) {
    QTemporaryDir dir;
    const QString progetto = dir.filePath(QStringLiteral("p.zpr"));
    ASSERT_TRUE(CopiaDellEsempio(progetto));
    const LocaleProgetto sala{QStringLiteral("Sala pompe"), {{28.1, 7.3}, {35, 7.3}, {35, 12.7}, {28.1, 12.7}}, 3.5};
    const LocaleProgetto cabina{QStringLiteral("Cabina K-301"), {{40, 19}, {44.5, 19}, {44.5, 23.25}, {41, 24}}, 4};
    ASSERT_TRUE(ScriviLocale(progetto, sala));
    ASSERT_TRUE(ScriviLocale(progetto, cabina));
    {
        ScritturaBancaDati db(progetto, ',');
        ASSERT_TRUE(db.Interroga(QStringLiteral("INSERT INTO LOCALI VALUES ('Piegato', '0;0 1;0', 3)")));
        ASSERT_TRUE(db.Conferma());
    }
    AmbienteRegistrato ambiente;
    std::ostringstream err;
    DatiPlanimetria d;
    ASSERT_EQ(RaccogliPlanimetria(progetto, ambiente, ',', err, d), 0) << err.str();
    ASSERT_EQ(d.locali.size(), 2u);
    EXPECT_EQ(d.locali[0].area, sala.area);
    EXPECT_EQ(d.locali[1].contorno, (QPolygonF{{40, 19}, {44.5, 19}, {44.5, 23.25}, {41, 24}}));
    EXPECT_EQ(d.locali[1].altezza, 4);
    EXPECT_NE(err.str().find("\"Piegato\" non è un poligono"), std::string::npos) << err.str();
}

// A place whose zone fills it, inside a circle of the same zone type, is
// filled as the zone whichever way its vertices turn: never a hole.
TEST(Disegno, LocaleInteroDentroUnCerchioDellaStessaZona) {
    for (const bool orario : {false, true}) {
        SCOPED_TRACE(orario);
        RaccoltaPlanimetria r(
            [](const SorgenteClassificata& s) {
                return s.caso.T_area == "Cabina" ? Posizione{1, 1, 0.0} : Posizione{0, 0, 0.0};
            },
            ',');
        r(Classificata("Flangia", "zona 2", "20,00"));
        r(Classificata("Valvola in cabina", "zona 2", "1,00", "Cabina", true));
        DatiPlanimetria d = r.dati();
        QPolygonF cabina{{-3, -3}, {5, -3}, {5, 5}, {-3, 5}};
        if (orario) std::reverse(cabina.begin(), cabina.end());
        d.locali.push_back({QStringLiteral("Cabina"), cabina, 3});
        const auto imp = ImpaginaPlanimetria(d, {}, nullptr);
        ASSERT_TRUE(imp);
        constexpr double u = 4;
        QImage img((imp->foglio * u).toSize(), QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            DisegnaPianta(p, u, d, *imp);
        }
        // The share of white pixels round the place's centre (clear of its
        // outline, the symbol and the names): none where the zone is filled.
        const QPointF centro = imp->carta(1, -1.5) * u;
        int bianchi = 0, tutti = 0;
        for (int dx = -6; dx <= 6; ++dx)
            for (int dy = -6; dy <= 6; ++dy, ++tutti)
                bianchi += img.pixelColor(static_cast<int>(centro.x()) + dx, static_cast<int>(centro.y()) + dy) ==
                           QColor(Qt::white);
        EXPECT_LT(bianchi, tutti / 10) << bianchi << " di " << tutti;
    }
}

// A drawing the user made read-only is the user's: refused with the reason,
// never replaced (the writers once replaced it through a rename).
TEST(Scrittura, UnFileInSolaLetturaResta) { NullaSostituito(UnaSorgente(3), {}, true, QStringLiteral("sola lettura")); }

TEST(Scrittura, CartellaCheNonSiPuoCreare) {
    // Beneath a plain file: no folder, whoever runs the test.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const char* formato : {"pdf", "svg", "dxf"}) {
        QString errore;
        EXPECT_FALSE(
            ScriviPlanimetria(file + QStringLiteral("/p.") + QLatin1String(formato), UnaSorgente(3), {}, &errore))
            << formato;
        EXPECT_FALSE(errore.isEmpty()) << formato;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(Sfondo, FileCheNonSonoUnDisegno) {
    QTemporaryDir dir;
    const QString testo = dir.filePath(QStringLiteral("testo.dxf"));
    ScriviContenuto(testo, "non sono un DXF\n");
    for (const QString& file : {testo, dir.filePath(QStringLiteral("manca.dxf"))}) {
        QString errore;
        EXPECT_FALSE(LeggiSfondoDxf(file, &errore).has_value());
        EXPECT_FALSE(errore.isEmpty());
    }
}

// zepa-calcola in this process (the shared runner of the tests).
EsitoStrumento calcola(const QStringList& args) { return Esegui(args); }

TEST(RigaDiComando, Planimetria) {
    QTemporaryDir dir;
    const QString progetto = dir.filePath(QStringLiteral("p.zpr"));
    ASSERT_TRUE(CopiaDellEsempio(progetto));
    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    struct Errato {
        QStringList args;
        const char* messaggio;
    };
    for (const Errato& e : std::vector<Errato>{
             {{"--progetto", progetto, "--planimetria", pdf, "--scala", "20"}, "--scala"},
             {{"--progetto", progetto, "--planimetria", pdf, "--scala", "5000"}, "--scala"},
             {{"--progetto", progetto, "--planimetria", pdf, "--foglio", "A4"}, "--foglio"},
             {{"--progetto", progetto, "--tutte", "--sfondo", "x.dxf"}, "solo con --planimetria"},
             {{"--progetto", progetto, "--planimetria", dir.filePath(QStringLiteral("p.png"))}, ".pdf, .svg o .dxf"},
             {{"--progetto", progetto, "--planimetria", dir.filePath(QStringLiteral("p.zpr.pdf")), "--tutte"},
              "una sola"},
         }) {
        const EsitoStrumento u = calcola(e.args);
        EXPECT_EQ(u.codice, 2) << e.args.join(' ').toStdString();
        EXPECT_NE(u.err.find(e.messaggio), std::string::npos) << u.err;
    }
    // The drawing never overwrites the project it is made from.
    {
        const QString dxf = dir.filePath(QStringLiteral("p.dxf"));
        ASSERT_TRUE(QFile::copy(progetto, dxf));
        const EsitoStrumento u = calcola({"--progetto", dxf, "--planimetria", dxf});
        EXPECT_EQ(u.codice, 2) << u.err;
        EXPECT_NE(u.err.find("non verrebbe letto ma sostituito"), std::string::npos) << u.err;
    }
    // Nothing written: 3, with the reason.
    {
        const EsitoStrumento u =
            calcola({"--progetto", dir.filePath(QStringLiteral("manca.zpr")), "--planimetria", pdf});
        EXPECT_EQ(u.codice, 3) << u.err;
        EXPECT_FALSE(QFileInfo::exists(pdf));
        const EsitoStrumento v = calcola(
            {"--progetto", progetto, "--planimetria", pdf, "--sfondo", dir.filePath(QStringLiteral("manca.dxf"))});
        EXPECT_EQ(v.codice, 3) << v.err;
        EXPECT_NE(v.err.find("non scritta"), std::string::npos) << v.err;
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
    // A project whose sources stand nowhere yet: the drawing with its
    // table and notes, and 1, since no zone is drawn.
    for (const char* formato : {"pdf", "svg", "dxf"}) {
        const QString file = dir.filePath(QStringLiteral("pianta.") + QLatin1String(formato));
        const EsitoStrumento u =
            calcola({"--separatore", ",", "--progetto", progetto, "--planimetria", file, "--foglio", "a1"});
        EXPECT_EQ(u.codice, 1) << u.err;
        EXPECT_TRUE(QFileInfo(file).size() > 0) << formato;
        EXPECT_NE(u.out.find("planimetria=" + file.toStdString()), std::string::npos) << u.out;
        EXPECT_NE(u.err.find("senza posizione"), std::string::npos) << u.err;
    }
}

// Positions stored in the project: every zone drawn, status 0; a source with
// only one coordinate is not placed anywhere.
TEST(RigaDiComando, PlanimetriaDelleSorgentiPosizionate) {
    QTemporaryDir dir;
    const QString progetto = dir.filePath(QStringLiteral("p.zpr"));
    ASSERT_TRUE(CopiaDellEsempio(progetto));
    QString errore;
    ASSERT_TRUE(CompletaColonneProgetto(progetto, ',', &errore)) << errore.toStdString();
    const auto posiziona = [&](const char* x, const char* y) {
        ASSERT_GE(EseguiSulFile(progetto, QStringLiteral("UPDATE PROGETTO SET X = ?, Y = ?, Quota = '1,5'"),
                                {QString::fromUtf8(x), QString::fromUtf8(y)}, &errore),
                  0)
            << errore.toStdString();
        ASSERT_GE(EseguiSulFile(progetto, QStringLiteral("UPDATE PROGETTO SET X = X + rowid * 7"), {}, &errore), 0)
            << errore.toStdString();
    };
    posiziona("10,5", "20,25");
    const QString dxf = dir.filePath(QStringLiteral("pianta.dxf"));
    const EsitoStrumento u = calcola({"--separatore", ",", "--progetto", progetto, "--planimetria", dxf});
    EXPECT_EQ(u.codice, 0) << u.err;
    EXPECT_NE(u.out.find("scala=1:"), std::string::npos) << u.out;
    EXPECT_GT(QFileInfo(dxf).size(), 0);
    EXPECT_EQ(u.err.find("senza posizione"), std::string::npos) << u.err;

    posiziona("10,5", "");
    const EsitoStrumento v = calcola({"--separatore", ",", "--progetto", progetto, "--planimetria", dxf});
    EXPECT_EQ(v.codice, 1) << v.err;
    EXPECT_NE(v.err.find("senza posizione"), std::string::npos) << v.err;
}

#ifdef ZEPA_CALCOLA
// The tool as a script runs it, with no display named: it makes its own
// fonts' application and writes every format (it once aborted on the fonts).
TEST(RigaDiComando, PlanimetriaDalloStrumento) {
    QTemporaryDir dir;
    const QString progetto = dir.filePath(QStringLiteral("p.zpr"));
    ASSERT_TRUE(CopiaDellEsempio(progetto));
    for (const char* formato : {"pdf", "svg", "dxf"}) {
        const QString file = dir.filePath(QStringLiteral("pianta.") + QLatin1String(formato));
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
        ambiente.remove(QStringLiteral("DISPLAY"));
        ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
        p.setProcessEnvironment(ambiente);
        p.start(QStringLiteral(ZEPA_CALCOLA), {"--separatore", ",", "--progetto", progetto, "--planimetria", file});
        ASSERT_TRUE(p.waitForFinished(120000)) << formato;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << formato << p.readAllStandardError().toStdString();
        // The sources stand nowhere: drawn with their notes, status 1.
        EXPECT_EQ(p.exitCode(), 1) << formato << p.readAllStandardError().toStdString();
        EXPECT_GT(QFileInfo(file).size(), 0) << formato;
    }
}
#endif

}  // namespace
}  // namespace zepa::test
