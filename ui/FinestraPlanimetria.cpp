/*
 * Shows the plan's sheet, and the section's sheet below it while a section line is chosen, as
 * painted items stacked down one scene, with tabs to jump between them. Mostra and AggiornaLocali
 * store the data, and Impagina lays it out again, rebuilding the tabs, the items and the scene
 * rectangle. The viewport's event filter turns the wheel into zoom and short left clicks into
 * Clic. Clic sends a click on the plan either to ScegliIn (caption and signal) or to PuntoSezione.
 * Two PuntoSezione calls make a line for ImpostaSezione, which lays everything out again. imp_,
 * mostrati_, mostrato_, opzioni_.sezione and puntoA_ are the state these steps share.
 */
#include "FinestraPlanimetria.h"

#include <QApplication>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace zepa {

namespace {

constexpr double unita = 4;        // scene units per millimetre of paper
constexpr double intervallo = 20;  // mm of the view's grey between two sheets

// One sheet as one item: it paints itself exactly as the PDF's page does.
class FoglioGrafico : public QGraphicsItem {
public:
    FoglioGrafico(const DatiPlanimetria& dati, const ImpaginazionePianta& imp, std::size_t indice)
        : dati_(dati), imp_(imp), indice_(indice) {}
    // The rectangle starts at the item's own origin; where it stands in the scene comes only from
    // setPos in Impagina.
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), imp_.foglio * unita); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        DisegnaFoglioPianta(*p, unita, dati_, imp_, indice_);
    }

private:
    // These refer to the window's dati_ and *imp_, so the items must be gone before either
    // changes; Mostra and Impagina clear the scene first for that reason.
    const DatiPlanimetria& dati_;
    const ImpaginazionePianta& imp_;
    std::size_t indice_;
};

}  // namespace

FinestraPlanimetria::FinestraPlanimetria(Ambiente& ambiente, QWidget* parent)
    : QWidget(parent, Qt::Window), ambiente_(ambiente) {
    setObjectName(QStringLiteral("Planimetria"));
    setWindowTitle(QStringLiteral("Planimetria di classificazione"));
    scena_ = new QGraphicsScene(this);
    vista_ = new QGraphicsView(scena_, this);
    vista_->setObjectName(QStringLiteral("V_pianta"));
    vista_->setDragMode(QGraphicsView::ScrollHandDrag);
    vista_->setRenderHint(QPainter::Antialiasing);
    vista_->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    vista_->setBackgroundBrush(QColor(120, 120, 120));
    // Mouse and wheel events reach the viewport, not the view itself, so the filter is installed
    // there.
    vista_->viewport()->installEventFilter(this);

    L_sorgente_ = new QLabel(QStringLiteral("Fare clic su una sorgente per vederne la descrizione e la zona."), this);
    L_sorgente_->setObjectName(QStringLiteral("L_sorgente"));
    L_sorgente_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* barra = new QHBoxLayout;
    // The action is generic so it can take the clicked(bool) argument, as the section button's
    // lambda does, or ignore it; the button is returned so C_sezione_ can be kept.
    const auto pulsante = [&](const char* nome, const QString& testo, auto azione) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(QString::fromLatin1(nome));
        connect(b, &QPushButton::clicked, this, azione);
        barra->addWidget(b);
        return b;
    };
    pulsante("C_adatta", QStringLiteral("&Adatta"), [this] { Adatta(); });
    pulsante("C_ingrandisci", QStringLiteral("&+"), [this] { vista_->scale(1.25, 1.25); });
    pulsante("C_riduci", QStringLiteral("&-"), [this] { vista_->scale(0.8, 0.8); });
    // Toggling either way drops a half-chosen A, so switching off and on again restarts from A.
    C_sezione_ = pulsante("C_sezione", QStringLiteral("Se&zione"), [this](bool scelta) {
        puntoA_.reset();
        // The line is traced on the plan: in sight for the two clicks.
        if (scelta) MostraFoglio(0);
        L_sorgente_->setText(scelta ? QStringLiteral("Sezione: fare clic sulla pianta nel punto A, poi nel punto A'.")
                                    : QString());
    });
    C_sezione_->setCheckable(true);
    pulsante("C_togliSezione", QStringLiteral("&Togli sezione"), [this] {
        C_sezione_->setChecked(false);
        puntoA_.reset();
        ImpostaSezione(std::nullopt);
    });
    barra->addStretch();
    pulsante("C_esportaPdf", QStringLiteral("Esporta &PDF..."), [this] { Esporta(QStringLiteral("pdf")); });
    pulsante("C_esportaSvg", QStringLiteral("Esporta &SVG..."), [this] { Esporta(QStringLiteral("svg")); });
    pulsante("C_esportaDxf", QStringLiteral("Esporta &DXF..."), [this] { Esporta(QStringLiteral("dxf")); });

    T_fogli_ = new QTabBar(this);
    T_fogli_->setObjectName(QStringLiteral("T_fogli"));
    T_fogli_->setDrawBase(false);
    T_fogli_->setExpanding(false);
    T_fogli_->hide();
    connect(T_fogli_, &QTabBar::currentChanged, this, [this](int k) {
        // currentChanged gives -1 once the bar is empty; that index is skipped.
        if (k >= 0) MostraFoglio(static_cast<std::size_t>(k));
    });
    // Panning from one sheet to the other moves the tab with it.
    connect(vista_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SeguiVista(); });

    auto* l = new QVBoxLayout(this);
    l->addLayout(barra);
    l->addWidget(T_fogli_);
    l->addWidget(vista_, 1);
    l->addWidget(L_sorgente_);
    resize(1100, 780);

    sceltaFile_ = [this](const QString& suffisso) {
        return QFileDialog::getSaveFileName(
            this, QStringLiteral("Esporta la planimetria"), QStringLiteral("planimetria.") + suffisso,
            suffisso.toUpper() + QStringLiteral(" (*.") + suffisso + QStringLiteral(")"));
    };
}

