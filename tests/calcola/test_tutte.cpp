#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <sstream>

#include "AvanzamentoTerminale.h"
#include "StrumentoProva.h"

namespace {

std::string Leggi(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The rows of --tutte for the shipped example project, as the tool wrote them
// before the project was read in one pass: reading it faster changes none of
// them.
TEST(Tutte, RigheDelProgettoDiEsempioInvariate) {
    const QString modello = QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr");
    if (!QFile::exists(modello)) GTEST_SKIP() << "example project not built";
    for (const char* sep : {",", "."}) {
        SCOPED_TRACE(sep);
        const zepa::test::EsitoStrumento u =
            zepa::test::Esegui({"--separatore", sep, "--progetto", modello, "--tutte"});
        EXPECT_EQ(u.codice, 0) << u.err;
        EXPECT_EQ(u.err, "");
        EXPECT_EQ(u.out,
                  Leggi(std::string(ZEPA_ATTESI "/tutte-modello") + (sep[0] == ',' ? "-virgola" : "-punto") + ".csv"));
    }
}

// On a terminal: the progress line shows once the run takes a while, a
// message wipes it before it is written, and the end wipes it too.
TEST(Tutte, AvanzamentoSulTerminale) {
    std::ostringstream terminale;
    {
        zepa::AvanzamentoTerminale a(terminale, std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        a(3, 10);
        EXPECT_EQ(terminale.str(), "\rzepa-calcola: 3 sorgenti classificate su 10\x1b[K");
        a.flusso() << "avviso: messaggio\n";
        a(4, 10);
        a(10, 10);
    }
    EXPECT_EQ(terminale.str(),
              "\rzepa-calcola: 3 sorgenti classificate su 10\x1b[K"
              "\r\x1b[K"
              "avviso: messaggio\n"
              "\rzepa-calcola: 4 sorgenti classificate su 10\x1b[K"
              "\r\x1b[K");

    std::ostringstream rapido;
    {
        zepa::AvanzamentoTerminale a(rapido);
        a(1, 2);
        a.flusso() << "x\n";
        a(2, 2);
    }
    EXPECT_EQ(rapido.str(), "x\n");
}

}  // namespace
