#include "EditoreTabella.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "Caratteri.h"
#include "Centratura.h"
#include "Clessidra.h"
#include "Elementi.h"
#include "EtichettaCliccabile.h"
#include "Progetto.h"

namespace zepa {

namespace {

constexpr int altezzaStrisciaTwips = 330;

}  // namespace

EditoreTabella::EditoreTabella(DescrizioneEditore descrizione, DipendenzeEditore dipendenze, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      descrizione_(std::move(descrizione)),
      dipendenze_(std::move(dipendenze)),
      principale_(parent) {
    setObjectName(QString::fromLatin1(descrizione_.nomeFinestra));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(CarattereProgramma(8.25));
    costruisci();
    CentraFinestra(this, parent);
}

void EditoreTabella::costruisci() {
    using elementi::px;
    // The outer size the window has always had, less a usual frame; taller
    // where the legend needs it, so that no line of it is cut.
    const int larghezza = px(descrizione_.larghezzaTwips) - 6;
    const int yGriglia = px(altezzaStrisciaTwips);
    const int altezzaGriglia = px(descrizione_.altezzaGrigliaTwips);
    const int yLegenda = yGriglia + altezzaGriglia + 6;
    int righeLegenda = 0;
    for (const QStringList& c : descrizione_.legenda) {
        int righe = 0;
        for (const QString& voce : c) righe += static_cast<int>(voce.count(QLatin1Char('\n'))) + 1;
        righeLegenda = std::max(righeLegenda, righe);
    }
    const int altezzaLegenda = righeLegenda * (fontMetrics().height() + 1);
    const int altezza =
        std::max({px(descrizione_.altezzaTwips) - 28, yLegenda + altezzaLegenda + 8, yLegenda + 27 + 8});
    setFixedSize(larghezza, altezza);

    auto* didascalia = new QLabel(descrizione_.didascaliaGriglia, this);
    didascalia->setObjectName(QStringLiteral("grdDataGrid_didascalia"));
    didascalia->setAlignment(Qt::AlignCenter);
    didascalia->setAutoFillBackground(true);
    didascalia->setFrameShape(QFrame::Panel);
    didascalia->setFrameShadow(QFrame::Raised);
    {
        QPalette p = didascalia->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Button));
        didascalia->setPalette(p);
    }
    didascalia->setGeometry(0, yGriglia, larghezza, 20);

    modello_ = new TabellaRiferimento(dipendenze_.progetto.T_FileDiProgetto(), descrizione_.tabella,
                                      descrizione_.colonne, dipendenze_.separatore, this);
    griglia_ = new QTableView(this);
    griglia_->setObjectName(QStringLiteral("grdDataGrid"));
    griglia_->setModel(modello_);
    griglia_->setGeometry(0, yGriglia + 20, larghezza, altezzaGriglia - 20);
    griglia_->setSelectionBehavior(QAbstractItemView::SelectItems);
    griglia_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    griglia_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Tab inside a cell being edited still moves to the next cell; otherwise
    // it leaves the grid for "&Fine", as in every other window.
    griglia_->setTabKeyNavigation(false);
    griglia_->setWordWrap(false);
    griglia_->setContextMenuPolicy(Qt::CustomContextMenu);
    griglia_->horizontalHeader()->setSectionsClickable(true);
    griglia_->horizontalHeader()->setHighlightSections(false);
    griglia_->horizontalHeader()->setToolTip(
        QStringLiteral("Click per ordinare la colonna; con il tasto Maiuscolo premuto, in ordine decrescente"));
    griglia_->verticalHeader()->setDefaultSectionSize(20);
    griglia_->verticalHeader()->setMinimumWidth(22);
    griglia_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    griglia_->viewport()->installEventFilter(this);
    griglia_->horizontalHeader()->viewport()->installEventFilter(this);
    griglia_->installEventFilter(this);

