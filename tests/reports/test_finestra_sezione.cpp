// The plan window's section: "Sezione" then two clicks on the plan choose the
// line, the exports carry it, "Togli sezione" drops it.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "FileProva.h"
#include "FinestraPlanimetriaProva.h"
#include "Fotografia.h"

namespace zepa::test {
namespace {

QByteArray dxfEsportato(FinestraPlanimetria& f, const QTemporaryDir& dir) {
    f.sceltaFile() = [&dir](const QString&) { return dir.filePath(QStringLiteral("esportata")); };
    if (!f.Esporta(QStringLiteral("dxf"))) return {};
    return Contenuto(dir.filePath(QStringLiteral("esportata.dxf")));
}

TEST_F(FinestraPlanimetriaAperta, SezioneSceltaConDueClic) {
    auto* sezione = f.findChild<QPushButton*>(QStringLiteral("C_sezione"));
    auto* togli = f.findChild<QPushButton*>(QStringLiteral("C_togliSezione"));
    ASSERT_TRUE(sezione && togli);
    const auto imp = ImpaginaPlanimetria(dati, {}, nullptr);
    ASSERT_TRUE(imp);

    sezione->click();
    EXPECT_TRUE(sezione->isChecked());
    // Off the plan's frame: refused, nothing chosen.
    EXPECT_FALSE(f.PuntoSezione(imp->pianta.topLeft() - QPointF(5, 5)));
    const QPointF a = imp->pianta.center() - QPointF(40, 0), b = imp->pianta.center() + QPointF(40, 0);
    EXPECT_TRUE(f.PuntoSezione(a));
    EXPECT_FALSE(f.sezione());
    EXPECT_TRUE(f.PuntoSezione(b));
    ASSERT_TRUE(f.sezione());
    EXPECT_FALSE(sezione->isChecked());
    EXPECT_NEAR(f.sezione()->a.x(), imp->impianto(a).x(), 1e-9);
    EXPECT_NEAR(f.sezione()->b.y(), imp->impianto(b).y(), 1e-9);
    EXPECT_TRUE(f.didascalia().contains(QStringLiteral("Sezione A-A'")));

    QTemporaryDir dir;
    EXPECT_TRUE(dxfEsportato(f, dir).contains("\nA'\n"));
    if (const QByteArray foto = qgetenv("ZEPA_FOTO"); !foto.isEmpty())
        Salva(&f, QDir(QString::fromLocal8Bit(foto)), "planimetria-sezione.png");

    // A zero-length line is refused with a message and the chosen one stays.
    sezione->click();
    EXPECT_TRUE(f.PuntoSezione(a));
    EXPECT_FALSE(f.PuntoSezione(a));
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    EXPECT_NE(ambiente.messaggi()[0].find("lunghezza nulla"), std::string::npos);
    EXPECT_TRUE(f.sezione());

    togli->click();
    EXPECT_FALSE(f.sezione());
    const QByteArray senza = dxfEsportato(f, dir);
    EXPECT_FALSE(senza.isEmpty());
    EXPECT_FALSE(senza.contains("\nA'\n"));
}

}  // namespace
}  // namespace zepa::test
