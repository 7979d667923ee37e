/*
 * A group box that edits the room outlines stored in a project file, whose path file_ supplies at
 * each operation. The list shows the stored rooms, and the editable area combo offers the source
 * areas plus any stored room not among them. The form holds shape, vertices and height. Memorizza
 * parses and writes one outline, and Elimina asks and removes one. Each then reloads everything
 * from the file, reshows the area and emits localiModificati.
 */
#include "EditoreLocali.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Numeri.h"

namespace zepa {

namespace {

// These two texts fill the shape combo and also decide, by comparison, whether the vertices are
// read as a rectangle.
const QString poligono = QStringLiteral("Poligono");
const QString rettangolo = QStringLiteral("Rettangolo");

// Matches case-insensitively against the trimmed query only, so " Sala " finds "sala". Returns -1
// when absent.
int Indice(const std::vector<LocaleProgetto>& locali, const QString& area) {
    for (std::size_t i = 0; i < locali.size(); ++i)
        if (locali[i].area.compare(area.trimmed(), Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace

EditoreLocali::EditoreLocali(std::function<QString()> file, char separatore, Ambiente& ambiente, QWidget* parent)
    : QGroupBox(QStringLiteral("Contorni dei locali"), parent),
      file_(std::move(file)),
      separatore_(separatore),
      ambiente_(ambiente) {
    setObjectName(QStringLiteral("Locali"));
    auto* colonna = new QVBoxLayout(this);
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("lstLocali"));
    lista_->setToolTip(QStringLiteral("I locali con il contorno memorizzato nel progetto"));
    colonna->addWidget(lista_, 1);

    auto* modulo = new QFormLayout;
    area_ = new QComboBox(this);
    area_->setObjectName(QStringLiteral("cmb_AreaLocale"));
    area_->setEditable(true);
    // A typed name is not added to the list; only aggiornaAree rebuilds it.
    area_->setInsertPolicy(QComboBox::NoInsert);
    area_->setToolTip(QStringLiteral("L'area come la nomina la colonna «Area» delle sorgenti"));
    forma_ = new QComboBox(this);
    forma_->setObjectName(QStringLiteral("cmb_FormaLocale"));
    forma_->addItems({poligono, rettangolo});
    vertici_ = new QPlainTextEdit(this);
    vertici_->setObjectName(QStringLiteral("T_Vertici"));
    // Tab moves focus on instead of typing a tab into the vertex list.
    vertici_->setTabChangesFocus(true);
    altezza_ = new QLineEdit(this);
    altezza_->setObjectName(QStringLiteral("T_AltezzaLocale"));
    modulo->addRow(QStringLiteral("&Area:"), area_);
    modulo->addRow(QStringLiteral("F&orma:"), forma_);
    modulo->addRow(QStringLiteral("&Vertici X;Y [m]:"), vertici_);
    modulo->addRow(QStringLiteral("Al&tezza [m]:"), altezza_);
    colonna->addLayout(modulo, 2);

    auto* pulsanti = new QHBoxLayout;
    auto* memorizza = new QPushButton(QStringLiteral("&Memorizza contorno"), this);
    memorizza->setObjectName(QStringLiteral("C_MemorizzaLocale"));
    auto* elimina = new QPushButton(QStringLiteral("Elimi&na contorno"), this);
    elimina->setObjectName(QStringLiteral("C_EliminaLocale"));
    for (QPushButton* p : {memorizza, elimina}) {
        p->setAutoDefault(false);
        pulsanti->addWidget(p);
    }
    colonna->addLayout(pulsanti);

    // The placeholder example follows the shape: two opposite corners for a rectangle, at least
    // three vertices for a polygon.
    const auto suggerimento = [this] {
        vertici_->setPlaceholderText(forma_->currentText() == rettangolo
                                         ? QStringLiteral("due vertici opposti, uno per riga:\n0;0\n8;5")
                                         : QStringLiteral("un vertice per riga, almeno tre:\n0;0\n8;0\n8;5\n0;5"));
    };
    suggerimento();
    connect(forma_, &QComboBox::currentIndexChanged, this, suggerimento);
    // Clearing the list reports an empty text, which is ignored.
    connect(lista_, &QListWidget::currentTextChanged, this, [this](const QString& t) {
        if (!t.isEmpty()) MostraArea(t);
    });
    // activated comes only from the user's choice, not from setCurrentText calls.
    connect(area_, &QComboBox::activated, this, [this](int i) { MostraArea(area_->itemText(i)); });
    connect(memorizza, &QPushButton::clicked, this, [this] { Memorizza(); });
    connect(elimina, &QPushButton::clicked, this, [this] { Elimina(); });
}

void EditoreLocali::ImpostaAree(const QStringList& aree) {
    areeSorgenti_ = aree;
    aggiornaAree();
}

// The typed text is kept across the rebuild; signals are blocked while the items are replaced.
// removeAll drops empty names.
void EditoreLocali::aggiornaAree() {
    const QString scritta = area_->currentText();
    QStringList tutte = areeSorgenti_;
    for (const LocaleProgetto& l : locali_)
        if (!tutte.contains(l.area, Qt::CaseInsensitive)) tutte << l.area;
    tutte.removeAll(QString());
    area_->blockSignals(true);
    area_->clear();
    area_->addItems(tutte);
    area_->setCurrentText(scritta);
    area_->blockSignals(false);
}

// On a read failure the previous rooms and list stay as they were.
bool EditoreLocali::Ricarica() {
    QString errore;
    const auto letti = LeggiLocali(file_(), &errore);
    if (!letti) {
        avviso(QStringLiteral("I contorni dei locali non si possono leggere:\n%1").arg(errore));
        return false;
    }
    locali_ = *letti;
    lista_->blockSignals(true);
    lista_->clear();
    for (const LocaleProgetto& l : locali_) lista_->addItem(l.area);
    lista_->blockSignals(false);
    aggiornaAree();
    return true;
}

// The shape is always reset to Poligono. An area with no stored outline clears the fields but
// keeps the typed name, and setCurrentRow(-1) clears the list selection.
void EditoreLocali::MostraArea(const QString& area) {
    area_->setCurrentText(area.trimmed());
    const int i = Indice(locali_, area);
    lista_->blockSignals(true);
    lista_->setCurrentRow(i);
    lista_->blockSignals(false);
    forma_->setCurrentText(poligono);
    if (i < 0) {
        vertici_->clear();
        altezza_->clear();
        return;
    }
    const LocaleProgetto& l = locali_[static_cast<std::size_t>(i)];
    vertici_->setPlainText(TestoVertici(l.contorno, separatore_));
    altezza_->setText(QString::fromStdString(TestoPieno(l.altezza, separatore_)));
}

QString EditoreLocali::area() const { return area_->currentText().trimmed(); }

// Reloading from the file after writing makes the list show what was actually stored, shown under
// the parsed area name.
bool EditoreLocali::Memorizza() {
    QString errore;
    const auto l = LeggiLocale(area_->currentText(), vertici_->toPlainText(), forma_->currentText() == rettangolo,
                               altezza_->text(), separatore_, &errore);
    if (!l) {
        avviso(QStringLiteral("Il contorno non è stato memorizzato:\n%1.").arg(errore));
        return false;
    }
    if (!ScriviLocale(file_(), *l, &errore)) {
        avviso(QStringLiteral("Il contorno non è stato memorizzato nel progetto:\n%1").arg(errore));
        return false;
    }
    Ricarica();
    MostraArea(l->area);
    emit localiModificati();
    return true;
}

bool EditoreLocali::Elimina() {
    const QString area = area_->currentText().trimmed();
    // An area absent from the loaded list is refused before any question is asked.
    if (Indice(locali_, area) < 0) {
        avviso(QStringLiteral("Il locale «%1» non ha un contorno memorizzato.").arg(area));
        return false;
    }
    // Only an explicit Yes goes on to delete.
    if (ambiente_.messaggio(QStringLiteral("Eliminare il contorno del locale «%1»?").arg(area).toStdString(),
                            Icona::Domanda, Pulsanti::SiNo) != Risposta::Si)
        return false;
    QString errore;
    if (!EliminaLocale(file_(), area, &errore)) {
        avviso(QStringLiteral("Il contorno non è stato eliminato:\n%1").arg(errore));
        return false;
    }
    Ricarica();
    // After deletion the area is no longer found, so its fields show empty.
    MostraArea(area);
    emit localiModificati();
    return true;
}

void EditoreLocali::avviso(const QString& testo) {
    QApplication::beep();
    ambiente_.messaggio(testo.toStdString(), Icona::Avviso);
}

}  // namespace zepa
