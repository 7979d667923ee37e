/*
 * A top-level window that lists the open project's stored sources in a grid, with the
 * place-outline editor beside it in a splitter. Data flows from ModelloElenco, which reads the
 * project's working copy, through FiltroElenco, which narrows it by text and zone, to the grid.
 * Every grid index therefore goes through filtro_->mapToSource before the model is asked about it.
 * ClassificaTutte reloads the model and then refreshes, in order, the zone list, the count and the
 * outline editor's areas. Import and export reach their file choice and preview through dialoghi_,
 * so those steps can be answered without a user.
 */
#include "FinestraElencoSorgenti.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "Clessidra.h"
#include "EditoreLocali.h"
#include "ElencoSorgenti.h"
#include "Elementi.h"
#include "LetturaProgetto.h"
#include "ModelloElenco.h"
#include "Progetto.h"
#include "TabellaSorgenti.h"

namespace zepa {

namespace {

// The zone list's first item. The handlers treat index 0 (or none) as "no zone filter" by testing
// the index, not this text.
const QString tutteLeZone = QStringLiteral("Tutte le zone");

// Auto-default is turned off so that Enter does not press a focused button; on the grid, Enter
// loads the current source through eventFilter.
QPushButton* Pulsante(const QString& testo, const char* nome, QWidget* genitore) {
    auto* p = new QPushButton(testo, genitore);
    p->setObjectName(QString::fromLatin1(nome));
    p->setAutoDefault(false);
    return p;
}

}  // namespace

// Qt::Window makes the widget a window of its own even though it has a parent, and
// WA_DeleteOnClose frees it when "Fine" closes it.
FinestraElencoSorgenti::FinestraElencoSorgenti(DipendenzeElenco dipendenze, QWidget* parent)
    : QWidget(parent, Qt::Window), dipendenze_(std::move(dipendenze)) {
    setObjectName(QStringLiteral("ElencoSorgenti"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ZEPA - Elenco sorgenti"));
    // The built-in dialogs are set before anything else; tests swap them afterwards through
    // dialoghi().
    dialoghi_.sceltaFile = [this](bool salva) { return sceltaPredefinita(salva); };
    dialoghi_.anteprima = [this](const AnteprimaImportazione& a) { return anteprimaPredefinita(a); };
    costruisci();
    // The size is set before moving because the centring uses rect(). For example, on an available
    // area of 1920x1040 at the origin, 959,519 minus 589,309 puts the window at 370,210. Without a
    // parent, the window's own screen is used.
    resize(1180, 620);
    if (const QScreen* s = parent ? parent->screen() : screen())
        move(s->availableGeometry().center() - rect().center());
}

void FinestraElencoSorgenti::costruisci() {
    auto* colonna = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    colonna->addLayout(barra);

    auto* etichettaCerca = new QLabel(QStringLiteral("Cerca:"), this);
    cerca_ = new QLineEdit(this);
    cerca_->setObjectName(QStringLiteral("T_Cerca"));
    cerca_->setPlaceholderText(QStringLiteral("testo in qualsiasi colonna"));
    cerca_->setClearButtonEnabled(true);
    etichettaCerca->setBuddy(cerca_);
    zona_ = new QComboBox(this);
    zona_->setObjectName(QStringLiteral("cmb_Zona"));
    zona_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    conteggio_ = new QLabel(this);
    conteggio_->setObjectName(QStringLiteral("L_Conteggio"));
    barra->addWidget(etichettaCerca);
    barra->addWidget(cerca_, 1);
    barra->addWidget(new QLabel(QStringLiteral("Zona:"), this));
    barra->addWidget(zona_);
    barra->addWidget(conteggio_);
    barra->addStretch();

    auto* classifica = Pulsante(QStringLiteral("&Classifica tutte"), "C_ClassificaTutte", this);
    auto* importa = Pulsante(QStringLiteral("&Importa sorgenti…"), "C_ImportaSorgenti", this);
    auto* esporta = Pulsante(QStringLiteral("&Esporta sorgenti…"), "C_EsportaSorgenti", this);
    auto* fine = Pulsante(QStringLiteral("&Fine"), "C_FineElenco", this);
    for (QPushButton* p : {classifica, importa, esporta, fine}) barra->addWidget(p);

    modello_ = new ModelloElenco(dipendenze_.progetto.T_FileDiProgetto(), dipendenze_.separatore, this);
    filtro_ = new FiltroElenco(this);
    filtro_->setSourceModel(modello_);
    // Sorting uses the model's own sort role, not the shown text, and compares case-insensitively
    // without the locale. With dynamic sorting off, an edit does not re-sort or re-filter the
    // rows; ClassificaTutte calls invalidate for that.
    filtro_->setSortRole(ModelloElenco::ruoloOrdinamento);
    filtro_->setSortCaseSensitivity(Qt::CaseInsensitive);
    filtro_->setSortLocaleAware(false);
    filtro_->setDynamicSortFilter(false);

    griglia_ = new QTableView(this);
    griglia_->setObjectName(QStringLiteral("grdElenco"));
    griglia_->setModel(filtro_);
    griglia_->setSortingEnabled(true);
    // Column -1 with no indicator: the grid opens in the model's own order until a header is
    // clicked.
    griglia_->sortByColumn(-1, Qt::AscendingOrder);
    griglia_->horizontalHeader()->setSortIndicatorShown(true);
    griglia_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    griglia_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Selection is by cell, so a block can be chosen for Paste. CancellaRighe turns each selected
    // cell into its row.
    griglia_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double click loads the source; an edit starts by typing or with F2.
    griglia_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                              QAbstractItemView::SelectedClicked);
    griglia_->setWordWrap(false);
    griglia_->setAlternatingRowColors(true);
    griglia_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // All rows keep one height: the font's line height plus 6 pixels.
    griglia_->verticalHeader()->setDefaultSectionSize(griglia_->fontMetrics().height() + 6);
    // When columns are fitted to their contents, only up to 200 rows are measured, so the fitting
    // cost stays bounded on long lists.
    griglia_->horizontalHeader()->setResizeContentsPrecision(200);
    griglia_->horizontalHeader()->setToolTip(
        QStringLiteral("Click per ordinare la colonna; un secondo click "
                       "inverte l'ordine"));
    griglia_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter takes Enter, Delete and Paste before the table view handles them.
    griglia_->installEventFilter(this);
    // The editor gets a function, not a path, so it asks the project for its file each time it
    // calls it.
    locali_ = new EditoreLocali([this] { return dipendenze_.progetto.T_FileDiProgetto(); }, dipendenze_.separatore,
                                dipendenze_.ambiente, this);
    auto* divisore = new QSplitter(Qt::Horizontal, this);
    divisore->setObjectName(QStringLiteral("DivisoreLocali"));
    divisore->addWidget(griglia_);
    divisore->addWidget(locali_);
    // The grid gets four parts of the extra width and the outline editor one; neither pane can be
    // dragged down to nothing.
    divisore->setStretchFactor(0, 4);
    divisore->setStretchFactor(1, 1);
    divisore->setChildrenCollapsible(false);
    colonna->addWidget(divisore, 1);

    auto* legenda = new QLabel(
        QStringLiteral("Doppio click o Invio: carica la sorgente nella finestra principale.  Si modificano la "
                       "descrizione, X, Y e Quota [m] (anche incollando un blocco di celle da un foglio di "
                       "calcolo).  Canc: cancella la sorgente."),
        this);
    legenda->setObjectName(QStringLiteral("Legenda"));
    legenda->setWordWrap(true);
    colonna->addWidget(legenda);

    connect(classifica, &QPushButton::clicked, this, [this] { ClassificaTutte(); });
    connect(importa, &QPushButton::clicked, this, &FinestraElencoSorgenti::ImportaSorgenti);
    connect(esporta, &QPushButton::clicked, this, &FinestraElencoSorgenti::EsportaSorgenti);
    connect(fine, &QPushButton::clicked, this, &QWidget::close);
    connect(griglia_, &QAbstractItemView::doubleClicked, this, [this] { CaricaCorrente(); });
    // A text change keeps the zone now chosen; index 0 passes an empty zone, meaning every zone.
    connect(cerca_, &QLineEdit::textChanged, this, [this](const QString& t) {
        ImpostaFiltro(t, zona_->currentIndex() <= 0 ? QString() : zona_->currentText());
    });
    // activated fires only on the user's pick, not on setCurrentIndex. For that reason
    // aggiornaZone and MostraSorgente set the filter themselves.
    connect(zona_, &QComboBox::activated, this,
            [this](int i) { ImpostaFiltro(cerca_->text(), i <= 0 ? QString() : zona_->itemText(i)); });
    connect(modello_, &ModelloElenco::modificaRifiutata, this, [this](const QString& m) { avviso(m); });
    // Outline changes call modificato(false): the count is refreshed, but the main window's list
    // of descriptions is not reloaded.
    connect(modello_, &ModelloElenco::progettoModificato, this, &FinestraElencoSorgenti::modificato);
    connect(locali_, &EditoreLocali::localiModificati, this, [this] {
        modificato(false);
        emit localiModificati();
    });
    // The outline editor follows the current row's area, unless it already
    // shows that area (what is being typed there stays).
    connect(griglia_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (!i.isValid()) return;
        const QString area = modello_->testo(filtro_->mapToSource(i).row(), ModelloElenco::Area).trimmed();
        // The areas are compared case-insensitively, so "Nord" in the grid does not reload an
        // editor showing "nord".
        if (!area.isEmpty() && locali_->area().compare(area, Qt::CaseInsensitive) != 0) locali_->MostraArea(area);
    });
    connect(griglia_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        // The menu lives on the stack and exec blocks. A dismissed menu returns null, which
        // matches no action.
        QMenu menu(this);
        QAction* carica = menu.addAction(QStringLiteral("Carica nella finestra principale"));
        QAction* incolla = menu.addAction(QStringLiteral("Incolla"));
        QAction* cancella = menu.addAction(QStringLiteral("Cancella riga"));
        QAction* scelta = menu.exec(griglia_->viewport()->mapToGlobal(punto));
        if (scelta == carica) CaricaCorrente();
        if (scelta == incolla) Incolla(QApplication::clipboard()->text());
        if (scelta == cancella) CancellaRighe();
    });
}

