// Every control that opens a help topic, and the commands of the help and the
// converter, from the real windows of the program: the right title with the
// shipped texts, the control's own code when its file is missing.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <functional>

#include "Argomenti.h"
#include "Banco.h"
#include "Convertitore.h"
#include "DatiEmissione.h"
#include "EtichettaCliccabile.h"
#include "Esegui.h"
#include "Guida.h"
#include "Luogo.h"
#include "Opzioni.h"
#include "Presentazione.h"
#include "Revisione.h"
#include "Stato.h"
#include "Stato_liq_ne.h"
#include "h_InLinea.h"

namespace zepa::test {
namespace {

enum class Finestra { Principale, Comando, Opzioni, Luogo, Gas, Liquido };

struct Apertura {
    Finestra finestra;
    const char* controllo;  // a caption, or a command's object name
    const char* file;
    const char* titolo;
    const char* codice;
};

std::string NomeApertura(const ::testing::TestParamInfo<Apertura>& p) {
    static const char* const nomi[] = {"principale", "comando", "opzioni", "luogo", "gas", "liquido"};
    return std::string(nomi[static_cast<int>(p.param.finestra)]) + "_" + p.param.controllo;
}

class Collegamenti : public BancoPresentazione, public ::testing::WithParamInterface<Apertura> {
protected:
    void SetUp() override {
        BancoPresentazione::SetUp();
        finestra();
        ApriNuovoProgetto();
    }

