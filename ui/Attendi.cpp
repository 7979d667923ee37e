#include "Attendi.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "Caratteri.h"
#include "Centratura.h"
#include "Elementi.h"

namespace zepa {

Attendi::Attendi(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Attendi"));
    setModal(false);
    // It must not take the keyboard from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(elementi::px(3600), elementi::px(1845));
    impostaBordo();

    auto* testo = new QLabel(QStringLiteral("Attendere, operazione in corso..."), this);
    testo->setObjectName(QStringLiteral("L_Testo"));
    testo->setFont(CarattereProgramma(9.75));
    messaggio_ = new QLabel(this);
    messaggio_->setObjectName(QStringLiteral("Messaggio"));
    messaggio_->setFont(CarattereProgramma(9.0));
    for (QLabel* l : {testo, messaggio_}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 128, 0));
        l->setPalette(p);
    }
    auto* v = new QVBoxLayout(this);
    v->addStretch();
    v->addWidget(testo);
    v->addWidget(messaggio_);
    v->addStretch();
}

void Attendi::impostaBordo() {
    // Without a title bar the window needs its own edge to stand out.
    setStyleSheet(QStringLiteral("QDialog#Attendi { border: 1px solid #808080; }"));
}

void Attendi::mostra(const std::string& passo) {
    messaggio_->setText(QString::fromStdString(passo));
    if (!isVisible()) {
        // A hidden main window gives no place to stand over.
        const QWidget* p = parentWidget();
        CentraFinestra(this, p && p->isVisible() ? p : nullptr);
        show();
    }
    raise();
    // Only paint: input stays queued until the operation is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void Attendi::chiudi() { hide(); }

void Attendi::PreparaFinestra() {
    if (!testAttribute(Qt::WA_WState_Created)) create();
}

QString Attendi::messaggio() const { return messaggio_->text(); }

}  // namespace zepa