// The hourglass covers only the model's reading and the column fitting. Its scope closes before
// any warning, so the warning is not shown under a busy cursor.
bool FinestraElencoSorgenti::ClassificaTutte() {
    QString errore;
    bool riuscito = false;
    {
        const Clessidra clessidra;
        riuscito = modello_->ClassificaTutte(&errore);
        if (riuscito) {
            // Needed because dynamic sort and filter are off: the proxy only sees the reloaded
            // rows after invalidate.
            filtro_->invalidate();
            griglia_->resizeColumnsToContents();
            for (int c = 0; c < modello_->columnCount(); ++c)
                griglia_->setColumnWidth(c, std::clamp(griglia_->columnWidth(c) + 8, 50, 180));
        }
    }
    if (!riuscito) {
        avviso(QStringLiteral("Le sorgenti del progetto non si possono leggere:\n%1").arg(errore));
        return false;
    }
    aggiornaZone();
    aggiornaConteggio();
    QStringList aree;
    // Distinct areas, compared case-insensitively, keeping the first spelling met. For example,
    // "Nord", "nord" and "Est" give the sorted list "Est", "Nord".
    for (int r = 0; r < modello_->rowCount(); ++r) {
        const QString a = modello_->testo(r, ModelloElenco::Area).trimmed();
        if (!a.isEmpty() && !aree.contains(a, Qt::CaseInsensitive)) aree << a;
    }
    aree.sort(Qt::CaseInsensitive);
    locali_->ImpostaAree(aree);
    locali_->Ricarica();
    return true;
}

