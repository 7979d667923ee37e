// The start picture copied from the file the last start saved: the same
// pixels as the drawing, and a file that is not the right one never shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdint>
#include <cstring>

#include "Banco.h"
#include "FileProva.h"
#include "ImmagineAvvio.h"
#include "PagineGrandi.h"
#include "Presentazione.h"

static void RegistraIcone() { Q_INIT_RESOURCE(icone); }

namespace zepa::test {
namespace {

const QSize latoFinestra(520, 340);

// The picture as the window drew it before it was kept: the drawing straight
// onto the window.
class DisegnoDiretto : public QWidget {
public:
    explicit DisegnoDiretto(QWidget* parent) : QWidget(parent), disegno_(QStringLiteral(":/icone/avvio.svg")) {
        disegno_.setAspectRatioMode(Qt::KeepAspectRatio);
        setGeometry(parent->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        disegno_.render(&p, rect());
    }

private:
    QSvgRenderer disegno_;
};

QImage Fotografia(QWidget& finestra) { return finestra.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What a window with the start picture shows, drawn through a file or not.
QImage ConImmagine(const QString& file, QSize lato = latoFinestra) {
    QWidget finestra;
    finestra.resize(lato);
    auto* immagine = new ImmagineAvvio(&finestra);
    if (!file.isEmpty()) immagine->UsaFileSalvato(file);
    const QImage foto = Fotografia(finestra);
    // The file is written once the event loop is free again.
    QCoreApplication::processEvents();
    return foto;
}

class ImmagineAvvioTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraIcone();
        ASSERT_TRUE(dir.isValid());
        QWidget finestra;
        finestra.resize(latoFinestra);
        new DisegnoDiretto(&finestra);
        attesa = Fotografia(finestra);
    }
    QString file() const { return dir.filePath(QStringLiteral("AVVIO.IMG")); }

