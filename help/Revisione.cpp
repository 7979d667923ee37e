#include "Revisione.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QPainter>
#include <QPixmap>

#include "Caratteri.h"
#include "Centratura.h"
#include "LibreriaSvg.h"
#include "Posa.h"
#include "Versione.h"

// The picture is compiled into this library; a static library's resources
// must be registered by hand, from outside any namespace.
static void RegistraImmagini() { Q_INIT_RESOURCE(aiuto); }

namespace zepa {

namespace {

constexpr int px(int twips) { return twips / 15; }

QLabel* Testo(QWidget* parent, const char* nome, const QString& testo, QRect r) {
    return Posa<QLabel>(parent, nome, testo, 9.75, r);
}

}  // namespace

Revisione::Revisione(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    RegistraImmagini();
    setObjectName(QStringLiteral("Revisione"));
    setWindowTitle(QStringLiteral("Revisione"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(px(5955), px(2955) - 22);
    setFont(CarattereProgramma(9.75));

    auto* immagine = new QLabel(this);
    immagine->setObjectName(QStringLiteral("Image1"));
    const QSize misura(px(1725), px(705));
    QPixmap pixmap(misura * devicePixelRatio());
    pixmap.setDevicePixelRatio(devicePixelRatio());
    pixmap.fill(Qt::transparent);
    {
        QPainter pittore(&pixmap);
        DisegnoSvg(QStringLiteral(":/aiuto/revisione.svg")).disegna(pittore, QRectF(QPointF(0, 0), misura));
    }
    immagine->setPixmap(pixmap);
    immagine->setGeometry(QRect(QPoint(10, 10), misura));

    const int x = 10 + misura.width() + 16;
    // The version and its date are the build's own, the same the calculation
    // note prints.
    data_ = Testo(this, "L_RevAppr", QString::fromLatin1(dataVersione), QRect(x, 10, 120, 20));
    data_->hide();
    Testo(this, "L_V", QStringLiteral("V."), QRect(x, 32, 18, 20));
    versione_ = Testo(this, "L_revisione", QString::fromLatin1(versioneProgramma), QRect(x + 18, 32, 120, 20));
    for (QLabel* l : {data_, versione_}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    auto* descrizione = Testo(this, "lblVersion",
                              QString::fromUtf8("Il programma per la Classificazione delle Aree Pericolose in accordo "
                                                "alla norma CEI EN 60079-10 (CEI 31-30) e alla guida di utilizzo CEI "
                                                "31-35 del 1999."),
                              QRect(10, 66, width() - 20, 56));
    descrizione->setWordWrap(true);
    descrizione->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* linea = new QFrame(this);
    linea->setObjectName(QStringLiteral("Line1"));
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    linea->setGeometry(6, 126, width() - 12, 4);

    revisioni_ = new QPushButton(QStringLiteral("revisioni"), this);
    revisioni_->setObjectName(QStringLiteral("cmd_Revisioni"));
    revisioni_->setAutoDefault(false);
    revisioni_->setGeometry(width() - 196, 138, 90, 26);
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setDefault(true);
    ok_->setGeometry(width() - 100, 138, 90, 26);
    // Enter presses the default button; Esc rejects, which closes like "&OK".
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(revisioni_, &QPushButton::clicked, this, &Revisione::revisioniRichieste);

    CentraFinestra(this, parent);
}

bool Revisione::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        if (oggetto == versione_) data_->show();
        if (oggetto == data_) data_->hide();
    }
    return QDialog::eventFilter(oggetto, evento);
}

}  // namespace zepa
