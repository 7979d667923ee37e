// The window "Elenco sorgenti" as the engineer sees it: a new project, the
// six example sources placed on the plant from a CSV written by hand,
// classified and sorted by zone; saved as PNG at the window's default size
// and maximised, in the folder given (default: the current folder).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

#include "AmbienteRegistrato.h"
#include "EditoreLocali.h"
#include "FinestraElencoSorgenti.h"
#include "FinestraDaFotografare.h"
#include "Fotografia.h"
#include "LocaliProgetto.h"
#include "ModelloElenco.h"
#include "Presentazione.h"
#include "Progetto.h"
#include "ProgettoEsempio.h"

int main(int argc, char* argv[]) {
    const zepa::test::ProgrammaFotografie programma(argc, argv);
    const QDir& uscita = programma.uscita;

    zepa::test::FinestraDaFotografare banco;
    if (!banco.pronta()) return 1;
    zepa::test::AmbienteRegistrato& ambiente = banco.ambiente;
    ambiente.risposte = {zepa::Risposta::Si, zepa::Risposta::Ok};
    zepa::Presentazione& f = banco.f();
    const QTemporaryDir& dir = banco.dir;
    f.NuovoProgetto();
    // The six example sources, which the new project does not have.
    if (!zepa::test::ApriEsempio(f, QDir(dir.path()))) return 1;
    f.ElencoSorgenti_Click();
    zepa::FinestraElencoSorgenti* e = f.elencoSorgenti();
    if (!e) return 1;

    const QString csv = dir.filePath(QStringLiteral("posizioni.csv"));
    QFile file(csv);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(
        "Sorgente;X;Y;Quota\r\n"
        "Flangia dell'aspirazione compressore K-101;125,5;48;1,2\r\n"
        "Tenuta pompa di carica P-102;131;52,25;0,5\r\n"
        "Drenaggio serbatoio di servizio S-201;210,75;-12;0,2\r\n"
        "Stelo valvola XV-301 in cabina compressori idrogeno;305;110;2,4\r\n"
        "Punto di campionamento SC-401 linea propano;402,5;76;1\r\n"
        "Sfiato serbatoio di metanolo TK-501;515;-40,5;12,8\r\n");
    file.close();
    e->dialoghi().sceltaFile = [&](bool) { return csv; };
    e->dialoghi().anteprima = [](const zepa::AnteprimaImportazione& a) {
        std::printf("anteprima: %zu da aggiungere, %zu da sostituire, %zu rifiutate\n",
                    a.conto(zepa::RigaImportazione::Esito::Nuova), a.conto(zepa::RigaImportazione::Esito::Sostituisce),
                    a.conto(zepa::RigaImportazione::Esito::Rifiutata));
        return true;
    };
    e->ImportaSorgenti();
    e->ClassificaTutte();
    e->griglia()->sortByColumn(zepa::ModelloElenco::Zona, Qt::AscendingOrder);
    // One place's outline stored; the row of a source in it shows it beside
    // the grid.
    zepa::ScriviLocale(f.progetto().T_FileDiProgetto(),
                       {QStringLiteral("Sala pompe"), {{205, -18}, {218.5, -18}, {218.5, -6}, {205, -6}}, 4.5});
    e->locali()->Ricarica();
    for (int r = 0; r < e->filtro()->rowCount(); ++r)
        if (e->filtro()->index(r, zepa::ModelloElenco::Area).data().toString() == QStringLiteral("Sala pompe"))
            e->griglia()->setCurrentIndex(e->filtro()->index(r, zepa::ModelloElenco::Sorgente));
    zepa::test::StampaMessaggi(ambiente);
    QApplication::processEvents();
    bool ok = zepa::test::Salva(e, uscita, "elenco_sorgenti.png");
    e->showMaximized();
    // Without a window manager (a virtual display) nobody maximises it.
    if (const QScreen* s = e->screen()) e->setGeometry(s->availableGeometry());
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    ok = zepa::test::Salva(e, uscita, "elenco_sorgenti_massimizzata.png") && ok;
    return ok ? 0 : 1;
}
