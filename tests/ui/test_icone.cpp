#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include <QAction>
#include <QIconEngine>
#include <QPixmap>
#include <QPixmapCache>
#include <QToolBar>

#include "Banco.h"
#include "DisegnoIcona.h"
#include "Elementi.h"
#include "IconePronte.h"
#include "Presentazione.h"

namespace zepa::test {
namespace {

// Pixels drawn by the build must be the very ones the program would draw
// from the SVG it ships: a stale or damaged prepared icon would show a
// different picture than the one the SVG defines.
TEST(IconePronte, SonoIPixelDelloStessoSvg) {
    const QList<VoceIconaPronta> voci = IconePronte();
    ASSERT_FALSE(voci.isEmpty());
    for (const VoceIconaPronta& v : voci) {
        SCOPED_TRACE(v.nome.toStdString() + " " + std::to_string(v.lato.width()));
        const QImage pronta = IconaPronta(v.nome, v.lato);
        ASSERT_FALSE(pronta.isNull());
        const QImage disegnata = DisegnaIcona(QStringLiteral(":/icone/") + v.nome + QStringLiteral(".svg"), v.lato);
        ASSERT_EQ(pronta.format(), disegnata.format());
        EXPECT_TRUE(pronta == disegnata);
        bool qualcosa = false;
        for (int y = 0; y < pronta.height() && !qualcosa; ++y)
            for (int x = 0; x < pronta.width() && !qualcosa; ++x) qualcosa = qAlpha(pronta.pixel(x, y)) != 0;
        EXPECT_TRUE(qualcosa) << "icona vuota";
    }
}

TEST(IconePronte, NomeOLatoNonPreparatiNonDannoPixel) {
    EXPECT_TRUE(IconaPronta(u"nuovo", QSize(20, 20)).isNull());
    EXPECT_TRUE(IconaPronta(u"nuovo", QSize(19, 38)).isNull());
    EXPECT_TRUE(IconaPronta(u"nuov", QSize(19, 19)).isNull());
    EXPECT_TRUE(IconaPronta(u"nuovo_", QSize(19, 19)).isNull());
}

// An icon asked for at a pixel ratio is drawn at the display's pixels, once:
// the toolbar's 19-pixel icon on a 2x screen is the 38-pixel drawing, shown
// as it is, not a larger one shrunk.
TEST(IconePronte, AOgniRapportoSonoIPixelDelDisplay) {
    struct Caso {
        qreal rapporto;
        int lato;
    };
    for (const Caso c : {Caso{1.0, 19}, Caso{2.0, 38}, Caso{1.5, 29}, Caso{3.0, 57}}) {
        SCOPED_TRACE(c.rapporto);
        const QPixmap p = elementi::Icona(QStringLiteral("nuovo")).pixmap(QSize(19, 19), c.rapporto);
        EXPECT_EQ(p.size(), QSize(c.lato, c.lato));
        EXPECT_DOUBLE_EQ(p.devicePixelRatio(), c.rapporto);
        EXPECT_TRUE(p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                    DisegnaIcona(QStringLiteral(":/icone/nuovo.svg"), QSize(c.lato, c.lato)));
    }
}

// The same pixels serve a 32-pixel icon at ratio 1 and a 16-point one at
// ratio 2; each asked for, in either order and in either look, comes with
// its own ratio, so that it is shown at its own size.
TEST(IconePronte, OgniRapportoHaLaSuaImmagine) {
    struct Richiesta {
        qreal rapporto;
        qreal punti;  // the side shown
    };
    const Richiesta uno{1.0, 32}, due{2.0, 16};
    for (const QIcon::Mode aspetto : {QIcon::Normal, QIcon::Disabled}) {
        for (const auto& ordine : {std::array{uno, due}, std::array{due, uno}}) {
            SCOPED_TRACE(std::to_string(aspetto) + " " + std::to_string(ordine[0].rapporto));
            QPixmapCache::clear();
            const std::unique_ptr<QIconEngine> motore(elementi::MotoreIcona(QStringLiteral("nuovo")));
            for (const Richiesta& r : ordine) {
                const QPixmap p = motore->scaledPixmap(QSize(32, 32), aspetto, QIcon::Off, r.rapporto);
                EXPECT_EQ(p.size(), QSize(32, 32));
                EXPECT_DOUBLE_EQ(p.devicePixelRatio(), r.rapporto);
                EXPECT_DOUBLE_EQ(p.deviceIndependentSize().width(), r.punti);
                EXPECT_DOUBLE_EQ(p.deviceIndependentSize().height(), r.punti);
            }
        }
    }
}

// Every icon the window shows as it opens is among the prepared ones, at
// the sizes it is shown: a button added or resized without them would make
// each start draw its SVG again.
using IconeDellaFinestra = BancoPresentazione;

TEST_F(IconeDellaFinestra, SonoTuttePreparate) {
    Presentazione& f = finestra();
    const auto* barra = f.findChild<QToolBar*>(QStringLiteral("barraComandi"));
    ASSERT_NE(barra, nullptr);
    int conIcona = 0;
    for (const QAction* a : barra->actions()) {
        if (a->icon().isNull()) continue;
        ++conIcona;
        for (const int scala : {1, 2}) {
            const QSize lato = barra->iconSize() * scala;
            EXPECT_FALSE(IconaPronta(a->icon().name(), lato).isNull())
                << a->objectName().toStdString() << " " << lato.width();
        }
    }
    EXPECT_GT(conIcona, 0);
    const QIcon icona = f.windowIcon();
    ASSERT_FALSE(icona.name().isEmpty());
    for (const QSize& lato : icona.availableSizes())
        EXPECT_FALSE(IconaPronta(icona.name(), lato).isNull()) << lato.width();
}

}  // namespace
}  // namespace zepa::test
