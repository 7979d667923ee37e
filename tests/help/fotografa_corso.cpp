// Takes the pictures of the instruction course: fotografa_corso <folder>.
// A gas and a liquid classification made from the main window as the course
// tells them, one picture per step. tools/fotografa-corso.sh runs it.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "AmbienteRegistrato.h"
#include "FinestraDaFotografare.h"
#include "Fotografia.h"
#include "DatiEmissione.h"
#include "Esegui.h"
#include "Guida.h"
#include "Installazione.h"
#include "Luogo.h"
#include "Opzioni.h"
#include "Presentazione.h"
#include "Stato.h"
#include "Stato_liq_ne.h"
#include "h_InLinea.h"

namespace {

void scrivi(QWidget* d, const char* nome, const QString& testo) {
    auto* c = d->findChild<QLineEdit*>(QString::fromLatin1(nome));
    if (!c) return;
    c->clear();
    QTest::keyClicks(c, testo);
}

void premi(QWidget* d, const char* nome) {
    QTest::mouseClick(d->findChild<QPushButton*>(QString::fromLatin1(nome)), Qt::LeftButton);
    QApplication::processEvents();
}

void scegli(zepa::Presentazione& f, const char* lista, const QString& voce) {
    auto* l = qobject_cast<QComboBox*>(f.controllo(lista));
    const int i = l->findText(voce, Qt::MatchExactly);
    if (i < 0) std::printf("manca %s in %s\n", qPrintable(voce), lista);
    l->setCurrentIndex(i);
    emit l->activated(i);
    QApplication::processEvents();
}

void scriviCampo(zepa::Presentazione& f, const char* nome, const QString& testo) {
    auto* c = qobject_cast<QLineEdit*>(f.controllo(nome));
    c->clear();
    QTest::keyClicks(c, testo);
}

using zepa::test::Salva;

bool gas(const QString& cartella) {
    zepa::test::FinestraDaFotografare b;
    if (!b.pronta()) return false;
    zepa::Presentazione& f = b.f();
    bool ok = Salva(&f, cartella + "/avvio.png");
    f.findChild<QAction*>(QStringLiteral("PrgNuovo"))->trigger();
    QApplication::processEvents();
    ok = Salva(&f, cartella + "/gas-1-nuovo.png") && ok;

    scriviCampo(f, "T_area", QStringLiteral("Area stoccaggio GPL"));
    f.imposta("T_DescrizioneSorgente", "Flangia linea propano FL-12");
    scriviCampo(f, "T_Disegno", QStringLiteral("P&ID 100-02"));
    scegli(f, "cmb_Sostanza", QStringLiteral("propano"));
    scegli(f, "cmb_Stato", QString::fromUtf8(zepa::statoGas.data()));
    scegli(f, "cmb_Sorgente", QStringLiteral("flangia con guarnizione in fibra compressa"));
    scegli(f, "C_livelloSuolo", QStringLiteral("No"));
    scegli(f, "cmb_GradoEmissione", QStringLiteral("secondo"));
    scegli(f, "c_luogo", QStringLiteral("aperto"));
    scegli(f, "cmb_Ventilazione", QString::fromUtf8("ventilazione efficace, flusso d'aria libero (f = 1)"));
    scegli(f, "C_DispVent", QStringLiteral("buona"));
    ok = Salva(&f, cartella + "/gas-2-dati.png") && ok;

    f.guida().MostraArgomento("h_GradoEmissione", "088-04-000");
    ok = Salva(f.guida().visore(), cartella + "/gas-3-aiuto.png") && ok;
    f.guida().visore()->close();

    f.findChild<QAction*>(QStringLiteral("Calcola"))->trigger();
    QApplication::processEvents();
    QWidget* d = f.datiEmissione().dialogoGas();
    if (!d) return false;
    scrivi(d, "T_stato_2", QStringLiteral("3E+05"));
    scrivi(d, "T_Stato_3", QStringLiteral("293"));
    ok = Salva(d, cartella + "/gas-4-dialogo.png") && ok;
    premi(d, "C_stato");
    ok = Salva(&f, cartella + "/gas-5-risultati.png") && ok;

    f.findChild<QAction*>(QStringLiteral("Configura"))->trigger();
    QApplication::processEvents();
    if (zepa::Opzioni* o = f.opzioniEsistenti()) {
        o->SSTab1()->setCurrentIndex(1);
        ok = Salva(o, cartella + "/gas-6-opzioni.png") && ok;
    }
    zepa::test::StampaMessaggi(b.ambiente);
    return ok;
}

bool liquido(const QString& cartella) {
    zepa::test::FinestraDaFotografare b;
    if (!b.pronta()) return false;
    zepa::Presentazione& f = b.f();
    f.findChild<QAction*>(QStringLiteral("PrgNuovo"))->trigger();
    QApplication::processEvents();
    scriviCampo(f, "T_area", QStringLiteral("Reparto solventi"));
    f.imposta("T_DescrizioneSorgente", "Tenuta pompa P-204");
    scriviCampo(f, "T_Disegno", QStringLiteral("P&ID 200-04"));
    scegli(f, "cmb_Sostanza", QStringLiteral("toluene"));
    scegli(f, "cmb_Stato", QString::fromUtf8(zepa::statoLiquido.data()));
    scegli(f, "cmb_Sorgente", QStringLiteral("pompa con tenuta meccanica singola"));
    scegli(f, "C_livelloSuolo", QString::fromUtf8("Sì"));
    scegli(f, "cmb_GradoEmissione", QStringLiteral("secondo"));
    scegli(f, "cmb_Ventilazione", QString::fromUtf8("ventilazione buona, pochi ostacoli (f = 2)"));
    scegli(f, "C_DispVent", QStringLiteral("adeguata"));
    scriviCampo(f, "T_TemperaturaAmbiente", QStringLiteral("303"));
    scegli(f, "c_luogo", QStringLiteral("chiuso"));
    bool ok = true;
    if (zepa::Luogo* l = f.luogo()) {
        scrivi(l, "T_PortataAria", QStringLiteral("2"));
        scrivi(l, "T_Volume", QStringLiteral("2000"));
        ok = Salva(l, cartella + "/liquido-1-luogo.png") && ok;
        premi(l, "C_fine");
    }
    ok = Salva(&f, cartella + "/liquido-2-dati.png") && ok;

    f.findChild<QAction*>(QStringLiteral("Calcola"))->trigger();
    QApplication::processEvents();
    QWidget* d = f.datiEmissione().dialogoLiquido();
    if (!d) return false;
    scrivi(d, "T_stato_2", QStringLiteral("3"));
    scrivi(d, "T_Stato_3", QStringLiteral("0,5"));
    scrivi(d, "T_stato_4", QStringLiteral("2E+05"));
    ok = Salva(d, cartella + "/liquido-3-dialogo.png") && ok;
    premi(d, "C_applica");
    ok = Salva(&f, cartella + "/liquido-4-risultati.png") && ok;
    zepa::test::StampaMessaggi(b.ambiente);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    zepa::test::SenzaSchermoOffscreen();
    QTemporaryDir dati;
    qputenv("XDG_DATA_HOME", dati.path().toUtf8());
    QApplication app(argc, argv);
    const QString cartella = zepa::test::CartellaUscita(argc, argv);
    QDir().mkpath(cartella);
    bool ok = gas(cartella);
    ok = liquido(cartella) && ok;
    return ok ? 0 : 1;
}
