// The toolbar's read-only text draws and sizes itself as the frameless,
// read-only line edit it stands for: the window's date keeps its pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>

#include "Caratteri.h"
#include "TestoBarra.h"

namespace zepa::test {
namespace {

// Renders a widget into an image of its own size over a magenta fill, so any pixel the widget
// leaves unpainted shows as magenta, and two renders can be compared pixel by pixel with ==.
QImage Foto(QWidget& w) {
    QImage i(w.size(), QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::magenta);
    w.render(&i);
    return i;
}

// One rendering case: the text, its horizontal alignment, and the font size in points passed to
// CarattereProgramma.
struct Caso {
    const char* testo;
    Qt::Alignment allineamento;
    double punti;
};

TEST(TestoBarra, GliStessiPixelEDimensioniDiUnaRigaDiTestoInSolaLettura) {
    const Caso casi[] = {
        {"giovedì 17 dicembre 2026", Qt::AlignRight, 9},
        {"giovedì 17 dicembre 2026", Qt::AlignLeft, 9},
        {"lunedì 1 gennaio 2024", Qt::AlignHCenter, 11},
        {"x", Qt::AlignRight, 9},
        {"", Qt::AlignRight, 9},
        // Longer than the field: its end shows.
        {"una data molto più lunga dei duecento punti del campo", Qt::AlignRight, 9},
        {"una data molto più lunga dei duecento punti del campo", Qt::AlignLeft, 12},
    };
    // Each case builds a fresh pair: a frameless read-only QLineEdit as the reference and a
    // TestoBarra. Both get the same font, palette and fixed 200-pixel width, so the widget class
    // is the only difference left between them.
    for (const Caso& c : casi) {
        const QString testo = QString::fromUtf8(c.testo);
        QLineEdit riga;
        riga.setReadOnly(true);
        riga.setFrame(false);
        TestoBarra barra;
        QPalette colori = riga.palette();
        // Text and base colours are set away from the defaults, so matching pixels also show that
        // TestoBarra paints with the palette it is given.
        colori.setColor(QPalette::Text, QColor(0, 128, 128));
        colori.setColor(QPalette::Base, QColor(230, 230, 230));
        const QFont carattere = CarattereProgramma(c.punti);
        for (QWidget* w : {static_cast<QWidget*>(&riga), static_cast<QWidget*>(&barra)}) {
            w->setFont(carattere);
            w->setPalette(colori);
            w->setFixedWidth(200);
        }
        riga.setAlignment(c.allineamento | Qt::AlignVCenter);
        barra.setAlignment(c.allineamento | Qt::AlignVCenter);
        riga.setText(testo);
        barra.setText(testo);
        EXPECT_EQ(barra.text(), testo);
        EXPECT_EQ(barra.sizeHint(), riga.sizeHint()) << c.testo;
        EXPECT_EQ(barra.minimumSizeHint(), riga.minimumSizeHint()) << c.testo;
        // Foto renders at the widget's current size, so both are given the same width and the
        // sizeHint height before their images are compared.
        riga.resize(200, riga.sizeHint().height());
        barra.resize(200, barra.sizeHint().height());
        EXPECT_TRUE(Foto(barra) == Foto(riga)) << c.testo << " allineamento " << int(c.allineamento);
    }
}

// A new font or text is laid out again, not drawn from the old layout.
TEST(TestoBarra, UnNuovoTestoOCarattereSiVedeAlDisegnoSeguente) {
    QLineEdit riga;
    riga.setReadOnly(true);
    riga.setFrame(false);
    TestoBarra barra;
    for (QWidget* w : {static_cast<QWidget*>(&riga), static_cast<QWidget*>(&barra)}) {
        w->setFont(CarattereProgramma(9));
        w->resize(200, 24);
    }
    riga.setText(QStringLiteral("prima"));
    barra.setText(QStringLiteral("prima"));
    // The first render comes before the change of text, so the later comparisons catch a widget
    // that still draws the state of its earlier text or font.
    Foto(barra);
    riga.setText(QStringLiteral("dopo, più lungo"));
    barra.setText(QStringLiteral("dopo, più lungo"));
    EXPECT_TRUE(Foto(barra) == Foto(riga));
    EXPECT_EQ(barra.accessibleName(), QStringLiteral("dopo, più lungo"));
    riga.setFont(CarattereProgramma(12));
    barra.setFont(CarattereProgramma(12));
    EXPECT_TRUE(Foto(barra) == Foto(riga));
}

}  // namespace
}  // namespace zepa::test
