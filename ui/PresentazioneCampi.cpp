// The main window's controls and the case: showing the case, taking the
// user's edits into it, and the reactions of the controls.
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "Argomenti.h"
#include "Azzeramenti.h"
#include "EtichettaCliccabile.h"
#include "FiltroTastoNumerico.h"
#include "Luogo.h"
#include "Numeri.h"
#include "Presentazione.h"
#include "Progetto.h"

namespace zepa {

namespace {

// The controls that show a field of the case, by the field's name.
constexpr const char* campiMostrati[] = {
    "T_area",
    "T_DescrizioneSorgente",
    "T_Disegno",
    "cmb_Sostanza",
    "cmb_Stato",
    "cmb_Sorgente",
    "C_livelloSuolo",
    "T_DescrizioneTipoSorgente",
    "cmb_GradoEmissione",
    "T_FattoreSicurezza",
    "c_luogo",
    "cmb_Ventilazione",
    "T_FattoreEfficacia",
    "C_DispVent",
    "T_TemperaturaAmbiente",
    "T_Xo",
    "T_portata",
    "T_Vz",
    "T_zona",
    "T_RegimeEmissione",
    "T_T",
    "T_estensione",
    "T_estensione_lne_altezza",
    "T_desc0",
    "t_desc00",
};

constexpr const char* campiRisultato[] = {
    "T_portata", "T_Vz",    "T_zona", "T_RegimeEmissione", "T_T", "T_estensione", "T_estensione_lne_altezza",
    "T_desc0",   "t_desc00"};

struct ListaDatabase {
    const char* lista;
    const char* etichetta;
};
constexpr ListaDatabase listeDatabase[] = {
    {"cmb_Sostanza", "L_sostanza"},         {"cmb_Stato", "L_stato"},
    {"cmb_Sorgente", "L_TipoSorgente"},     {"cmb_GradoEmissione", "L_GradoEmissione"},
    {"cmb_Ventilazione", "L_ventilazione"},
};

struct Argomento {
    const char* etichetta;
    const char* argomento;
    const char* codice;
};
constexpr Argomento argomenti[] = {
    {"L_TipoSorgente", "h_Sorgente", "100-04-000"},         {"L_GradoEmissione", "h_GradoEmissione", "088-04-000"},
    {"L_ventilazione", "h_Ventilazione", "089-04-000"},     {"L_DispVent", "h_disponibilità", "092-04-000"},
    {"L_TemperaturaAmbiente", "h_TAmbiente", "090-04-000"}, {"L_Xo", "h_ConcentrazioneIniziale", "091-04-000"},
};

const char* EtichettaDellaLista(const QString& lista) {
    for (const auto& l : listeDatabase)
        if (lista == QLatin1String(l.lista)) return l.etichetta;
    return "";
}

void RiempiListaSemplice(QComboBox* lista, std::initializer_list<const char*> voci) {
    const QSignalBlocker blocco(lista);
    lista->clear();
    for (const char* v : voci) lista->addItem(QString::fromUtf8(v));
    lista->setCurrentIndex(-1);
}

}  // namespace

void Presentazione::collegaCampi() {
    for (const char* nome : campiMostrati)
        if (QWidget* w = controllo(nome)) campi_.emplace_back(nome, w);

    RiempiListaSemplice(findChild<QComboBox*>(QStringLiteral("C_livelloSuolo")), {"Sì", "No"});
    RiempiListaSemplice(findChild<QComboBox*>(QStringLiteral("c_luogo")), {"aperto", "chiuso"});
    RiempiListaSemplice(findChild<QComboBox*>(QStringLiteral("C_DispVent")), {"buona", "adeguata", "scarsa"});

    for (const auto& [nome, w] : campi_) {
        const std::string n = nome;
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            connect(t, &QLineEdit::textChanged, this, [this, n](const QString& testo) { campoModificato(n, testo); });
        } else if (auto* l = qobject_cast<QComboBox*>(w)) {
            if (l->isEditable()) {
                connect(l, &QComboBox::editTextChanged, this,
                        [this, n](const QString& testo) { campoModificato(n, testo); });
                connect(l, &QComboBox::activated, this, &Presentazione::descrizioneScelta);
                if (QLineEdit* riga = l->lineEdit())
                    connect(riga, &QLineEdit::editingFinished, this, &Presentazione::descrizioneConclusa);
            } else if (n == "c_luogo") {
                connect(l, &QComboBox::activated, this, &Presentazione::luogoScelto);
            } else if (n.starts_with("cmb_")) {
                connect(l, &QComboBox::activated, this, [this, l](int i) { listaDatabaseScelta(l, i); });
            } else {
                connect(l, &QComboBox::activated, this, [this, l](int i) { listaSempliceScelta(l, i); });
            }
        }
    }

