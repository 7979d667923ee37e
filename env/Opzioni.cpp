/*
 * Builds the non-modal "Configura" dialog, whose four tabs show and edit values the main window
 * keeps by name. The constructor runs costruisci, which makes every widget with an object name,
 * then sets the tab order, then runs crea, which fills the widgets. From then on, widgets are
 * reached only by name through campo() and estensione(), so the names in the tables and calls must
 * match the ones given at construction. Applying writes each field back through finestra_.imposta,
 * tells the main window, and closes the dialog. Closing also deletes it.
 */
#include "Opzioni.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <exception>

#include "Argomenti.h"
#include "Caratteri.h"
#include "ControlliInserimento.h"
#include "EtichettaCliccabile.h"
#include "FileErrori.h"
#include "FiltroTastoNumerico.h"
#include "Numeri.h"
#include "OrdineDiLettura.h"

namespace zepa {

namespace {

// One extent method: its radio button's object name and caption, the text the main window stores
// for it, and its info sign's name, help topic and code.
struct Metodo {
    const char* pulsante;
    const char* didascalia;
    const char* testo;  // the text of T_ConfiguraEstensione
    const char* info;
    const char* argomento;
    const char* codice;
};

// Position matters: entry i is the button estensione_{i+1}. caricaOpzioni and applica index the
// table and the buttons by that same position.
constexpr std::array<Metodo, 4> metodi{{
    {"estensione_1", "considerando estensione sferica", "forma sferica", "L_sfgeom", "h_estensionesfgeom",
     "074-04-000"},
    {"estensione_2", "considerando estensione sferica (formula tratta da BGT SHA1)", "forma sferica BGT SHA1",
     "L_sfBGT", "h_estensionesfBGT", "073-04-000"},
    {"estensione_3", "considerando estensione cilindrica (gas leggero/flusso sonico)", "forma cilindrica flusso sonico",
     "L_cilsonico", "h_estensionecilson", "071-04-000"},
    {"estensione_4", "considerando estensione cilindrica (gas pesante/flusso sub-sonico)",
     "forma cilindrica flusso sub-sonico", "L_cilsubsonico", "h_estensionecilsubson", "072-04-000"},
}};

// The header fields of the dialog and the main window's copies behind them.
constexpr std::array<std::pair<const char*, const char*>, 5> intestazione{{
    {"T_Società", "T_società"},
    {"T_Impianto", "T_Impianto"},
    {"T_Data", "T_Data"},
    {"T_Revisione", "T_Revisione"},
    {"T_Esecutore", "T_Esecutore"},
}};

// The tables are UTF-8 literals, and names such as T_Società carry non-ASCII letters, so they go
// through fromUtf8.
QString Nome(const char* utf8) { return QString::fromUtf8(utf8); }

// Each tab's bold heading sits at the same spot. Its 36-pixel height with word wrap lets a long
// title, such as the liquid tab's, take a second line.
QLabel* Titolo(QWidget* scheda, const QString& testo) {
    auto* l = new QLabel(testo, scheda);
    QFont f = CarattereProgramma(9.75);
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(true);
    l->setGeometry(10, 8, 450, 36);
    return l;
}

// The clickable "i" that opens help topic argomento with its code. Topic and code are captured by
// value as std::string, so the lambda owns its own copies.
EtichettaCliccabile* Info(QWidget* parent, const char* nome, const char* argomento, const char* codice) {
    auto* i = new EtichettaCliccabile(QStringLiteral("i"), parent);
    i->setObjectName(Nome(nome));
    StileSegnoInformazioni(i);
    i->setCursor(Qt::PointingHandCursor);
    i->adjustSize();
    const std::string a = argomento;
    const std::string c = codice;
    QObject::connect(i, &EtichettaCliccabile::cliccata, i, [a, c] { MostraArgomento(a, c); });
    return i;
}

// The object name is the key campo() later searches for, so crea, caricaOpzioni and applica must
// use the same string.
QLineEdit* Campo(QWidget* parent, const char* nome, QRect r) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(Nome(nome));
    t->setFont(CarattereProgramma(9.0));
    t->setGeometry(r);
    return t;
}

// The label is sized to its text and then moved, so only its top-left corner is fixed.
QLabel* Testo(QWidget* parent, const QString& testo, int x, int y) {
    auto* l = new QLabel(testo, parent);
    l->setFont(CarattereProgramma(9.0));
    l->adjustSize();
    l->move(x, y);
    return l;
}

}  // namespace

