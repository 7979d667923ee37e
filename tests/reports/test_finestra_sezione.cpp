// The plan window's section: "Sezione" then two clicks on the plan choose the
// line, the exports carry it, its sheet shows below the plan's, "Togli
// sezione" drops it.
#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "FileProva.h"
#include "FinestraPlanimetriaProva.h"
#include "Fotografia.h"

namespace zepa::test {
namespace {

QByteArray dxfEsportato(FinestraPlanimetria& f, const QTemporaryDir& dir) {
    f.sceltaFile() = [&dir](const QString&) { return dir.filePath(QStringLiteral("esportata")); };
    if (!f.Esporta(QStringLiteral("dxf"))) return {};
    return Contenuto(dir.filePath(QStringLiteral("esportata.dxf")));
}

TEST_F(FinestraPlanimetriaAperta, SezioneSceltaConDueClic) {
    auto* sezione = f.findChild<QPushButton*>(QStringLiteral("C_sezione"));
    auto* togli = f.findChild<QPushButton*>(QStringLiteral("C_togliSezione"));
    ASSERT_TRUE(sezione && togli);
    const auto imp = ImpaginaPlanimetria(dati, {}, nullptr);
    ASSERT_TRUE(imp);

    sezione->click();
    EXPECT_TRUE(sezione->isChecked());
    // Off the plan's frame: refused, nothing chosen.
    EXPECT_FALSE(f.PuntoSezione(imp->pianta.topLeft() - QPointF(5, 5)));
    const QPointF a = imp->pianta.center() - QPointF(40, 0), b = imp->pianta.center() + QPointF(40, 0);
    EXPECT_TRUE(f.PuntoSezione(a));
    EXPECT_FALSE(f.sezione());
    EXPECT_TRUE(f.PuntoSezione(b));
    ASSERT_TRUE(f.sezione());
    EXPECT_FALSE(sezione->isChecked());
    EXPECT_NEAR(f.sezione()->a.x(), imp->impianto(a).x(), 1e-9);
    EXPECT_NEAR(f.sezione()->b.y(), imp->impianto(b).y(), 1e-9);
    EXPECT_TRUE(f.didascalia().contains(QStringLiteral("Sezione A-A'")));

    QTemporaryDir dir;
    EXPECT_TRUE(dxfEsportato(f, dir).contains("\nA'\n"));
    if (const QByteArray foto = qgetenv("ZEPA_FOTO"); !foto.isEmpty())
        Salva(&f, QDir(QString::fromLocal8Bit(foto)), "planimetria-sezione.png");

    // A zero-length line is refused with a message and the chosen one stays.
    sezione->click();
    EXPECT_TRUE(f.PuntoSezione(a));
    EXPECT_FALSE(f.PuntoSezione(a));
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi()[0].find("lunghezza nulla"), std::string::npos);
    EXPECT_TRUE(f.sezione());

    togli->click();
    EXPECT_FALSE(f.sezione());
    const QByteArray senza = dxfEsportato(f, dir);
    EXPECT_FALSE(senza.isEmpty());
    EXPECT_FALSE(senza.contains("\nA'\n"));
}

// The user's way: mouse clicks on the view, at a point of a sheet on view
// given in mm on that sheet.
class SezioneConIlMouse : public FinestraPlanimetriaAperta {
protected:
    void SetUp() override {
        FinestraPlanimetriaAperta::SetUp();
        sezione = f.findChild<QPushButton*>(QStringLiteral("C_sezione"));
        togli = f.findChild<QPushButton*>(QStringLiteral("C_togliSezione"));
        schede = f.findChild<QTabBar*>(QStringLiteral("T_fogli"));
        ASSERT_TRUE(sezione && togli && schede);
        ASSERT_TRUE(imp);
        a = imp->carta(2, 26.5);
        b = imp->carta(40, 26.5);
        QObject::connect(&f, &FinestraPlanimetria::sorgenteScelta, [this](const QString& d) { scelte << d; });
    }
    void clic(std::size_t foglio, const QPointF& mm) {
        const QPointF scena = f.RettangoloFoglio(foglio).topLeft() + mm * 4;
        ASSERT_TRUE(f.vista()->mapToScene(f.vista()->viewport()->rect()).boundingRect().contains(scena))
            << "not on view";
        QTest::mouseClick(f.vista()->viewport(), Qt::LeftButton, {}, f.vista()->mapFromScene(scena));
    }
    // The sheet the middle of the view shows.
    bool inVista(std::size_t foglio) const {
        return f.RettangoloFoglio(foglio).contains(f.vista()->mapToScene(f.vista()->viewport()->rect().center()));
    }
    // Where a plant point stands on the plan's sheet as the window lays it
    // out now: a line's ends widen the plan's extent.
    QPointF carta(double x, double y) const { return f.impaginazione()->carta(x, y); }
    QPointF carta(const SorgenteInPianta& s) const { return carta(s.posizione->x, s.posizione->y); }