    // The control as the user reaches it, its window opened first.
    void attiva() {
        const Apertura& a = GetParam();
        const QString nome = QString::fromLatin1(a.controllo);
        QWidget* radice = &finestra();
        switch (a.finestra) {
        case Finestra::Comando:
            ASSERT_NE(azione(a.controllo), nullptr) << a.controllo;
            azione(a.controllo)->trigger();
            return;
        case Finestra::Principale: break;
        case Finestra::Opzioni:
            azione("Configura")->trigger();
            radice = finestra().opzioniEsistenti();
            break;
        case Finestra::Luogo:
            scegli("c_luogo", QStringLiteral("chiuso"));
            radice = finestra().luogo();
            break;
        case Finestra::Gas:
            finestra().datiEmissione().Richiedi(statoGas, "flangia", "1E-04", "0,61");
            radice = finestra().datiEmissione().dialogoGas();
            break;
        case Finestra::Liquido:
            finestra().datiEmissione().Richiedi(statoLiquido, "pompa", "1E-04", "0,61");
            radice = finestra().datiEmissione().dialogoLiquido();
            break;
        }
        ASSERT_NE(radice, nullptr);
        auto* e = radice->findChild<EtichettaCliccabile*>(nome);
        ASSERT_NE(e, nullptr) << a.controllo;
        emit e->cliccata();
    }
    h_InLinea* visore() { return finestra().guida().visore(); }
};

TEST_P(Collegamenti, ApreIlSuoArgomento) {
    attiva();
    ASSERT_NE(visore(), nullptr);
    EXPECT_TRUE(visore()->isVisible());
    EXPECT_EQ(visore()->L_InLinea()->text(), QString::fromUtf8(GetParam().titolo));
    EXPECT_TRUE(ambiente.codici().empty());
}

TEST_P(Collegamenti, SenzaIlFileRegistraIlSuoCodice) {
    ASSERT_TRUE(QFile::remove(inst.percorso(QString::fromUtf8(GetParam().file))));
    ambiente.consenti(1);
    attiva();
    EXPECT_EQ(ambiente.messaggi(),
              std::vector<std::string>{"Attenzione! non è possibile visualizzare le informazioni richieste."});
    EXPECT_EQ(ambiente.codici(), std::vector<std::string>{GetParam().codice});
    EXPECT_EQ(visore(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Aiuto, Collegamenti,
    ::testing::Values(
        Apertura{Finestra::Principale, "L_TipoSorgente", "h_Sorgente.txt", "Sorgente d'emissione", "100-04-000"},
        Apertura{Finestra::Principale, "L_GradoEmissione", "h_GradoEmissione.txt", "Grado di emissione", "088-04-000"},
        Apertura{Finestra::Principale, "L_ventilazione", "h_Ventilazione.txt", "Efficacia della ventilazione",
                 "089-04-000"},
        Apertura{Finestra::Principale, "L_DispVent", "h_disponibilità.txt", "Disponibilità della ventilazione",
                 "092-04-000"},
        Apertura{Finestra::Principale, "L_TemperaturaAmbiente", "h_TAmbiente.txt", "Temperatura ambiente",
                 "090-04-000"},
        Apertura{Finestra::Principale, "L_Xo", "h_ConcentrazioneIniziale.txt", "Concentrazione Iniziale", "091-04-000"},
        Apertura{Finestra::Comando, "Generali", "h_generale.txt", "Informazioni generali", "086-04-000"},
        Apertura{Finestra::Comando, "C_menu_generali", "h_generale.txt", "Informazioni generali", "086-04-000"},
        Apertura{Finestra::Comando, "Istruzioni", "h_istruzioni.txt", "Brevi cenni all'utilizzo di ZEPA", "087-04-000"},
        Apertura{Finestra::Comando, "C_menu_istruzioni", "h_istruzioni.txt", "Brevi cenni all'utilizzo di ZEPA",
                 "087-04-000"},
        Apertura{Finestra::Gas, "L_area_1", "h_AreaForo.txt", "Area del foro d'emissione", "121-04-000"},
        Apertura{Finestra::Gas, "L_stato_1", "h_EmissioniStrutturali.txt", "EmissioniStrutturali", "122-04-000"},
        Apertura{Finestra::Gas, "L_stato_2", "h_PressioneAssoluta.txt", "Pressione assoluta nella tubazione",
                 "138-04-000"},
        Apertura{Finestra::Liquido, "L_area_1", "h_AreaForo.txt", "Area del foro d'emissione", "126-04-000"},
        Apertura{Finestra::Liquido, "L_stato_2", "h_liquido_ne.txt", "Liquido che non evapora nell'emissione",
                 "127-04-000"},
        Apertura{Finestra::Liquido, "L_Stato_3", "h_liquido_ne.txt", "Liquido che non evapora nell'emissione",
                 "128-04-000"},
        Apertura{Finestra::Liquido, "L_stato_4", "h_liquido_ne.txt", "Liquido che non evapora nell'emissione",
                 "129-04-000"},
        Apertura{Finestra::Liquido, "L_stato_5", "h_TempoEmissione.txt", "Tempo d'emissione", "130-04-000"},
        Apertura{Finestra::Liquido, "L_stato_6", "h_pozza.txt", "Profondità della pozza", "131-04-000"},
        Apertura{Finestra::Luogo, "Label2", "h_LuogoChiuso.txt", "Informazioni sul calcolo del ricambio d'aria",
                 "066-04-000"},
        Apertura{Finestra::Opzioni, "L_Sistema", "h_ImpostazioniSistema.txt", "Impostazioni di sistema", "045-04-000"},
        Apertura{Finestra::Opzioni, "L_Ta", "h_TAmbiente.txt", "Temperatura ambiente", "075-04-000"},
        Apertura{Finestra::Opzioni, "L_Xo", "h_ConcentrazioneIniziale.txt", "Concentrazione Iniziale", "076-04-000"},
        Apertura{Finestra::Opzioni, "L_sfgeom", "h_estensionesfgeom.txt", "Estensione sferica - calcolo geometrico ",
                 "074-04-000"},
        Apertura{Finestra::Opzioni, "L_sfBGT", "h_estensionesfBGT.txt", "Estensione sferica - calcolo secondo BGT SHA1",
                 "073-04-000"},
        Apertura{Finestra::Opzioni, "L_cilsonico", "h_estensionecilson.txt", "Estensione cilindrica - regime sonico",
                 "071-04-000"},
        Apertura{Finestra::Opzioni, "L_cilsubsonico", "h_estensionecilsubson.txt",
                 "Estensione cilindrica - regime subsonico", "072-04-000"},
        Apertura{Finestra::Opzioni, "lbl_info", "h_estensione_lne.txt",
                 "Calcolo dell'estensione per liquido che non evapora nell'emissione", "142-04-000"}),
    NomeApertura);

class ComandiAiuto : public BancoPresentazione {};

// The converter and the about window come from the menu and the toolbar
// before any project is open, one window each; the editors reach the same
// converter through the main window's command.
TEST_F(ComandiAiuto, ConvertitoreERevisioniDaMenuEBarra) {
    Presentazione& f = finestra();
    for (const char* nome : {"Convertitor", "C_menu_Convertitore", "Revisioni", "C_menu_revisioni"})
        EXPECT_TRUE(azione(nome)->isEnabled()) << nome;
    azione("Convertitor")->trigger();
    Convertitore* c = f.guida().convertitore();
    ASSERT_NE(c, nullptr);
    azione("C_menu_Convertitore")->trigger();
    f.comandiEsterni().convertitore();
    EXPECT_EQ(f.guida().convertitore(), c);
    EXPECT_EQ(f.findChildren<Convertitore*>().size(), 1);

    azione("Revisioni")->trigger();
    Revisione* r = f.guida().revisione();
    ASSERT_NE(r, nullptr);
    azione("C_menu_revisioni")->trigger();
    EXPECT_EQ(f.guida().revisione(), r);
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(ambiente.eventi.empty());
}

// The course ships with the program: "&Istruzioni" shows its button.
TEST_F(ComandiAiuto, IstruzioniTrovaIlCorsoDistribuito) {
    finestra();
    ASSERT_TRUE(QFileInfo(inst.CorsoIstruzioni()).isExecutable());
    azione("Istruzioni")->trigger();
    h_InLinea* v = finestra().guida().visore();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->cmd_IstruzioniMultimediali()->isVisible());
}

TEST_F(ComandiAiuto, GeneraliMostraLIndirizzoDelleImpostazioni) {
    finestra();
    azione("Generali")->trigger();
    h_InLinea* v = finestra().guida().visore();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->lbl_sito(1)->isVisible());
    EXPECT_TRUE(v->lbl_sito(1)->text().startsWith(QStringLiteral("http")));
}

// Closing the main window closes what the help opened, and a caption clicked
// afterwards finds no viewer to reach.
TEST_F(ComandiAiuto, SenzaFinestraPrincipaleNessunArgomento) {
    {
        Presentazione p(ambiente, inst, Italiano());
        MostraArgomento("h_Sorgente", "100-04-000");
        EXPECT_NE(p.guida().visore(), nullptr);
    }
    MostraArgomento("h_Sorgente", "100-04-000");
    EXPECT_TRUE(ambiente.eventi.empty());
}

}  // namespace
}  // namespace zepa::test
