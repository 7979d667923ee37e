// A gas and a liquid calculation from the main window alone, as the user
// makes them: new project, picks, "&Esegui calcolo", the dialog, "A&pplica",
// the results on the window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "AmbienteRegistrato.h"
#include "Banco.h"
#include "Contesto.h"
#include "ControlliInserimento.h"
#include "Installazione.h"
#include "Presentazione.h"
#include "Stato.h"
#include "Stato_liq_ne.h"

namespace zepa::test {
namespace {

struct CalcoloFinestra {
    const char* nome;
    QString sostanza, stato, sorgente, grado, luogo;
    const char* conferma;
    std::vector<std::pair<const char*, QString>> rilascio;
};

void PrintTo(const CalcoloFinestra& c, std::ostream* os) { *os << c.nome; }

// The result fields the window shows.
const std::vector<const char*> mostrati{
    "T_portata", "T_Vz",    "T_zona", "T_RegimeEmissione", "T_T", "T_estensione", "T_estensione_lne_altezza",
    "T_desc0",   "t_desc00"};

class DallaFinestra : public ::testing::TestWithParam<CalcoloFinestra> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        inst = Installazione(dir.filePath(QStringLiteral("zepa")), QStringLiteral(ZEPA_SHARE_DIR));
        ASSERT_TRUE(inst.PreparaCartella());
        finestra = std::make_unique<Presentazione>(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
        finestra->show();
        azione("PrgNuovo")->trigger();
        QApplication::processEvents();
    }
    void TearDown() override {
        finestra.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QAction* azione(const char* nome) { return finestra->findChild<QAction*>(QString::fromLatin1(nome)); }
    void scegli(const char* nome, const QString& voce) {
        auto* l = qobject_cast<QComboBox*>(finestra->controllo(nome));
        ASSERT_NE(l, nullptr) << nome;
        const int i = l->findText(voce, Qt::MatchExactly);
        ASSERT_GE(i, 0) << nome << ": " << voce.toStdString();
        l->setCurrentIndex(i);
        emit l->activated(i);
    }
    QString mostrato(const char* nome) { return TestoMostrato(finestra->controllo(nome)); }

    QTemporaryDir dir;
    Installazione inst{QString(), QString()};
    AmbienteRegistrato ambiente;
    std::unique_ptr<Presentazione> finestra;
};

TEST_P(DallaFinestra, IRisultatiCompaionoEUguaglianoQuelliDelMotore) {
    const CalcoloFinestra& c = GetParam();
    scegli("cmb_Sostanza", c.sostanza);
    scegli("cmb_Stato", c.stato);
    scegli("cmb_Sorgente", c.sorgente);
    scegli("C_livelloSuolo", QStringLiteral("No"));
    scegli("cmb_GradoEmissione", c.grado);
    scegli("c_luogo", c.luogo);
    scegli("cmb_Ventilazione", qobject_cast<QComboBox*>(finestra->controllo("cmb_Ventilazione"))->itemText(0));
    scegli("C_DispVent", QStringLiteral("buona"));
    azione("Calcola")->trigger();

    const bool gas = c.stato == QLatin1String(statoGas.data());
    QDialog* d = gas ? static_cast<QDialog*>(finestra->datiEmissione().dialogoGas())
                     : static_cast<QDialog*>(finestra->datiEmissione().dialogoLiquido());
    ASSERT_NE(d, nullptr) << ::testing::PrintToString(ambiente.eventi);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(BancoDialoghi::etichetta(d, "L_stato_00")->text().contains(c.sorgente));
    EXPECT_EQ(BancoDialoghi::campo(d, "T_Area_1")->text().toStdString(), finestra->caso().T_sorgenteeeeee);

    // The main window stays usable: a change made now is the one calculated.
    EXPECT_TRUE(finestra->isEnabled());
    scegli("C_DispVent", QStringLiteral("adeguata"));

    BancoDialoghi::scrivi(d, c.rilascio);
    BancoDialoghi::clic(d, c.conferma);

    const CasoCalcolo& caso = finestra->caso();
    EXPECT_EQ(caso.C_DispVent, "adeguata");
    EXPECT_FALSE(caso.T_zona.empty());
    for (const char* r : mostrati) EXPECT_EQ(mostrato(r).toStdString(), caso.valore(r)) << r;

    // The engine alone on the case as the dialog left it.
    CasoCalcolo diretto = caso;
    diretto.SvuotaRisultati();  // nothing of the window's run is read back
    AmbienteRegistrato ambienteDiretto;
    Contesto ctx{diretto, ambienteDiretto, ','};
    Esegui_Click(ctx);
    for (std::string_view r : CasoCalcolo::nomiRisultati()) EXPECT_EQ(caso.valore(r), diretto.valore(r)) << r;
    EXPECT_EQ(ambiente.eventi, ambienteDiretto.eventi);
}

INSTANTIATE_TEST_SUITE_P(DatiEmissione, DallaFinestra,
                         ::testing::Values(CalcoloFinestra{"gas",
                                                           "metano",
                                                           QString::fromUtf8(statoGas.data()),
                                                           "flangia con guarnizione in fibra compressa",
                                                           "secondo",
                                                           "aperto",
                                                           "C_stato",
                                                           {{"T_stato_2", "5E+05"}, {"T_Stato_3", "293"}}},
                                           CalcoloFinestra{"liquido",
                                                           "toluene",
                                                           QString::fromUtf8(statoLiquido.data()),
                                                           "flangia con guarnizione in fibra compressa",
                                                           "primo",
                                                           "aperto",
                                                           "C_applica",
                                                           {{"T_stato_1", "0,150"}}}),
                         [](const auto& p) { return std::string(p.param.nome); });

}  // namespace
}  // namespace zepa::test
