// The release-data request: which dialog opens, how it looks, and how an open
// dialog behaves when asked for again.
#include <QFontDatabase>
#include <QFontInfo>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Banco.h"
#include "Stato.h"
#include "Stato_liq_ne.h"

namespace zepa::test {
namespace {

class Richiesta : public BancoDialoghi {
protected:
    QDialog* apri(std::string_view stato, const std::string& tipo = "flangia") {
        EXPECT_TRUE(richiesta->Richiedi(stato, tipo, "1E-05", "0,61"));
        if (stato == statoGas) return richiesta->dialogoGas();
        return richiesta->dialogoLiquido();
    }
};

struct Aspetto {
    std::string_view stato;
    const char* nome;
    QSize dimensione;
    std::vector<const char*> controlli;
    QString testoForo;  // what L_stato_00 says about the chosen source type
};

class AspettoDialoghi : public Richiesta, public ::testing::WithParamInterface<Aspetto> {};

TEST_P(AspettoDialoghi, FinestraFissaSenzaChiusuraNonModaleConITestiDellApertura) {
    const Aspetto& a = GetParam();
    QDialog* d = apri(a.stato, "tenuta di una pompa");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), a.nome);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowModality(), Qt::NonModal);
    EXPECT_EQ(d->windowTitle(), "Richiesta di ulteriori dati");
    EXPECT_EQ(d->size(), a.dimensione);
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const QString attesa = QFontDatabase::hasFamily("Comic Sans MS") ? "Comic Sans MS" : "Comic Neue";
    EXPECT_EQ(QFontInfo(d->font()).family(), attesa);
    EXPECT_DOUBLE_EQ(d->font().pointSizeF(), 8.25);
    for (const char* nome : a.controlli) EXPECT_NE(d->findChild<QWidget*>(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(etichetta(d, "L_stato_00")->text(), a.testoForo);
    EXPECT_EQ(etichetta(d, "L_area_0")->text(), "Coefficiente di flusso");
    EXPECT_EQ(etichetta(d, "L")->text(),
              "(inserendo il valore di portata, il tipo di sorgente di emissione è ininfluente)");
}

INSTANTIATE_TEST_SUITE_P(
    DatiEmissione, AspettoDialoghi,
    ::testing::Values(
        Aspetto{statoGas,
                "Stato",
                {590, 390},
                {"L_stato_0", "L_stato_1", "T_stato_1", "L_stato_11", "L", "L_stato_2", "T_stato_2", "L_stato_22",
                 "L_Stato_3", "T_Stato_3", "L_Stato_33", "L_stato_00", "L_area_1", "T_Area_1", "L_Area_11", "L_area_0",
                 "T_area_0", "C_stato", "C_stato_annulla"},
                "Poiché si è scelta la sorgente di emissione (S.E.) come tenuta di una pompa é necessario definire "
                "l'area del foro che determina l'emissione di gas infiammabili. E' possibile confermare i valori "
                "proposti (tratti dagli archivi del programma) oppure modificarli con il comando "
                "MODIFICA->MODIFICA TABELLE SORGENTI D'EMISSIONE."},
        Aspetto{statoLiquido,
                "Stato_liq_ne",
                {593, 477},
                {"L_stato_0",  "L_stato_1",  "T_stato_1",      "L_stato_11", "L",         "L_stato_2",  "T_stato_2",
                 "L_stato_22", "L_Stato_3",  "T_Stato_3",      "L_Stato_33", "L_stato_4", "T_stato_4",  "L_stato_44",
                 "L_stato_5",  "T_stato_5",  "L_stato_55",     "L_stato_6",  "T_stato_6", "L_stato_66", "L_stato_7",
                 "T_stato_7",  "L_stato_77", "L_stato_00",     "L_area_1",   "T_Area_1",  "L_Area_11",  "L_area_0",
                 "T_area_0",   "C_applica",  "C_stato_annulla"},
                "Poiché si è scelta la sorgente di emissione (S.E.) come tenuta di una pompa é necessario definire "
                "l'area del foro che determina l'emissione di liquido infiammabile. E' possibile confermare i "
                "valori proposti (tratti dagli archivi del programma) oppure modificarli"}),
    [](const auto& p) { return std::string(p.param.nome); });

TEST_F(Richiesta, StatoNonSupportatoNonApreNulla) {
    EXPECT_FALSE(richiesta->Richiedi("liquido che evapora nell'emissione", "flangia", "1E-05", "0,61"));
    EXPECT_EQ(richiesta->dialogoGas(), nullptr);
    EXPECT_EQ(richiesta->dialogoLiquido(), nullptr);
}

TEST_F(Richiesta, UnaNuovaRichiestaRiportaAvantiLoStessoDialogoERiempito) {
    caso.T_stato_1 = "0,01";
    QDialog* d = apri(statoGas, "flangia");
    scrivi(d, {{"T_stato_1", "7"}, {"T_area_0", "0,9"}});
    // The user goes on editing the main window while the dialog is open.
    caso.T_stato_1 = "0,02";
    EXPECT_EQ(apri(statoGas, "valvola"), d);
    EXPECT_EQ(campo(d, "T_stato_1")->text(), "0,02");
    EXPECT_EQ(campo(d, "T_area_0")->text(), "0,61");
    EXPECT_TRUE(etichetta(d, "L_stato_00")->text().contains(" come valvola é"));

    // The confirmation works with the case as it is when it comes.
    caso.T_Xo = "50";
    alCalcolo = [&] { EXPECT_EQ(caso.T_Xo, "50"); };
    clic(d, "C_stato");
    EXPECT_EQ(calcoli, 1);
}

TEST_F(Richiesta, UnSoloDialogoAllaVolta) {
    QDialog* gas = apri(statoGas);
    QPointer<QDialog> osservato(gas);
    QDialog* liquido = apri(statoLiquido);
    EXPECT_EQ(richiesta->dialogoGas(), nullptr);
    EXPECT_FALSE(osservato && osservato->isVisible());
    EXPECT_TRUE(liquido->isVisible());
    EXPECT_NE(apri(statoGas), nullptr);
    EXPECT_EQ(richiesta->dialogoLiquido(), nullptr);
}

TEST_F(Richiesta, UnaRichiestaSubitoDopoLaChiusuraCostruisceUnDialogoNuovo) {
    QDialog* d = apri(statoGas);
    QPointer<QDialog> vecchio(d);
    clic(d, "C_stato_annulla");
    QDialog* e = apri(statoGas);  // before the event loop has deleted the old one
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vecchio.isNull());
    ASSERT_EQ(richiesta->dialogoGas(), e);
    EXPECT_TRUE(e->isVisible());
}