    connect(griglia_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& corrente, const QModelIndex& precedente) {
                rigaCambiata(corrente.row(), precedente.row());
            });
    connect(griglia_->horizontalHeader(), &QHeaderView::sectionClicked, this, &EditoreTabella::OrdinaPerColonna);
    connect(griglia_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        QMenu menu(this);
        QAction* cancella = menu.addAction(QStringLiteral("Cancella riga"));
        if (menu.exec(griglia_->viewport()->mapToGlobal(punto)) == cancella) CancellaRighe();
    });

    // The legend below the grid, in as many columns as the description has.
    const int larghezzaColonna = (larghezza - 16) / 3;
    for (std::size_t c = 0; c < descrizione_.legenda.size(); ++c) {
        int y = yLegenda;
        for (const QString& voce : descrizione_.legenda[c]) {
            auto* l = new QLabel(voce, this);
            l->setObjectName(QStringLiteral("Legenda_%1_%2").arg(c).arg(y));
            l->adjustSize();
            l->move(8 + static_cast<int>(c) * larghezzaColonna, y);
            y += l->height() + 1;
        }
    }

    // Bottom right: the converter's picture and caption, then "&Fine".
    auto* fine = new QPushButton(QStringLiteral("&Fine"), this);
    fine->setObjectName(QString::fromLatin1(descrizione_.nomePulsanteFine));
    fine->setAutoDefault(false);
    fine->setGeometry(larghezza - 98, altezza - 34, 90, 27);
    connect(fine, &QPushButton::clicked, this, &EditoreTabella::C_Fine_Click);

    auto* convertitore = new EtichettaCliccabile(QStringLiteral("Convertitore di unità di misura"), this);
    convertitore->setObjectName(QStringLiteral("Label1"));
    convertitore->setCursor(Qt::PointingHandCursor);
    {
        QPalette p = convertitore->palette();
        p.setColor(QPalette::WindowText, QColor(0, 128, 0));
        convertitore->setPalette(p);
    }
    convertitore->adjustSize();
    convertitore->move(fine->x() - convertitore->width() - 12,
                       fine->y() + (fine->height() - convertitore->height()) / 2);

    auto* immagine = new EtichettaCliccabile(QString(), this);
    immagine->setObjectName(QStringLiteral("Image1"));
    immagine->setCursor(Qt::PointingHandCursor);
    immagine->setToolTip(QStringLiteral("Convertitore di unità di misura"));
    const int lato = elementi::px(480);
    immagine->setPixmap(elementi::Icona(QStringLiteral("convertitore")).pixmap(lato, lato));
    immagine->setGeometry(convertitore->x() - lato - 6, fine->y() + (fine->height() - lato) / 2, lato, lato);

    for (EtichettaCliccabile* e : {convertitore, immagine}) {
        connect(e, &EtichettaCliccabile::cliccata, this, [this] {
            if (dipendenze_.convertitore) dipendenze_.convertitore();
        });
    }

    setTabOrder(griglia_, fine);
}

bool EditoreTabella::Carica() {
    ErroreTabella e;
    if (modello_->Carica(&e)) {
        setWindowTitle(descrizione_.titolo);
        dimensionaColonne();
        if (modello_->rowCount() > 0) griglia_->setCurrentIndex(modello_->index(0, 0));
        return true;
    }
    riportaErrore(descrizione_.primaParolaErrore, e);
    ChiudiSenzaRicollegare();
    if (principale_) {
        principale_->raise();
        principale_->activateWindow();
    }
    dipendenze_.ambiente.ScriviErrore(descrizione_.codiceCaricamento);
    return false;
}

void EditoreTabella::dimensionaColonne() {
    // Each column as wide as its contents, within reason; long texts are
    // read whole in the cell's tooltip or while editing. Room left over goes
    // to the second column, the description.
    constexpr int minima = 60;
    constexpr int massima = 190;
    int totale = 0;
    for (int c = 0; c < modello_->columnCount(); ++c) {
        griglia_->resizeColumnToContents(c);
        griglia_->setColumnWidth(c, std::clamp(griglia_->columnWidth(c) + 8, minima, massima));
        totale += griglia_->columnWidth(c);
    }
    // The grid is not laid out before it shows: its room comes from its size.
    const int disponibile = griglia_->width() - griglia_->verticalHeader()->sizeHint().width() -
                            griglia_->verticalScrollBar()->sizeHint().width() - 2 * griglia_->frameWidth() - 24;
    if (modello_->columnCount() > 1 && totale < disponibile)
        griglia_->setColumnWidth(1, griglia_->columnWidth(1) + disponibile - totale);
}

