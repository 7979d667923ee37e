#include "Elementi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSvgRenderer>

#include "Caratteri.h"
#include "EtichettaCliccabile.h"
#include "ListaAmpia.h"

namespace zepa::elementi {

namespace {

constexpr int altezzaRiga = 22;

void Colora(QWidget* w, QPalette::ColorRole ruolo, const QColor& colore) {
    QPalette p = w->palette();
    p.setColor(ruolo, colore);
    p.setColor(QPalette::Disabled, ruolo, colore);
    w->setPalette(p);
}

}  // namespace

QLabel* Didascalia(QWidget* parent, const char* nome, const QString& testo, int x, int y) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(CarattereProgramma(puntiDidascalia));
    l->adjustSize();
    l->move(x, y + (altezzaRiga - l->height()) / 2);
    return l;
}

EtichettaCliccabile* DidascaliaArgomento(QWidget* parent, const char* nome, const QString& testo, int x, int y) {
    auto* l = new EtichettaCliccabile(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(CarattereProgramma(puntiDidascalia));
    l->setCursor(Qt::PointingHandCursor);
    l->adjustSize();
    l->move(x, y + (altezzaRiga - l->height()) / 2);
    QLabel* i = SegnoInformazioni(parent);
    i->setObjectName(QString::fromLatin1(nome) + QStringLiteral("_i"));
    i->adjustSize();
    i->move(l->geometry().right() + 3, l->y() - 3);
    return l;
}

QLabel* Intestazione(QWidget* parent, const char* nome, const QString& testo, int x, int y) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    QFont f = CarattereProgramma(puntiDidascalia);
    f.setUnderline(true);
    f.setBold(true);
    l->setFont(f);
    l->adjustSize();
    l->move(x, y);
    return l;
}

QLabel* Unita(QWidget* parent, const QString& testo, int x, int y) {
    auto* l = new QLabel(testo, parent);
    l->setFont(CarattereProgramma(puntiCampo));
    l->adjustSize();
    l->move(x, y + (altezzaRiga - l->height()) / 2);
    return l;
}

QLineEdit* Campo(QWidget* parent, const char* nome, QRect r) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(nome));
    t->setFont(CarattereProgramma(puntiCampo));
    t->setGeometry(r);
    return t;
}

QLineEdit* CampoSolaLettura(QWidget* parent, const char* nome, QRect r, const QColor& colore, bool bordo) {
    QLineEdit* t = Campo(parent, nome, r);
    t->setReadOnly(true);
    t->setFrame(bordo);
    t->setFocusPolicy(Qt::NoFocus);
    Colora(t, QPalette::Text, colore);
    if (!bordo) {
        // Borderless result fields read as text on the window, not as boxes.
        t->setAutoFillBackground(false);
        Colora(t, QPalette::Base, Qt::transparent);
    }
    return t;
}

QPlainTextEdit* TestoSolaLettura(QWidget* parent, const char* nome, QRect r, const QColor& colore) {
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(nome));
    t->setFont(CarattereProgramma(puntiCampo));
    t->setGeometry(r);
    t->setReadOnly(true);
    t->setFrameShape(QFrame::NoFrame);
    t->setFocusPolicy(Qt::NoFocus);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->document()->setDocumentMargin(1);
    Colora(t, QPalette::Text, colore);
    Colora(t, QPalette::Base, Qt::transparent);
    t->viewport()->setAutoFillBackground(false);
    return t;
}

QComboBox* Lista(QWidget* parent, const char* nome, QRect r, bool modificabile) {
    auto* c = new ListaAmpia(parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->setFont(CarattereProgramma(puntiCampo));
    c->setEditable(modificabile);
    if (modificabile) {
        // Typed text stays the user's own: no inline completion that Enter
        // would turn into the pick of a stored entry, no item added.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
    }
    c->setGeometry(r);
    c->setCurrentIndex(-1);
    return c;
}

QIcon Icona(const QString& nome) {
    // Drawn here rather than through the icon-engine plugin, which the program
    // would otherwise have to find and load at every start.
    QSvgRenderer disegno(QStringLiteral(":/icone/") + nome + QStringLiteral(".svg"));
    QIcon icona;
    for (const int lato : {16, 24, 32, 48}) {
        QPixmap p(lato, lato);
        p.fill(Qt::transparent);
        QPainter pittore(&p);
        disegno.render(&pittore);
        pittore.end();
        icona.addPixmap(p);
    }
    return icona;
}

}  // namespace zepa::elementi
