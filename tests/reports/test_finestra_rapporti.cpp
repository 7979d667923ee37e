// The two "&Visualizza" commands of the main window, through its real menu
// items and toolbar buttons, and "&Fine" removing the copies.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AmbienteRegistrato.h"
#include "Attendi.h"
#include "CasiReport.h"
#include "Presentazione.h"
#include "Rapporti.h"

namespace zepa::test {
namespace {

class AperturaRegistrata : public ApriDocumento {
public:
    bool Apri(const QString& percorso) override {
        aperti.push_back(percorso);
        return true;
    }
    std::vector<QString> aperti;
};

TEST(FinestraRapporti, ComandiDelMenuEDellaBarra) {
    QTemporaryDir dir;
    const Installazione inst(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
    ASSERT_TRUE(inst.PreparaCartella());
    AmbienteRegistrato ambiente;
    AperturaRegistrata apertura;
    Presentazione finestra(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
    finestra.show();
    finestra.rapporti().ImpostaApertura(apertura);
    const ComandiPresentazione& c = finestra.comandi();

    // Before a project the commands are not there to use.
    c.excel->trigger();
    EXPECT_TRUE(apertura.aperti.empty());

    finestra.NuovoProgetto();
    ASSERT_TRUE(c.excel->isEnabled());
    // Without a calculation only the message.
    c.C_menu_stampaCEI->trigger();
    EXPECT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_TRUE(apertura.aperti.empty());

    finestra.caso() = GasCalcolato(',');
    finestra.AggiornaCampi();
    ambiente.eventi.clear();
    c.excel->trigger();
    c.completa->trigger();
    finestra.caso() = Liquido(',');
    c.C_menu_stampaZEPA->trigger();
    EXPECT_EQ(ambiente.eventi, std::vector<AmbienteRegistrato::Evento>{});
    EXPECT_EQ(apertura.aperti,
              (std::vector<QString>{inst.FoglioDatiSalvato(), inst.ReportGasSalvato(), inst.ReportLiquidoSalvato()}));
    EXPECT_FALSE(finestra.attendi()->isVisible());
    for (const QString& f : apertura.aperti) EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();

    // "&Fine" takes the copies with it; the templates stay for the next run.
    c.Fine->trigger();
    QApplication::processEvents();
    for (const QString& f : apertura.aperti) EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    for (const QString& f : {inst.ModelloFoglioDati(), inst.ModelloReportGas(), inst.ModelloReportLiquido()})
        EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
}

}  // namespace
}  // namespace zepa::test
