// zepa-calcola --foglio-dati / --report, run in-process.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>

#include "FileProva.h"
#include "LetturaXlsx.h"
#include "StrumentoProva.h"

namespace zepa::test {
namespace {

using Uscita = EsitoStrumento;

const QString modelli = QStringLiteral(ZEPA_SHARE_DIR);
const QString esempi = QStringLiteral(ZEPA_ESEMPI);

TEST(CalcolaCartelle, FoglioDatiEReportDiUnCaso) {
    QTemporaryDir dir;
    for (const char* esempio : {"gas-propano.caso", "liquido-toluene.caso"}) {
        const QString foglio = dir.filePath(QStringLiteral("foglio.xlsx"));
        const QString report = dir.filePath(QStringLiteral("report.xlsx"));
        // Without --modelli the templates come from share/zepa, since the
        // (test's) installation folder has none.
        const Uscita u =
            Esegui({QStringLiteral("--separatore"), QStringLiteral("."), QStringLiteral("--foglio-dati"), foglio,
                    QStringLiteral("--report"), report, esempi + QLatin1Char('/') + QLatin1String(esempio)});
        ASSERT_EQ(u.codice, 0) << esempio << u.err;
        const CartellaLetta f = LeggiXlsx(foglio);
        const CartellaLetta r = LeggiXlsx(report);
        ASSERT_TRUE(f.letta && r.letta) << f.errore << r.errore;
        ASSERT_NE(f.cella(2, "AE10"), nullptr);
        EXPECT_EQ(f.cella(2, "AE10")->valore.toString().toStdString(), Stampato(u.out, "T_zona"));
        ASSERT_NE(r.cella(3, "B26"), nullptr);
        EXPECT_EQ(r.cella(3, "B26")->valore.toString().toStdString(), Stampato(u.out, "T_zona"));
        ASSERT_NE(r.cella(2, "F" + std::string(esempio[0] == 'g' ? "19" : "21")), nullptr);
        EXPECT_EQ(r.cella(2, "F" + std::string(esempio[0] == 'g' ? "19" : "21"))->tipo, "numero");
    }
}

// A workbook that cannot be written says so, exits 1 and leaves the target.
TEST(CalcolaCartelle, ScritturaFallitaLasciaIlFile) {
    QTemporaryDir dir;
    const QString foglio = dir.filePath(QStringLiteral("foglio.xlsx"));
    ScriviContenuto(foglio, "copia precedente");
    const Uscita u = Esegui({QStringLiteral("--separatore"), QStringLiteral("."), QStringLiteral("--modelli"),
                             dir.filePath(QStringLiteral("nessuna")), QStringLiteral("--foglio-dati"), foglio,
                             esempi + QStringLiteral("/gas-propano.caso")});
    EXPECT_EQ(u.codice, 1);
    EXPECT_NE(u.err.find("non scritto"), std::string::npos) << u.err;
    EXPECT_EQ(Contenuto(foglio), QByteArray("copia precedente"));
}

// Without a classification nothing is written.
TEST(CalcolaCartelle, CalcoloNonConclusoNessunFoglio) {
    QTemporaryDir dir;
    const QString foglio = dir.filePath(QStringLiteral("foglio.xlsx"));
    const Uscita u = Esegui({QStringLiteral("--separatore"), QStringLiteral("."), QStringLiteral("--modelli"), modelli,
                             QStringLiteral("--foglio-dati"), foglio},
                            "t_stato=gas o vapore in singola fase\nT_stato_1=1E-03\n");
    EXPECT_EQ(u.codice, 1);
    EXPECT_FALSE(QFileInfo::exists(foglio));
    EXPECT_NE(u.err.find("nessun foglio"), std::string::npos) << u.err;
}

// The project's data sheet of the six sources of the example project.
TEST(CalcolaCartelle, FoglioDatiDelProgetto) {
    QTemporaryDir dir;
    const QString foglio = dir.filePath(QStringLiteral("progetto.xlsx"));
    const Uscita u = Esegui({QStringLiteral("--separatore"), QStringLiteral(","), QStringLiteral("--modelli"), modelli,
                             QStringLiteral("--progetto"), modelli + QStringLiteral("/esempio.zpr"),
                             QStringLiteral("--tutte"), QStringLiteral("--foglio-dati"), foglio});
    ASSERT_EQ(u.codice, 0) << u.err;
    const CartellaLetta l = LeggiXlsx(foglio);
    ASSERT_TRUE(l.letta) << l.errore;
    // The rows the tool prints, in order, are the rows of sheet 2.
    std::istringstream righe(u.out);
    std::string riga;
    std::getline(righe, riga);  // header
    int r = 10;
    std::vector<std::string> sostanze;
    for (; std::getline(righe, riga); ++r) {
        const std::string descrizione = riga.substr(0, riga.find(';'));
        const std::string resto = riga.substr(riga.find(';') + 1);
        const std::string sostanza = resto.substr(0, resto.find(';'));
        const CellaLetta* b = l.cella(2, "B" + std::to_string(r));
        ASSERT_NE(b, nullptr) << r;
        EXPECT_EQ(b->valore.toString().toStdString(), descrizione);
        ASSERT_NE(l.cella(2, "AE" + std::to_string(r)), nullptr) << r;
        if (std::find(sostanze.begin(), sostanze.end(), sostanza) == sostanze.end()) sostanze.push_back(sostanza);
    }
    EXPECT_EQ(r, 16);
    EXPECT_EQ(l.cella(2, "B16"), nullptr);
    for (std::size_t i = 0; i < sostanze.size(); ++i) {
        const CellaLetta* b = l.cella(1, "B" + std::to_string(10 + i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->valore.toString().toStdString(), sostanze[i]);
    }
    EXPECT_EQ(l.cella(1, "B" + std::to_string(10 + sostanze.size())), nullptr);
}

TEST(CalcolaCartelle, ReportDelProgettoIntero) {
    const Uscita u = Esegui({QStringLiteral("--progetto"), modelli + QStringLiteral("/ZEPA.ZPR"),
                             QStringLiteral("--tutte"), QStringLiteral("--report"), QStringLiteral("x.xlsx")});
    EXPECT_EQ(u.codice, 2);
}

}  // namespace
}  // namespace zepa::test
