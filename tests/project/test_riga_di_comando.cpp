#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

#include "DatabaseProva.h"
#include "StrumentoCalcola.h"

using namespace zepa::test;

namespace {

struct Esito {
    int codice;
    std::string out, err;
};

Esito Esegui(const QStringList& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int codice = zepa::ZepaCalcola(args, in, out, err);
    return {codice, out.str(), err.str()};
}

TEST(RigaDiComando, ClassificaUnaSorgenteOTutteDaUnProgetto) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("impianto.zpr");
    CreaModello(file);

    const Esito una = Esegui({"--separatore", ",", "--progetto", file, "--sorgente", "Flangia gas"});
    EXPECT_EQ(una.codice, 0) << una.err;
    EXPECT_NE(una.out.find("T_zona=zona"), std::string::npos) << una.out;

    const Esito tutte = Esegui({"--progetto", file, "--tutte", "--separatore", ","});
    EXPECT_EQ(tutte.codice, 0) << tutte.err;
    std::istringstream righe(tutte.out);
    std::vector<std::string> r;
    for (std::string riga; std::getline(righe, riga);) r.push_back(riga);
    ASSERT_EQ(r.size(), 3u) << tutte.out;
    EXPECT_EQ(r[1].rfind("Flangia gas;propano;gas o vapore in singola fase;secondo;", 0), 0u) << r[1];
    EXPECT_EQ(r[2].rfind("Drenaggio liquido;toluene;", 0), 0u) << r[2];

    const Esito assente = Esegui({"--progetto", file, "--sorgente", "Non memorizzata"});
    EXPECT_EQ(assente.codice, 2);
    EXPECT_TRUE(assente.out.empty());
}

TEST(RigaDiComando, CombinazioniDiOpzioniNonValide) {
    const std::vector<QStringList> casi{
        {"--tutte"},
        {"--sorgente", "x"},
        {"--progetto", "p.zpr"},
        {"--progetto", "p.zpr", "--tutte", "--sorgente", "x"},
        {"--progetto", "p.zpr", "--tutte", "caso.txt"},
        {"--progetto", "mancante.zpr", "--tutte"},
    };
    for (const QStringList& args : casi) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Esito e = Esegui(args);
        EXPECT_EQ(e.codice, 2);
        EXPECT_FALSE(e.err.empty());
    }
}

}  // namespace