    for (const char* nome : {"T_TemperaturaAmbiente", "T_Xo"})
        InstallaFiltroTastoNumerico(controllo(nome), internazionali_, ambiente_);
    controllo("T_TemperaturaAmbiente")->installEventFilter(this);

    for (const auto& a : argomenti) {
        auto* e = findChild<EtichettaCliccabile*>(QString::fromLatin1(a.etichetta));
        const std::string argomento = a.argomento;
        const std::string codice = a.codice;
        connect(e, &EtichettaCliccabile::cliccata, this, [argomento, codice] { MostraArgomento(argomento, codice); });
    }
}

void Presentazione::collegaCursori() {
    for (const auto& [nome, cursore] : progetto_->cursori().liste()) {
        const std::string n = nome;
        connect(cursore, &CursoreRecord::riaperto, this, [this, n] { riempiListaDatabase(n); });
        connect(cursore, &CursoreRecord::rigaCambiata, this, &Presentazione::AggiornaCampi);
    }
}

void Presentazione::riempiListaDatabase(const std::string& nome) {
    auto* lista = qobject_cast<QComboBox*>(controllo(nome));
    CursoreRecord* cursore = progetto_->cursori().perLista(nome);
    if (!lista || !cursore) return;
    const QSignalBlocker blocco(lista);
    lista->clear();
    for (const std::string& chiave : cursore->chiavi()) lista->addItem(QString::fromStdString(chiave));
    lista->setCurrentIndex(lista->findText(QString::fromStdString(caso_.valore(nome)), Qt::MatchExactly));
}

void Presentazione::mostraCampo(const std::string& nome, QWidget* w) {
    const QString testo = QString::fromStdString(caso_.valore(nome));
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
        if (t->text() != testo) t->setText(testo);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (p->toPlainText() != testo) p->setPlainText(testo);
    } else if (auto* l = qobject_cast<QComboBox*>(w)) {
        if (l->isEditable()) {
            if (l->currentText() != testo) l->setEditText(testo);
        } else {
            // A pick-only list shows only its own items: a text it does not
            // hold shows as nothing chosen, which the checks then report.
            const int i = testo.isEmpty() ? -1 : l->findText(testo, Qt::MatchExactly);
            if (l->currentIndex() != i) {
                const QSignalBlocker blocco(l);
                l->setCurrentIndex(i);
            }
        }
    }
}

void Presentazione::AggiornaCampi() {
    for (const auto& [nome, w] : campi_) mostraCampo(nome, w);
    mostraVentilazione();
}

void Presentazione::mostraVentilazione() {
    // Shown, never edited here: the closed-place dialog writes them. The air
    // changes in engineering notation; the case keeps them as typed or computed.
    // Sections not yet built show them when they are.
    if (!sezioniCostruite()) return;
    const char sep = separatore();
    const auto mostra = [this](const char* nome, const std::string& testo) {
        if (auto* t = qobject_cast<QLineEdit*>(controllo(nome))) t->setText(QString::fromStdString(testo));
    };
    const auto C = LeggiNumero(caso_.T_ricambi, sep);
    mostra("T_ricambi",
           C && EntraNelFormato(*C, Formato::Scientifico) ? Formatta(*C, Formato::Scientifico, sep) : caso_.T_ricambi);
    mostra("T_PortataAria", caso_.T_PortataAria);
    mostra("T_volume", caso_.T_volume);
}