void EditoreTabella::riportaErrore(const QString& primaParola, const ErroreTabella& e) {
    dipendenze_.ambiente.messaggio(
        QStringLiteral("%1 %2 %3").arg(primaParola).arg(e.numero).arg(e.descrizione).toStdString(), Icona::Nessuna);
}

void EditoreTabella::rigaCambiata(int corrente, int precedente) {
    if (inConclusione_) return;
    const std::optional<int> inModifica = modello_->rigaInModifica();
    if (!inModifica || *inModifica != precedente || corrente == precedente) return;
    if (!ConcludiRiga()) {
        // Back to the row whose edits are still to be put right, once the
        // grid has finished moving away from it.
        QTimer::singleShot(0, this, [this] {
            if (const std::optional<int> r = modello_->rigaInModifica()) {
                const QSignalBlocker blocco(griglia_->selectionModel());
                griglia_->setCurrentIndex(modello_->index(*r, std::max(griglia_->currentIndex().column(), 0)));
                griglia_->viewport()->update();
            }
        });
    }
}

bool EditoreTabella::ConcludiRiga() {
    confermaCellaAperta();
    if (!modello_->rigaInModifica()) return true;
    inConclusione_ = true;
    Risposta r = dipendenze_.ambiente.messaggio("Salvare le modifiche?", Icona::Domanda, Pulsanti::SiNo);
    bool concluso = true;
    // A renamed key leaves the stored sources that name it without their row:
    // the user decides knowing which.
    if (const int riga = *modello_->rigaInModifica(); r == Risposta::Si && !modello_->rigaNuova(riga)) {
        const QString prima = modello_->chiaveScritta(riga);
        const QString dopo = modello_->testo(riga, 0);
        if (!prima.isEmpty() && dopo != prima &&
            !chiediSeUsate({prima}, QStringLiteral("Rinominata in «%1», la voce non sarà più trovata da queste "
                                                   "sorgenti.\nRinominare comunque?")
                                        .arg(dopo)))
            r = Risposta::No;
    }
    if (r == Risposta::Si) {
        ErroreTabella e;
        if (!modello_->Salva(&e)) {
            dipendenze_.ambiente.messaggio(
                QStringLiteral("La riga non è stata scritta nella tabella:\n%1\nCorreggere i valori, oppure "
                               "rispondere No per rimettere quelli di prima.")
                    .arg(e.numero != 0 ? QStringLiteral("%1 %2").arg(e.numero).arg(e.descrizione) : e.descrizione)
                    .toStdString(),
                Icona::Avviso);
            concluso = false;
        }
    } else {
        modello_->Annulla();
    }
    inConclusione_ = false;
    return concluso;
}