FinestraPlanimetria::~FinestraPlanimetria() {
    // The view and the tabs go with the children, their signals then reaching
    // a window that is no longer one.
    vista_->verticalScrollBar()->disconnect(this);
    T_fogli_->disconnect(this);
}

bool FinestraPlanimetria::Mostra(DatiPlanimetria dati) {
    scena_->clear();
    dati_ = std::move(dati);
    // Returns true on success, and false on failure when there is no line to drop; only a failure
    // with a line gets a second try without it.
    if (Impagina() || !opzioni_.sezione) return imp_.has_value();
    // The new sources' drawing cannot carry the line chosen before: shown without it.
    opzioni_.sezione.reset();
    return Impagina();
}

bool FinestraPlanimetria::AggiornaLocali(std::vector<LocaleInPianta> locali) {
    // The current sources are copied with only the outlines replaced, so the chosen line is kept
    // if the new layout still carries it.
    DatiPlanimetria dati = dati_;
    dati.locali = std::move(locali);
    return Mostra(std::move(dati));
}

bool FinestraPlanimetria::Impagina() {
    scena_->clear();
    mostrati_.clear();
    {
        // Blocked so that each removal does not reach MostraFoglio with the old mostrati_.
        const QSignalBlocker fermo(T_fogli_);
        while (T_fogli_->count() > 0) T_fogli_->removeTab(0);
    }
    T_fogli_->hide();
    QString errore;
    imp_ = ImpaginaPlanimetria(dati_, opzioni_, &errore);
    // On failure the scene is empty, the tabs are hidden, mostrati_ is empty and imp_ holds
    // nothing, so MostraFoglio, FoglioIn and Esporta do nothing.
    if (!imp_) {
        ambiente_.messaggio("Attenzione, non è stato possibile disegnare la planimetria:\n" + errore.toStdString(),
                            Icona::Avviso);
        return false;
    }
    // The plan's sheet and the section's; the sheets that only carry on the
    // table of sources stay in the exports.
    mostrati_.push_back(0);
    if (imp_->sezione) mostrati_.push_back(imp_->sezione->foglio);
    {
        const QSignalBlocker fermo(T_fogli_);
        T_fogli_->addTab(QStringLiteral("Pianta"));
        if (imp_->sezione) T_fogli_->addTab(QStringLiteral("Sezione A-A'"));
    }
    T_fogli_->setVisible(mostrati_.size() > 1);
    // The tabs shown or hidden change the view's height: fitted after.
    layout()->activate();
    for (std::size_t k = 0; k < mostrati_.size(); ++k) {
        auto* foglio = new FoglioGrafico(dati_, *imp_, mostrati_[k]);
        foglio->setPos(RettangoloFoglio(k).topLeft());
        scena_->addItem(foglio);
    }
    scena_->setSceneRect(RettangoloFoglio(0).united(RettangoloFoglio(mostrati_.size() - 1)));
    // The slot shown before is kept, clamped: dropping the section while its sheet was shown goes
    // back to slot 0.
    MostraFoglio(std::min(mostrato_, mostrati_.size() - 1));
    return true;
}

