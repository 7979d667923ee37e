#include "AmbienteQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zepa {

namespace {

QMessageBox::Icon IconaQt(Icona icona) {
    switch (icona) {
    case Icona::Avviso: return QMessageBox::Warning;
    case Icona::Informazione: return QMessageBox::Information;
    case Icona::Errore: return QMessageBox::Critical;
    case Icona::Domanda: return QMessageBox::Question;
    case Icona::Nessuna: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

AmbienteQt::AmbienteQt() = default;
AmbienteQt::~AmbienteQt() = default;

void AmbienteQt::usaFileErrori(const QString& percorso) { file_ = std::make_unique<FileErrori>(percorso, *this); }

Risposta AmbienteQt::messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) {
    QMessageBox box(IconaQt(icona), QStringLiteral("ZEPA"), QString::fromStdString(testo), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Texts are shown as written: a "<" in a message is no markup.
    box.setTextFormat(Qt::PlainText);
    // The buttons speak the program's language whatever the system's is.
    QPushButton* ok = nullptr;
    QPushButton* si = nullptr;
    QPushButton* no = nullptr;
    QPushButton* annulla = nullptr;
    switch (pulsanti) {
    case Pulsanti::Ok: ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
    case Pulsanti::SiNo:
        si = box.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        break;
    case Pulsanti::OkAnnulla:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        annulla = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    case Pulsanti::SiNoAnnulla:
        si = box.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        annulla = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    }
    box.exec();
    const QAbstractButton* premuto = box.clickedButton();
    if (premuto && premuto == si) return Risposta::Si;
    if (premuto && premuto == no) return Risposta::No;
    if (premuto && premuto == annulla) return Risposta::Annulla;
    // Escape or the close box: the answer that changes nothing.
    if ((pulsanti == Pulsanti::OkAnnulla && premuto != ok) || pulsanti == Pulsanti::SiNoAnnulla)
        return Risposta::Annulla;
    if (pulsanti == Pulsanti::SiNo) return Risposta::No;
    return Risposta::Ok;
}

void AmbienteQt::beep() { QApplication::beep(); }

void AmbienteQt::ScriviErrore(const std::string& codice) {
    if (file_) file_->ScriviErrore(codice);
}

}  // namespace zepa
