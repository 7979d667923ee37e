#include "Luogo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <exception>
#include <stdexcept>
#include <string>

#include "Argomenti.h"
#include "Caratteri.h"
#include "ControlliInserimento.h"
#include "Elementi.h"
#include "EtichettaCliccabile.h"
#include "FiltroTastoNumerico.h"
#include "Numeri.h"
#include "OrdineDiLettura.h"

namespace zepa {

namespace {

QLabel* Testo(QWidget* parent, const char* nome, const QString& testo, double punti, int x, int y) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(CarattereProgramma(punti));
    l->adjustSize();
    l->move(x, y);
    return l;
}

QLabel* Alternativa(QWidget* parent, const char* nome, const QString& testo, int y) {
    QLabel* l = Testo(parent, nome, testo, 9.0, 8, y);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 255));
    l->setPalette(p);
    auto* riga = new QFrame(parent);
    riga->setFrameShape(QFrame::HLine);
    riga->setFrameShadow(QFrame::Sunken);
    riga->setGeometry(8, y + l->height() + 1, parent->width() - 16, 2);
    return l;
}

}  // namespace

Luogo::Luogo(FinestraPrincipale& finestra, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), finestra_(finestra) {
    setObjectName(QStringLiteral("Luogo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(elementi::px(4680), elementi::px(4545));

    auto* spiegazione = new EtichettaCliccabile(
        QStringLiteral("Il programma necessita di ulteriori informazioni per definire il ricambio d'aria all'interno "
                       "del luogo chiuso. E' possibile immettere manualmente questo valore oppure fornire al programma "
                       "ulteriori dati per il calcolo di questa grandezza."),
        this);
    spiegazione->setObjectName(QStringLiteral("Label2"));
    spiegazione->setFont(CarattereProgramma(9.0));
    spiegazione->setWordWrap(true);
    spiegazione->setCursor(Qt::PointingHandCursor);
    spiegazione->setGeometry(8, 6, width() - 16, 84);
    connect(spiegazione, &EtichettaCliccabile::cliccata, this, [] { MostraArgomento("h_LuogoChiuso", "066-04-000"); });
    QLabel* i = SegnoInformazioni(this);
    i->adjustSize();
    i->move(width() / 2 - i->width() / 2, 88);

    const int xCampo = 192;
    const auto riga = [&](const char* nomeEtichetta, const QString& testo, const char* nomeCampo, const char* nomeUnita,
                          const QString& unita, int y, QLabel** etichetta) {
        *etichetta = Testo(this, nomeEtichetta, testo, 9.0, 8, y + 3);
        QLineEdit* c = elementi::Campo(this, nomeCampo, {xCampo, y, 70, 22});
        Testo(this, nomeUnita, unita, 8.25, xCampo + 76, y + 4);
        InstallaFiltroTastoNumerico(c, finestra_.impostazioniInternazionali(), finestra_.ambiente());
        c->installEventFilter(this);
        return c;
    };

    Alternativa(this, "L_Alternativa1", QStringLiteral("Alternativa 1"), 108);
    ricambi_ = riga("Label1_5", QStringLiteral("Ricambi d'aria:"), "T_ricambi", "Label1_6", QStringLiteral("1/s"), 134,
                    &etichettaRicambi_);
    Alternativa(this, "L_Alternativa2", QStringLiteral("Alternativa 2"), 166);
    portata_ = riga("Label1_1", QStringLiteral("Portata totale di aria fresca:"), "T_PortataAria", "Label1_3",
                    QStringLiteral("m3/s"), 192, &etichettaPortata_);
    volume_ = riga("Label1_2", QStringLiteral("Volume totale da ventilare:"), "T_Volume", "Label1_4",
                   QStringLiteral("m3"), 220, &etichettaVolume_);

    auto* applica = new QPushButton(QStringLiteral("A&pplica"), this);
    applica->setObjectName(QStringLiteral("C_fine"));
    auto* annulla = new QPushButton(QStringLiteral("&Annulla"), this);
    annulla->setObjectName(QStringLiteral("C_annulla"));
    for (QPushButton* b : {applica, annulla}) b->setFont(CarattereProgramma(8.25));
    // Enter in a field confirms; on a button it presses that button.
    applica->setDefault(true);
    applica->setGeometry(width() / 2 - 100, height() - 38, 90, 27);
    annulla->setGeometry(width() / 2 + 10, height() - 38, 90, 27);
    connect(applica, &QPushButton::clicked, this, &Luogo::C_fine_Click);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

    OrdinaTabulazione(this);
    if (parent) move(parent->geometry().center() - rect().center());
}

QLineEdit* Luogo::campo(std::string_view nome) const {
    if (nome == "T_ricambi") return ricambi_;
    if (nome == "T_PortataAria") return portata_;
    if (nome == "T_Volume") return volume_;
    return nullptr;
}

void Luogo::Chiudi() {
    concluso_ = true;
    close();
}

void Luogo::reject() {
    // Closing a shown dialog passes through here too: only a closing that is
    // neither a confirmation nor the window's own is the user's cancellation.
    if (!concluso_) {
        concluso_ = true;
        emit annullato();
    }
    QDialog::reject();
}

bool Luogo::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) {
        // Clicking into a field tells that the user is seeing to it.
        if (oggetto == portata_) ImpostaColoreEtichetta(etichettaPortata_, ColoreEtichetta::Normale);
        if (oggetto == volume_) ImpostaColoreEtichetta(etichettaVolume_, ColoreEtichetta::Normale);
        if (oggetto == ricambi_) ImpostaColoreEtichetta(etichettaRicambi_, ColoreEtichetta::Normale);
    }
    return QDialog::eventFilter(oggetto, evento);
}

