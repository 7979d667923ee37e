#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <limits>

#include "BancoAiuto.h"
#include "Conversioni.h"
#include "Convertitore.h"

namespace zepa::test {
namespace {

class ConvertitoreTest : public BancoAiuto {
protected:
    Convertitore* apri() {
        guida().ApriConvertitore();
        return guida().convertitore();
    }
    void scegliGrandezza(const char* grandezza) {
        QComboBox* c = apri()->Combo1();
        const int i = c->findText(QString::fromUtf8(grandezza));
        ASSERT_GE(i, 0) << grandezza;
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // The user clicks a conversion of the list, by its text.
    void clicca(const char* conversione, bool doppio = false) {
        QListWidget* l = apri()->List1();
        const auto trovati = l->findItems(QString::fromUtf8(conversione), Qt::MatchExactly);
        ASSERT_EQ(trovati.size(), 1) << conversione;
        const QRect r = l->visualItemRect(trovati.front());
        if (doppio)
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
        else
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    void converti(const QString& valore) {
        apri()->Da()->setText(valore);
        QTest::mouseClick(apri()->Converti(), Qt::LeftButton);
    }
    QStringList voci() {
        QStringList v;
        for (int i = 0; i < apri()->List1()->count(); ++i) v << apri()->List1()->item(i)->text();
        return v;
    }
};

TEST_F(ConvertitoreTest, SiApreSullAreaSenzaConversioneScelta) {
    Convertitore* c = apri();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isModal());
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Convertitore"));
    QStringList grandezze;
    for (int i = 0; i < c->Combo1()->count(); ++i) grandezze << c->Combo1()->itemText(i);
    EXPECT_EQ(grandezze, QStringList({"Area", QString::fromUtf8("Densità"), "Pressione", "Temperatura"}));
    EXPECT_EQ(c->Combo1()->currentText(), QStringLiteral("Area"));
    EXPECT_EQ(voci(), QStringList({"mm2 a m2", "cm2 a m2", "dm2 a m2"}));
    EXPECT_TRUE(c->List1()->selectedItems().isEmpty());
    EXPECT_FALSE(c->Converti()->isEnabled());
    EXPECT_EQ(c->A()->text(), QStringLiteral("0."));
    EXPECT_TRUE(c->udmDA()->text().isEmpty());
    EXPECT_TRUE(c->udmA()->text().isEmpty());
}

struct Esempio {
    const char* grandezza;
    const char* conversione;
    const char* valore;
    const char* normalizzato;  // what "Da" reads afterwards
    const char* risultato;
    const char* udmDa;
    const char* udmA;
};

class Esempi : public ConvertitoreTest, public ::testing::WithParamInterface<Esempio> {};

// On a system with a decimal comma.
TEST_P(Esempi, ConverteEScriveLeUnita) {
    const Esempio& e = GetParam();
    scegliGrandezza(e.grandezza);
    clicca(e.conversione);
    EXPECT_TRUE(apri()->Converti()->isEnabled());
    converti(QString::fromUtf8(e.valore));
    EXPECT_EQ(apri()->Da()->text(), QString::fromUtf8(e.normalizzato));
    EXPECT_EQ(apri()->A()->text(), QString::fromUtf8(e.risultato));
    EXPECT_EQ(apri()->udmDA()->text(), QString::fromUtf8(e.udmDa));
    EXPECT_EQ(apri()->udmA()->text(), QString::fromUtf8(e.udmA));
    EXPECT_TRUE(ambiente.eventi.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Convertitore, Esempi,
    ::testing::Values(Esempio{"Area", "mm2 a m2", "1e3", "1000", "0,001", "mm2", "m2"},
                      Esempio{"Area", "cm2 a m2", "5", "5", "0,0005", "cm2", "m2"},
                      Esempio{"Area", "dm2 a m2", "250", "250", "2,5", "dm2", "m2"},
                      Esempio{"Densità", "da g/cm3 a Kg/m3", "0,8", "0,8", "800", "g/cm3", "Kg/m3"},
                      Esempio{"Densità", "da Kg/m3 a g/cm3", "1,2E+03", "1200", "1,2", "Kg/m3", "g/cm3"},
                      Esempio{"Pressione", "da bar a Pa", "1", "1", "100000", "bar", "Pa"},
                      Esempio{"Pressione", "da bar a Pa", "1,5", "1,5", "150000", "bar", "Pa"},
                      Esempio{"Pressione", "da Pa a bar", "101300", "101300", "1,013", "Pa", "bar"},
                      Esempio{"Temperatura", "da °C a K", "25", "25", "298", "°C", "K"},
                      Esempio{"Temperatura", "da °C a K", "-40", "-40", "233", "°C", "K"},
                      Esempio{"Temperatura", "da °F a K", "212", "212", "373", "°F", "K"},
                      Esempio{"Temperatura", "da K a °C", "313", "313", "40", "K", "°C"},
                      Esempio{"Temperatura", "da K a °F", "100", "100", "-279,4", "K", "°F"}),
    [](const auto& p) { return "caso_" + std::to_string(p.index); });

TEST_F(ConvertitoreTest, ConIlPuntoDecimaleLeggeEScriveColPunto) {
    impostazioni = {"English", "Punto", "46"};
    scegliGrandezza("Temperatura");
    clicca("da K a °F");
    converti(QStringLiteral("100.5"));
    EXPECT_EQ(apri()->A()->text(), QStringLiteral("-278.5"));
}

TEST_F(ConvertitoreTest, LaTemperaturaUsaLOffset273ELOrdineDelleOperazioni) {
    const auto perTesto = [](const char* t) {
        for (const Conversione& c : TabellaConversioni())
            if (c.testo == t) return &c;
        return static_cast<const Conversione*>(nullptr);
    };
    EXPECT_EQ(*Converti(*perTesto("da °C a K"), 0.5), 273.5);
    // Divide by 9, then multiply by 5: bit for bit, not (x - 32) * 5 / 9.
    const double x = 100.1;
    EXPECT_EQ(*Converti(*perTesto("da °F a K"), x), (x - 32) / 9 * 5 + 273);
    EXPECT_EQ(*Converti(*perTesto("da K a °F"), x), (x - 273) / 5 * 9 + 32);
    EXPECT_FALSE(Converti(*perTesto("da bar a Pa"), std::numeric_limits<double>::max()));
}

struct Rifiuto {
    const char* valore;
    const char* normalizzato;
};

class Rifiuti : public ConvertitoreTest, public ::testing::WithParamInterface<Rifiuto> {};

// Zero, a text that is no number and an overflowing result: the warning, no
// icon, nothing recorded; the earlier result and units stay.
TEST_P(Rifiuti, AvvisaELasciaIlRisultato) {
    scegliGrandezza("Pressione");
    clicca("da bar a Pa");
    converti(QStringLiteral("2"));
    ASSERT_EQ(apri()->A()->text(), QStringLiteral("200000"));
    converti(QString::fromUtf8(GetParam().valore));
    EXPECT_EQ(ambiente.eventi, (std::vector<AmbienteRegistrato::Evento>{
                                   {AmbienteRegistrato::Evento::Tipo::Messaggio,
                                    "Attenzione! verificare la grandezza da convertire", Icona::Nessuna}}));
    EXPECT_EQ(apri()->A()->text(), QStringLiteral("200000"));
    EXPECT_EQ(apri()->udmDA()->text(), QStringLiteral("bar"));
    EXPECT_EQ(apri()->Da()->text(), QString::fromUtf8(GetParam().normalizzato));
}

INSTANTIATE_TEST_SUITE_P(Convertitore, Rifiuti,
                         ::testing::Values(Rifiuto{"0", "0"}, Rifiuto{"0,0e5", "0"}, Rifiuto{"", ""}, Rifiuto{"e", "e"},
                                           Rifiuto{"1-", "1-"}, Rifiuto{"1.5", "1.5"}, Rifiuto{"1e307", "1E+307"}),
                         [](const auto& p) { return "caso_" + std::to_string(p.index); });

TEST_F(ConvertitoreTest, UnaNuovaGrandezzaSvuotaLaSceltaEConvertiNonCambiaNulla) {
    clicca("cm2 a m2");
    converti(QStringLiteral("10000"));
    ASSERT_EQ(apri()->A()->text(), QStringLiteral("1"));
    scegliGrandezza("Pressione");
    EXPECT_EQ(voci(), QStringList({"da bar a Pa", "da Pa a bar"}));
    EXPECT_TRUE(apri()->List1()->selectedItems().isEmpty());
    EXPECT_TRUE(apri()->Converti()->isEnabled());  // stays enabled until the window closes
    converti(QStringLiteral("5"));
    EXPECT_EQ(apri()->Da()->text(), QStringLiteral("5"));
    EXPECT_EQ(apri()->A()->text(), QStringLiteral("1"));
    EXPECT_EQ(apri()->udmDA()->text(), QStringLiteral("cm2"));
    EXPECT_TRUE(ambiente.eventi.empty());
}

TEST_F(ConvertitoreTest, IlDoppioClicScegliAbilitaEConverte) {
    scegliGrandezza("Temperatura");
    apri()->Da()->setText(QStringLiteral("25"));
    // A double click begins with a click of its own.
    clicca("da °C a K");
    clicca("da °C a K", true);
    EXPECT_TRUE(apri()->Converti()->isEnabled());
    EXPECT_EQ(apri()->A()->text(), QStringLiteral("298"));
    EXPECT_EQ(apri()->udmA()->text(), QStringLiteral("K"));
}

TEST_F(ConvertitoreTest, IlValoreAccettaSoloITastiDiUnNumero) {
    QLineEdit* da = apri()->Da();
    da->setFocus();
    QTest::keyClicks(da, QStringLiteral("1a,5e+3x"));
    EXPECT_EQ(da->text(), QStringLiteral("1,5e+3"));
    EXPECT_EQ(ambiente.eventi.size(), 2u);  // one beep per refused key
}

TEST_F(ConvertitoreTest, RiapertoVieneDavantiComEraChiusoRicominciaDaCapo) {
    Convertitore* primo = apri();
    scegliGrandezza("Temperatura");
    clicca("da °C a K");
    converti(QStringLiteral("25"));
    EXPECT_EQ(apri(), primo);
    EXPECT_EQ(primo->A()->text(), QStringLiteral("298"));
    EXPECT_EQ(primo->Combo1()->currentText(), QStringLiteral("Temperatura"));

    premi(primo->Fine());
    EXPECT_EQ(guida().convertitore(), nullptr);
    Convertitore* nuovo = apri();
    EXPECT_EQ(nuovo->Combo1()->currentText(), QStringLiteral("Area"));
    EXPECT_EQ(nuovo->A()->text(), QStringLiteral("0."));
    EXPECT_FALSE(nuovo->Converti()->isEnabled());
}

}  // namespace
}  // namespace zepa::test