void EditoreTabella::confermaCellaAperta() {
    // What is typed in a cell counts as part of its row, also when the user
    // goes from the cell straight to a header or to "&Fine", which take no
    // focus from it. The grid's cell editors are children of its viewport.
    QAbstractItemDelegate* delegato = griglia_->itemDelegate();
    for (QWidget* editor : griglia_->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!editor->isVisible()) continue;
        emit delegato->commitData(editor);
        emit delegato->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void EditoreTabella::CancellaRighe() {
    std::vector<int> righe;
    for (const QModelIndex& i : griglia_->selectionModel()->selectedRows()) righe.push_back(i.row());
    if (righe.empty() && griglia_->currentIndex().isValid()) righe.push_back(griglia_->currentIndex().row());
    std::erase_if(righe, [this](int r) { return modello_->rigaNuova(r) && modello_->rigaInModifica() != r; });
    if (righe.empty()) return;

    QStringList chiavi;
    for (int r : righe) chiavi << modello_->chiaveScritta(r);
    if (!chiediSeUsate(chiavi,
                       QStringLiteral("Cancellata la riga, queste sorgenti non troveranno più la voce.\n"
                                      "Cancellare la riga?"),
                       true))
        return;
    ErroreTabella e;
    if (!modello_->Elimina(righe, &e)) {
        dipendenze_.ambiente.messaggio(
            QStringLiteral("La riga non è stata cancellata: %1 %2").arg(e.numero).arg(e.descrizione).toStdString(),
            Icona::Avviso);
    }
}

bool EditoreTabella::chiediSeUsate(const QStringList& chiavi, const QString& domanda, bool chiediSempre) {
    ErroreTabella e;
    const std::optional<QStringList> sorgenti = modello_->SorgentiCheUsano(chiavi, &e);
    if (sorgenti && sorgenti->isEmpty()) {
        if (!chiediSempre) return true;
        return dipendenze_.ambiente.messaggio("Cancellare la riga?", Icona::Domanda, Pulsanti::SiNo) == Risposta::Si;
    }
    QString testo;
    if (!sorgenti) {
        testo = QStringLiteral(
                    "Attenzione! non è stato possibile verificare quali sorgenti memorizzate usano %1 "
                    "(%2).\n")
                    .arg(chiavi.join(QStringLiteral(", ")), e.descrizione);
    } else {
        QStringList voci;
        QStringList usate;
        for (const QString& k : chiavi)
            if (!k.isEmpty()) usate << QStringLiteral("«%1»").arg(k);
        constexpr qsizetype mostrate = 15;
        for (qsizetype i = 0; i < sorgenti->size() && i < mostrate; ++i) voci << QStringLiteral("- ") + sorgenti->at(i);
        if (sorgenti->size() > mostrate) voci << QStringLiteral("... e altre %1").arg(sorgenti->size() - mostrate);
        testo = QStringLiteral("Attenzione! %1 %2 del progetto %3 %4:\n%5\n")
                    .arg(sorgenti->size())
                    .arg(sorgenti->size() == 1 ? QStringLiteral("sorgente memorizzata")
                                               : QStringLiteral("sorgenti memorizzate"),
                         sorgenti->size() == 1 ? QStringLiteral("usa") : QStringLiteral("usano"),
                         usate.join(QStringLiteral(", ")), voci.join(QLatin1Char('\n')));
    }
    return dipendenze_.ambiente.messaggio((testo + domanda).toStdString(), Icona::Domanda, Pulsanti::SiNo) ==
           Risposta::Si;
}

void EditoreTabella::OrdinaPerColonna(int colonna) {
    // A row being edited is concluded first: the new row set replaces it.
    if (!ConcludiRiga()) return;
    const bool discendente = shiftPremuto_;
    if (discendente) shiftPremuto_ = false;
    ErroreTabella e;
    bool riuscito = false;
    {
        const Clessidra clessidra;
        riuscito = modello_->Ordina(colonna, discendente, &e);
    }
    if (!riuscito) {
        riportaErrore(QStringLiteral("Error:"), e);
        return;
    }
    griglia_->horizontalHeader()->setSortIndicatorShown(true);
    griglia_->horizontalHeader()->setSortIndicator(colonna, discendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (modello_->rowCount() > 0) griglia_->setCurrentIndex(modello_->index(0, colonna));
}

void EditoreTabella::C_Fine_Click() {
    try {
        if (!ConcludiRiga()) return;
        // The editor lets go of the working copy before the main window
        // reopens its cursors on it.
        chiusuraConsentita_ = true;
        close();
        Progetto& progetto = dipendenze_.progetto;
        progetto.CollegaDatiProgetto(progetto.T_FileDiProgetto(), true);
    } catch (const std::exception&) {
        dipendenze_.ambiente.ScriviErrore(descrizione_.codiceChiusura);
    }
}

void EditoreTabella::ChiudiSenzaRicollegare() {
    modello_->Annulla();
    chiusuraConsentita_ = true;
    close();
}

void EditoreTabella::closeEvent(QCloseEvent* evento) {
    if (chiusuraConsentita_) {
        evento->accept();
        return;
    }
    // Closed from the window manager: the same as "&Fine", so that the main
    // window never keeps lists of a table that has changed.
    evento->ignore();
    QTimer::singleShot(0, this, &EditoreTabella::C_Fine_Click);
}

bool EditoreTabella::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        (oggetto == griglia_->viewport() || oggetto == griglia_->horizontalHeader()->viewport())) {
        shiftPremuto_ = static_cast<QMouseEvent*>(evento)->modifiers().testFlag(Qt::ShiftModifier);
    } else if (evento->type() == QEvent::KeyPress && oggetto == griglia_ &&
               static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete &&
               !griglia_->selectionModel()->selectedRows().isEmpty()) {
        // Whole rows selected by their selectors: Delete deletes them.
        CancellaRighe();
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

}  // namespace zepa