bool FinestraElencoSorgenti::MostraSorgente(const QString& descrizione) {
    int riga = -1;
    for (int r = 0; r < modello_->rowCount() && riga < 0; ++r)
        if (QString::fromStdString(modello_->voce(r).descrizione) == descrizione) riga = r;
    if (riga < 0) return false;
    QModelIndex i = filtro_->mapFromSource(modello_->index(riga, ModelloElenco::Sorgente));
    if (!i.isValid()) {
        // Hidden by the filter: the whole list again, so the row can show.
        cerca_->blockSignals(true);
        cerca_->clear();
        cerca_->blockSignals(false);
        // Resetting the zone index does not emit activated, so the explicit ImpostaFiltro below is
        // what actually clears the zone.
        zona_->setCurrentIndex(0);
        ImpostaFiltro(QString(), QString());
        i = filtro_->mapFromSource(modello_->index(riga, ModelloElenco::Sorgente));
    }
    if (!i.isValid()) return false;
    griglia_->setCurrentIndex(i);
    // The Rows flag selects the whole row even though the grid otherwise selects single cells.
    griglia_->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    griglia_->scrollTo(i, QAbstractItemView::PositionAtCenter);
    return true;
}

void FinestraElencoSorgenti::aggiornaZone() {
    // The chosen zone is remembered by its text, because clearing and refilling the list changes
    // the indexes.
    const QString scelta = zona_->currentIndex() <= 0 ? QString() : zona_->currentText();
    zona_->clear();
    zona_->addItem(tutteLeZone);
    zona_->addItems(modello_->zone());
    // The not-classified entry always comes last, after the model's zones.
    zona_->addItem(FiltroElenco::nonClassificate());
    // If the old zone is gone, findText gives -1: the list falls back to "Tutte le zone" and the
    // zone filter is dropped, keeping the search text. If the old zone is found, the filter
    // already matches it and nothing is refiltered.
    const int i = scelta.isEmpty() ? 0 : zona_->findText(scelta);
    zona_->setCurrentIndex(std::max(i, 0));
    if (i < 0) ImpostaFiltro(cerca_->text(), QString());
}

