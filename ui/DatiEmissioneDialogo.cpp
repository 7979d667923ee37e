#include "DatiEmissioneDialogo.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "DatiEmissioneAspetto.h"
#include "DatiEmissioneVerifiche.h"

namespace zepa::emissione {

namespace {
constexpr const char* proprietaArgomento = "argomentoGuida";
constexpr const char* proprietaCodice = "codiceErroreGuida";
constexpr double puntiDialoghi = 8.25;
}  // namespace

DialogoDatiEmissione::DialogoDatiEmissione(DipendenzeDatiEmissione dipendenze, QWidget* parent, int larghezzaTwip,
                                           int altezzaTwip)
    : QDialog(parent), dipendenze_(std::move(dipendenze)),
      filtro_(new FiltroNumerico(dipendenze_.ambiente, dipendenze_.separatore, this)) {
    // A title bar without close box: the dialog ends through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(DaTwip(larghezzaTwip), DaTwip(altezzaTwip));
    setFont(FontDialoghi(puntiDialoghi));
    setSizeGripEnabled(false);
}

QLabel* DialogoDatiEmissione::didascalia(const char* nome, const char* argomento, const char* codiceErrore) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nome));
    l->setWordWrap(true);
    if (argomento) {
        l->setProperty(proprietaArgomento, QString::fromLatin1(argomento));
        l->setProperty(proprietaCodice, QString::fromLatin1(codiceErrore));
        l->installEventFilter(this);
    }
    return l;
}

QLabel* DialogoDatiEmissione::unita(const char* nome) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QLabel* DialogoDatiEmissione::testoLibero(const char* nome) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nome));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLabel* DialogoDatiEmissione::nota(const char* nome, const QString& testo) {
    auto* l = new QLabel(testo, this);
    l->setObjectName(QString::fromLatin1(nome));
    l->setWordWrap(true);
    ColoraDidascalia(l, coloreNota);
    return l;
}

QLabel* DialogoDatiEmissione::segnoInfo(const char* nome) {
    auto* l = new QLabel(QStringLiteral("i"), this);
    l->setObjectName(QString::fromLatin1(nome));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    ColoraDidascalia(l, coloreInfo);
    l->setFixedWidth(10);
    return l;
}

QWidget* DialogoDatiEmissione::intestazione(const char* nome, const QString& testo) {
    auto* blocco = new QWidget(this);
    auto* v = new QVBoxLayout(blocco);
    // Room above each alternative sets it apart from what precedes it.
    v->setContentsMargins(0, 10, 0, 2);
    v->setSpacing(0);
    auto* l = new QLabel(testo, blocco);
    l->setObjectName(QString::fromLatin1(nome));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    ColoraDidascalia(l, coloreMagenta);
    auto* riga = new QFrame(blocco);
    riga->setFrameShape(QFrame::HLine);
    riga->setFrameShadow(QFrame::Sunken);
    v->addWidget(l);
    v->addWidget(riga);
    return blocco;
}

QLineEdit* DialogoDatiEmissione::campo(const char* nome, QLabel* suaDidascalia) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromLatin1(nome));
    t->installEventFilter(filtro_);
    // Any change, typed or written by the opening, counts as the field touched.
    connect(t, &QLineEdit::textChanged, this, [suaDidascalia] { ColoraDidascalia(suaDidascalia, coloreToccato); });
    return t;
}

QPushButton* DialogoDatiEmissione::pulsante(const char* nome, const QString& testo) {
    auto* b = new QPushButton(testo, this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

void DialogoDatiEmissione::porta() {
    setWindowTitle(QStringLiteral("Richiesta di ulteriori dati"));
    if (!centrato_) {
        centrato_ = true;
        const QScreen* schermo = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (schermo) {
            QRect r = geometry();
            r.moveCenter(schermo->availableGeometry().center());
            move(r.topLeft());
        }
    }
    show();
    raise();
    activateWindow();
}

void DialogoDatiEmissione::chiudiEdEsegui() {
    // Closing schedules this dialog's deletion: keep what the run needs first.
    const std::function<void()> esegui = dipendenze_.Esegui_Click;
    accept();
    if (esegui) esegui();
}

bool DialogoDatiEmissione::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease) {
        const auto* clic = static_cast<QMouseEvent*>(evento);
        auto* l = qobject_cast<QLabel*>(oggetto);
        if (l && clic->button() == Qt::LeftButton && l->rect().contains(clic->position().toPoint())) {
            const QString argomento = l->property(proprietaArgomento).toString();
            if (!argomento.isEmpty() && dipendenze_.MostraArgomento)
                dipendenze_.MostraArgomento(argomento.toStdString(), l->property(proprietaCodice).toString().toStdString());
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

}  // namespace zepa::emissione
