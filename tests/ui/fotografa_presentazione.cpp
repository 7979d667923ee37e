// Renders the main window, the closed-place dialog, the options dialog and
// the two table editors filled in, and saves them as PNG pictures in the folder given (default:
// the current folder), to compare them with the intended layout.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "AmbienteRegistrato.h"
#include "FinestraDaFotografare.h"
#include "Fotografia.h"
#include "Attendi.h"
#include "EditoriTabelle.h"
#include "Luogo.h"
#include "Opzioni.h"
#include "Presentazione.h"
#include "SezioniPresentazione.h"

namespace {

void Scegli(zepa::Presentazione& f, const char* lista, int indice) {
    auto* l = qobject_cast<QComboBox*>(f.controllo(lista));
    l->setCurrentIndex(indice);
    emit l->activated(indice);
}

using zepa::test::Salva;

}  // namespace

int main(int argc, char* argv[]) {
    const zepa::test::ProgrammaFotografie programma(argc, argv);
    const QDir& uscita = programma.uscita;

    zepa::test::FinestraDaFotografare banco;
    if (!banco.pronta()) return 1;
    zepa::Presentazione& f = banco.f();
    QApplication::processEvents();
    bool ok = Salva(&f, uscita, "presentazione_avvio.png");

    f.NuovoProgetto();
    Scegli(f, "cmb_Sostanza", 0);
    Scegli(f, "cmb_Stato", 0);
    Scegli(f, "cmb_Sorgente", 0);
    Scegli(f, "C_livelloSuolo", 1);
    Scegli(f, "cmb_GradoEmissione", 2);
    Scegli(f, "cmb_Ventilazione", 1);
    Scegli(f, "C_DispVent", 0);
    Scegli(f, "c_luogo", 0);
    qobject_cast<QLineEdit*>(f.controllo("T_area"))->setText(QStringLiteral("U-100"));
    qobject_cast<QLineEdit*>(f.controllo("T_Disegno"))->setText(QStringLiteral("P&ID 100-001"));
    f.imposta("T_stato_1", "1E-04");
    f.Esegui_Click();
    QApplication::processEvents();
    ok = Salva(&f, uscita, "presentazione_progetto.png") && ok;

    // The longest texts of the lists and results, at the first size and on a
    // full-HD screen's whole width and height (the offscreen screen is
    // smaller than that, so the window is sized rather than maximised).
    f.MostraElencoSorgenti({"Flangia della pompa P-101 lato mandata"});
    qobject_cast<QComboBox*>(f.controllo("T_DescrizioneSorgente"))
        ->setEditText(QStringLiteral("Flangia della pompa P-101 lato mandata"));
    qobject_cast<QLineEdit*>(f.controllo("T_area"))->setText(QStringLiteral("Area di stoccaggio serbatoi"));
    f.imposta("T_RegimeEmissione", "flusso sub-sonico");
    f.imposta("T_zona", "zona non pericolosa");
    QApplication::processEvents();
    ok = Salva(&f, uscita, "presentazione_testi_lunghi.png") && ok;
    const QSize iniziale = f.size();
    // The size the window opens with on a screen of 1024 pixels or more.
    f.resize(f.minimumSize() +
             QSize(zepa::sezioni::larghezzaIniziale - zepa::sezioni::larghezza, zepa::sezioni::altezzaAggiunta));
    QApplication::processEvents();
    ok = Salva(&f, uscita, "presentazione_iniziale.png") && ok;
    f.resize(1920, 1080);
    QApplication::processEvents();
    ok = Salva(&f, uscita, "presentazione_1920x1080.png") && ok;
    f.resize(iniziale);
    QApplication::processEvents();

    // The open list of stored sources, whose descriptions must read whole.
    auto* elenco = qobject_cast<QComboBox*>(f.controllo("T_DescrizioneSorgente"));
    elenco->showPopup();
    QApplication::processEvents();
    ok = Salva(elenco->view()->window(), uscita, "elenco_sorgenti.png") && ok;
    elenco->hidePopup();

    Scegli(f, "c_luogo", 1);
    QApplication::processEvents();
    if (zepa::Luogo* l = f.luogo()) {
        ok = Salva(l, uscita, "luogo.png") && ok;
        // The closed place confirmed with its flow and volume, and computed:
        // the window shows the air changes, the flow and the volume.
        l->campo("T_ricambi")->clear();
        l->campo("T_PortataAria")->setText(QStringLiteral("3"));
        l->campo("T_Volume")->setText(QStringLiteral("2000"));
        l->C_fine_Click();
        f.imposta("T_stato_1", "1,4E-03");
        f.Esegui_Click();
        QApplication::processEvents();
        ok = Salva(&f, uscita, "presentazione_luogo_chiuso.png") && ok;
    }

    f.findChild<QAction*>(QStringLiteral("Configura"))->trigger();
    QApplication::processEvents();
    if (zepa::Opzioni* o = f.opzioniEsistenti()) {
        for (int i = 0; i < 4; ++i) {
            o->SSTab1()->setCurrentIndex(i);
            QApplication::processEvents();
            const QByteArray nome = "opzioni_" + QByteArray::number(i + 1) + ".png";
            ok = Salva(o, uscita, nome.constData()) && ok;
        }
    }
    for (const char* comando : {"Modifica_Sostanze", "Modifica_Sorgenti"}) {
        f.findChild<QAction*>(QString::fromLatin1(comando))->trigger();
        QApplication::processEvents();
    }
    if (zepa::EditoreTabella* e = f.editori().sostanze()) ok = Salva(e, uscita, "aggiorna_sostanze.png") && ok;
    if (zepa::EditoreTabella* e = f.editori().sorgenti()) ok = Salva(e, uscita, "aggiorna_sorgenti.png") && ok;

    f.MostraAttendi("...preparazione del nuovo progetto...");
    ok = Salva(f.attendi(), uscita, "attendi.png") && ok;
    return ok ? 0 : 1;
}