void FinestraElencoSorgenti::aggiornaConteggio() {
    int nonClassificate = 0;
    // Unclassified sources are counted over the whole list, not only the shown rows. A result
    // reads, for example, "12 di 40 sorgenti mostrate, 3 non classificate".
    for (const VoceElenco& v : modello_->elenco().voci) nonClassificate += v.classificata ? 0 : 1;
    conteggio_->setText(QStringLiteral("%1 di %2 sorgenti mostrate, %3 non classificate")
                            .arg(filtro_->rowCount())
                            .arg(modello_->rowCount())
                            .arg(nonClassificate));
}

void FinestraElencoSorgenti::ImpostaFiltro(const QString& testo, const QString& zona) {
    // Every filter change goes through here so the count always matches what the grid shows.
    filtro_->ImpostaFiltro(testo, zona);
    aggiornaConteggio();
}

void FinestraElencoSorgenti::modificato(bool descrizioni) {
    // The main window lists the stored descriptions; the working copy now
    // differs from the project file, which "Sal&va progetto" and the question
    // at the end see.
    if (descrizioni) dipendenze_.progetto.CaricaElencoSorgenti();
    aggiornaConteggio();
}

void FinestraElencoSorgenti::avviso(const QString& testo) {
    // Each warning beeps first and then goes to the environment's message box with the warning
    // icon.
    QApplication::beep();
    dipendenze_.ambiente.messaggio(testo.toStdString(), Icona::Avviso);
}

void FinestraElencoSorgenti::CaricaCorrente() {
    const QModelIndex i = griglia_->currentIndex();
    if (!i.isValid()) return;
    const VoceElenco& v = modello_->voce(filtro_->mapToSource(i).row());
    // A source without a description cannot be loaded, since loading works by description.
    if (v.descrizione.empty()) {
        avviso(QStringLiteral("La sorgente non ha descrizione: non si può caricare."));
        return;
    }
    // The loader is optional: an empty function makes the load a no-op.
    if (dipendenze_.caricaSorgente) dipendenze_.caricaSorgente(v.descrizione);
}

void FinestraElencoSorgenti::CancellaRighe() {
    std::vector<int> righe;
    for (const QModelIndex& i : griglia_->selectionModel()->selectedIndexes())
        righe.push_back(filtro_->mapToSource(i).row());
    // If no cell is selected, the current cell's row is deleted instead.
    if (righe.empty() && griglia_->currentIndex().isValid())
        righe.push_back(filtro_->mapToSource(griglia_->currentIndex()).row());
    if (righe.empty()) return;
    // One question covers every selected row; any answer other than Yes leaves all rows in place.
    if (dipendenze_.ambiente.messaggio("Cancellare la riga?", Icona::Domanda, Pulsanti::SiNo) != Risposta::Si) return;
    QString errore;
    if (!modello_->Elimina(righe, &errore)) avviso(QStringLiteral("La riga non è stata cancellata: %1").arg(errore));
    // The zones are rebuilt even when the deletion fails, so the list reflects whatever rows the
    // model now holds.
    aggiornaZone();
}

