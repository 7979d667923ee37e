/*
 * Builds the parts that the gas and liquid emission dialogs share, and drives their
 * confirm-and-run ending. The constructor creates the introduction, the rate entry with its note,
 * and the hole data (area and flow coefficient) as unplaced children. A derived dialog places them
 * with griglia, riga, disponiPortata and disponiForo, fills their texts with preparaComuni, and
 * binds fields to case members with lega. disponi then installs the dialog's layout and its
 * buttons. On confirmation the entries are checked, copied into the case, the dialog is closed,
 * and the main window's calculation runs, in that order.
 */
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
#include "ControlliInserimento.h"
#include "EtichettaCliccabile.h"
#include "FiltroTastoNumerico.h"
#include "OrdineDiLettura.h"

namespace zepa::emissione {

namespace {

// Point size of the dialog's font, handed to CarattereProgramma in the constructor.
constexpr double puntiDialoghi = 8.25;
// Heading colour used by intestazione; verdeNota below colours the notes made by nota.
const QColor magenta{255, 0, 255};
const QColor verdeNota{0, 128, 0};

// Window sizes are given in twips; the dialogs are laid out at 96 dpi.
constexpr int DaTwip(int twip) { return twip / 15; }

// Changes WindowText only in this label's own palette, so siblings and the dialog keep their
// colours.
void colora(QLabel* l, const QColor& colore) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colore);
    l->setPalette(p);
}

}  // namespace

// Every widget built here is parented to the dialog but left out of any layout until a derived
// dialog places it. dipendenze_ is already moved in when campo reads its separator and
// environment.
DialogoDatiEmissione::DialogoDatiEmissione(DipendenzeDatiEmissione dipendenze, QWidget* parent, int larghezzaTwip,
                                           int altezzaTwip, const char* argomentoPortata, const char* codicePortata,
                                           const char* codiceArea)
    : QDialog(parent), dipendenze_(std::move(dipendenze)) {
    // A title bar without close box: the dialog ends through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // Twips become pixels by integer division by 15: 7500 × 4500 twips gives a 500 × 300 px
    // window, and 7510 also gives 500.
    setFixedSize(DaTwip(larghezzaTwip), DaTwip(altezzaTwip));
    setFont(CarattereProgramma(puntiDialoghi));
    setSizeGripEnabled(false);

    introduzione_ = testoLibero("L_stato_0");
    // Clicking the rate's caption opens argomentoPortata with codicePortata.
    portata_ = voce("L_stato_1", "T_stato_1", "L_stato_11", argomentoPortata, codicePortata);
    // The rate stands out: typed, it makes the other alternative needless.
    portata_.didascalia->setAutoFillBackground(true);
    // The Midlight background shows only because the line above lets the caption fill its
    // background.
    portata_.didascalia->setBackgroundRole(QPalette::Midlight);
    notaPortata_ =
        nota("L", QStringLiteral("(inserendo il valore di portata, il tipo di sorgente di emissione è ininfluente)"));
    premessaForo_ = testoLibero("L_stato_00");
    premessaForo_->setContentsMargins(0, 10, 0, 0);
    // The coefficient entry below has no help topic and no unit label, so scrivi leaves it without
    // a unit.
    area_ = voce("L_area_1", "T_Area_1", "L_Area_11", "h_AreaForo", codiceArea);
    coefficiente_ = voce("L_area_0", "T_area_0", nullptr);
}

// With a help topic, the caption is clickable. The lambda copies both strings, so the caller's
// char pointers need not outlive this call, and a null codiceErrore becomes an empty string. An
// injected MostraArgomento takes precedence over the program's own.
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

// A fixed width of 10 px keeps the info sign's grid column narrow.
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

// Every field is 90 px wide. The key filter gets the separator as its character code in decimal,
// so ',' becomes "44"; ',' is also the fallback when no separator function is given.
QLineEdit* DialogoDatiEmissione::campo(const char* nome, QLabel* suaDidascalia) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromLatin1(nome));
    t->setFixedWidth(90);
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

// The caption is built first because campo needs it to reset its colour on edits.
DialogoDatiEmissione::Voce DialogoDatiEmissione::voce(const char* didascalia, const char* casella, const char* misura,
                                                      const char* argomento, const char* codiceErrore) {
    Voce v;
    v.didascalia = this->didascalia(didascalia, argomento, codiceErrore);
    v.casella = campo(casella, v.didascalia);
    if (misura) v.misura = unita(misura);
    return v;
}

void DialogoDatiEmissione::scrivi(const Voce& v, const QString& didascalia, const QString& misura) {
    v.didascalia->setText(didascalia);
    if (v.misura) v.misura->setText(misura);
}

// Delegates to VerificaCampoObbligatorio with the entry's caption and field and the dialog's
// environment.
bool DialogoDatiEmissione::verifica(const Voce& v, const std::string& messaggio, char sep) {
    return VerificaCampoObbligatorio("N", v.didascalia, v.casella, messaggio, dipendenze_.ambiente, sep);
}

// show, raise and activateWindow also bring an already open dialog to the front. If no screen is
// found, centrato_ stays set, so centring is not tried again.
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
    // Columns 1 and 5 are the caption columns of the left and right halves.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(5, 1);
    return g;
}

