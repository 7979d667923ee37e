// The two "&Visualizza" commands of the main window, through its real menu
// items and toolbar buttons, and "&Fine" removing the copies.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "FileProva.h"
#include "AmbienteRegistrato.h"
#include "Attendi.h"
#include "BancoFinestra.h"
#include "CasiReport.h"
#include "FoglioDatiProgetto.h"
#include "Presentazione.h"
#include "Rapporti.h"

namespace zepa::test {
namespace {

class FinestraRapporti : public BancoFinestra {};

TEST_F(FinestraRapporti, ComandiDelMenuEDellaBarra) {
    const ComandiPresentazione& c = finestra->comandi();

    // Before a project the commands are not there to use.
    c.excel->trigger();
    EXPECT_TRUE(apertura.aperti.empty());

    finestra->NuovoProgetto();
    ASSERT_TRUE(c.excel->isEnabled());
    // Without a calculation only the message.
    c.C_menu_stampaCEI->trigger();
    EXPECT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_TRUE(apertura.aperti.empty());

    finestra->caso() = GasCalcolato(',');
    finestra->AggiornaCampi();
    ambiente.eventi.clear();
    c.excel->trigger();
    c.completa->trigger();
    finestra->caso() = Liquido(',');
    c.C_menu_stampaZEPA->trigger();
    EXPECT_EQ(ambiente.eventi, std::vector<AmbienteRegistrato::Evento>{});
    EXPECT_EQ(apertura.aperti,
              (std::vector<QString>{inst.FoglioDatiSalvato(), inst.ReportGasSalvato(), inst.ReportLiquidoSalvato()}));
    EXPECT_FALSE(finestra->attendi()->isVisible());
    for (const QString& f : apertura.aperti) EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();

    // "&Fine" takes the copies with it; the templates stay for the next run.
    c.Fine->trigger();
    QApplication::processEvents();
    for (const QString& f : apertura.aperti) EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    for (const QString& f : {inst.ModelloFoglioDati(), inst.ModelloReportGas(), inst.ModelloReportLiquido()})
        EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
}

// "Salva ... con nome…": each deliverable written where the user chose (the
// dialog opens in the folder chosen last), nothing opened; a template or
// the project refused; at "&Fine" the saved files stay, and so does a
// fixed-name copy the user changed since it was written.
TEST_F(FinestraRapporti, SalvaConNome) {
    const ComandiPresentazione& c = finestra->comandi();
    const QString consegne = dir.filePath(QStringLiteral("consegne"));
    ASSERT_TRUE(QDir().mkpath(consegne));

    std::vector<QString> proposti;
    QString risposta;
    finestra->sceltaFileUscita() = [&](const QString&, const QString&, const QString& proposto) {
        proposti.push_back(proposto);
        return risposta;
    };
    finestra->NuovoProgetto();
    finestra->caso() = GasCalcolato(',');
    finestra->caso().T_DescrizioneSorgente = "Pompa P-1";
    finestra->AggiornaCampi();
    ambiente.eventi.clear();

    const struct {
        QAction* comando;
        const char* nome;
        QByteArray inizio;
    } casi[] = {
        {c.SalvaFoglioDati, "foglio", "PK"},
        {c.SalvaReport, "report", "PK"},
        {c.SalvaNota, "nota", "%PDF"},
    };
    for (const auto& k : casi) {
        ASSERT_TRUE(k.comando->isEnabled()) << k.nome;
        risposta = consegne + QLatin1Char('/') + QLatin1String(k.nome);  // no extension typed
        k.comando->trigger();
    }
    EXPECT_EQ(ambiente.messaggi(), std::vector<std::string>{});
    EXPECT_TRUE(apertura.aperti.empty());
    ASSERT_EQ(proposti.size(), 3u);
    // The first dialog opens at home, the next ones where the user saved.
    EXPECT_TRUE(proposti[0].startsWith(QDir::homePath()));
    EXPECT_EQ(QFileInfo(proposti[1]).absolutePath(), consegne);
    EXPECT_EQ(QFileInfo(proposti[2]).fileName(), QStringLiteral("nota-di-calcolo-Pompa P-1.pdf"));
    const QString salvati[] = {consegne + QStringLiteral("/foglio.xlsx"), consegne + QStringLiteral("/report.xlsx"),
                               consegne + QStringLiteral("/nota.pdf")};
    for (std::size_t i = 0; i < 3; ++i) {
        QFile f(salvati[i]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << salvati[i].toStdString();
        EXPECT_TRUE(f.read(4).startsWith(casi[i].inizio)) << salvati[i].toStdString();
    }

    // A file the program reads is not a place to save into.
    const QByteArray modello = Contenuto(inst.ModelloFoglioDati());
    ASSERT_FALSE(modello.isEmpty());
    risposta = inst.ModelloFoglioDati();
    c.SalvaFoglioDati->trigger();
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi()[0].find("il modello del foglio dati"), std::string::npos) << ambiente.messaggi()[0];
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"170-00-000"});
    EXPECT_EQ(Contenuto(inst.ModelloFoglioDati()), modello);

    // The shown copy, then changed by the user in a spreadsheet program.
    c.excel->trigger();
    c.completa->trigger();
    ASSERT_EQ(apertura.aperti.size(), 2u);
    {
        QFile f(inst.ReportGasSalvato());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("modificato");
    }
    c.Fine->trigger();
    QApplication::processEvents();
    for (const QString& f : salvati) EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
    EXPECT_FALSE(QFileInfo::exists(inst.FoglioDatiSalvato()));
    EXPECT_TRUE(QFileInfo::exists(inst.ReportGasSalvato()));
}

}  // namespace
}  // namespace zepa::test