void FinestraElencoSorgenti::Incolla(const QString& testo) {
    const QModelIndex i = griglia_->currentIndex();
    if (!i.isValid() || testo.isEmpty()) return;
    // Each line goes on the row the grid shows there, whatever the order or
    // the filter; all in one transaction, or nothing.
    const auto rigaDellaLinea = [this, i](qsizetype l) -> std::optional<int> {
        const QModelIndex r = filtro_->index(i.row() + static_cast<int>(l), i.column());
        if (!r.isValid()) return std::nullopt;
        return filtro_->mapToSource(r).row();
    };
    QString errore;
    // Success needs no message; on failure the warning says that nothing changed.
    if (modello_->Incolla(testo, i.column(), rigaDellaLinea, &errore)) return;
    avviso(QStringLiteral("Il blocco non è stato incollato, nulla è cambiato:\n%1").arg(errore));
}

bool FinestraElencoSorgenti::eventFilter(QObject* oggetto, QEvent* evento) {
    // While a cell is being edited its editor has the keys, not the grid.
    if (oggetto == griglia_ && evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            CaricaCorrente();
            return true;
        }
        if (tasto->key() == Qt::Key_Delete) {
            CancellaRighe();
            return true;
        }
        if (tasto->matches(QKeySequence::Paste)) {
            Incolla(QApplication::clipboard()->text());
            return true;
        }
    }
    // Returning true above consumes the key, so the view itself never handles Enter, Delete or
    // Paste; every other event passes on.
    return QWidget::eventFilter(oggetto, evento);
}

QString FinestraElencoSorgenti::sceltaPredefinita(bool salva) {
    // Both lower- and upper-case extensions are listed, so the filters also match upper-case names
    // on case-sensitive file systems.
    const QString filtri = QStringLiteral(
        "Tabelle (*.csv *.CSV *.xlsx *.XLSX);;CSV (*.csv *.CSV);;Cartelle di lavoro xlsx (*.xlsx *.XLSX)");
    if (salva) return QFileDialog::getSaveFileName(this, QStringLiteral("Esporta sorgenti"), QString(), filtri);
    return QFileDialog::getOpenFileName(this, QStringLiteral("Importa sorgenti"), QString(), filtri);
}