void DialogoDatiEmissione::riga(QGridLayout* g, int r, int colonna, QWidget* info, const Voce& v) {
    if (info) g->addWidget(info, r, colonna);
    g->addWidget(v.didascalia, r, colonna + 1);
    g->addWidget(v.casella, r, colonna + 2);
    if (v.misura) g->addWidget(v.misura, r, colonna + 3);
}

// The note takes columns 4 to 7, the whole right half of the rate's row.
void DialogoDatiEmissione::disponiPortata(QGridLayout* g, int r, QWidget* info) {
    riga(g, r, 0, info, portata_);
    g->addWidget(notaPortata_, r, 4, 1, 4);
}

// With r = 3, the premise goes on row 3, area and coefficient on row 4, and r leaves as 5.
void DialogoDatiEmissione::disponiForo(QGridLayout* g, int& r) {
    g->addWidget(premessaForo_, r++, 0, 1, 8);
    riga(g, r, 0, segnoInfo("L_i_area_1"), area_);
    riga(g, r++, 4, nullptr, coefficiente_);
}

void DialogoDatiEmissione::disponi(QGridLayout* g, QPushButton* conferma, std::function<bool()> accettabili,
                                   std::function<void()> copia) {
    QPushButton* annulla = pulsante("C_stato_annulla", QStringLiteral("&Annulla"));
    // As default button, conferma is pressed by Enter in any field.
    conferma->setDefault(true);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(conferma);
    pulsanti->addWidget(annulla);

    // Passing this makes the box the dialog's layout. The stretch holds the grid at the top and
    // the buttons at the bottom.
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addStretch();
    v->addLayout(pulsanti);

    OrdinaTabulazione(this);
    // reject ends the dialog and, with WA_DeleteOnClose, deletes it without touching the case.
    connect(annulla, &QPushButton::clicked, this, &DialogoDatiEmissione::reject);
    connect(conferma, &QPushButton::clicked, this,
            [this, accettabili = std::move(accettabili), copia = std::move(copia)] {
                // A failed check leaves the dialog open and the case unchanged.
                if (!accettabili()) return;
                copia();
                chiudiEdEsegui();
            });
}

// Setting the two hole fields fires textChanged, so their captions return to the normal colour.
void DialogoDatiEmissione::preparaComuni(const TestiComuni& testi, const std::string& tipoSorgente,
                                         const std::string& areaForo, const std::string& coefficienteFlusso) {
    introduzione_->setText(QString::fromUtf8(testi.introduzione));
    scrivi(portata_, QString::fromUtf8(testi.didascaliaPortata), QStringLiteral("[Kg/s]"));
    premessaForo_->setText(QStringLiteral("Poiché si è scelta la sorgente di emissione (S.E.) come ") +
                           QString::fromStdString(tipoSorgente) +
                           QStringLiteral(" é necessario definire l'area del foro che determina l'emissione di ") +
                           QString::fromUtf8(testi.emissione) +
                           QStringLiteral(". E' possibile confermare i valori proposti (tratti dagli archivi del "
                                          "programma) oppure modificarli") +
                           QString::fromUtf8(testi.modifica));
    scrivi(area_,
           QStringLiteral("Area del foro dal quale esce il ") + QString::fromUtf8(testi.fluido) +
               QStringLiteral(" infiammabile"),
           QStringLiteral("[m2]"));
    scrivi(coefficiente_, QStringLiteral("Coefficiente di flusso"));
    // The hole data always come from the source-type row.
    area_.casella->setText(QString::fromStdString(areaForo));
    coefficiente_.casella->setText(QString::fromStdString(coefficienteFlusso));
}

// Only a non-empty field overwrites the case: an empty area leaves caso.T_area_1 as it was.
void DialogoDatiEmissione::copiaForo() {
    CasoCalcolo& caso = dipendenze_.caso;
    if (!coefficiente_.casella->text().isEmpty()) caso.T_area_0 = coefficiente_.casella->text().toStdString();
    if (!area_.casella->text().isEmpty()) caso.T_area_1 = area_.casella->text().toStdString();
}

// Each binding's member pointer selects the case's TestoCampo. Writing the field also resets its
// caption's colour through textChanged.
void DialogoDatiEmissione::mostraCaso() {
    const CasoCalcolo& caso = dipendenze_.caso;
    // l.voce points at a Voce member of this dialog, so the bindings are valid for the dialog's
    // whole life.
    for (const Legame& l : legami_) l.voce->casella->setText(QString::fromStdString((caso.*l.campo).testo()));
}

void DialogoDatiEmissione::copiaNelCaso() {
    CasoCalcolo& caso = dipendenze_.caso;
    for (const Legame& l : legami_) caso.*l.campo = l.voce->casella->text().toStdString();
}

void DialogoDatiEmissione::chiudiEdEsegui() {
    // Closing schedules this dialog's deletion: keep what the run needs first.
    const std::function<void()> esegui = dipendenze_.Esegui_Click;
    accept();
    // An empty Esegui_Click only closes the dialog.
    if (esegui) esegui();
}

}  // namespace zepa::emissione
