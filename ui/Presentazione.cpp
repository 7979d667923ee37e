#include "Presentazione.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSqlDatabase>
#include <QTimer>
#include <QToolBar>

#include "Argomenti.h"
#include "Attendi.h"
#include "Caratteri.h"
#include "ComandoNota.h"
#include "DatiEmissione.h"
#include "EditoriTabelle.h"
#include "FinestraElencoSorgenti.h"
#include "Elementi.h"
#include "Guida.h"
#include "ImmagineAvvio.h"
#include "Luogo.h"
#include "Opzioni.h"
#include "FoglioDatiProgetto.h"
#include "OrdineDiLettura.h"
#include "Progetto.h"
#include "Rapporti.h"
#include "SezioniPresentazione.h"
#include "Stato.h"
#include "StileProgramma.h"
#include "TestoBarra.h"

// The icons are compiled into this library; a static library's resources
// must be registered by hand, from outside any namespace.
static void RegistraIcone() { Q_INIT_RESOURCE(icone); }

namespace zepa {

namespace {

const char* const titoloProgramma = "ZEPA - il programma per la classificazione delle aree pericolose";

// Gives the window the size it opens with, centred on its screen, when it is
// first shown: the platform's window, made at that moment, would otherwise
// start from the least size.
class DimensioneIniziale : public QObject {
public:
    DimensioneIniziale(QWidget* finestra, QSize dimensione) : QObject(finestra), dimensione_(dimensione) {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* finestra = qobject_cast<QWidget*>(oggetto);
        if (evento->type() == QEvent::Show && finestra && finestra == parent()) {
            finestra->removeEventFilter(this);
            finestra->resize(dimensione_);
            if (const QScreen* s = finestra->screen())
                finestra->move(s->availableGeometry().center() - finestra->rect().center());
            deleteLater();
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QSize dimensione_;
};

// Runs a piece of work when the event loop is next idle after the window's
// first paint, that is once the window is on the display whole.
class DopoLaPrimaPittura : public QObject {
public:
    DopoLaPrimaPittura(QWidget* finestra, std::function<void()> lavoro)
        : QObject(finestra), lavoro_(std::move(lavoro)) {
        finestra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && oggetto == parent()) {
            oggetto->removeEventFilter(this);
            // Queued, so that the children's part of the same paint comes
            // first.
            QTimer::singleShot(0, oggetto, std::move(lavoro_));
            deleteLater();
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    std::function<void()> lavoro_;
};

}  // namespace

Presentazione::Presentazione(Ambiente& ambiente, Installazione installazione, const QLocale& locale, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint),
      ambiente_(ambiente),
      locale_(locale) {
    RegistraIcone();
    setObjectName(QStringLiteral("Presentazione"));
    setWindowTitle(QString::fromUtf8(titoloProgramma));
    setWindowIcon(elementi::Icona(QStringLiteral("zepa")));

    // Loading, in the order the window has always done it: the regional check
    // first, since every number the window reads depends on it.
    internazionali_ = VerificaImpostazioniInternazionali(locale_, ambiente_);
    // Every caption of every window reaches the help viewer from here on.
    guida_ = std::make_unique<Guida>(ambiente_, installazione, internazionali_, this);
    guida_->Collega();
    progetto_ =
        std::make_unique<Progetto>(caso_, ambiente_, *this, std::move(installazione), internazionali_.separatore());
    dialoghi_ = std::make_unique<DatiEmissione>(
        DipendenzeDatiEmissione{caso_, ambiente_, [this] { return separatore(); }, [this] { Esegui_Click(); },
                                [](const std::string& a, const std::string& c) { MostraArgomento(a, c); }},
        this);
    apriDialogo_ = [this](const RichiestaEmissione& r) {
        return dialoghi_->Richiedi(r.stato, r.tipoSorgente, r.areaForo, r.coefficienteFlusso);
    };
    editori_ = new EditoriTabelle(DipendenzeEditore{*progetto_, ambiente_, internazionali_.separatore(),
                                                    [this] {
                                                        if (esterni_.convertitore) esterni_.convertitore();
                                                    }},
                                  this);
    esterni_.editoreSostanze = [this] { editori_->ApriSostanze(); };
    esterni_.editoreSorgenti = [this] { editori_->ApriSorgenti(); };
    aperturaPredefinita_ = std::make_unique<ApriConProgrammaPredefinito>();
    apertura_ = aperturaPredefinita_.get();
    rapporti_ = std::make_unique<Rapporti>(caso_, ambiente_, *this, progetto_->installazione(),
                                           internazionali_.separatore(), *apertura_);
    foglioProgetto_ = std::make_unique<FoglioProgetto>(ambiente_, *this, progetto_->installazione(),
                                                       internazionali_.separatore(), *apertura_);
    esterni_.foglioDati = [this] { rapporti_->CompilaFoglioDati(); };
    esterni_.reportCalcolo = [this] { rapporti_->ProduciReportCalcolo(); };
    esterni_.generali = [] { MostraArgomento("h_generale", "086-04-000"); };
    esterni_.istruzioni = [] { MostraArgomento("h_istruzioni", "087-04-000"); };
    esterni_.revisioni = [this] { guida_->ApriRevisione(); };
    // Also what the table editors call for their converter caption and picture.
    esterni_.convertitore = [this] { guida_->ApriConvertitore(); };

    costruisci();
    OrdinaTabulazione(this);
    collegaComandi();
    collegaCursori();

    comandi_.T_Menu_DataOra->setText(locale_.toString(QDate::currentDate(), QLocale::LongFormat));

    // What the first new project would otherwise load while the user waits
    // (the database driver, the please-wait window's native window) is
    // loaded once the window has been drawn for the first time: loaded
    // before, it would hold back the window's first appearance.
    new DopoLaPrimaPittura(this, [this] {
        QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"));
        attendi()->PreparaFinestra();
    });

    sceltaFile_ = [this](DialogoFileProgetto d) { return ScegliFileProgetto(d); };
    sceltaUscita_ = [this](const QString& titolo, const QString& filtro, const QString& proposto) {
        return ScegliFileUscita(titolo, filtro, proposto);
    };
}

Presentazione::~Presentazione() = default;

void Presentazione::costruisci() {
    // Before the menu bar and the toolbar are made: their overflow buttons'
    // icons would otherwise load every image plugin at start.
    UsaStileProgramma();
    setFont(CarattereProgramma(elementi::puntiCampo));
    // The menu bar keeps the default font; given before its menus are added,
    // so that no change reaches it once it holds them.
    menuBar()->setFont(QFont());
    comandi_ = CostruisciComandi(this);

    centro_ = new QWidget(this);
    centro_->setObjectName(QStringLiteral("centro"));
    setCentralWidget(centro_);

    // The client area the window has always had (10335 x 7290 twips outside,
    // less the frame the window manager draws): its size at the start and
    // the least it can have. The sections that fill it are built when first
    // needed (CostruisciSezioni): until a project is open the user sees only
    // the start image, and the sections' many controls would hold back the
    // window's first appearance.
    const QSize progetto(sezioni::larghezza, sezioni::altezzaCentro);
    centro_->setMinimumSize(progetto);
    centro_->resize(progetto);

    immagine_ = new ImmagineAvvio(centro_);
    // The commands that need a project are disabled before the window is
    // first laid out: disabling a menu afterwards makes the menu bar lay out
    // all its texts again at the next size query.
    MostraSezioniDati(false);

    adjustSize();
    setMinimumSize(size());
    QSize iniziale = size() + QSize(sezioni::larghezzaIniziale - sezioni::larghezza, sezioni::altezzaAggiunta);
    if (const QScreen* s = screen()) {
        // The frame the window manager adds is not part of size().
        iniziale = iniziale.boundedTo(s->availableGeometry().size() - QSize(16, 40)).expandedTo(size());
        resize(iniziale);
        move(s->availableGeometry().center() - rect().center());
    }
    new DimensioneIniziale(this, size());
}

void Presentazione::CostruisciSezioni() {
    if (!sezioni_.empty()) return;
    // All in one go, before the event loop runs again: the user never meets a
    // section without its lists filled, its fields showing the case or its
    // reactions connected.
    QWidget* generali = CostruisciDatiGenerali(centro_, sezioni::yDatiGenerali);
    QWidget* emissione = CostruisciEmissione(centro_, sezioni::yEmissione);
    QWidget* ventilazione = CostruisciVentilazione(centro_, sezioni::yVentilazione);
    QGroupBox* risultati = CostruisciRisultati(centro_, sezioni::yRisultati);
    sezioni_ = {generali, emissione, ventilazione, risultati};
    DisponiSezioni(centro_, generali, emissione, ventilazione, risultati);
    // The new controls join the window's reading order.
    OrdinaTabulazione(this);
    collegaCampi();
    AggiornaCampi();
    // Children made after the window was shown are shown only when told.
    for (QWidget* s : sezioni_) s->setVisible(sezioniVisibili_);
}

QWidget* Presentazione::controllo(std::string_view nome) {
    CostruisciSezioni();
    return findChild<QWidget*>(QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size())));
}

QLabel* Presentazione::etichetta(std::string_view nome) {
    CostruisciSezioni();
    return findChild<QLabel*>(QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size())));
}