void Presentazione::mostraRisultati() {
    for (const auto& [nome, w] : campi_)
        for (const char* r : campiRisultato)
            if (nome == r) mostraCampo(nome, w);
}

void Presentazione::campoModificato(const std::string& nome, const QString& testo) {
    caso_.imposta(nome, testo.toStdString());
    if (nome == "T_TemperaturaAmbiente") {
        coloraEtichetta("L_TemperaturaAmbiente", ColoreEtichetta::Normale);
        AzzeraRisultati();
    } else if (nome == "T_Xo") {
        coloraEtichetta("L_Xo", ColoreEtichetta::Normale);
        AzzeraRisultati();
    } else if (nome == "T_DescrizioneSorgente") {
        coloraEtichetta("L_DescrizioneSorgente", ColoreEtichetta::Normale);
    }
}

void Presentazione::listaDatabaseScelta(QComboBox* lista, int indice) {
    const std::string nome = lista->objectName().toStdString();
    coloraEtichetta(EtichettaDellaLista(lista->objectName()), ColoreEtichetta::Normale);
    CursoreRecord* cursore = progetto_->cursori().perLista(nome);
    if (!cursore) return;
    const std::string scelta = lista->itemText(indice).toStdString();
    // Another source type proposes its own hole.
    const bool altroTipo = nome == "cmb_Sorgente" && caso_.cmb_Sorgente != scelta;
    caso_.imposta(nome, scelta);
    if (altroTipo) {
        caso_.T_area_0.clear();
        caso_.T_area_1.clear();
    }
    if (!cursore->SpostaA(indice) && nome == "cmb_GradoEmissione") {
        ambiente_.messaggio("Errore non definito nel modulo presentazione.cmb_GradoEmissione_Click", Icona::Nessuna);
        ambiente_.ScriviErrore("137-00-000");
    }
    AggiornaCampi();
}

void Presentazione::listaSempliceScelta(QComboBox* lista, int indice) {
    caso_.imposta(lista->objectName().toStdString(), lista->itemText(indice).toStdString());
    coloraEtichetta(lista->objectName() == QLatin1String("C_livelloSuolo") ? "L_livellosuolo" : "L_DispVent",
                    ColoreEtichetta::Normale);
    AzzeraRisultati();
}

void Presentazione::luogoScelto(int indice) {
    auto* lista = qobject_cast<QComboBox*>(controllo("c_luogo"));
    const std::string scelto = lista->itemText(indice).toStdString();
    // What "&Annulla" of the closed-place dialog puts back: the place and its
    // values before the first of the picks that keep the dialog open.
    if (!luogo_ || !luogo_->isVisible())
        luogoPrecedente_ = {caso_.c_luogo, caso_.T_ricambi, caso_.T_PortataAria, caso_.T_volume};
    caso_.c_luogo = scelto;
    if (scelto != "aperto") {
        ApriLuogo();
    } else {
        // The closed place's dialog no longer has a place to describe: its
        // later "A&pplica" would write a closed place's air changes under
        // "aperto".
        if (luogo_) luogo_->Chiudi();
        // An open place changes its air 0.03 times a second.
        caso_.T_ricambi = TestoSemplice(0.03, separatore());
        caso_.T_volume.clear();
        caso_.T_PortataAria.clear();
        mostraVentilazione();
    }
    coloraEtichetta("L_luogo", ColoreEtichetta::Normale);
    AzzeraRisultati();
}

void Presentazione::luogoAnnullato() {
    // The place would read "chiuso" while the case kept the values of the
    // place before: the run would classify an open place as closed.
    caso_.c_luogo = luogoPrecedente_[0];
    caso_.T_ricambi = luogoPrecedente_[1];
    caso_.T_PortataAria = luogoPrecedente_[2];
    caso_.T_volume = luogoPrecedente_[3];
    AggiornaCampi();
}

