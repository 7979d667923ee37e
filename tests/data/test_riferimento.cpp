#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <array>
#include <cmath>
#include <map>

#include "LetturaDatabase.h"
#include "RiferimentiSostanze.h"
#include "SchemaAtteso.h"

namespace zepa::test {
namespace {

using namespace Qt::StringLiterals;

class DatiRiferimento : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db_.aperto()) << db_.errore().toStdString(); }

    QStringList chiavi(const QString& tabella, const QString& colonna) const {
        QStringList k;
        for (const Riga& r : db_.righe(tabella)) k << testo(r, colonna);
        return k;
    }

    LetturaDatabase db_{PercorsoModello()};
};

// The keys the zone rules and the release-data request compare as written,
// and the lookups that take the first match: a duplicate would hide a row.
TEST_F(DatiRiferimento, ChiaviCheIlCalcoloRichiede) {
    const struct {
        QString tabella, colonna;
        qsizetype minimo;
    } tabelle[] = {
        {u"SOSTANZE"_s, u"Sostanza"_s, 40},
        {u"TIPO SORGENTE"_s, u"Tipo"_s, 12},
        {u"GRADO EMISSIONE"_s, u"Grado di emissione"_s, 3},
        {u"STATO SOSTANZA"_s, u"Stato"_s, 3},
        {u"FATTORE EFFICACIA"_s, u"Descrizione"_s, 5},
    };
    for (const auto& t : tabelle) {
        SCOPED_TRACE(t.tabella.toStdString());
        const QStringList k = chiavi(t.tabella, t.colonna);
        EXPECT_GE(k.size(), t.minimo);
        EXPECT_EQ(QSet<QString>(k.begin(), k.end()).size(), k.size()) << "duplicate key";
        for (const QString& c : k) EXPECT_EQ(c.trimmed(), c) << "blank or padded key '" << c.toStdString() << "'";
    }

    const QStringList gradi = chiavi(u"GRADO EMISSIONE"_s, u"Grado di emissione"_s);
    EXPECT_EQ(gradi, (QStringList{u"continuo"_s, u"primo"_s, u"secondo"_s}));
    for (const Riga& r : db_.righe(u"GRADO EMISSIONE"_s)) {
        const auto k = numero(r, u"Fattore di Sicurezza"_s);
        ASSERT_TRUE(k.has_value());
        EXPECT_GT(*k, 0.0);
        EXPECT_LE(*k, 1.0);
    }

    const QStringList stati = chiavi(u"STATO SOSTANZA"_s, u"Stato"_s);
    EXPECT_TRUE(stati.contains(u"gas o vapore in singola fase"_s));
    EXPECT_TRUE(stati.contains(u"liquido o gas liquefatto refrigerato che non evapora nell'emissione"_s));

    std::vector<double> fattori;
    for (const Riga& r : db_.righe(u"FATTORE EFFICACIA"_s))
        fattori.push_back(numero(r, u"Fattore Efficacia"_s).value_or(0));
    EXPECT_EQ(fattori, (std::vector<double>{1, 2, 3, 4, 5}));

    // The header lives in the example project; the template's is empty.
    const auto intestazione = LetturaDatabase(PercorsoEsempio()).righe(u"GENERALE"_s);
    ASSERT_EQ(intestazione.size(), 1u);
    for (const auto& [colonna, valore] : intestazione.front())
        EXPECT_FALSE(valore.toString().isEmpty()) << colonna.toStdString();
}

// Highest surface temperature of each temperature class, C: a substance belongs
// to the hottest class whose limit lies below its ignition temperature.
constexpr std::array<double, 7> limiteClasse{0, 450, 300, 200, 135, 100, 85};

