// Renders the release-data dialogs as a user meets them, and saves pictures to
// look at: fotografa_dialoghi <folder>. First each dialog alone after a failed
// check (orange caption); then a gas and a liquid calculation made from the
// main window, with the dialog filled in and the results that follow.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "AmbienteRegistrato.h"
#include "FinestraDaFotografare.h"
#include "Fotografia.h"
#include "DatiEmissione.h"
#include "Esegui.h"
#include "Installazione.h"
#include "Presentazione.h"
#include "Stato.h"
#include "Stato_liq_ne.h"

namespace {

void scrivi(QWidget* d, const char* nome, const QString& testo) {
    auto* c = d->findChild<QLineEdit*>(QString::fromLatin1(nome));
    c->clear();
    QTest::keyClicks(c, testo);
}

void premi(QWidget* d, const char* nome) {
    QTest::mouseClick(d->findChild<QPushButton*>(QString::fromLatin1(nome)), Qt::LeftButton);
}

void scegli(zepa::Presentazione& f, const char* lista, const QString& voce) {
    auto* l = qobject_cast<QComboBox*>(f.controllo(lista));
    const int i = l->findText(voce, Qt::MatchExactly);
    l->setCurrentIndex(i);
    emit l->activated(i);
}

using zepa::test::Salva;

bool dialoghiDaSoli(const QString& cartella) {
    zepa::CasoCalcolo caso;
    zepa::test::AmbienteRegistrato ambiente;
    zepa::DatiEmissione richiesta({caso, ambiente, [] { return ','; }, [] {}, {}}, nullptr);
    richiesta.Richiedi(zepa::statoGas, "flangia di una tubazione", "1E-04", "0,61");
    QWidget* gas = richiesta.dialogoGas();
    scrivi(gas, "T_stato_2", "3E+05");
    scrivi(gas, "T_Stato_3", "293");
    scrivi(gas, "T_area_0", "0");
    premi(gas, "C_stato");
    bool ok = Salva(gas, cartella + "/Stato_errore.png");

    richiesta.Richiedi(zepa::statoLiquido, "tenuta di una pompa", "1E-05", "0,61");
    QWidget* liquido = richiesta.dialogoLiquido();
    scrivi(liquido, "T_stato_1", "1,5");
    scrivi(liquido, "T_stato_2", "3");
    premi(liquido, "C_applica");
    return Salva(liquido, cartella + "/Stato_liq_ne_errore.png") && ok;
}

bool dallaFinestra(const QString& cartella, bool gas) {
    zepa::test::FinestraDaFotografare banco;
    if (!banco.pronta()) return false;
    zepa::Presentazione& f = banco.f();
    f.findChild<QAction*>(QStringLiteral("PrgNuovo"))->trigger();
    QApplication::processEvents();
    scegli(f, "cmb_Sostanza", gas ? "metano" : "toluene");
    scegli(f, "cmb_Stato", QString::fromUtf8(gas ? zepa::statoGas.data() : zepa::statoLiquido.data()));
    scegli(f, "cmb_Sorgente", qobject_cast<QComboBox*>(f.controllo("cmb_Sorgente"))->itemText(0));
    scegli(f, "C_livelloSuolo", "No");
    scegli(f, "cmb_GradoEmissione", gas ? "secondo" : "primo");
    scegli(f, "c_luogo", "aperto");
    scegli(f, "cmb_Ventilazione", qobject_cast<QComboBox*>(f.controllo("cmb_Ventilazione"))->itemText(0));
    scegli(f, "C_DispVent", "buona");
    f.findChild<QAction*>(QStringLiteral("Calcola"))->trigger();
    QApplication::processEvents();

    const QString nome = gas ? "gas" : "liquido";
    QWidget* d = gas ? static_cast<QWidget*>(f.datiEmissione().dialogoGas())
                     : static_cast<QWidget*>(f.datiEmissione().dialogoLiquido());
    if (!d) return false;
    if (gas) {
        scrivi(d, "T_stato_2", "5E+05");
        scrivi(d, "T_Stato_3", "293");
    } else {
        scrivi(d, "T_stato_1", "0,150");
    }
    bool ok = Salva(d, cartella + "/" + nome + "_dialogo.png");
    premi(d, gas ? "C_stato" : "C_applica");
    ok = Salva(&f, cartella + "/" + nome + "_risultati.png") && ok;
    zepa::test::StampaMessaggi(banco.ambiente);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const zepa::test::ProgrammaFotografie programma(argc, argv);
    const QString cartella = programma.uscita.path();
    bool ok = dialoghiDaSoli(cartella);
    ok = dallaFinestra(cartella, true) && ok;
    ok = dallaFinestra(cartella, false) && ok;
    return ok ? 0 : 1;
}