void Presentazione::ApriLuogo() {
    // Each pick of "chiuso" builds the dialog afresh.
    if (luogo_) luogo_->Chiudi();
    luogo_ = new Luogo(*this, this);
    connect(luogo_, &Luogo::annullato, this, &Presentazione::luogoAnnullato);
    luogo_->show();
    luogo_->raise();
    luogo_->activateWindow();
    if (!caso_.T_PortataAria.empty()) {
        luogo_->campo("T_PortataAria")->setText(QString::fromStdString(caso_.T_PortataAria));
        luogo_->campo("T_Volume")->setText(QString::fromStdString(caso_.T_volume));
    } else {
        luogo_->campo("T_ricambi")->setText(QString::fromStdString(caso_.T_ricambi));
    }
}

void Presentazione::descrizioneScelta(int indice) {
    auto* lista = qobject_cast<QComboBox*>(controllo("T_DescrizioneSorgente"));
    ScegliSorgente(lista->itemText(indice).toStdString());
}

void Presentazione::ScegliSorgente(const std::string& descrizione) {
    // The stored source brings its own place and air changes: a closed-place
    // dialog still open for the previous source would write over them.
    if (luogo_) luogo_->Chiudi();
    AzzeraDatiSorgente();
    progetto_->CaricaSorgente(descrizione);
    sorgenteCaricata_ = caso_.T_DescrizioneSorgente;
    AggiornaCampi();
    coloraEtichetta("L_DescrizioneSorgente", ColoreEtichetta::Normale);
}

void Presentazione::descrizioneConclusa() {
    // A description typed over the one of a loaded stored source names a new
    // source: the release data, hole data and options of the stored one,
    // which the window does not show, must not pass to it unseen.
    const std::string& d = caso_.T_DescrizioneSorgente;
    if (sorgenteCaricata_.empty() || d.empty()) return;
    if (QString::fromStdString(d).compare(QString::fromStdString(sorgenteCaricata_), Qt::CaseInsensitive) == 0) return;
    const auto& elenco = progetto_->elencoSorgenti();
    for (const std::string& s : elenco)
        if (QString::fromStdString(s).compare(QString::fromStdString(d), Qt::CaseInsensitive) == 0) return;
    sorgenteCaricata_.clear();
    zepa::NuovaSorgente(caso_, progetto_->opzioniSorgente());
    AzzeraRisultati();
    AggiornaCampi();
}

void Presentazione::MostraElencoSorgenti(const std::vector<std::string>& descrizioni) {
    auto* lista = qobject_cast<QComboBox*>(controllo("T_DescrizioneSorgente"));
    const QSignalBlocker blocco(lista);
    lista->clear();
    // All at once: a plant's thousands of sources are one insertion, not one each.
    QStringList voci;
    voci.reserve(static_cast<qsizetype>(descrizioni.size()));
    for (const std::string& d : descrizioni) voci << QString::fromStdString(d);
    lista->addItems(voci);
    lista->setCurrentIndex(-1);
    lista->setEditText(QString::fromStdString(caso_.T_DescrizioneSorgente));
    AbilitaFoglioDatiProgetto(!progetto_->T_FileDiProgetto().isEmpty() && !descrizioni.empty());
}

void Presentazione::AzzeraInserimento() {
    zepa::AzzeraInserimento(caso_, progetto_->opzioniSorgente());
    sorgenteCaricata_.clear();
    AggiornaCampi();
}

void Presentazione::OpzioniApplicate() { progetto_->ImpostaOpzioniSorgente(OpzioniDelCaso(caso_)); }

void Presentazione::AzzeraDatiSorgente() {
    zepa::AzzeraDatiSorgente(caso_);
    AggiornaCampi();
}

bool Presentazione::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress && sezioniCostruite() &&
        oggetto == controllo("T_TemperaturaAmbiente"))
        coloraEtichetta("L_TemperaturaAmbiente", ColoreEtichetta::Normale);
    return QMainWindow::eventFilter(oggetto, evento);
}

}  // namespace zepa
