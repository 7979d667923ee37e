// A painter on a new SVG: the drawing reaches the output once the painter
// ends, and a painter that could not start is a failure with its reason,
// never an empty output taken for the drawing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

#include "LibreriaSvg.h"

namespace zepa::test {
namespace {

PittoreSvg::Impostazioni Formato() {
    PittoreSvg::Impostazioni f;
    f.risoluzione = 254;
    f.lato = QSize(200, 100);
    f.vista = QRectF(0, 0, 200, 100);
    f.titolo = QStringLiteral("prova del pittore");
    return f;
}

TEST(PittoreSvg, DisegnaSoloSeIlPittoreParte) {
    QByteArray dati("già scritto");
    QBuffer sola(&dati);
    ASSERT_TRUE(sola.open(QIODevice::ReadOnly));
    QBuffer chiusa;  // opened by the painter for writing
    QBuffer aperta;
    ASSERT_TRUE(aperta.open(QIODevice::WriteOnly));
    const struct {
        const char* caso;
        QBuffer* uscita;
        bool parte;
    } casi[] = {
        {"aperta in scrittura", &aperta, true},
        {"chiusa", &chiusa, true},
        {"aperta in sola lettura", &sola, false},
        {"nessuna uscita", nullptr, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        {
            const PittoreSvg svg(c.uscita, Formato());
            ASSERT_EQ(svg.pittore() != nullptr, c.parte) << svg.errore().toStdString();
            if (!c.parte) {
                EXPECT_EQ(svg.errore().toStdString(), "impossibile preparare l'SVG");
                continue;
            }
            EXPECT_TRUE(svg.errore().isEmpty());
            svg.pittore()->fillRect(QRectF(10, 10, 50, 20), Qt::red);
        }
        const QByteArray svg = c.uscita->data();
        EXPECT_TRUE(svg.contains("<svg")) << svg.toStdString();
        EXPECT_TRUE(svg.contains("<title>prova del pittore</title>"));
        EXPECT_TRUE(svg.contains("</svg>")) << "written whole when the painter ends";
    }
    EXPECT_EQ(dati, QByteArray("già scritto"));
}

}  // namespace
}  // namespace zepa::test