TEST_F(Richiesta, EscChiudeComeAnnulla) {
    QDialog* d = apri(statoLiquido);
    const CasoCalcolo prima = caso;
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_EQ(richiesta->dialogoLiquido(), nullptr);
    EXPECT_EQ(caso, prima);
    EXPECT_EQ(calcoli, 0);
}

struct Guida {
    std::string_view stato;
    const char* etichetta;
    std::string argomento;  // empty: the caption opens nothing
    std::string codice;
};

class GuidaDidascalie : public Richiesta, public ::testing::WithParamInterface<Guida> {};

TEST_P(GuidaDidascalie, ClicSullaDidascaliaApreIlSuoArgomento) {
    const Guida& g = GetParam();
    QDialog* d = apri(g.stato);
    QTest::mouseClick(etichetta(d, g.etichetta), Qt::LeftButton);
    if (g.argomento.empty())
        EXPECT_TRUE(argomenti.empty());
    else
        EXPECT_EQ(argomenti, (std::vector<std::pair<std::string, std::string>>{{g.argomento, g.codice}}));
}

INSTANTIATE_TEST_SUITE_P(
    DatiEmissione, GuidaDidascalie,
    ::testing::Values(Guida{statoGas, "L_stato_1", "h_EmissioniStrutturali", "122-04-000"},
                      Guida{statoGas, "L_stato_2", "h_PressioneAssoluta", "138-04-000"},
                      Guida{statoGas, "L_area_1", "h_AreaForo", "121-04-000"}, Guida{statoGas, "L_Stato_3", "", ""},
                      Guida{statoGas, "L_area_0", "", ""}, Guida{statoLiquido, "L_area_1", "h_AreaForo", "126-04-000"},
                      Guida{statoLiquido, "L_stato_2", "h_liquido_ne", "127-04-000"},
                      Guida{statoLiquido, "L_Stato_3", "h_liquido_ne", "128-04-000"},
                      Guida{statoLiquido, "L_stato_4", "h_liquido_ne", "129-04-000"},
                      Guida{statoLiquido, "L_stato_5", "h_TempoEmissione", "130-04-000"},
                      Guida{statoLiquido, "L_stato_6", "h_pozza", "131-04-000"},
                      Guida{statoLiquido, "L_stato_1", "", ""}, Guida{statoLiquido, "L_stato_7", "", ""}),
    [](const auto& p) { return std::string(p.param.stato == statoGas ? "gas_" : "liquido_") + p.param.etichetta; });

TEST_F(Richiesta, ICampiAccettanoSoloITastiDiUnNumero) {
    QDialog* d = apri(statoLiquido);
    QLineEdit* t = campo(d, "T_stato_4");
    scrivi(t, "2.5x");
    EXPECT_EQ(t->text(), "25");
    EXPECT_EQ(nuoviEventi(), (std::vector<Evento>{{Evento::Tipo::Beep, {}, Icona::Nessuna, Pulsanti::Ok},
                                                  {Evento::Tipo::Beep, {}, Icona::Nessuna, Pulsanti::Ok}}));
    scrivi(t, "-1,5E+3");
    EXPECT_EQ(t->text(), "-1,5E+3");
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_EQ(t->text(), "-1,5E+");
    EXPECT_TRUE(nuoviEventi().empty());
}

// A run-time failure inside a check ends it with the dialog's own code; the
// dialog stays open and no calculation starts.
struct Guasto {
    std::string_view stato;
    const char* conferma;
    std::string codice;
};

class GuastoNeiControlli : public Richiesta, public ::testing::WithParamInterface<Guasto> {};

TEST_P(GuastoNeiControlli, RegistraIlCodiceENonCalcola) {
    const Guasto& g = GetParam();
    caso.T_stato_lne_5.clear();
    QDialog* d = apri(g.stato);
    ambiente.guasto = true;
    clic(d, g.conferma);  // nothing filled in: the first message box fails
    const auto eventi = nuoviEventi();
    ASSERT_EQ(eventi.size(), 2u);
    EXPECT_EQ(eventi[0].tipo, Evento::Tipo::Messaggio);
    EXPECT_EQ(eventi[1], Codice(g.codice));
    EXPECT_EQ(calcoli, 0);
    EXPECT_TRUE(d->isVisible());
}

INSTANTIATE_TEST_SUITE_P(DatiEmissione, GuastoNeiControlli,
                         ::testing::Values(Guasto{statoGas, "C_stato", "120-00-000"},
                                           Guasto{statoLiquido, "C_applica", "125-00-000"}),
                         [](const auto& p) { return std::string(p.param.conferma); });

}  // namespace
}  // namespace zepa::test
