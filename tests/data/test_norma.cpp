#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <map>

#include "LetturaDatabase.h"
#include "RiferimentiSostanze.h"
#include "SchemaAtteso.h"

namespace zepa::test {
namespace {

using namespace Qt::StringLiterals;

// The shipped template against the standard's table (IEC 60079-20-1, table
// A.1, copied in data/riferimenti) through the CAS numbers of data/FONTI.md.
class SostanzeENorma : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db_.aperto()) << db_.errore().toStdString();
        QString errore;
        fonti_ = LeggiFonti(QStringLiteral(ZEPA_FONTI), errore);
        ASSERT_TRUE(errore.isEmpty()) << errore.toStdString();
        ASSERT_FALSE(fonti_.empty());
        norma_ = LeggiNorma(QStringLiteral(ZEPA_NORMA), errore);
        ASSERT_TRUE(errore.isEmpty()) << errore.toStdString();
        // The whole table, so that a reading that stops early cannot pass.
        ASSERT_EQ(norma_.size(), 327u);
        for (const Riga& r : db_.righe(u"SOSTANZE"_s)) tabella_[testo(r, u"Sostanza"_s)] = r;
    }

    LetturaDatabase db_{PercorsoModello()};
    std::vector<RigaFonti> fonti_;
    std::map<QString, RigaNorma> norma_;
    std::map<QString, Riga> tabella_;
};

// Every substance of the template has one row in the sources file, which
// states the values the template holds; every CAS number is well formed and
// names one substance only.
TEST_F(SostanzeENorma, OgniSostanzaHaLaSuaRigaNelleFonti) {
    const QRegularExpression formaCas(u"^[0-9]{2,7}-[0-9]{2}-[0-9]$"_s);
    QSet<QString> nomi, numeriCas;
    for (const RigaFonti& f : fonti_) {
        SCOPED_TRACE(f.sostanza.toStdString());
        EXPECT_FALSE(nomi.contains(f.sostanza)) << "two rows for one substance";
        nomi.insert(f.sostanza);
        if (!f.cas.isEmpty()) {
            EXPECT_TRUE(formaCas.match(f.cas).hasMatch()) << f.cas.toStdString();
            EXPECT_FALSE(numeriCas.contains(f.cas)) << "CAS " << f.cas.toStdString() << " twice";
            numeriCas.insert(f.cas);
        }
        const auto r = tabella_.find(f.sostanza);
        ASSERT_NE(r, tabella_.end()) << "in the sources file, not in the template";
        EXPECT_EQ(numero(r->second, u"LEL %"_s), f.lel);
        EXPECT_EQ(numero(r->second, u"Temperatura di infiammabilità"_s), f.infiammabilita);
        EXPECT_EQ(numero(r->second, u"Temperatura di accensione"_s), f.accensione);
        EXPECT_EQ(testo(r->second, u"Gruppo e Classe"_s), f.gruppoClasse);
    }
    for (const auto& [nome, riga] : tabella_)
        EXPECT_TRUE(nomi.contains(nome)) << nome.toStdString() << " has no source";
}

// Where the standard lists the substance, the template holds the standard's
// LEL %, ignition temperature and flash point, exactly as published.
TEST_F(SostanzeENorma, ValoriDellaNormaPerNumeroCas) {
    for (const RigaFonti& f : fonti_) {
        SCOPED_TRACE(f.sostanza.toStdString());
        const auto r = tabella_.find(f.sostanza);
        ASSERT_NE(r, tabella_.end());
        const auto n = f.cas.isEmpty() ? norma_.end() : norma_.find(f.cas);
        if (n == norma_.end()) {
            // Only a mixture without a CAS number of the standard takes its
            // values from its components.
            EXPECT_TRUE(f.cas.isEmpty()) << "CAS " << f.cas.toStdString() << " not in the standard's table";
            EXPECT_EQ(f.fonteLel, u"LC"_s);
            EXPECT_TRUE(f.fonteAccensione.startsWith(u"Comp. ("_s)) << f.fonteAccensione.toStdString();
            continue;
        }
        const RigaNorma& norma = n->second;
        EXPECT_TRUE(norma.avvertenza.isEmpty()) << "a damaged row of the standard: " << norma.avvertenza.toStdString();
        EXPECT_EQ(f.fonteLel, u"IEC"_s);
        EXPECT_EQ(f.fonteAccensione, u"IEC"_s);
        ASSERT_TRUE(norma.lel.has_value());
        EXPECT_EQ(numero(r->second, u"LEL %"_s), norma.lel);
        ASSERT_TRUE(norma.accensione.has_value());
        EXPECT_EQ(numero(r->second, u"Temperatura di accensione"_s), norma.accensione);
        if (norma.infiammabilita) {
            EXPECT_EQ(numero(r->second, u"Temperatura di infiammabilità"_s), norma.infiammabilita);
        }
    }
}

// The columns derived from others follow the rules the sources file states:
// LEL in kg/m3 at 293 K and 101300 Pa to four significant digits, relative
// density M / 28.96 to three, temperature class from the ignition temperature.
TEST_F(SostanzeENorma, GrandezzeDerivateSecondoLeFonti) {
    const auto cifre = [](double x, int n) {
        const double scala = std::pow(10.0, n - 1 - static_cast<int>(std::floor(std::log10(std::abs(x)))));
        return std::round(x * scala) / scala;
    };
    const QRegularExpression gruppoClasse(u"^II[ABC] T([1-6])$"_s);
    for (const auto& [nome, r] : tabella_) {
        SCOPED_TRACE(nome.toStdString());
        const double M = numero(r, u"Massa molecolare"_s).value_or(0);
        const double lelp = numero(r, u"LEL %"_s).value_or(0);
        ASSERT_GT(M, 0.0);
        ASSERT_GT(lelp, 0.0);
        const double lel = lelp / 100 * M * 101300 / (8314.0 * 293);
        EXPECT_NEAR(numero(r, u"LEL"_s).value_or(0), cifre(lel, 4), 1e-12);
        EXPECT_NEAR(numero(r, u"Densità relativa"_s).value_or(0), cifre(M / 28.96, 3), 1e-12);
        const auto classe = gruppoClasse.match(testo(r, u"Gruppo e Classe"_s));
        ASSERT_TRUE(classe.hasMatch()) << testo(r, u"Gruppo e Classe"_s).toStdString();
        EXPECT_EQ(classe.captured(1).toInt(),
                  ClasseDiTemperatura(numero(r, u"Temperatura di accensione"_s).value_or(0)));
    }
}

// The class limits themselves: a temperature on a limit belongs to the cooler
// class, as IEC 60079-0 requires the ignition temperature to exceed it.
TEST(ClasseDiTemperatura, LimitiDellaIec600790) {
    const struct {
        double accensione;
        int classe;
    } casi[] = {{600, 1}, {450.5, 1}, {450, 2}, {301, 2}, {300, 3}, {200, 4}, {135, 5}, {100, 6}, {86, 6}, {85, 0}};
    for (const auto& c : casi) EXPECT_EQ(ClasseDiTemperatura(c.accensione), c.classe) << c.accensione;
}

}  // namespace
}  // namespace zepa::test