// 7485/15 by 7050/15 gives a fixed 499 by 470 pixels. costruisci lays every child out against
// width() and height(), so the size must be set before it runs. WA_DeleteOnClose makes every
// close(), in applica or Annulla, free the dialog.
Opzioni::Opzioni(FinestraPrincipale& finestra, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), finestra_(finestra) {
    setObjectName(QStringLiteral("Opzioni"));
    setWindowTitle(QStringLiteral("Configura"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(7485 / 15, 7050 / 15);
    setFont(CarattereProgramma(9.0));
    costruisci();
    OrdinaTabulazione(this);
    crea();
    // Centred over the parent: the offset between the parent's centre and the dialog's own centre
    // becomes the position.
    if (parent) move(parent->geometry().center() - rect().center());
}

void Opzioni::costruisci() {
    schede_ = new QTabWidget(this);
    schede_->setObjectName(QStringLiteral("SSTab1"));
    // Leaves 100 pixels at the bottom for the note and the buttons. With a 470-high dialog the
    // tabs are 370 high, ending at y 378.
    schede_->setGeometry(8, 8, width() - 16, height() - 100);
    // All four tabs in sight: the captions shrink rather than scroll away.
    schede_->setUsesScrollButtons(false);
    schede_->tabBar()->setFont(CarattereProgramma(8.25));
    schede_->setElideMode(Qt::ElideRight);

    // 1: general settings and the regional settings found at start.
    auto* generali = new QWidget;
    Titolo(generali, QStringLiteral("Impostazioni generali di calcolo"));
    auto* sistema = new QGroupBox(QStringLiteral("ImpostazioniDiSistema"), generali);
    sistema->setGeometry(10, 48, 450, 84);
    Testo(sistema, QStringLiteral("lingua:"), 12, 26);
    // Shown only: language and decimal separator come from the main window's regional settings in
    // crea, and applica never writes them back.
    Campo(sistema, "T_lingua", {160, 22, 120, 22})->setReadOnly(true);
    Testo(sistema, QStringLiteral("separatore decimale:"), 12, 54);
    Campo(sistema, "T_sepDec", {160, 50, 120, 22})->setReadOnly(true);
    Info(sistema, "L_Sistema", "h_ImpostazioniSistema", "045-04-000")->move(420, 24);

    auto* temperatura = new QGroupBox(QStringLiteral("Temperatura Ambiente"), generali);
    temperatura->setGeometry(10, 142, 450, 58);
    Campo(temperatura, "T_TemperaturaAmbiente", {12, 24, 90, 22});
    Testo(temperatura, QStringLiteral("K"), 108, 27);
    Info(temperatura, "L_Ta", "h_TAmbiente", "075-04-000")->move(420, 24);

    auto* concentrazione = new QGroupBox(QStringLiteral("Concentrazione iniziale"), generali);
    concentrazione->setGeometry(10, 210, 450, 58);
    Campo(concentrazione, "T_Xo", {12, 24, 90, 22});
    Testo(concentrazione, QStringLiteral("%"), 108, 27);
    Info(concentrazione, "L_Xo", "h_ConcentrazioneIniziale", "076-04-000")->move(420, 24);
    schede_->addTab(generali, QStringLiteral("generali di &calcolo"));

    // 2: the extent method for a gas.
    auto* gas = new QWidget;
    Titolo(gas, QStringLiteral("Impostazioni per gas o vapore in singola fase"));
    auto* estensione = new QGroupBox(QStringLiteral("Estensione dell'area pericolosa"), gas);
    estensione->setGeometry(10, 48, 450, 160);
    // Rows 32 pixels apart starting at 26 (26, 58, 90, 122) fit the four methods in the 160-high
    // group. Each info sign sits 3 pixels lower than its button.
    int y = 26;
    for (const Metodo& m : metodi) {
        auto* r = new QRadioButton(Nome(m.didascalia), estensione);
        r->setObjectName(Nome(m.pulsante));
        r->setGeometry(12, y, 400, 24);
        Info(estensione, m.info, m.argomento, m.codice)->move(420, y + 3);
        y += 32;
    }
    schede_->addTab(gas, QStringLiteral("&gas o vapore in singola fase"));

    // 3: liquid that does not evaporate.
    auto* liquido = new QWidget;
    Titolo(liquido,
           QStringLiteral("Impostazioni per liquido o gas liquefatto refrigerato che non evapora nell'emissione"));
    auto* tempo = new QGroupBox(QStringLiteral("Tempo di emissione"), liquido);
    tempo->setGeometry(10, 48, 220, 58);
    Campo(tempo, "T_ti", {12, 24, 100, 22});
    Testo(tempo, QStringLiteral("s"), 118, 27);
    auto* pozza = new QGroupBox(QStringLiteral("Profondità della pozza"), liquido);
    pozza->setGeometry(240, 48, 220, 58);
    Campo(pozza, "T_hm", {12, 24, 100, 22});
    Testo(pozza, QStringLiteral("m"), 118, 27);
    auto* efflusso = new QGroupBox(QStringLiteral("Temperatura assoluta di efflusso"), liquido);
    efflusso->setGeometry(10, 116, 450, 58);
    teff_ =
        new QCheckBox(QStringLiteral("temperatura assoluta di efflusso uguale alla temperatura ambiente"), efflusso);
    teff_->setObjectName(QStringLiteral("C_teff"));
    teff_->setGeometry(12, 24, 430, 24);
    // Checked until caricaOpzioni sets it from T_flagTeffTa. If the pool depth fails to read,
    // filling stops before that step, so it keeps whatever state it had.
    teff_->setChecked(true);
    auto* info = new EtichettaCliccabile(QStringLiteral("informazioni sul calcolo dell'estensione"), liquido);
    info->setObjectName(QStringLiteral("lbl_info"));
    info->setFont(CarattereProgramma(9.0));
    info->setCursor(Qt::PointingHandCursor);
    QPalette blu = info->palette();
    blu.setColor(QPalette::WindowText, QColor(0, 0, 192));
    info->setPalette(blu);
    info->adjustSize();
    info->move(12, 190);
    connect(info, &EtichettaCliccabile::cliccata, this, [] { MostraArgomento("h_estensione_lne", "142-04-000"); });
    schede_->addTab(liquido, QStringLiteral("&liquido che non evapora"));

    // 4: the project header.
    auto* progetto = new QWidget;
    Titolo(progetto, QStringLiteral("Impostazioni di progetto"));
    const std::array<std::pair<const char*, const char*>, 5> righe{{{"Società:", "T_Società"},
                                                                    {"Impianto:", "T_Impianto"},
                                                                    {"Data:", "T_Data"},
                                                                    {"Revisione:", "T_Revisione"},
                                                                    {"Esecutore:", "T_Esecutore"}}};
    y = 52;
    for (const auto& [didascalia, nome] : righe) {
        Testo(progetto, Nome(didascalia), 12, y + 3);
        // The date field is 140 wide, ending at x 250, which leaves room for the today button at x
        // 256 on the same third row.
        Campo(progetto, nome, {110, y, nome == std::string_view("T_Data") ? 140 : 330, 22});
        y += 32;
    }
    auto* oggi = new QToolButton(progetto);
    oggi->setObjectName(QStringLiteral("P_DataCorrente"));
    oggi->setToolTip(QStringLiteral("Assegna la data corrente"));
    oggi->setIcon(QIcon::fromTheme(QStringLiteral("x-office-calendar"), QIcon(QStringLiteral(":/icone/data.svg"))));
    if (oggi->icon().isNull()) oggi->setText(QStringLiteral("oggi"));
    // 52 + 2*32 - 1 = 115 puts the button one pixel above the date field's row at y 116, so the
    // two line up.
    oggi->setGeometry(256, 52 + 2 * 32 - 1, 24, 24);
    connect(oggi, &QToolButton::clicked, this, &Opzioni::P_DataCorrente_Click);
    schede_->addTab(progetto, QStringLiteral("di &progetto"));
    // Opens on the project tab: index 3 is the fourth tab added.
    schede_->setCurrentIndex(3);

    auto* nota =
        new QLabel(QStringLiteral("Nota: Le configurazioni non verranno mantenute chiudendo il programma"), this);
    nota->setObjectName(QStringLiteral("Label1"));
    QFont corsivo = CarattereProgramma(9.0);
    corsivo.setItalic(true);
    nota->setFont(corsivo);
    nota->setWordWrap(true);
    // At height - 86 = 384, the note lies between the tabs' bottom at 378 and the buttons at 428.
    nota->setGeometry(12, height() - 86, width() - 24, 36);

    auto* ok = new QPushButton(QStringLiteral("A&pplica"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto* annulla = new QPushButton(QStringLiteral("&Annulla"), this);
    annulla->setObjectName(QStringLiteral("CancelButton"));
    // Enter in a field applies; on a button it presses that button.
    ok->setDefault(true);
    // Two 100-wide buttons: Annulla at 387 ends 12 pixels from the 499 edge, and Applica at 279
    // ends 8 pixels before Annulla.
    ok->setGeometry(width() - 220, height() - 42, 100, 28);
    annulla->setGeometry(width() - 112, height() - 42, 100, 28);
    connect(ok, &QPushButton::clicked, this, &Opzioni::OKButton_Click);
    connect(annulla, &QPushButton::clicked, this, &Opzioni::CancelButton_Click);

    // Only the four numeric fields get the key filter, set up with the main window's regional
    // settings. This runs last, after all four fields exist for campo() to find.
    for (const char* nome : {"T_TemperaturaAmbiente", "T_Xo", "T_ti", "T_hm"})
        InstallaFiltroTastoNumerico(campo(nome), finestra_.impostazioniInternazionali(), finestra_.ambiente());
}

// Searches the dialog's descendants by object name. Every caller uses the result at once, so each
// name passed in must be one costruisci created.
QLineEdit* Opzioni::campo(std::string_view nome) const {
    return findChild<QLineEdit*>(QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size())));
}

// Finds method number 1 to 4 by the name estensione_<n>, which metodi gives its buttons in the
// same order.
QRadioButton* Opzioni::estensione(int numero) const {
    return findChild<QRadioButton*>(QStringLiteral("estensione_%1").arg(numero));
}

// The regional fields and the project header are filled only here, at construction.
// AggiornaOpzioni reloads just the rest, so the header keeps what the user typed unless
// ImpostaIntestazione replaces it.
void Opzioni::crea() {
    const auto testo = [this](const char* nome) { return QString::fromStdString(finestra_.valore(nome)); };
    const ImpostazioniInternazionali& regionali = finestra_.impostazioniInternazionali();
    campo("T_lingua")->setText(QString::fromStdString(regionali.T_Internazionale));
    campo("T_sepDec")->setText(QString::fromStdString(regionali.T_SeparatoreDecimale));
    for (const auto& [nostro, principale] : intestazione) campo(nostro)->setText(testo(principale));

    caricaOpzioni();
}

// Reloads the options from the main window. Every method button is cleared first, so a stored text
// matching no method leaves none selected instead of the old choice.
void Opzioni::AggiornaOpzioni() {
    // A selection can only be undone with the group's exclusivity lifted.
    for (int i = 1; i <= static_cast<int>(metodi.size()); ++i) {
        QRadioButton* b = estensione(i);
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    caricaOpzioni();
}

void Opzioni::caricaOpzioni() {
    const auto testo = [this](const char* nome) { return QString::fromStdString(finestra_.valore(nome)); };
    // Needs an exact match with a table text. With no match, no button is checked here.
    const std::string metodo = finestra_.valore("T_ConfiguraEstensione");
    for (std::size_t i = 0; i < metodi.size(); ++i)
        if (metodo == metodi[i].testo) {
            estensione(static_cast<int>(i) + 1)->setChecked(true);
            break;
        }

    campo("T_TemperaturaAmbiente")->setText(testo("T_TemperaturaAmbiente"));
    campo("T_Xo")->setText(testo("T_Xo"));
    // T_ti shows T_stato_lne_5 and T_hm shows T_stato_lne_6. applica writes them back under the
    // same names.
    campo("T_ti")->setText(testo("T_stato_lne_5"));

    // The pool depth is shown as the plain regional text of its number; a
    // text that is no number stops the filling here.
    const char sep = finestra_.separatore();
    // The depth is read with the main window's decimal separator and shown again through
    // TestoSemplice with that same separator.
    const auto profondita = LeggiNumero(finestra_.valore("T_stato_lne_6"), sep);
    if (!profondita) {
        // When reading fails, error 070-00-000 is logged, and teff_ and the rest are left
        // untouched.
        finestra_.ambiente().ScriviErrore("070-00-000");
        return;
    }
    campo("T_hm")->setText(QString::fromStdString(TestoSemplice(*profondita, sep)));
    // Only the exact text "Sì" checks the box; any other stored text clears it.
    teff_->setChecked(finestra_.valore("T_flagTeffTa") == "Sì");
}

void Opzioni::ImpostaIntestazione(const std::string& societa, const std::string& impianto,
                                  const std::string& dataProgetto, const std::string& revisione,
                                  const std::string& esecutore) {
    campo("T_Società")->setText(QString::fromStdString(societa));
    campo("T_Impianto")->setText(QString::fromStdString(impianto));
    campo("T_Data")->setText(QString::fromStdString(dataProgetto));
    campo("T_Revisione")->setText(QString::fromStdString(revisione));
    campo("T_Esecutore")->setText(QString::fromStdString(esecutore));
}

// A std::exception thrown while applying is logged as 077-00-000. The dialog stays open, since
// close() is applica's last step, and values already set remain set.
void Opzioni::OKButton_Click() {
    try {
        applica();
    } catch (const std::exception&) {
        finestra_.ambiente().ScriviErrore("077-00-000");
    }
}

void Opzioni::applica() {
    // With no button checked, T_ConfiguraEstensione keeps its previous text.
    for (std::size_t i = 0; i < metodi.size(); ++i)
        if (estensione(static_cast<int>(i) + 1)->isChecked())
            finestra_.imposta("T_ConfiguraEstensione", metodi[i].testo);

    // Kept in a variable because, when the box is ticked, the same ambient temperature text is
    // also stored as the efflux temperature T_stato_lne_7.
    const std::string temperatura = campo("T_TemperaturaAmbiente")->text().toStdString();
    finestra_.imposta("T_TemperaturaAmbiente", temperatura);
    finestra_.imposta("T_stato_lne_5", campo("T_ti")->text().toStdString());
    // Stored exactly as typed, with no conversion, unlike the depth that caricaOpzioni reads as a
    // number.
    finestra_.imposta("T_stato_lne_6", campo("T_hm")->text().toStdString());
    // Its result is not needed: the check itself writes what it accepts.
    VerificaConcentrazioneIniziale(campo("T_Xo")->text(), finestra_);

    if (teff_->isChecked()) {
        finestra_.imposta("T_stato_lne_7", temperatura);
        finestra_.imposta("T_flagTeffTa", "Sì");
    } else {
        finestra_.imposta("T_flagTeffTa", "No");
    }
    for (const auto& [nostro, principale] : intestazione)
        finestra_.imposta(principale, campo(nostro)->text().toStdString());
    // Runs only after every value is set. The close() that follows deletes the dialog.
    finestra_.OpzioniApplicate();
    close();
}

// Nothing is written to the main window, so edits made in the dialog are dropped.
void Opzioni::CancelButton_Click() { close(); }

// Only fills the field; the date reaches the main window when Applica is pressed.
void Opzioni::P_DataCorrente_Click() { campo("T_Data")->setText(DataBreve()); }

}  // namespace zepa