void Luogo::C_fine_Click() {
    try {
        applica();
    } catch (const std::exception&) {
        // Nothing has been written: the user corrects the values and confirms
        // again, told why the button seemed to do nothing.
        finestra_.ambiente().messaggio("Attenzione! errore di calcolo. Verificare i valori inseriti", Icona::Domanda);
        finestra_.ambiente().ScriviErrore("065-00-000");
    }
}

void Luogo::applica() {
    Ambiente& ambiente = finestra_.ambiente();
    const char sep = finestra_.separatore();

    if (!ricambi_->text().isEmpty()) {
        const bool valido =
            VerificaCampoPositivo(etichettaRicambi_, ricambi_, "numero di ricambi non corretto o mancante!",
                                  "il numero di ricambi d'aria deve essere maggiore di zero!", ambiente, sep);
        if (!portata_->text().isEmpty() || !volume_->text().isEmpty()) {
            ambiente.messaggio(
                "Attenzione! Rimuovere il valore del ricambio d'aria oppure rimuovere entrambi i valori "
                "di portata d'aria e di volume",
                Icona::Nessuna);
            return;
        }
        if (!valido) return;
        finestra_.imposta("T_ricambi", ricambi_->text().toStdString());
        finestra_.imposta("T_PortataAria", "");
        finestra_.imposta("T_volume", "");
        Chiudi();
        return;
    }

    if (!portata_->text().isEmpty() && !volume_->text().isEmpty()) {
        const bool portataValida =
            VerificaCampoPositivo(etichettaPortata_, portata_, "portata d'aria non corretta o mancante!",
                                  "la portata d'aria deve essere maggiore di zero!", ambiente, sep);
        const bool volumeValido =
            VerificaCampoPositivo(etichettaVolume_, volume_, "volume del locale non corretto o mancante!",
                                  "il volume del locale deve essere maggiore di zero!", ambiente, sep);
        if (!portataValida || !volumeValido) {
            ambiente.messaggio("Attenzione! errore di calcolo. Verificare i valori inseriti", Icona::Domanda);
            return;
        }
        // Both passed the check, so both read as positive numbers; their
        // quotient may still leave the range of a number (1E+200 / 1E-200),
        // fall to zero (1E-200 / 1E+200) or be too small for the pattern
        // that shows it. Such air changes are no result: nothing is written,
        // the dialog stays open.
        const double ricambi =
            *LeggiNumero(portata_->text().toStdString(), sep) / *LeggiNumero(volume_->text().toStdString(), sep);
        if (!(ricambi > 0.0) || !EntraNelFormato(ricambi, Formato::Scientifico))
            throw std::range_error("ricambi d'aria fuori dall'intervallo dei numeri");

        // Shown in engineering notation; the case keeps the quotient as
        // computed, which is what the calculation uses.
        ricambi_->setText(QString::fromStdString(Formatta(ricambi, Formato::Scientifico, sep)));
        finestra_.imposta("T_PortataAria", portata_->text().toStdString());
        finestra_.imposta("T_volume", volume_->text().toStdString());
        finestra_.imposta("T_ricambi", TestoPieno(ricambi, sep));
        Chiudi();
        return;
    }

    ambiente.messaggio(
        "Attenzione! Inserire il valore dei ricambi d'aria oppure compilare i campi portata d'aria e volume",
        Icona::Nessuna);
}

}  // namespace zepa