// Every substance serves both computed states, so each carries what both need,
// and the derived columns agree with the ones they come from.
TEST_F(DatiRiferimento, SostanzeCompleteECoerenti) {
    const QRegularExpression gruppoClasse(u"^II[ABC] T([1-6])$"_s);
    for (const Riga& r : db_.righe(u"SOSTANZE"_s)) {
        const QString nome = testo(r, u"Sostanza"_s);
        SCOPED_TRACE(nome.toStdString());
        EXPECT_FALSE(nome.isEmpty());
        EXPECT_FALSE(testo(r, u"Composizione"_s).isEmpty());

        const auto valore = [&](const QString& c) { return numero(r, c).value_or(0.0); };
        for (const QString& c : {u"Massa molecolare"_s, u"Rapporto Cp/Cv"_s, u"LEL"_s, u"LEL %"_s,
                                 u"Densità relativa"_s, u"Densità assoluta"_s, u"Temperatura di accensione"_s})
            EXPECT_GT(valore(c), 0.0) << c.toStdString();

        const double M = valore(u"Massa molecolare"_s);
        const double lelAtteso = valore(u"LEL %"_s) / 100 * M * 101300 / (8314.0 * 293);
        EXPECT_NEAR(valore(u"LEL"_s), lelAtteso, 0.01 * lelAtteso);
        EXPECT_NEAR(valore(u"Densità relativa"_s), M / 28.96, 0.01 * M / 28.96);
        EXPECT_GT(valore(u"Rapporto Cp/Cv"_s), 1.0);
        EXPECT_LE(valore(u"Rapporto Cp/Cv"_s), 1.67);

        const auto classe = gruppoClasse.match(testo(r, u"Gruppo e Classe"_s));
        ASSERT_TRUE(classe.hasMatch()) << testo(r, u"Gruppo e Classe"_s).toStdString();
        const auto n = static_cast<std::size_t>(classe.captured(1).toInt());
        const double accensione = valore(u"Temperatura di accensione"_s);
        EXPECT_GT(accensione, limiteClasse[n]);
        if (n > 1) {
            EXPECT_LE(accensione, limiteClasse[n - 1]);
        }

        // Liquid at 20 C: flash point below boiling, vapour pressure below the
        // atmosphere's. Gas at 20 C: no flash point, vapour pressure above it
        // or none (above the critical temperature).
        const auto ebollizione = numero(r, u"Temperatura di ebollizione"_s);
        ASSERT_TRUE(ebollizione.has_value());
        const auto infiammabilita = numero(r, u"Temperatura di infiammabilità"_s);
        const auto tensione = numero(r, u"Tensione di vapore"_s);
        if (*ebollizione > 20) {
            ASSERT_TRUE(infiammabilita.has_value());
            EXPECT_LT(*infiammabilita, *ebollizione);
            ASSERT_TRUE(tensione.has_value());
            EXPECT_GT(*tensione, 0.0);
            EXPECT_LT(*tensione, 101300.0);
        } else {
            EXPECT_FALSE(infiammabilita.has_value());
            if (tensione) {
                EXPECT_GT(*tensione, 101300.0);
            }
        }
    }
}

// The sources file names, for every substance, where its LEL %, its flash
// point and its ignition data come from, with the LEL % the table holds, and
// no value is left unconfirmed; the values the standard gives for the common
// gases are the ones in the table.
TEST_F(DatiRiferimento, FontiDelleSostanzeAllineateAllaTabella) {
    QString errore;
    const std::vector<RigaFonti> righe = LeggiFonti(QStringLiteral(ZEPA_FONTI), errore);
    ASSERT_TRUE(errore.isEmpty()) << errore.toStdString();
    const QSet<QString> sigleLel{u"IEC"_s, u"LC"_s};
    const QSet<QString> sigleAccensione{u"IEC"_s, u"Comp. (n-butano)"_s, u"Comp. (propano)"_s};
    const QSet<QString> sigleFisiche{u"P"_s, u"P, Cp TRC"_s, u"P, Cp NIST"_s, u"Miscela"_s};
    std::map<QString, double> fonti;
    for (const RigaFonti& f : righe) {
        SCOPED_TRACE(f.sostanza.toStdString());
        ASSERT_TRUE(f.lel.has_value());
        fonti[f.sostanza] = *f.lel;
        EXPECT_TRUE(sigleLel.contains(f.fonteLel)) << f.fonteLel.toStdString();
        EXPECT_TRUE(sigleAccensione.contains(f.fonteAccensione)) << f.fonteAccensione.toStdString();
        EXPECT_TRUE(sigleFisiche.contains(f.fisiche)) << f.fisiche.toStdString();
    }
    QFile testoFonti(QStringLiteral(ZEPA_FONTI));
    ASSERT_TRUE(testoFonti.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_FALSE(QString::fromUtf8(testoFonti.readAll()).contains(u"IEC?"_s)) << "a value still to be confirmed";

    std::map<QString, double> tabella;
    for (const Riga& r : db_.righe(u"SOSTANZE"_s)) tabella[testo(r, u"Sostanza"_s)] = numero(r, u"LEL %"_s).value_or(0);
    EXPECT_EQ(fonti, tabella);

    const std::map<QString, double> norma{{u"metano"_s, 4.4},    {u"propano"_s, 1.7},   {u"n-butano"_s, 1.4},
                                          {u"etilene"_s, 2.3},   {u"acetilene"_s, 2.3}, {u"idrogeno"_s, 4.0},
                                          {u"ammoniaca"_s, 15.0}};
    for (const auto& [sostanza, lel] : norma) EXPECT_EQ(tabella[sostanza], lel) << sostanza.toStdString();
}

TEST_F(DatiRiferimento, TipiDiSorgenteConForoECoefficiente) {
    for (const Riga& r : db_.righe(u"TIPO SORGENTE"_s)) {
        SCOPED_TRACE(testo(r, u"Tipo"_s).toStdString());
        EXPECT_FALSE(testo(r, u"Tipo"_s).isEmpty());
        EXPECT_FALSE(testo(r, u"Descrizione"_s).isEmpty());
        EXPECT_GT(numero(r, u"AreaForo"_s).value_or(0), 0.0);
        EXPECT_LT(numero(r, u"AreaForo"_s).value_or(0), 1.0);
        EXPECT_GT(numero(r, u"CoefficienteFlusso"_s).value_or(0), 0.0);
        EXPECT_LE(numero(r, u"CoefficienteFlusso"_s).value_or(0), 1.0);
    }
}

}  // namespace
}  // namespace zepa::test
