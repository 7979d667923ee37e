/*
 * Drives the main window as a user would. SetUp makes a fresh installation folder, and finestra()
 * opens the window once per test. The helpers find controls by object name and menu actions by
 * name. AmbienteVigilato fails on message boxes the test did not announce.
 */
#include "Banco.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "ColoriEtichetta.h"
#include "FinestraElencoSorgenti.h"
#include "ModelloElenco.h"
#include "Presentazione.h"
#include "ProgettoEsempio.h"

namespace zepa::test {

Risposta AmbienteVigilato::messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) {
    // At zero the box fails the test but is still recorded and answered. sempre is never
    // decremented, so consenti() with no argument allows any number. consenti(2) lets two boxes
    // pass, and the third fails.
    if (consentiti_ == 0)
        ADD_FAILURE() << "messaggio inatteso: " << testo;
    else if (consentiti_ != sempre)
        --consentiti_;
    return AmbienteRegistrato::messaggio(testo, icona, pulsanti);
}

QLocale Italiano() { return QLocale(QLocale::Italian, QLocale::Italy); }
QLocale Inglese() { return QLocale(QLocale::English, QLocale::UnitedStates); }

void BancoPresentazione::SetUp() {
    ASSERT_TRUE(dir.isValid());
    // Made after the ASSERT on dir, so an invalid temporary folder stops the test before anything
    // is prepared.
    inst = Installazione(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    ASSERT_TRUE(inst.PreparaCartella());
    ASSERT_TRUE(QFile::exists(inst.Modello()));
}

void BancoPresentazione::TearDown() { finestra_.reset(); }

// Only the first call's locale counts: later calls return the same window whatever they pass.
Presentazione& BancoPresentazione::finestra(const QLocale& locale) {
    if (!finestra_) {
        finestra_ = std::make_unique<Presentazione>(ambiente, inst, locale);
        finestra_->show();
        QApplication::setActiveWindow(finestra_.get());
    }
    return *finestra_;
}

void BancoPresentazione::ApriNuovoProgetto() {
    // Lets the work the action queued run before the test looks at the window.
    azione("PrgNuovo")->trigger();
    QApplication::processEvents();
}

void BancoPresentazione::ApriProgettoDiEsempio() { ASSERT_TRUE(ApriEsempio(finestra(), QDir(dir.path()))); }

FinestraElencoSorgenti* BancoPresentazione::ApriElencoDiEsempio() {
    finestra();
    ApriNuovoProgetto();
    // The six example sources: a new project starts with none.
    ApriProgettoDiEsempio();
    azione("Modifica_ElencoSorgenti")->trigger();
    // EXPECT_NE does not stop the test, so the caller can receive null.
    FinestraElencoSorgenti* e = finestra().elencoSorgenti();
    EXPECT_NE(e, nullptr);
    return e;
}

QModelIndex BancoPresentazione::RigaDellElenco(const FinestraElencoSorgenti* e, const QString& descrizione,
                                               int colonna) {
    // Searches the rows of filtro(), so the returned index belongs to that model.
    for (int r = 0; r < e->filtro()->rowCount(); ++r) {
        if (e->filtro()->index(r, ModelloElenco::Sorgente).data().toString() == descrizione)
            return e->filtro()->index(r, colonna);
    }
    return {};
}

void BancoPresentazione::scegli(const char* nome, const QString& voce) {
    QComboBox* l = lista(nome);
    ASSERT_NE(l, nullptr) << nome;
    const int i = l->findText(voce, Qt::MatchExactly);
    ASSERT_GE(i, 0) << nome << ": " << voce.toStdString();
    l->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, the signal of a user's pick, so it is emitted by
    // hand.
    emit l->activated(i);
}

void BancoPresentazione::CompilaTutto() {
    scegli("cmb_Sostanza", QStringLiteral("metano"));
    scegli("cmb_Stato", QStringLiteral("gas o vapore in singola fase"));
    scegli("cmb_Sorgente", lista("cmb_Sorgente")->itemText(0));
    scegli("C_livelloSuolo", QStringLiteral("No"));
    scegli("cmb_GradoEmissione", QStringLiteral("secondo"));
    scegli("c_luogo", QStringLiteral("aperto"));
    scegli("cmb_Ventilazione", lista("cmb_Ventilazione")->itemText(1));
    scegli("C_DispVent", QStringLiteral("buona"));
    campo("T_TemperaturaAmbiente")->setText(QStringLiteral("300"));
    campo("T_Xo")->setText(QStringLiteral("100"));
}

// Null when no control has that name or it is not a QLineEdit.
QLineEdit* BancoPresentazione::campo(const char* nome) { return qobject_cast<QLineEdit*>(finestra().controllo(nome)); }

QComboBox* BancoPresentazione::lista(const char* nome) { return qobject_cast<QComboBox*>(finestra().controllo(nome)); }

QLabel* BancoPresentazione::etichetta(const char* nome) { return finestra().etichetta(nome); }

QColor BancoPresentazione::colore(const char* nome) { return ColoreAttuale(etichetta(nome)); }

QAction* BancoPresentazione::azione(const char* nome) {
    return finestra().findChild<QAction*>(QString::fromLatin1(nome));
}

}  // namespace zepa::test
