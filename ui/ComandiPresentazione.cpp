#include "ComandiPresentazione.h"

#include <QAction>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "Caratteri.h"
#include "Elementi.h"
#include "TestoBarra.h"

namespace zepa {

namespace {

QMenu* Menu(QMenuBar* barra, const char* nome, const QString& titolo) {
    QMenu* m = barra->addMenu(titolo);
    m->setObjectName(QString::fromLatin1(nome));
    return m;
}

QAction* Voce(QMenu* menu, const char* nome, const QString& testo) {
    QAction* a = menu->addAction(testo);
    a->setObjectName(QString::fromLatin1(nome));
    return a;
}

QAction* Pulsante(QToolBar* barra, const char* nome, const char* icona, const QString& suggerimento) {
    QAction* a = barra->addAction(elementi::Icona(QString::fromLatin1(icona)), suggerimento);
    a->setObjectName(QString::fromLatin1(nome));
    a->setToolTip(suggerimento);
    if (QWidget* b = barra->widgetForAction(a)) {
        b->setObjectName(QString::fromLatin1(nome));
        b->setFixedSize(elementi::px(375), elementi::px(375));
    }
    return a;
}

void Spazio(QToolBar* barra, int larghezza) {
    auto* w = new QWidget(barra);
    w->setFixedWidth(larghezza);
    barra->addWidget(w);
}

}  // namespace

ComandiPresentazione CostruisciComandi(QMainWindow* finestra) {
    ComandiPresentazione c;
    QMenuBar* barraMenu = finestra->menuBar();

    c.File = Menu(barraMenu, "mnu_File", QStringLiteral("&File"));
    c.PrgNuovo = Voce(c.File, "PrgNuovo", QStringLiteral("Apri &nuovo progetto"));
    c.PrgEsistente = Voce(c.File, "PrgEsistente", QStringLiteral("Apri progetto &esistente"));
    c.PrgSalva = Voce(c.File, "PrgSalva", QStringLiteral("Sal&va progetto"));
    c.File->addSeparator();
    c.Stampa_reportCEICompleto = Voce(c.File, "Stampa_reportCEICompleto",
                                      QStringLiteral("Salva e visualizza il foglio dati per il progetto corrente"));
    c.Stampa_RelazioneCalcoloCompleto =
        Voce(c.File, "Stampa_RelazioneCalcoloCompleto",
             QStringLiteral("Salva e visualizza la relazione di calcolo per il progetto corrente"));
    c.SalvaFoglioDatiProgetto =
        Voce(c.File, "SalvaFoglioDatiProgetto", QStringLiteral("Salva foglio dati del progetto con nome…"));
    c.File->addSeparator();
    c.Fine = Voce(c.File, "Fine", QStringLiteral("&Fine"));

    c.Modifica = Menu(barraMenu, "mnu_Modifica", QStringLiteral("&Modifica"));
    c.Modifica_Sostanze = Voce(c.Modifica, "Modifica_Sostanze", QStringLiteral("Tabella delle sostanze &infiammabili"));
    c.Modifica_Sorgenti = Voce(c.Modifica, "Modifica_Sorgenti", QStringLiteral("Tabella delle sorgenti di &emissione"));
    c.Modifica->addSeparator();
    c.Modifica_ElencoSorgenti = Voce(c.Modifica, "Modifica_ElencoSorgenti", QStringLiteral("E&lenco sorgenti"));

    c.Calcolo = Menu(barraMenu, "mnu_Calcolo", QStringLiteral("&Calcolo"));
    c.Calcola = Voce(c.Calcolo, "Calcola", QStringLiteral("&Esegui calcolo"));
    c.CalcSalva = Voce(c.Calcolo, "CalcSalva", QStringLiteral("&Salva calcolo"));

    c.Visualizza = Menu(barraMenu, "mnu_Visualizza", QStringLiteral("&Visualizza"));
    c.excel = Voce(c.Visualizza, "excel", QStringLiteral("foglio dati (secondo norme &CEI)"));
    c.completa = Voce(c.Visualizza, "completa", QStringLiteral("report di calcolo"));
    c.nota = Voce(c.Visualizza, "nota", QStringLiteral("nota di calcolo (PDF)"));
    c.planimetria = Voce(c.Visualizza, "planimetria", QStringLiteral("Planimetria di classificazione"));
    c.Visualizza->addSeparator();
    c.SalvaFoglioDati = Voce(c.Visualizza, "SalvaFoglioDati", QStringLiteral("Salva foglio dati con nome…"));
    c.SalvaReport = Voce(c.Visualizza, "SalvaReport", QStringLiteral("Salva report di calcolo con nome…"));
    c.SalvaNota = Voce(c.Visualizza, "SalvaNota", QStringLiteral("Salva nota di calcolo con nome…"));

    c.Configura = barraMenu->addAction(QStringLiteral("Confi&gura"));
    c.Configura->setObjectName(QStringLiteral("Configura"));
    c.Convertitor = barraMenu->addAction(QStringLiteral("Con&vertitore"));
    c.Convertitor->setObjectName(QStringLiteral("Convertitor"));

    c.Informazioni = Menu(barraMenu, "mnu_Informazioni", QStringLiteral("&Informazioni"));
    c.Generali = Voce(c.Informazioni, "Generali", QStringLiteral("&Generali"));
    c.Istruzioni = Voce(c.Informazioni, "Istruzioni", QStringLiteral("&Istruzioni"));
    c.Revisioni = Voce(c.Informazioni, "Revisioni", QStringLiteral("&Revisioni"));
    c.Informazioni->addSeparator();
    c.AiutoCampo = Voce(c.Informazioni, "AiutoCampo", QStringLiteral("&Aiuto sul campo attivo"));

    // The usual keys of a desktop program, on the menu items (the menus show
    // them); the toolbar buttons do the same commands without keys of their
    // own, so that no key is claimed twice.
    c.PrgNuovo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    c.PrgEsistente->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    c.PrgSalva->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    c.Calcola->setShortcut(Qt::Key_F5);
    // F1 asks about the field that has the focus in whichever window of the
    // program it is pressed: the dialogs' fields have their topics too.
    c.AiutoCampo->setShortcut(Qt::Key_F1);
    c.AiutoCampo->setShortcutContext(Qt::ApplicationShortcut);

    QToolBar* b = finestra->addToolBar(QStringLiteral("Comandi"));
    c.barra = b;
    b->setObjectName(QStringLiteral("barraComandi"));
    b->setMovable(false);
    b->setFloatable(false);
    b->toggleViewAction()->setEnabled(false);
    b->setIconSize(QSize(19, 19));
    b->setFixedHeight(elementi::px(390));
    b->setContentsMargins(0, 0, 0, 0);
    b->layout()->setSpacing(0);
    finestra->setContextMenuPolicy(Qt::NoContextMenu);

    c.C_menu_PrgApriNuovo = Pulsante(b, "C_menu_PrgApriNuovo", "nuovo", QStringLiteral("Apri un nuovo progetto"));
    c.C_menu_PrgApriEsistente =
        Pulsante(b, "C_menu_PrgApriEsistente", "esistente", QStringLiteral("Apri un progetto esistente"));
    c.C_menu_PrgSalva = Pulsante(b, "C_menu_PrgSalva", "salva", QStringLiteral("Salva progetto esistente"));
    c.C_menu_PrgCEIExcel =
        Pulsante(b, "C_menu_PrgCEIExcel", "foglio_progetto",
                 QStringLiteral("Salva e visualizza il foglio dati per l'intero progetto (foglio excel)"));
    c.C_menu_PrgRelCalc =
        Pulsante(b, "C_menu_PrgRelCalc", "relazione_progetto",
                 QStringLiteral("Salva e visualizza la relazione di calcolo per l'intero progetto (foglio excel)"));
    Spazio(b, 8);
    c.C_menu_ModificaSostanze = Pulsante(b, "C_menu_ModificaSostanze", "sostanze",
                                         QStringLiteral("Modifica la tabella delle sostanze infiammabili"));
    c.C_menu_ModificaSorgenti = Pulsante(b, "C_menu_ModificaSorgenti", "sorgenti",
                                         QStringLiteral("Modifica la tabella delle sorgenti d'emissione"));
    c.C_menu_ElencoSorgenti =
        Pulsante(b, "C_menu_ElencoSorgenti", "elenco",
                 QStringLiteral("Elenco delle sorgenti del progetto con la loro classificazione"));
    Spazio(b, 8);
    c.C_menu_CalcSalva = Pulsante(b, "C_menu_CalcSalva", "salva_calcolo", QStringLiteral("Salva il calcolo corrente"));
    c.C_menu_calcolo = Pulsante(b, "C_menu_calcolo", "calcolo", QStringLiteral("Esegui il calcolo"));
    Spazio(b, 8);
    c.C_menu_stampaCEI = Pulsante(b, "C_menu_stampaCEI", "vedi_foglio",
                                  QStringLiteral("Visualizza il foglio dati per il calcolo corrente"));
    c.C_menu_stampaZEPA = Pulsante(b, "C_menu_stampaZEPA", "vedi_report",
                                   QStringLiteral("Visualizza il report di calcolo per il calcolo corrente"));
    c.C_menu_configura = Pulsante(b, "C_menu_configura", "configura", QStringLiteral("Configura"));
    c.C_menu_Convertitore =
        Pulsante(b, "C_menu_Convertitore", "convertitore", QStringLiteral("Convertitore di unità di misura"));
    c.C_menu_generali = Pulsante(b, "C_menu_generali", "generali", QStringLiteral("Generalità sul programma"));
    c.C_menu_istruzioni = Pulsante(b, "C_menu_istruzioni", "istruzioni", QStringLiteral("Istruzioni"));
    c.C_menu_revisioni = Pulsante(b, "C_menu_revisioni", "revisioni", QStringLiteral("Informazioni su..."));

    // The wider gap: the date stands at the right end of the strip.
    auto* molla = new QWidget(b);
    molla->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    b->addWidget(molla);
    // Empty until the window writes today's date in it, after its font is
    // set: a text given here would be laid out twice, in the toolbar's font
    // and then in the program's, and never shown.
    auto* data = new TestoBarra(b);
    data->setObjectName(QStringLiteral("T_Menu_DataOra"));
    data->setFocusPolicy(Qt::NoFocus);
    data->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    data->setFont(CarattereProgramma(elementi::puntiCampo));
    data->setFixedWidth(200);
    QPalette p = data->palette();
    p.setColor(QPalette::Text, QColor(0, 128, 128));
    p.setColor(QPalette::Base, b->palette().color(QPalette::Window));
    data->setPalette(p);
    b->addWidget(data);
    c.T_Menu_DataOra = data;
    return c;
}

}  // namespace zepa
