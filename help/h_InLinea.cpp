#include "h_InLinea.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <chrono>
#include <string>

#include "Caratteri.h"
#include "Centratura.h"
#include "Posa.h"
#include "TestoAiuto.h"

namespace zepa {

namespace {

const QColor verde(0, 128, 0);
const QColor arancio(255, 128, 0);

const char* const messaggioCorso = "Attenzione! non è possibile visualizzare il corso d'istruzione.";

// How long after its start a failing course launcher is still taken as
// having found no browser.
constexpr std::chrono::seconds attesaCorso{30};

void Colora(QWidget* w, QPalette::ColorRole ruolo, const QColor& colore) {
    QPalette p = w->palette();
    p.setColor(ruolo, colore);
    w->setPalette(p);
}

QPushButton* Pulsante(QWidget* parent, const char* nome, const QString& testo, QRect r) {
    auto* b = Posa<QPushButton>(parent, nome, testo, 8.25, r);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

h_InLinea::h_InLinea(Ambiente& ambiente, QString corso, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ambiente_(ambiente),
      corso_(std::move(corso)) {
    setObjectName(QStringLiteral("h_InLinea"));
    setWindowTitle(QStringLiteral("Informazioni in linea"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // 6840 x 5055 twips, and one line more at the foot for the two web-site
    // labels, which would otherwise cover the buttons.
    setFixedSize(456, 360);

    titolo_ = new QLabel(this);
    titolo_->setObjectName(QStringLiteral("L_InLinea"));
    titolo_->setFont(CarattereProgramma(9.75));
    Colora(titolo_, QPalette::WindowText, verde);
    titolo_->setGeometry(8, 4, 440, 22);

    testo_ = new QPlainTextEdit(this);
    testo_->setObjectName(QStringLiteral("T_InLinea"));
    testo_->setReadOnly(true);
    testo_->setFont(CarattereProgramma(8.25));
    testo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    testo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    testo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Green text on the system's menu colour.
    QPalette p = testo_->palette();
    p.setColor(QPalette::Text, verde);
    p.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    testo_->setPalette(p);
    testo_->setGeometry(8, 28, 6615 / 15, 3855 / 15);

    const int piede = 28 + 3855 / 15 + 4;
    for (int i = 0; i < 2; ++i) {
        sito_[i] = new QLabel(this);
        sito_[i]->setObjectName(QStringLiteral("lbl_sito"));
        sito_[i]->setFont(CarattereProgramma(i == 0 ? 9.75 : 11.25));
        Colora(sito_[i], QPalette::WindowText, arancio);
        sito_[i]->setAlignment(Qt::AlignCenter);
        sito_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        sito_[i]->hide();
    }
    sito_[0]->setText(QStringLiteral("per informazioni e aggiornamenti consultare il sito:"));
    sito_[0]->setGeometry(8, piede, 440, 20);
    sito_[1]->setGeometry(8, piede + 18, 440, 22);

    const int pulsanti = height() - 32;
    ancora_ = Pulsante(this, "Ancora", QStringLiteral("&Ancora..."), QRect(8, pulsanti, 96, 26));
    ancora_->hide();
    corsoPulsante_ = Pulsante(this, "cmd_IstruzioniMultimediali", QStringLiteral("Visualizza il &corso d'istruzione"),
                              QRect(110, pulsanti, 230, 26));
    corsoPulsante_->hide();
    fine_ = Pulsante(this, "Fine", QStringLiteral("&Fine"), QRect(width() - 88, pulsanti, 80, 26));
    fine_->setDefault(true);

    connect(ancora_, &QPushButton::clicked, this, &h_InLinea::Ancora_Click);
    connect(corsoPulsante_, &QPushButton::clicked, this, &h_InLinea::cmd_IstruzioniMultimediali_Click);
    connect(fine_, &QPushButton::clicked, this, &QDialog::close);

    CentraFinestra(this, parent);
}

void h_InLinea::MostraTesto(const QString& titolo, const QString& testo) {
    titolo_->setText(titolo);
    testo_->setPlainText(testo);
}

void h_InLinea::ImpostaSecondoFile(const QString& principale, const QString& titoloPrincipale, const QString& ancora,
                                   const QString& titoloAncora) {
    L_InLineaPrincipale_ = titoloPrincipale;
    L_InLineaAncora_ = titoloAncora;
    T_fileprincipale_ = principale;
    t_fileancora_ = ancora;
    // The topic shows its main file: a toggle left at the second file of an
    // earlier topic would make "Chiudi" lie about what is on screen.
    if (secondoMostrato_) {
        secondoMostrato_ = false;
        ancora_->setText(QStringLiteral("Ancora..."));
    }
    ancora_->show();
}

void h_InLinea::MostraSito(const QString& indirizzo) {
    sito_[1]->setText(indirizzo);
    sito_[0]->show();
    sito_[1]->show();
}

void h_InLinea::MostraCorso() { corsoPulsante_->show(); }

void h_InLinea::Ancora_Click() {
    const bool versoSecondo = !secondoMostrato_;
    const std::optional<QString> testo = LeggiTestoAiuto(versoSecondo ? t_fileancora_ : T_fileprincipale_);
    if (!testo) {
        ambiente_.messaggio(messaggioArgomentoNonVisibile, Icona::Avviso);
        ambiente_.ScriviErrore("060-04-000");
        return;
    }
    MostraTesto(versoSecondo ? L_InLineaAncora_ : L_InLineaPrincipale_, *testo);
    secondoMostrato_ = versoSecondo;
    ancora_->setText(versoSecondo ? QStringLiteral("Chiudi") : QStringLiteral("Ancora..."));
}

void h_InLinea::cmd_IstruzioniMultimediali_Click() {
    // Started directly, never through a shell, in its own folder, where its
    // pages are. The course is a launcher that hands its pages to the
    // desktop's browser: started detached, a launcher that finds no browser
    // would end without a word and the user would see nothing happen. So its
    // end is watched, and a launcher that fails soon after its start is
    // reported. It has no parent and no pipes: neither closing the viewer nor
    // ending the program stops the browser it became; its own end deletes it.
    const QString cartella = QFileInfo(corso_).absolutePath();
    auto* corso = new QProcess;
    corso->setProgram(corso_);
    corso->setWorkingDirectory(cartella);
    corso->setStandardInputFile(QProcess::nullDevice());
    corso->setStandardOutputFile(QProcess::nullDevice());
    corso->setStandardErrorFile(QProcess::nullDevice());
    connect(corso, &QProcess::finished, corso, &QObject::deleteLater);
    corso->start();
    if (!corso->waitForStarted(5000)) {
        delete corso;
        ambiente_.messaggio(messaggioCorso, Icona::Avviso);
        ambiente_.ScriviErrore("061-04-000");
        return;
    }
    const QString pagine = QDir(cartella).filePath(QStringLiteral("index.html"));
    connect(corso, &QProcess::finished, this,
            [this, pagine, avvio = std::chrono::steady_clock::now()](int codice, QProcess::ExitStatus stato) {
                if (stato == QProcess::NormalExit && codice == 0) return;
                // A browser the launcher became, closed much later, is no
                // failure to show the course.
                if (std::chrono::steady_clock::now() - avvio > attesaCorso) return;
                std::string testo = messaggioCorso;
                testo += "\nNon è stato trovato un browser con cui aprirlo";
                if (QFileInfo::exists(pagine))
                    testo += ": le sue pagine si possono aprire a mano dal file " +
                             QDir::toNativeSeparators(pagine).toStdString();
                testo += ".";
                ambiente_.messaggio(testo, Icona::Avviso);
                ambiente_.ScriviErrore("061-04-000");
            });
}

}  // namespace zepa
