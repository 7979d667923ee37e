#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

#include "DatabaseProva.h"
#include "StrumentoProva.h"

using namespace zepa::test;

namespace {

using Esito = EsitoStrumento;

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

// ------------------------------------------------------- damaged projects

// The shipped example project: the shipped tables with six stored sources.
const QString modelloDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr");

std::vector<std::string> Righe(const std::string& testo) {
    std::istringstream in(testo);
    std::vector<std::string> r;
    for (std::string riga; std::getline(in, riga);) r.push_back(riga);
    return r;
}

// The shipped example project with its six sources, damaged as a user's copy might
// be: no failure is silent, and a bad row costs only its own classification.
TEST(RigaDiComando, ProgettiDanneggiati) {
    if (!QFile::exists(modelloDistribuito)) GTEST_SKIP() << "template not built";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString riferimento = dir.filePath("modello.zpr");
    ASSERT_TRUE(QFile::copy(modelloDistribuito, riferimento));
    QFile::setPermissions(riferimento, QFile::ReadOwner | QFile::WriteOwner);
    const std::vector<std::string> integre =
        Righe(Esegui({"--separatore", ",", "--progetto", riferimento, "--tutte"}).out);
    ASSERT_EQ(integre.size(), 7u);

    // The n-th stored row (from 1), by the table's order.
    auto riga = [](int n) { return QString("(SELECT rowid FROM PROGETTO LIMIT 1 OFFSET %1)").arg(n - 1); };
    struct Caso {
        const char* nome;
        QString sql;
        int codice;
        std::string messaggio;          // part of standard error
        std::vector<int> classificate;  // rows of the intact output that must come out unchanged
        std::vector<int> vuote;         // sources whose result columns must be empty
    };
    const std::vector<Caso> casi{
        {"senza PROGETTO", "DROP TABLE PROGETTO", 2, "tabella PROGETTO", {}, {}},
        {"prima descrizione Null",
         "UPDATE PROGETTO SET Sorgente = NULL WHERE rowid = " + riga(1),
         1,
         "riga 1 ",
         {2, 3, 4, 5, 6},
         {}},
        {"quarta descrizione Null",
         "UPDATE PROGETTO SET Sorgente = NULL WHERE rowid = " + riga(4),
         1,
         "riga 4 ",
         {1, 2, 3, 5, 6},
         {}},
        {"pressione non numerica",
         "UPDATE PROGETTO SET Pressione = 'abc' WHERE rowid = " + riga(1),
         1,
         "riga 1 ",
         {2, 3, 4, 5, 6},
         {1}},
        {"sostanza che la tabella non ha",
         "UPDATE PROGETTO SET Sostanza = 'metano puro' WHERE rowid = " + riga(2),
         1,
         "colonna \"Sostanza\"",
         {1, 3, 4, 5, 6},
         {2}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString file = dir.filePath(QString::fromUtf8(c.nome) + ".zpr");
        ASSERT_TRUE(QFile::copy(riferimento, file));
        EseguiSql(file, c.sql);
        const Esito e = Esegui({"--separatore", ",", "--progetto", file, "--tutte"});
        EXPECT_EQ(e.codice, c.codice);
        EXPECT_NE(e.err.find(c.messaggio), std::string::npos) << e.err;
        const std::vector<std::string> righe = Righe(e.out);
        if (c.codice == 2) {
            EXPECT_TRUE(righe.empty()) << e.out;
            continue;
        }
        ASSERT_FALSE(righe.empty());
        EXPECT_EQ(righe.front(), integre.front());
        for (int n : c.classificate) {
            EXPECT_NE(std::find(righe.begin(), righe.end(), integre[static_cast<std::size_t>(n)]), righe.end())
                << integre[static_cast<std::size_t>(n)];
        }
        EXPECT_EQ(righe.size(), c.classificate.size() + c.vuote.size() + 1) << e.out;
        for (int n : c.vuote) {
            const std::string& integra = integre[static_cast<std::size_t>(n)];
            const std::string descrizione = integra.substr(0, integra.find(';'));
            const auto r = std::find_if(righe.begin(), righe.end(),
                                        [&](const std::string& x) { return x.rfind(descrizione + ";", 0) == 0; });
            ASSERT_NE(r, righe.end()) << descrizione;
            // Description, substance, state, grade, then seven empty results.
            EXPECT_EQ(r->substr(r->size() - 7), std::string(7, ';')) << *r;
            EXPECT_EQ(r->find(";zona"), std::string::npos) << *r;
        }
    }
}

TEST(RigaDiComando, FileCheNonSonoProgettiNonSiClassificano) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString buono = dir.filePath("buono.zpr");
    CreaModello(buono);
    const QString testo = dir.filePath("testo.zpr");
    ScriviContenuto(testo, "Sorgente;Sostanza\n");
    const QString troncato = dir.filePath("troncato.zpr");
    ScriviContenuto(troncato, Contenuto(buono).left(3000));
    for (const QString& file : {dir.filePath("manca.zpr"), dir.path(), testo, troncato}) {
        SCOPED_TRACE(file.toStdString());
        const Esito tutte = Esegui({"--progetto", file, "--tutte"});
        EXPECT_EQ(tutte.codice, 2);
        EXPECT_TRUE(tutte.out.empty()) << tutte.out;
        EXPECT_NE(tutte.err.find(file.toStdString()), std::string::npos) << tutte.err;
        const Esito una = Esegui({"--progetto", file, "--sorgente", "Flangia gas"});
        EXPECT_EQ(una.codice, 2);
        EXPECT_TRUE(una.out.empty()) << una.out;
    }
}

// The same description twice, or written with other capitals: the window
// loads the first row for each, so the batch classifies it once and says so.
TEST(RigaDiComando, DescrizioniRipetute) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("impianto.zpr");
    CreaModello(file);
    Inserisci(file, "PROGETTO", SorgenteLiquidoChiuso("Flangia gas"));
    Inserisci(file, "PROGETTO", SorgenteLiquidoChiuso("FLANGIA GAS"));

    const Esito e = Esegui({"--separatore", ",", "--progetto", file, "--tutte"});
    EXPECT_EQ(e.codice, 0) << e.err;
    const std::vector<std::string> righe = Righe(e.out);
    ASSERT_EQ(righe.size(), 3u) << e.out;
    EXPECT_EQ(righe[1].rfind("Flangia gas;propano;", 0), 0u) << righe[1];
    EXPECT_EQ(righe[2].rfind("Drenaggio liquido;toluene;", 0), 0u) << righe[2];
    EXPECT_NE(e.err.find("riga 3 della tabella PROGETTO"), std::string::npos) << e.err;
    EXPECT_NE(e.err.find("riga 4 della tabella PROGETTO"), std::string::npos) << e.err;

    // One source asked for by any of its writings is the first row.
    const Esito una = Esegui({"--separatore", ",", "--progetto", file, "--sorgente", "flangia GAS"});
    EXPECT_EQ(una.codice, 0) << una.err;
    EXPECT_NE(una.out.find("T_zona=zona"), std::string::npos) << una.out;
}

}  // namespace