std::string Presentazione::valore(std::string_view nome) const {
    if (nome == "T_Internazionale") return internazionali_.T_Internazionale;
    if (nome == "T_SeparatoreDecimale") return internazionali_.T_SeparatoreDecimale;
    if (nome == "T_CodiceSeparatoreDecimale") return internazionali_.T_CodiceSeparatoreDecimale;
    if (nome == "T_FileDiProgetto") return progetto_->T_FileDiProgetto().toStdString();
    return caso_.valore(nome);
}

void Presentazione::imposta(std::string_view nome, const std::string& testo) {
    if (!caso_.imposta(nome, testo)) return;
    for (const auto& [n, w] : campi_)
        if (n == nome) mostraCampo(n, w);
    if (nome == "T_ricambi" || nome == "T_PortataAria" || nome == "T_volume") mostraVentilazione();
}

void Presentazione::coloraEtichetta(std::string_view nome, ColoreEtichetta colore) {
    ImpostaColoreEtichetta(etichetta(nome), colore);
}

void Presentazione::AzzeraRisultati() {
    caso_.AzzeraRisultati();
    mostraRisultati();
}

void Presentazione::MostraSezioniDati(bool visibili) {
    sezioniVisibili_ = visibili;
    if (visibili && sezioni_.empty())
        CostruisciSezioni();  // shows them, as sezioniVisibili_ now says
    else
        for (QWidget* s : sezioni_) s->setVisible(visibili);
    for (QMenu* m : {comandi_.Calcolo, comandi_.Modifica, comandi_.Visualizza}) {
        m->menuAction()->setEnabled(visibili);
        for (QAction* a : m->actions()) a->setEnabled(visibili);
    }
    for (QAction* a : {comandi_.Configura, comandi_.PrgSalva, comandi_.C_menu_PrgSalva, comandi_.C_menu_calcolo,
                       comandi_.C_menu_CalcSalva, comandi_.C_menu_ModificaSostanze, comandi_.C_menu_ModificaSorgenti,
                       comandi_.C_menu_ElencoSorgenti, comandi_.C_menu_stampaCEI, comandi_.C_menu_stampaZEPA,
                       comandi_.C_menu_configura})
        a->setEnabled(visibili);
    immagine_->setVisible(!visibili);
    AbilitaFoglioDatiProgetto(visibili && !progetto_->elencoSorgenti().empty());
}