QRectF FinestraPlanimetria::RettangoloFoglio(std::size_t k) const {
    if (!imp_) return {};
    // The step between sheets is the sheet height plus the gap. For a sheet 297 mm high: (297 +
    // 20) * 4 = 1268, so slot 1's top is at y = 1268.
    const double passo = (imp_->foglio.height() + intervallo) * unita;
    return QRectF(QPointF(0, passo * static_cast<double>(k)), imp_->foglio * unita);
}

void FinestraPlanimetria::MostraFoglio(std::size_t k) {
    if (k >= mostrati_.size()) return;
    mostrato_ = k;
    // Blocked, the tabs also hold off SeguiVista while the fitting moves the
    // scroll bars through other sheets on its way.
    const QSignalBlocker fermo(T_fogli_);
    T_fogli_->setCurrentIndex(static_cast<int>(k));
    // fitInView may scroll past other sheets, which is why the tabs stay blocked until it returns.
    vista_->fitInView(RettangoloFoglio(k), Qt::KeepAspectRatio);
}

void FinestraPlanimetria::SeguiVista() {
    // A blocked tab bar means MostraFoglio is fitting, so the tab it chose is not overridden.
    if (mostrati_.size() < 2 || T_fogli_->signalsBlocked()) return;
    const double y = vista_->mapToScene(vista_->viewport()->rect().center()).y();
    const double passo = RettangoloFoglio(1).top();
    // The switch happens at the middle of the gap. With a 297 mm sheet, the gap runs 1188 to 1268
    // and its middle is 1228. A view centred at y = 1200 gives floor(1240 / 1268) = 0, and one at
    // y = 1230 gives floor(1270 / 1268) = 1.
    const auto k = static_cast<std::size_t>(
        std::clamp(std::floor((y + intervallo * unita / 2) / passo), 0.0, static_cast<double>(mostrati_.size() - 1)));
    mostrato_ = k;
    const QSignalBlocker fermo(T_fogli_);
    T_fogli_->setCurrentIndex(static_cast<int>(k));
}

std::optional<std::pair<std::size_t, QPointF>> FinestraPlanimetria::FoglioIn(const QPointF& scena) const {
    for (std::size_t k = 0; k < mostrati_.size(); ++k) {
        const QRectF r = RettangoloFoglio(k);
        // The layout index, not the slot, is returned, together with the point's offset from the
        // sheet's corner converted back to mm.
        if (r.contains(scena)) return std::pair{mostrati_[k], (scena - r.topLeft()) / unita};
    }
    return std::nullopt;
}

void FinestraPlanimetria::Adatta() { MostraFoglio(mostrato_); }

QString FinestraPlanimetria::didascalia() const { return L_sorgente_->text(); }

const SorgenteInPianta* FinestraPlanimetria::ScegliIn(const QPointF& mm) {
    if (!imp_) return nullptr;
    const SorgenteInPianta* scelta = nullptr;
    // Only a strictly nearer source replaces the current choice, so on a tie the first in
    // dati_.sorgenti wins.
    double migliore = 3;  // mm on paper: the symbol and a little round it
    for (const SorgenteInPianta& s : dati_.sorgenti) {
        if (!s.posizione) continue;
        // Plant coordinates are converted to mm on paper, the same units as the click.
        const QPointF c = imp_->carta(s.posizione->x, s.posizione->y);
        const double d = std::hypot(c.x() - mm.x(), c.y() - mm.y());
        if (d < migliore) {
            migliore = d;
            scelta = &s;
        }
    }
    if (scelta) {
        QString testo = scelta->sigla + QStringLiteral(" - ") + scelta->descrizione + QStringLiteral(": ");
        testo += scelta->classificata ? scelta->zona : QStringLiteral("non classificata (") + scelta->motivo + ')';
        if (scelta->classificata && !scelta->estensione.isEmpty())
            testo += QStringLiteral(", estensione orizzontale ") + scelta->estensione +
                     QStringLiteral(" m, verticale ") + scelta->altezza + QStringLiteral(" m");
        if (scelta->tuttoIlLocale) testo += QStringLiteral(", estesa a tutto il locale");
        L_sorgente_->setText(testo);
        // The signal goes out only for a hit; a miss leaves the caption as it was.
        emit sorgenteScelta(scelta->descrizione);
    }
    return scelta;
}

