// Takes the pictures of the instruction course: fotografa_corso <folder>.
// A gas and a liquid classification made from the main window as the course
// tells them, one picture per step. tools/fotografa-corso.sh runs it.
#include <cstdio>
#include <utility>
#include <vector>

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

// One step of the course in the main window: a field typed, a list's entry
// picked, or the source's description, which the window takes from the list
// of stored sources, written into the case.
enum class Modo { Campo, Lista, Caso };
struct Passo {
    Modo modo;
    const char* nome;
    const char* testo;
};

void compila(zepa::Presentazione& f, const std::vector<Passo>& passi) {
    for (const Passo& p : passi) {
        const QString testo = QString::fromUtf8(p.testo);
        switch (p.modo) {
        case Modo::Campo: scriviCampo(f, p.nome, testo); break;
        case Modo::Lista: scegli(f, p.nome, testo); break;
        case Modo::Caso: f.imposta(p.nome, p.testo); break;
        }
    }
}

// "Calcola", the release dialog filled in and pictured, then confirmed and
// the results pictured. False when the dialog did not open or a picture was
// not saved.
bool calcola(zepa::Presentazione& f, bool liquido, const std::vector<std::pair<const char*, const char*>>& campi,
             const QString& immagineDialogo, const QString& immagineRisultati) {
    f.findChild<QAction*>(QStringLiteral("Calcola"))->trigger();
    QApplication::processEvents();
    QWidget* d = liquido ? static_cast<QWidget*>(f.datiEmissione().dialogoLiquido())
                         : static_cast<QWidget*>(f.datiEmissione().dialogoGas());
    if (!d) return false;
    for (const auto& [nome, testo] : campi) scrivi(d, nome, QString::fromUtf8(testo));
    bool ok = Salva(d, immagineDialogo);
    premi(d, liquido ? "C_applica" : "C_stato");
    return Salva(&f, immagineRisultati) && ok;
}

bool gas(const QString& cartella) {
    zepa::test::FinestraDaFotografare b;
    if (!b.pronta()) return false;
    zepa::Presentazione& f = b.f();
    bool ok = Salva(&f, cartella + "/avvio.png");
    f.findChild<QAction*>(QStringLiteral("PrgNuovo"))->trigger();
    QApplication::processEvents();
    ok = Salva(&f, cartella + "/gas-1-nuovo.png") && ok;

    compila(f, {{Modo::Campo, "T_area", "Area stoccaggio GPL"},
                {Modo::Caso, "T_DescrizioneSorgente", "Flangia linea propano FL-12"},
                {Modo::Campo, "T_Disegno", "P&ID 100-02"},
                {Modo::Lista, "cmb_Sostanza", "propano"},
                {Modo::Lista, "cmb_Stato", zepa::statoGas.data()},
                {Modo::Lista, "cmb_Sorgente", "flangia con guarnizione in fibra compressa"},
                {Modo::Lista, "C_livelloSuolo", "No"},
                {Modo::Lista, "cmb_GradoEmissione", "secondo"},
                {Modo::Lista, "c_luogo", "aperto"},
                {Modo::Lista, "cmb_Ventilazione", "ventilazione efficace, flusso d'aria libero (f = 1)"},
                {Modo::Lista, "C_DispVent", "buona"}});
    ok = Salva(&f, cartella + "/gas-2-dati.png") && ok;

    f.guida().MostraArgomento("h_GradoEmissione", "088-04-000");
    ok = Salva(f.guida().visore(), cartella + "/gas-3-aiuto.png") && ok;
    f.guida().visore()->close();

    if (!calcola(f, false, {{"T_stato_2", "3E+05"}, {"T_Stato_3", "293"}}, cartella + "/gas-4-dialogo.png",
                 cartella + "/gas-5-risultati.png"))
        ok = false;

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
    compila(f, {{Modo::Campo, "T_area", "Reparto solventi"},
                {Modo::Caso, "T_DescrizioneSorgente", "Tenuta pompa P-204"},
                {Modo::Campo, "T_Disegno", "P&ID 200-04"},
                {Modo::Lista, "cmb_Sostanza", "toluene"},
                {Modo::Lista, "cmb_Stato", zepa::statoLiquido.data()},
                {Modo::Lista, "cmb_Sorgente", "pompa con tenuta meccanica singola"},
                {Modo::Lista, "C_livelloSuolo", "Sì"},
                {Modo::Lista, "cmb_GradoEmissione", "secondo"},
                {Modo::Lista, "cmb_Ventilazione", "ventilazione buona, pochi ostacoli (f = 2)"},
                {Modo::Lista, "C_DispVent", "adeguata"},
                {Modo::Campo, "T_TemperaturaAmbiente", "303"},
                {Modo::Lista, "c_luogo", "chiuso"}});
    bool ok = true;
    if (zepa::Luogo* l = f.luogo()) {
        scrivi(l, "T_PortataAria", QStringLiteral("2"));
        scrivi(l, "T_Volume", QStringLiteral("2000"));
        ok = Salva(l, cartella + "/liquido-1-luogo.png") && ok;
        premi(l, "C_fine");
    }
    ok = Salva(&f, cartella + "/liquido-2-dati.png") && ok;

    if (!calcola(f, true, {{"T_stato_2", "3"}, {"T_Stato_3", "0,5"}, {"T_stato_4", "2E+05"}},
                 cartella + "/liquido-3-dialogo.png", cartella + "/liquido-4-risultati.png"))
        ok = false;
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