void Presentazione::UsaImmagineAvvioSalvata(const QString& file) { immagine_->UsaFileSalvato(file); }

Attendi* Presentazione::attendi() {
    if (!attendi_) attendi_ = new Attendi(this);
    return attendi_;
}

void Presentazione::MostraAttendi(const std::string& passo) { attendi()->mostra(passo); }

void Presentazione::ChiudiAttendi() {
    if (attendi_) attendi_->chiudi();
}

void Presentazione::ImpostaTitolo(const std::string& titolo) { setWindowTitle(QString::fromStdString(titolo)); }

void Presentazione::SpostaFuoco(const std::string& nome) {
    if (QWidget* w = controllo(nome)) w->setFocus(Qt::OtherFocusReason);
}

void Presentazione::AbilitaSalvaCalcolo(bool abilitato) {
    comandi_.CalcSalva->setEnabled(abilitato);
    comandi_.C_menu_CalcSalva->setEnabled(abilitato);
}

void Presentazione::ImpostaIntestazioneOpzioni(const Intestazione& intestazione) {
    opzioni()->ImpostaIntestazione(intestazione.societa, intestazione.impianto, intestazione.data,
                                   intestazione.revisione, intestazione.esecutore);
}

Luogo* Presentazione::luogo() const { return luogo_; }

Opzioni* Presentazione::opzioniEsistenti() const { return opzioni_; }

Opzioni* Presentazione::opzioni() {
    if (!opzioni_) opzioni_ = new Opzioni(*this, this);
    return opzioni_;
}

void Presentazione::TerminaProgramma() {
    terminato_ = true;
    editori_->ChiudiTutti();
    if (elenco_) elenco_->close();
    if (Stato* gas = dialoghi_->dialogoGas()) gas->close();
    if (luogo_) luogo_->Chiudi();
    if (opzioni_) opzioni_->close();
    if (attendi_) attendi_->chiudi();
    close();
    emit programmaTerminato();
}

void Presentazione::Fine() {
    // A row still being edited in a table editor would miss the copy back,
    // and the question about unsaved changes must know of it.
    if (!terminato_ && !progetto_->terminazioneInCorso()) editori_->ConcludiModifiche();
    // A termination already under way (a failed step) is not the user's to
    // cancel.
    if (!terminato_ && !progetto_->terminazioneInCorso() && !ConfermaModificheProgetto()) return;
    progetto_->ChiudiProgramma();
    // The termination runs once; a second request (the window manager's close
    // after "&Fine") finds the window already gone.
    if (!terminato_) TerminaProgramma();
}

void Presentazione::closeEvent(QCloseEvent* evento) {
    // A close from the window manager (a shortcut, the end of the session)
    // must not skip the termination: the template would lose the edits of the
    // reference tables and the working files would stay behind.
    if (!terminato_) Fine();
    if (terminato_)
        evento->accept();
    else
        evento->ignore();
}

void Presentazione::ImpostaApertura(ApriDocumento& apertura) {
    apertura_ = &apertura;
    rapporti_->ImpostaApertura(apertura);
    foglioProgetto_->ImpostaApertura(apertura);
}

}  // namespace zepa
