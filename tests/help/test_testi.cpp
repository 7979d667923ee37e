// The help texts the program ships: every topic has its files, in UTF-8, with
// real content; no file lies about without a topic.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include "TabellaArgomenti.h"

namespace zepa::test {
namespace {

QString Nome(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QStringList FileDegliArgomenti() {
    QStringList file;
    for (const Argomento& a : TabellaArgomenti()) {
        file << Nome(a.nome) + QStringLiteral(".txt");
        if (!a.secondo.empty()) file << Nome(a.secondo) + QStringLiteral(".txt");
    }
    return file;
}

class TestiTest : public ::testing::TestWithParam<QString> {};

TEST_P(TestiTest, EsisteInUtf8ENonEUnaBozza) {
    for (const QString& cartella : {QStringLiteral(ZEPA_TESTI_DIR), QStringLiteral(ZEPA_SHARE_DIR)}) {
        QFile f(cartella + QLatin1Char('/') + GetParam());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
        const QByteArray byte = f.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString testo = utf8.decode(byte);
        EXPECT_FALSE(utf8.hasError()) << qPrintable(f.fileName());
        // A text an engineer can work with, not a line of placeholder.
        const qsizetype parole = testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
        EXPECT_GE(parole, 150) << qPrintable(GetParam());
        for (const char* bozza : {"TODO", "Lorem", "XXX"})
            EXPECT_FALSE(testo.contains(QLatin1String(bozza))) << qPrintable(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Aiuto, TestiTest, ::testing::ValuesIn(FileDegliArgomenti()), [](const auto& p) {
    QString n = p.param;
    n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return n.toStdString();
});

TEST(Testi, OgniFileDAiutoHaIlSuoArgomento) {
    const QStringList attesi = FileDegliArgomenti();
    const QSet<QString> noti(attesi.begin(), attesi.end());
    const QStringList presenti =
        QDir(QStringLiteral(ZEPA_TESTI_DIR)).entryList({QStringLiteral("h_*.txt")}, QDir::Files);
    for (const QString& f : presenti) EXPECT_TRUE(noti.contains(f)) << qPrintable(f);
    EXPECT_EQ(presenti.size(), attesi.size());
}

TEST(Testi, IlTitoloDellEstensioneSfericaGeometricaFinisceConUnoSpazio) {
    const Argomento* a = CercaArgomento("h_estensionesfgeom");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->titolo, "Estensione sferica - calcolo geometrico ");
}

}  // namespace
}  // namespace zepa::test