    QPushButton* sezione = nullptr;
    QPushButton* togli = nullptr;
    QTabBar* schede = nullptr;
    QStringList scelte;
    const std::optional<ImpaginazionePianta> imp = ImpaginaPlanimetria(dati, {}, nullptr);
    // Across the two separators, the filter and the compressor's place, in
    // mm on the plan's sheet before any line is chosen.
    QPointF a, b;
};

TEST_F(SezioneConIlMouse, IlFoglioDellaSezioneSiVedeFinchéLaLineaCè) {
    EXPECT_EQ(f.fogliMostrati(), std::vector<std::size_t>{0});
    EXPECT_FALSE(schede->isVisible());
    sezione->click();
    clic(0, a);
    EXPECT_EQ(f.fogliMostrati().size(), 1u);
    clic(0, b);
    ASSERT_TRUE(f.sezione());
    OpzioniPlanimetria o;
    o.sezione = f.sezione();
    const auto conSezione = ImpaginaPlanimetria(dati, o, nullptr);
    ASSERT_TRUE(conSezione && conSezione->sezione);
    ASSERT_EQ(f.fogliMostrati(), (std::vector<std::size_t>{0, conSezione->sezione->foglio}));
    EXPECT_EQ(f.vista()->scene()->items().size(), 2u);
    // Shown at once, below the plan, with a tab for each sheet.
    EXPECT_TRUE(inVista(1));
    EXPECT_GT(f.RettangoloFoglio(1).top(), f.RettangoloFoglio(0).bottom());
    EXPECT_TRUE(schede->isVisible());
    ASSERT_EQ(schede->count(), 2);
    EXPECT_EQ(schede->tabText(1), QStringLiteral("Sezione A-A'"));
    EXPECT_EQ(schede->currentIndex(), 1);
    if (const QByteArray foto = qgetenv("ZEPA_FOTO"); !foto.isEmpty()) {
        Salva(&f, QDir(QString::fromLocal8Bit(foto)), "planimetria-foglio-sezione.png");
        f.vista()->centerOn(f.RettangoloFoglio(0).bottomLeft() + QPointF(300, 0));
        Salva(&f, QDir(QString::fromLocal8Bit(foto)), "planimetria-tra-i-fogli.png");
    }

    // The tabs, "Adatta" and the zoom work on either sheet.
    schede->setCurrentIndex(0);
    EXPECT_TRUE(inVista(0));
    f.findChild<QPushButton*>(QStringLiteral("C_ingrandisci"))->click();
    f.findChild<QPushButton*>(QStringLiteral("C_adatta"))->click();
    EXPECT_TRUE(inVista(0));
    f.MostraFoglio(1);
    EXPECT_EQ(schede->currentIndex(), 1);
    f.findChild<QPushButton*>(QStringLiteral("C_ingrandisci"))->click();
    f.findChild<QPushButton*>(QStringLiteral("C_adatta"))->click();
    EXPECT_TRUE(inVista(1));
    const QTransform adattata = f.vista()->transform();
    // Panned back to the plan, the tab follows, and "Adatta" fits the plan.
    f.vista()->centerOn(f.RettangoloFoglio(0).center());
    EXPECT_EQ(schede->currentIndex(), 0);
    f.Adatta();
    EXPECT_TRUE(inVista(0));
    EXPECT_EQ(f.vista()->transform(), adattata);  // the two sheets have one size

    // "Sezione" again brings the plan back for the new line's clicks.
    f.MostraFoglio(1);
    sezione->click();
    EXPECT_TRUE(inVista(0));
    sezione->click();

    togli->click();
    EXPECT_FALSE(f.sezione());
    EXPECT_EQ(f.fogliMostrati(), std::vector<std::size_t>{0});
    EXPECT_EQ(f.vista()->scene()->items().size(), 1u);
    EXPECT_EQ(f.vista()->scene()->sceneRect(), f.RettangoloFoglio(0));
    EXPECT_FALSE(schede->isVisible());
    EXPECT_TRUE(inVista(0));
    EXPECT_EQ(ambiente.messaggi(), std::vector<std::string>{});
}

// A place on the section's sheet is no place of the plant: where a source's
// symbol stands on the plan, a click there picks nothing and traces nothing.
TEST_F(SezioneConIlMouse, UnClicSulFoglioDellaSezioneNonÈUnPuntoDellaPianta) {
    const SorgenteInPianta& s = dati.sorgenti[1];
    ASSERT_TRUE(s.posizione);
    ASSERT_TRUE(f.ImpostaSezione(LineaSezione{imp->impianto(a), imp->impianto(b)}));
    const LineaSezione tracciata = *f.sezione();
    const QString didascalia = f.didascalia();
    ASSERT_TRUE(inVista(1));

    clic(1, carta(s));
    EXPECT_TRUE(scelte.isEmpty());
    EXPECT_EQ(f.didascalia(), didascalia);

    sezione->click();
    f.MostraFoglio(1);
    clic(1, carta(s));
    clic(1, carta(2, 26.5));
    clic(1, carta(40, 26.5));
    EXPECT_TRUE(sezione->isChecked());
    EXPECT_EQ(f.sezione()->a, tracciata.a);
    EXPECT_EQ(f.sezione()->b, tracciata.b);
    EXPECT_EQ(f.fogliMostrati().size(), 2u);
    EXPECT_TRUE(scelte.isEmpty());
    // Nor did they leave A waiting: two clicks on the plan make the new line.
    f.MostraFoglio(0);
    clic(0, carta(40, 26.5));
    clic(0, carta(2, 26.5));
    ASSERT_TRUE(f.sezione());
    EXPECT_NEAR(f.sezione()->a.x(), 40, 0.2);
    EXPECT_NEAR(f.sezione()->b.x(), 2, 0.2);

    // The same click on the plan's sheet picks the source.
    f.MostraFoglio(0);
    clic(0, carta(s));
    EXPECT_EQ(scelte, QStringList{s.descrizione});
    EXPECT_EQ(ambiente.messaggi(), std::vector<std::string>{});
}

// How far two pictures of one sheet differ, averaged over blocks of 8 x 8
// pixels (the same drawing rasterised by Qt and by poppler differs only at
// the edges of lines and letters): in grey level (0-255) and in colour
// (the zones are the only coloured things on a sheet).
struct Scarto {
    double grigio = 0;
    double colore = 0;
};
Scarto Confronta(const QImage& a, const QImage& b) {
    const auto sfocata = [&a](const QImage& i) {
        return i.convertToFormat(QImage::Format_RGB32)
            .scaled(a.size())
            .scaled(a.width() / 8, a.height() / 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const auto colore = [](QRgb p) {
        return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
    };
    const QImage x = sfocata(a), y = sfocata(b);
    Scarto s;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            s.grigio += std::abs(qGray(x.pixel(c, r)) - qGray(y.pixel(c, r)));
            s.colore += std::abs(colore(x.pixel(c, r)) - colore(y.pixel(c, r)));
        }
    const double n = x.width() * x.height();
    return {s.grigio / n, s.colore / n};
}

// What the window shows for the section is the export's second page: the
// scene's sheet and the page, both rasterised, differ by the edges of the
// lines and letters, while the plan's page differs from it by whole zones.
TEST_F(SezioneConIlMouse, IlFoglioDellaSezioneÈLaSecondaPaginaDelPdf) {
    ASSERT_TRUE(f.ImpostaSezione(LineaSezione{imp->impianto(a), imp->impianto(b)}));
    QTemporaryDir dir;
    f.sceltaFile() = [&dir](const QString&) { return dir.filePath(QStringLiteral("esportata.pdf")); };
    ASSERT_TRUE(f.Esporta(QStringLiteral("pdf")));
    // Lines thinner than a pixel drawn by their coverage, as Qt does.
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral(ZEPA_PDFTOPPM),
                   {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-thinlinemode"),
                    QStringLiteral("shape"), QStringLiteral("-png"), dir.filePath(QStringLiteral("esportata.pdf")),
                    dir.filePath(QStringLiteral("pagina"))});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000) && pdftoppm.exitCode() == 0) << pdftoppm.readAllStandardError().data();
    const QImage pianta(dir.filePath(QStringLiteral("pagina-1.png"))),
        seconda(dir.filePath(QStringLiteral("pagina-2.png")));
    ASSERT_FALSE(pianta.isNull() || seconda.isNull());

    const auto inVista = [&](std::size_t foglio) {
        QImage immagine(seconda.size(), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        p.setRenderHint(QPainter::Antialiasing);
        f.vista()->scene()->render(&p, QRectF(immagine.rect()), f.RettangoloFoglio(foglio), Qt::IgnoreAspectRatio);
        return immagine;
    };
    const QImage foglio = inVista(1);
    const Scarto stesso = Confronta(foglio, seconda), altro = Confronta(foglio, pianta),
                 laPianta = Confronta(inVista(0), pianta);
    std::printf(
        "scarto della sezione: grigio %.2f, colore %.2f; dalla pianta: grigio %.2f, colore %.2f; pianta: "
        "grigio %.2f, colore %.2f\n",
        stesso.grigio, stesso.colore, altro.grigio, altro.colore, laPianta.grigio, laPianta.colore);
    EXPECT_LT(stesso.grigio, 3);
    EXPECT_LT(stesso.colore, 1);
    EXPECT_GT(altro.colore, 4);
    // And the plan on view is still the first page.
    EXPECT_LT(laPianta.grigio, 3);
    EXPECT_LT(laPianta.colore, 1);
}

}  // namespace
}  // namespace zepa::test
