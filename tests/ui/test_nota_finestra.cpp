// "&Visualizza" -> "nota di calcolo (PDF)" from the main window.
#include <QAction>
#include <QFile>
#include <QMenu>

#include "ApriDocumento.h"
#include "Banco.h"
#include "Presentazione.h"

namespace zepa::test {
namespace {

class NotaFinestra : public BancoPresentazione {};

TEST_F(NotaFinestra, ScriveNellaCartellaDiInstallazioneEApre) {
    Presentazione& f = finestra();
    struct AperturaRegistrata : ApriDocumento {
        QStringList aperti;
        bool Apri(const QString& p) override {
            aperti << p;
            return true;
        }
    } apertura;
    f.ImpostaApertura(apertura);
    const QStringList& aperti = apertura.aperti;
    QAction* nota = azione("nota");
    ASSERT_NE(nota, nullptr);
    EXPECT_EQ(nota->text(), QStringLiteral("nota di calcolo (PDF)"));
    EXPECT_TRUE(f.comandi().Visualizza->actions().contains(nota));
    EXPECT_FALSE(nota->isEnabled());  // no project open yet

    ApriNuovoProgetto();
    EXPECT_TRUE(nota->isEnabled());
    CompilaTutto();

    // Before any calculation: a notice, no file.
    ambiente.consenti(1);
    nota->trigger();
    const QString percorso = inst.percorso(QStringLiteral("NotaDiCalcolo.pdf"));
    EXPECT_FALSE(QFile::exists(percorso));
    EXPECT_TRUE(aperti.isEmpty());
    ambiente.consenti(0);

    f.imposta("T_stato_1", "1E-03");
    ASSERT_EQ(f.Esegui_Click(), EsitoCalcolo::Completato);
    ASSERT_FALSE(f.caso().T_zona.empty());
    nota->trigger();
    EXPECT_EQ(aperti, QStringList{percorso});
    QFile pdf(percorso);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.read(5), "%PDF-");
    EXPECT_TRUE(ambiente.codici().empty());
}

}  // namespace
}  // namespace zepa::test
