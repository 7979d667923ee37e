// "Visualizza" -> "Planimetria di classificazione": the window on the open
// project, a click on a source, the exports and their failures.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QGraphicsView>
#include <QTemporaryDir>

#include "AmbienteRegistrato.h"
#include "Attendi.h"
#include "FinestraPlanimetria.h"
#include "FinestraPlanimetriaProva.h"
#include "Fotografia.h"
#include "PlanimetriaProva.h"
#include "Presentazione.h"
#include "Progetto.h"

namespace zepa::test {
namespace {

TEST(FinestraPlanimetria, DalMenuSulProgettoAperto) {
    QTemporaryDir dir;
    Installazione inst{dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR)};
    ASSERT_TRUE(inst.PreparaCartella());
    AmbienteRegistrato ambiente;
    Presentazione finestra(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
    finestra.show();
    finestra.NuovoProgetto();
    ASSERT_TRUE(finestra.comandi().planimetria->isEnabled());
    finestra.comandi().planimetria->trigger();
    ASSERT_NE(finestra.planimetria(), nullptr);
    EXPECT_TRUE(finestra.planimetria()->isVisible());
    EXPECT_EQ(finestra.planimetria()->objectName(), QStringLiteral("Planimetria"));
    EXPECT_EQ(ambiente.messaggi(), std::vector<std::string>{});
    EXPECT_FALSE(finestra.attendi()->isVisible());
}

TEST_F(FinestraPlanimetriaAperta, ClicSuUnaSorgenteEdEsportazioni) {
    f.Adatta();
    const auto imp = ImpaginaPlanimetria(dati, {}, nullptr);
    ASSERT_TRUE(imp.has_value());
    const SorgenteInPianta& s = dati.sorgenti[1];
    ASSERT_TRUE(s.posizione.has_value());
    QString scelta;
    QObject::connect(&f, &FinestraPlanimetria::sorgenteScelta, [&scelta](const QString& d) { scelta = d; });
    const SorgenteInPianta* presa = f.ScegliIn(imp->carta(s.posizione->x, s.posizione->y) + QPointF(0.5, 0.5));
    ASSERT_NE(presa, nullptr);
    EXPECT_EQ(scelta, s.descrizione);
    EXPECT_TRUE(f.didascalia().contains(s.descrizione));
    EXPECT_TRUE(f.didascalia().contains(s.zona));
    // Far from every source nothing is picked and the caption stays.
    EXPECT_EQ(f.ScegliIn(QPointF(1, 1)), nullptr);
    EXPECT_TRUE(f.didascalia().contains(s.descrizione));

    QTemporaryDir dir;
    for (const char* formato : {"pdf", "svg", "dxf"}) {
        f.sceltaFile() = [&dir](const QString&) { return dir.filePath(QStringLiteral("esportata")); };
        EXPECT_TRUE(f.Esporta(QString::fromLatin1(formato))) << formato;
        EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("esportata.") + QLatin1String(formato))).size(), 0);
    }
    f.sceltaFile() = [&dir](const QString&) { return dir.filePath(QStringLiteral("manca/pianta.pdf")); };
    EXPECT_FALSE(f.Esporta(QStringLiteral("pdf")));
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi()[0].find("non è stato possibile scrivere la planimetria"), std::string::npos);
    // Cancelled: nothing happens.
    f.sceltaFile() = [](const QString&) { return QString(); };
    EXPECT_FALSE(f.Esporta(QStringLiteral("dxf")));
    EXPECT_EQ(ambiente.messaggi().size(), 1u);
    if (const QByteArray foto = qgetenv("ZEPA_FOTO"); !foto.isEmpty())
        Salva(&f, QDir(QString::fromLocal8Bit(foto)), "planimetria.png");
}

}  // namespace
}  // namespace zepa::test