    QTemporaryDir dir;
    QImage attesa;
};

TEST_F(ImmagineAvvioTest, DisegnataESalvataOCopiataHaIPixelDelDisegno) {
    EXPECT_EQ(ConImmagine(QString()), attesa);
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "without a file nothing is written";

    EXPECT_EQ(ConImmagine(file()), attesa);
    const QByteArray salvata = Contenuto(file());
    ASSERT_FALSE(salvata.isEmpty());
    EXPECT_EQ(ConImmagine(file()), attesa);
    // Copied, not drawn again, and not written again.
    EXPECT_EQ(Contenuto(file()), salvata);
    QByteArray segnata = salvata;
    segnata[segnata.size() - 2] = static_cast<char>(~segnata[segnata.size() - 2]);
    ScriviContenuto(file(), segnata);
    const QImage copiata = ConImmagine(file());
    EXPECT_NE(copiata, attesa) << "a start at the same size copies the file";
    EXPECT_EQ(copiata.pixel(latoFinestra.width() - 1, latoFinestra.height() - 1) ^
                  attesa.pixel(latoFinestra.width() - 1, latoFinestra.height() - 1),
              0xff0000u);
}

TEST_F(ImmagineAvvioTest, UnFileNonGiustoNonSiMostraESiRiscrive) {
    ConImmagine(file());
    const QByteArray buona = Contenuto(file());
    // The header, then the rows uncompressed.
    ASSERT_EQ(buona.size(), 52 + latoFinestra.width() * latoFinestra.height() * 4);
    ConImmagine(file(), QSize(300, 200));
    const QByteArray altroLato = Contenuto(file());
    ASSERT_NE(altroLato, buona);

    auto cambiato = [&buona](qsizetype dove) {
        QByteArray b = buona;
        b[dove] = static_cast<char>(b[dove] ^ 0x40);
        return b;
    };
    QByteArray enorme = buona;
    const quint32 lato = 100000;
    std::memcpy(enorme.data() + 40, &lato, sizeof lato);
    struct Caso {
        const char* nome;
        QByteArray contenuto;
    };
    const Caso casi[] = {
        {"vuoto", QByteArray()},
        {"solo metà", buona.left(buona.size() / 2)},
        {"un byte di troppo", buona + '\0'},
        {"un byte in meno", buona.chopped(1)},
        {"marca di un altro programma", cambiato(0)},
        {"chiave di un'altra versione o di altri caratteri", cambiato(20)},
        {"disegnata per un'altra dimensione", altroLato},
        {"larghezza impossibile", enorme},
        {"byte qualunque della stessa lunghezza", QByteArray(buona.size(), '\x5a')},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriviContenuto(file(), c.contenuto);
        EXPECT_EQ(ConImmagine(file()), attesa);
        EXPECT_EQ(Contenuto(file()), buona) << "replaced by the right picture";
    }
}

TEST_F(ImmagineAvvioTest, UnaCartellaDoveNonSiScriveNonCambiaLImmagine) {
    const QString irraggiungibile = dir.filePath(QStringLiteral("manca/AVVIO.IMG"));
    EXPECT_EQ(ConImmagine(irraggiungibile), attesa);
    EXPECT_FALSE(QFile::exists(irraggiungibile));
}

TEST_F(ImmagineAvvioTest, CrescendoSiRidisegnaAllaNuovaDimensione) {
    QWidget finestra;
    finestra.resize(latoFinestra);
    auto* immagine = new ImmagineAvvio(&finestra);
    immagine->UsaFileSalvato(file());
    Fotografia(finestra);
    QCoreApplication::processEvents();
    const QByteArray salvata = Contenuto(file());
    const QSize grande(900, 500);
    finestra.resize(grande);
    QWidget riferimento;
    riferimento.resize(grande);
    new DisegnoDiretto(&riferimento);
    EXPECT_EQ(Fotografia(finestra), Fotografia(riferimento));
    QCoreApplication::processEvents();
    // The file keeps the size the next start opens with.
    EXPECT_EQ(Contenuto(file()), salvata);
}

// The file is another program's to change while the picture is shown: cut
// short or rewritten in place, it must not change what is shown nor stop the
// program at the next paint (a picture painted from a mapping of the file
// would die of SIGBUS once the file is cut short).
TEST_F(ImmagineAvvioTest, IlFileCambiatoMentreSiMostraNonTocaLImmagine) {
    ConImmagine(file());
    const QByteArray buona = Contenuto(file());
    ASSERT_FALSE(buona.isEmpty());
    const QByteArray casi[] = {QByteArray(), buona.left(52), buona.left(buona.size() / 2),
                               QByteArray(buona.size(), '\x5a')};
    for (const QByteArray& contenuto : casi) {
        SCOPED_TRACE(contenuto.size());
        ScriviContenuto(file(), buona);
        QWidget finestra;
        finestra.resize(latoFinestra);
        auto* immagine = new ImmagineAvvio(&finestra);
        immagine->UsaFileSalvato(file());
        finestra.show();
        ASSERT_EQ(Fotografia(finestra), attesa);
        ScriviContenuto(file(), contenuto);
        immagine->repaint();
        EXPECT_EQ(Fotografia(finestra), attesa);
    }
}

// The picture's memory: a QImage like any other to its users, whatever
// memory lies beneath it.
TEST(ImmagineSuPagineGrandi, SiComportaComeUnaQImage) {
    struct Caso {
        QSize lato;
        QImage::Format formato;
    };
    const Caso casi[] = {
        {{1, 1}, QImage::Format_RGB32},
        {{520, 340}, QImage::Format_RGB32},                   // under 1 MB
        {{1000, 541}, QImage::Format_RGB32},                  // the start window
        {{1024, 512}, QImage::Format_RGB32},                  // exactly 2 MB
        {{1921, 1081}, QImage::Format_ARGB32_Premultiplied},  // several huge pages
        {{1501, 999}, QImage::Format_Grayscale8},             // rows padded to 4 bytes
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.lato.width() << "x" << c.lato.height() << " " << c.formato);
        QImage immagine = ImmagineSuPagineGrandi(c.lato, c.formato);
        const QImage comune(c.lato, c.formato);
        ASSERT_FALSE(immagine.isNull());
        EXPECT_EQ(immagine.size(), c.lato);
        EXPECT_EQ(immagine.format(), c.formato);
        EXPECT_EQ(immagine.bytesPerLine(), comune.bytesPerLine());
        if (immagine.sizeInBytes() >= (qsizetype{1} << 20)) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(immagine.constBits()) % (std::uintptr_t{2} << 20), 0u)
                << "only memory on a 2 MB boundary can be a huge page";
        }
        // Every byte written and read back: memory shorter than the picture
        // faults here.
        for (int y = 0; y < c.lato.height(); ++y)
            std::memset(immagine.scanLine(y), y & 0xff, static_cast<std::size_t>(immagine.bytesPerLine()));
        const QPoint ultimo(c.lato.width() - 1, c.lato.height() - 1);
        const QRgb atteso = immagine.pixel(ultimo);
        // A copy keeps the memory alive after the first goes, and writing to
        // it leaves the other alone.
        QImage copia = immagine;
        immagine = QImage();
        EXPECT_EQ(copia.pixel(ultimo), atteso);
        QImage scritta = copia;
        scritta.setPixel(ultimo, 0);
        EXPECT_EQ(copia.pixel(ultimo), atteso);
        EXPECT_EQ(copia.constScanLine(c.lato.height() - 1)[0], static_cast<uchar>((c.lato.height() - 1) & 0xff));
    }
    EXPECT_TRUE(ImmagineSuPagineGrandi(QSize(0, 10), QImage::Format_RGB32).isNull());
}

// The start made the overflow buttons' icons wait until drawn: the icon the
// menu bar's button shows is still the style's own.
using StileProgrammaTest = BancoPresentazione;

TEST_F(StileProgrammaTest, IlPulsanteDiOverflowMostraLIconaDelloStile) {
    auto* pulsante = finestra().menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(pulsante, nullptr);
    auto* stile = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(stile, nullptr);
    const QIcon propria = stile->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    for (const int lato : {8, 16, 24}) {
        SCOPED_TRACE(lato);
        EXPECT_FALSE(pulsante->icon().isNull());
        EXPECT_EQ(pulsante->icon().actualSize(QSize(lato, lato)), propria.actualSize(QSize(lato, lato)));
        EXPECT_EQ(pulsante->icon().pixmap(lato).toImage(), propria.pixmap(lato).toImage());
    }
}

}  // namespace
}  // namespace zepa::test
