// "Salva e visualizza il foglio dati per il progetto corrente": every stored
// source of the project in one data sheet, read back with openpyxl.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <set>

#include "AmbienteRegistrato.h"
#include "Attendi.h"
#include "BancaDati.h"
#include "BancoFinestra.h"
#include "FoglioDatiProgetto.h"
#include "LetturaXlsx.h"
#include "MemoriaSorgente.h"
#include "Presentazione.h"
#include "Progetto.h"
#include "ProgettoEsempio.h"

namespace zepa::test {
namespace {

class FoglioProgettoTest : public BancoFinestra {
protected:
    // The six example sources: a new project starts with none.
    void ApriEsempio() { ASSERT_TRUE(test::ApriEsempio(*finestra, QDir(dir.path()))); }
};

TEST_F(FoglioProgettoTest, OgniSorgenteMemorizzataUnaRigaOgniSostanzaUnaVolta) {
    const ComandiPresentazione& c = finestra->comandi();
    EXPECT_FALSE(c.C_menu_PrgCEIExcel->isEnabled());
    finestra->NuovoProgetto();
    EXPECT_FALSE(c.Stampa_reportCEICompleto->isEnabled());
    ApriEsempio();
    ASSERT_TRUE(c.Stampa_reportCEICompleto->isEnabled());
    ASSERT_TRUE(c.C_menu_PrgCEIExcel->isEnabled());
    const std::vector<std::string> sorgenti = finestra->progetto().elencoSorgenti();
    ASSERT_EQ(sorgenti.size(), 6u);

    c.C_menu_PrgCEIExcel->trigger();
    EXPECT_EQ(ambiente.eventi, std::vector<AmbienteRegistrato::Evento>{});
    ASSERT_EQ(apertura.aperti, std::vector<QString>{finestra->foglioProgetto().copia()});
    EXPECT_FALSE(finestra->attendi()->isVisible());

    const CartellaLetta l = LeggiXlsx(apertura.aperti.front());
    ASSERT_TRUE(l.letta) << l.errore;
    std::set<std::string> sostanze;
    for (std::size_t i = 0; i < sorgenti.size(); ++i) {
        const std::string r = std::to_string(10 + i);
        const CellaLetta* b = l.cella(2, "B" + r);
        ASSERT_NE(b, nullptr) << r;
        EXPECT_EQ(b->valore.toString().toStdString(), sorgenti[i]);
        const CellaLetta* zona = l.cella(2, "AE" + r);
        ASSERT_NE(zona, nullptr) << r;
        EXPECT_EQ(zona->valore.toString().left(4), QStringLiteral("zona")) << r;
        sostanze.insert(l.cella(2, "P" + r)->valore.toString().toStdString());
    }
    EXPECT_EQ(l.cella(2, "B" + std::to_string(10 + sorgenti.size())), nullptr);
    // Sheet 1: each substance once.
    std::set<std::string> elencate;
    for (std::size_t i = 0; i < sostanze.size(); ++i) {
        const CellaLetta* b = l.cella(1, "B" + std::to_string(10 + i));
        ASSERT_NE(b, nullptr) << i;
        elencate.insert(b->valore.toString().toStdString());
    }
    EXPECT_EQ(elencate, sostanze);
    EXPECT_EQ(l.cella(1, "B" + std::to_string(10 + sostanze.size())), nullptr);
}

// A stored source that does not classify is named in one message afterwards
// and has no row; a project without stored sources has no command.
TEST_F(FoglioProgettoTest, LeSorgentiNonClassificateSonoElencateEEscluse) {
    finestra->NuovoProgetto();
    ApriEsempio();
    Progetto& p = finestra->progetto();
    finestra->AzzeraDatiSorgente();
    p.CaricaSorgente(p.elencoSorgenti().front());
    CasoCalcolo sbagliata = finestra->caso();
    sbagliata.T_DescrizioneSorgente = "Sorgente con una sostanza tolta dalla tabella";
    sbagliata.cmb_Sostanza = "sostanza che non c'è";
    ASSERT_EQ(MemorizzaSorgente(p.T_FileDiProgetto(), sbagliata, false, ','), EsitoMemoria::Memorizzata);
    p.CaricaElencoSorgenti();
    ASSERT_EQ(p.elencoSorgenti().size(), 7u);

    finestra->comandi().Stampa_reportCEICompleto->trigger();
    ASSERT_EQ(apertura.aperti.size(), 1u);
    ASSERT_EQ(ambiente.messaggi().size(), 1u) << ambiente.messaggi().front();
    EXPECT_EQ(ambiente.eventi.back().icona, Icona::Avviso);
    EXPECT_NE(ambiente.messaggi()[0].find("\"Sorgente con una sostanza tolta dalla tabella\""), std::string::npos)
        << ambiente.messaggi()[0];
    const CartellaLetta l = LeggiXlsx(apertura.aperti.front());
    ASSERT_TRUE(l.letta) << l.errore;
    EXPECT_NE(l.cella(2, "B15"), nullptr);
    EXPECT_EQ(l.cella(2, "B16"), nullptr);

    ASSERT_TRUE(Interroga(p.T_FileDiProgetto(), QStringLiteral("DELETE FROM PROGETTO"), {}, ','));
    p.CaricaElencoSorgenti();
    EXPECT_FALSE(finestra->comandi().Stampa_reportCEICompleto->isEnabled());
    EXPECT_FALSE(finestra->comandi().C_menu_PrgCEIExcel->isEnabled());
}

// Written but no program took it: the message says where the file is and
// why it did not open, with the command's code.
TEST_F(FoglioProgettoTest, CopiaCheNonSiApre) {
    finestra->NuovoProgetto();
    ApriEsempio();
    apertura.riesce = false;
    finestra->comandi().C_menu_PrgCEIExcel->trigger();
    const QString copia = finestra->foglioProgetto().copia();
    ASSERT_EQ(ambiente.messaggi().size(), 1u);
    const std::string m = ambiente.messaggi()[0];
    EXPECT_EQ(m.rfind("Il foglio dati del progetto è stato scritto in:\n" + copia.toStdString() + "\n", 0), 0u) << m;
    EXPECT_NE(m.find("nessun programma per i fogli di calcolo"), std::string::npos) << m;
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{"163-00-000"});
    EXPECT_TRUE(QFileInfo(copia).isFile());
    EXPECT_FALSE(finestra->attendi()->isVisible());
}

}  // namespace
}  // namespace zepa::test