bool FinestraElencoSorgenti::anteprimaPredefinita(const AnteprimaImportazione& a) {
    QDialog d(this);
    d.setObjectName(QStringLiteral("AnteprimaImportazione"));
    d.setWindowTitle(QStringLiteral("ZEPA - Importa sorgenti"));
    auto* l = new QVBoxLayout(&d);
    // The heading sums up the outcomes; columns of the file that were not used are listed after
    // it.
    QString testa = QStringLiteral("Sorgenti da aggiungere: %1    da sostituire: %2    rifiutate: %3")
                        .arg(a.conto(RigaImportazione::Esito::Nuova))
                        .arg(a.conto(RigaImportazione::Esito::Sostituisce))
                        .arg(a.conto(RigaImportazione::Esito::Rifiutata));
    if (!a.colonneIgnorate.isEmpty())
        testa += QStringLiteral("\nColonne ignorate: %1").arg(a.colonneIgnorate.join(QStringLiteral(", ")));
    l->addWidget(new QLabel(testa, &d));
    auto* m = new QStandardItemModel(static_cast<int>(a.righe.size()), 4, &d);
    m->setHorizontalHeaderLabels(
        {QStringLiteral("Riga"), QStringLiteral("Sorgente"), QStringLiteral("Esito"), QStringLiteral("Zona o motivo")});
    for (std::size_t i = 0; i < a.righe.size(); ++i) {
        const RigaImportazione& r = a.righe[i];
        const int k = static_cast<int>(i);
        m->setItem(k, 0, new QStandardItem(QString::number(r.riga)));
        m->setItem(k, 1, new QStandardItem(r.descrizione));
        const QString esito = r.esito == RigaImportazione::Esito::Nuova         ? QStringLiteral("da aggiungere")
                              : r.esito == RigaImportazione::Esito::Sostituisce ? QStringLiteral("da sostituire")
                                                                                : QStringLiteral("rifiutata");
        m->setItem(k, 2, new QStandardItem(esito));
        // The last column shows the reason for a rejected row and the zone for any other.
        m->setItem(k, 3, new QStandardItem(r.esito == RigaImportazione::Esito::Rifiutata ? r.motivo : r.zona));
    }
    auto* t = new QTableView(&d);
    t->setModel(m);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->resizeColumnsToContents();
    l->addWidget(t, 1);
    auto* pulsanti = new QDialogButtonBox(&d);
    QPushButton* ok = pulsanti->addButton(QStringLiteral("&Importa"), QDialogButtonBox::AcceptRole);
    pulsanti->addButton(QStringLiteral("&Annulla"), QDialogButtonBox::RejectRole);
    // Import is offered only when at least one row would be added or replaced.
    ok->setEnabled(a.conto(RigaImportazione::Esito::Nuova) + a.conto(RigaImportazione::Esito::Sostituisce) > 0);
    connect(pulsanti, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(pulsanti);
    d.resize(900, 500);
    // The dialog lives on the stack, and the model, table and buttons are its children, so all of
    // them go when it returns.
    return d.exec() == QDialog::Accepted;
}

void FinestraElencoSorgenti::ImportaSorgenti() {
    const QString file = dialoghi_.sceltaFile(false);
    if (file.isEmpty()) return;
    const char sep = dipendenze_.separatore;
    const QString progetto = dipendenze_.progetto.T_FileDiProgetto();
    QString errore;
    AnteprimaImportazione a;
    {
        // Reading and preparing share one hourglass. A read error comes from LeggiTabellaSorgenti,
        // and an invalid preview gives its own error, so one check below covers both.
        const Clessidra clessidra;
        const std::optional<std::vector<QStringList>> tabella = LeggiTabellaSorgenti(file, sep, &errore);
        if (tabella) {
            LetturaProgetto lettura(progetto, sep);
            a = PreparaImportazione(lettura, progetto, *tabella, sep);
            if (!a.valida()) errore = a.errore;
        }
    }
    if (!errore.isEmpty()) {
        avviso(QStringLiteral("Il file %1 non si può importare:\n%2").arg(file, errore));
        return;
    }
    if (!dialoghi_.anteprima(a)) return;
    bool sostituisci = false;
    // The question about replacing is asked only when some rows carry a description already
    // stored; without such rows, sostituisci stays false.
    if (const std::size_t n = a.conto(RigaImportazione::Esito::Sostituisce); n > 0) {
        sostituisci = dipendenze_.ambiente.messaggio(
                          QStringLiteral("%1 sorgenti del file hanno la descrizione di una sorgente già memorizzata "
                                         "nel progetto. Sostituirle?")
                              .arg(n)
                              .toStdString(),
                          Icona::Domanda, Pulsanti::SiNo) == Risposta::Si;
    }
    std::size_t memorizzate = 0;
    bool riuscito = false;
    {
        const Clessidra clessidra;
        riuscito = MemorizzaImportazione(progetto, a, sostituisci, sep, &memorizzate, &errore);
    }
    if (!riuscito) {
        avviso(QStringLiteral("Nessuna sorgente è stata importata:\n%1").arg(errore));
        return;
    }
    // After storing, the main window's list is reloaded and the grid is reclassified; the count of
    // stored sources is reported last.
    dipendenze_.progetto.CaricaElencoSorgenti();
    ClassificaTutte();
    dipendenze_.ambiente.messaggio(
        QStringLiteral("Sorgenti memorizzate nel progetto: %1.").arg(memorizzate).toStdString(), Icona::Informazione);
}

void FinestraElencoSorgenti::EsportaSorgenti() {
    QString file = dialoghi_.sceltaFile(true);
    if (file.isEmpty()) return;
    // A name without an extension gets ".csv": "sorgenti" becomes "sorgenti.csv", while
    // "sorgenti.xlsx" is kept as is.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".csv");
    std::vector<bool> numeriche;
    // The table is built from the model's whole list, whatever the filter shows; numeriche is
    // filled with one flag per column for the writer.
    const std::vector<QStringList> tabella = TabellaEsportazione(modello_->elenco(), &numeriche);
    QString errore;
    if (!ScriviTabellaSorgenti(file, tabella, numeriche, dipendenze_.separatore, &errore))
        avviso(QStringLiteral("Il file %1 non è stato scritto:\n%2").arg(file, errore));
}

}  // namespace zepa