bool FinestraPlanimetria::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == vista_->viewport()) {
        if (evento->type() == QEvent::Wheel) {
            const auto* w = static_cast<QWheelEvent*>(evento);
            // One wheel notch of 120 gives 1.0015^120 ≈ 1.197, and -120 gives its inverse. The
            // event is consumed so the view does not also scroll.
            const double f = std::pow(1.0015, w->angleDelta().y());
            vista_->scale(f, f);
            return true;
        }
        if (evento->type() == QEvent::MouseButtonPress)
            premuto_ = static_cast<QMouseEvent*>(evento)->position().toPoint();
        if (evento->type() == QEvent::MouseButtonRelease) {
            // A drag pans the view; only a click picks.
            const auto* m = static_cast<QMouseEvent*>(evento);
            const QPoint qui = m->position().toPoint();
            // A release within 4 pixels (Manhattan distance) of the press counts as a click.
            if (m->button() == Qt::LeftButton && (qui - premuto_).manhattanLength() <= 4) Clic(vista_->mapToScene(qui));
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void FinestraPlanimetria::Clic(const QPointF& scena) {
    // Sources and the line's ends are on the plan: the same place on the
    // section's sheet is no point of the plant.
    const auto foglio = FoglioIn(scena);
    // Only layout index 0 is the plan; the section's sheet is never taken as points of the plant.
    const bool pianta = foglio && foglio->first == 0;
    if (C_sezione_->isChecked()) {
        if (pianta)
            PuntoSezione(foglio->second);
        else
            QApplication::beep();
    } else if (pianta) {
        ScegliIn(foglio->second);
    }
}

bool FinestraPlanimetria::PuntoSezione(const QPointF& mm) {
    if (!imp_ || !imp_->pianta.contains(mm)) {
        QApplication::beep();
        return false;
    }
    // The point in mm on the paper is converted to plant coordinates, which the line stores.
    const QPointF p = imp_->impianto(mm);
    if (!puntoA_) {
        puntoA_ = p;
        L_sorgente_->setText(QStringLiteral("Sezione: A in (%1; %2); fare clic nel punto A'.")
                                 .arg(p.x(), 0, 'f', 2)
                                 .arg(p.y(), 0, 'f', 2));
        return true;
    }
    const LineaSezione linea{*puntoA_, p};
    // setChecked emits no clicked, so the button's lambda does not run; A is dropped here instead,
    // and the caption stays until ImpostaSezione writes its own.
    puntoA_.reset();
    C_sezione_->setChecked(false);
    return ImpostaSezione(linea);
}

bool FinestraPlanimetria::ImpostaSezione(std::optional<LineaSezione> linea) {
    QString errore;
    // A line that fails the check leaves opzioni_ and the layout as they were.
    if (linea && !LineaSezioneValida(*linea, &errore)) {
        ambiente_.messaggio("Attenzione, sezione non tracciata:\n" + errore.toStdString(), Icona::Avviso);
        return false;
    }
    opzioni_.sezione = linea;
    if (Impagina()) {
        if (linea) {
            // After a successful layout with a line, the last slot is the section's sheet, so that
            // sheet is brought into view.
            MostraFoglio(mostrati_.size() - 1);
            L_sorgente_->setText(QStringLiteral("Sezione A-A' da (%1; %2) a (%3; %4), sul suo foglio sotto la "
                                                "pianta; le esportazioni la portano.")
                                     .arg(linea->a.x(), 0, 'f', 2)
                                     .arg(linea->a.y(), 0, 'f', 2)
                                     .arg(linea->b.x(), 0, 'f', 2)
                                     .arg(linea->b.y(), 0, 'f', 2));
        }
        return true;
    }
    // If the layout failed with no line, there is nothing to drop. If it failed with a line, the
    // line is dropped and the sheet is laid out again without it.
    if (!linea) return false;
    opzioni_.sezione.reset();
    Impagina();
    return false;
}

bool FinestraPlanimetria::Esporta(const QString& suffisso) {
    if (!imp_) return false;
    // With no chooser set the path is empty, and the export is refused.
    QString percorso = sceltaFile_ ? sceltaFile_(suffisso) : QString();
    if (percorso.isEmpty()) return false;
    // The check ignores case, so a chosen "x.PDF" is kept as it is, while "x" becomes "x.pdf".
    if (!percorso.endsWith(QLatin1Char('.') + suffisso, Qt::CaseInsensitive)) percorso += QLatin1Char('.') + suffisso;
    QString errore;
    // The file is written from dati_ and opzioni_, not from the items on view; imp_ only decides
    // above whether there is anything to export.
    if (!ScriviPlanimetria(percorso, dati_, opzioni_, &errore)) {
        ambiente_.messaggio("Attenzione, non è stato possibile scrivere la planimetria:\n" + percorso.toStdString() +
                                "\n" + errore.toStdString(),
                            Icona::Avviso);
        return false;
    }
    return true;
}

}  // namespace zepa
