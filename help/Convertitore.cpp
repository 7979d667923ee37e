#include "Convertitore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "Caratteri.h"
#include "Centratura.h"
#include "Posa.h"
#include "Conversioni.h"
#include "FiltroTastoNumerico.h"
#include "Numeri.h"

namespace zepa {

namespace {

QString Testo(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QLabel* Unita(QWidget* parent, const char* nome, QRect r) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(r);
    return l;
}

QPushButton* Pulsante(QWidget* parent, const char* nome, const QString& testo, QRect r) {
    return Posa<QPushButton>(parent, nome, testo, 8.25, r);
}

}  // namespace

Convertitore::Convertitore(const ImpostazioniInternazionali& impostazioni, Ambiente& ambiente, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      impostazioni_(impostazioni),
      ambiente_(ambiente) {
    setObjectName(QStringLiteral("Convertitore"));
    setWindowTitle(QStringLiteral("Convertitore"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(CarattereProgramma(9.75));
    // 4560 x 2820 twips outside, less the frame the window manager draws;
    // a little taller, so that the four temperature conversions all show.
    setFixedSize(4560 / 15 - 8, 2820 / 15 - 6);

    da_ = new QLineEdit(this);
    da_->setObjectName(QStringLiteral("Da"));
    da_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    da_->setGeometry(8, 10, 124, 26);
    InstallaFiltroTastoNumerico(da_, impostazioni_, ambiente_);

    auto* uguale = new QLabel(QStringLiteral("="), this);
    uguale->setObjectName(QStringLiteral("uguale"));
    uguale->setFont(CarattereProgramma(12));
    uguale->setAlignment(Qt::AlignCenter);
    uguale->setGeometry(132, 10, 32, 26);

    a_ = new QLabel(QStringLiteral("0."), this);
    a_->setObjectName(QStringLiteral("A"));
    a_->setFrameShape(QFrame::Box);
    a_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    a_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    a_->setGeometry(164, 10, 124, 26);

    udmDa_ = Unita(this, "udmDA", QRect(8, 38, 124, 20));
    udmA_ = Unita(this, "udmA", QRect(164, 38, 124, 20));

    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setGeometry(8, 64, 124, 26);
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("List1"));

    converti_ = Pulsante(this, "Converti", QStringLiteral("Converti"), QRect(8, height() - 34, 80, 26));
    fine_ = Pulsante(this, "Fine", QStringLiteral("Fine"), QRect(width() - 88, height() - 34, 80, 26));
    // Enter in the value converts; it must never close the window instead.
    converti_->setDefault(true);
    fine_->setAutoDefault(false);
    // Beside the quantity, above the buttons' row: four rows without scrolling.
    lista_->setGeometry(140, 64, width() - 148, height() - 64 - 38);

    connect(combo_, &QComboBox::activated, this, [this] { ElencaConversioni(); });
    connect(lista_, &QListWidget::itemClicked, this, [this] { converti_->setEnabled(true); });
    // A conversion chosen with the keyboard enables the button as a click does.
    connect(lista_, &QListWidget::currentRowChanged, this, [this](int riga) {
        if (riga >= 0 && lista_->currentItem() && lista_->currentItem()->isSelected()) converti_->setEnabled(true);
    });
    connect(lista_, &QListWidget::itemDoubleClicked, this, [this] {
        converti_->setEnabled(true);
        EseguiConversione();
    });
    connect(converti_, &QPushButton::clicked, this, &Convertitore::EseguiConversione);
    connect(fine_, &QPushButton::clicked, this, &QDialog::close);

    // Loading.
    for (std::string_view g : Grandezze()) combo_->addItem(Testo(g));
    combo_->setCurrentIndex(0);
    converti_->setEnabled(false);
    ElencaConversioni();

    CentraFinestra(this, parent);
}

void Convertitore::ElencaConversioni() {
    const QSignalBlocker blocco(lista_);
    lista_->clear();
    for (const Conversione* c : ConversioniDi(combo_->currentText().toStdString())) lista_->addItem(Testo(c->testo));
    lista_->setCurrentRow(-1);
    lista_->clearSelection();
}

void Convertitore::EseguiConversione() {
    const char separatore = impostazioni_.separatore();
    const auto rifiuta = [this] {
        ambiente_.messaggio("Attenzione! verificare la grandezza da convertire", Icona::Nessuna);
    };
    const std::optional<double> valore = LeggiNumero(da_->text().toStdString(), separatore);
    if (!valore) return rifiuta();
    da_->setText(QString::fromStdString(TestoSemplice(*valore, separatore)));
    if (*valore == 0) return rifiuta();

    const QListWidgetItem* scelta = lista_->currentItem();
    if (!scelta || !scelta->isSelected()) return;
    const std::string testo = scelta->text().toStdString();
    for (const Conversione* c : ConversioniDi(combo_->currentText().toStdString())) {
        if (c->testo != testo) continue;
        const std::optional<double> risultato = zepa::Converti(*c, *valore);
        if (!risultato) return rifiuta();
        a_->setText(QString::fromStdString(TestoSemplice(*risultato, separatore)));
        udmDa_->setText(Testo(c->udmDa));
        udmA_->setText(Testo(c->udmA));
        return;
    }
}

}  // namespace zepa
