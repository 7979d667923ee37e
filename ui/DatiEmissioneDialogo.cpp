#include "DatiEmissioneDialogo.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Argomenti.h"
#include "Caratteri.h"
#include "ColoriEtichetta.h"
#include "EtichettaCliccabile.h"
#include "FiltroTastoNumerico.h"
#include "OrdineDiLettura.h"

namespace zepa::emissione {

namespace {

constexpr double puntiDialoghi = 8.25;
const QColor magenta{255, 0, 255};
const QColor verdeNota{0, 128, 0};

// Window sizes are given in twips; the dialogs are laid out at 96 dpi.
constexpr int DaTwip(int twip) { return twip / 15; }

void colora(QLabel* l, const QColor& colore) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colore);
    l->setPalette(p);
}

}  // namespace

DialogoDatiEmissione::DialogoDatiEmissione(DipendenzeDatiEmissione dipendenze, QWidget* parent, int larghezzaTwip,
                                           int altezzaTwip)
    : QDialog(parent), dipendenze_(std::move(dipendenze)) {
    // A title bar without close box: the dialog ends through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(DaTwip(larghezzaTwip), DaTwip(altezzaTwip));
    setFont(CarattereProgramma(puntiDialoghi));
    setSizeGripEnabled(false);
}

QLabel* DialogoDatiEmissione::didascalia(const char* nome, const char* argomento, const char* codiceErrore) {
    QLabel* l = nullptr;
    if (argomento) {
        auto* e = new EtichettaCliccabile(QString(), this);
        connect(e, &EtichettaCliccabile::cliccata, this,
                [this, a = std::string(argomento), c = std::string(codiceErrore ? codiceErrore : "")] {
                    if (dipendenze_.MostraArgomento)
                        dipendenze_.MostraArgomento(a, c);
                    else
                        MostraArgomento(a, c);
                });
        l = e;
    } else {
        l = new QLabel(this);
    }
    l->setObjectName(QString::fromLatin1(nome));
    l->setWordWrap(true);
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
    colora(l, verdeNota);
    return l;
}

QLabel* DialogoDatiEmissione::segnoInfo(const char* nome) {
    QLabel* l = SegnoInformazioni(this);
    l->setObjectName(QString::fromLatin1(nome));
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
    colora(l, magenta);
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
    InstallaFiltroTastoNumerico(
        t, [f = dipendenze_.separatore] { return std::to_string(static_cast<int>(f ? f() : ',')); },
        dipendenze_.ambiente);
    // Any change, typed or written by the opening, counts as the field touched.
    connect(t, &QLineEdit::textChanged, this,
            [suaDidascalia] { ImpostaColoreEtichetta(suaDidascalia, ColoreEtichetta::Normale); });
    return t;
}

QPushButton* DialogoDatiEmissione::pulsante(const char* nome, const QString& testo) {
    auto* b = new QPushButton(testo, this);
    b->setObjectName(QString::fromLatin1(nome));
    // Enter on a button presses that button; in a field, the dialog's
    // default one (its "A&pplica").
    b->setAutoDefault(true);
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

QGridLayout* DialogoDatiEmissione::griglia() {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(8);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(5, 1);
    return g;
}

void DialogoDatiEmissione::riga(QGridLayout* g, int r, int colonna, QWidget* info, QWidget* etichetta, QWidget* casella,
                                QWidget* misura) {
    if (info) g->addWidget(info, r, colonna);
    g->addWidget(etichetta, r, colonna + 1);
    g->addWidget(casella, r, colonna + 2);
    if (misura) g->addWidget(misura, r, colonna + 3);
}

void DialogoDatiEmissione::disponi(QGridLayout* g, QPushButton* conferma, QPushButton* annulla) {
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(conferma);
    pulsanti->addWidget(annulla);

    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addStretch();
    v->addLayout(pulsanti);

    OrdinaTabulazione(this);
    connect(annulla, &QPushButton::clicked, this, &DialogoDatiEmissione::reject);
}

void DialogoDatiEmissione::copiaForo(const QLineEdit* area, const QLineEdit* coefficiente) {
    CasoCalcolo& caso = dipendenze_.caso;
    if (!coefficiente->text().isEmpty()) caso.T_area_0 = coefficiente->text().toStdString();
    if (!area->text().isEmpty()) caso.T_area_1 = area->text().toStdString();
}

void DialogoDatiEmissione::chiudiEdEsegui() {
    // Closing schedules this dialog's deletion: keep what the run needs first.
    const std::function<void()> esegui = dipendenze_.Esegui_Click;
    accept();
    if (esegui) esegui();
}

}  // namespace zepa::emissione
