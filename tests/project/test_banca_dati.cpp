#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BancaDati.h"
#include "DatabaseProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

class BancaDatiTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(BancaDatiTest, IValoriSiLeggonoComeTestoRegionale) {
    const QString file = dir.filePath("valori.zpr");
    CreaDatabase(file, {{"V", {{"Testo", "TEXT"}, {"Numero", "REAL"}, {"Intero", "INTEGER"}}}});
    struct Caso {
        QVariant testo, numero, intero;
        Valore attesoTesto, attesoNumero, attesoIntero;
    };
    const std::vector<Caso> casi{
        {"0.5 resta com'è", 0.5, 42, {"0.5 resta com'è", false}, {"0,5", false}, {"42", false}},
        {"", 2.1e-6, -7, {"", false}, {"2,1E-06", false}, {"-7", false}},
        {QVariant(), QVariant(), QVariant(), {}, {}, {}},
        {"Città ünïcode 测试",
         1234567.0,
         9007199254740993LL,
         {"Città ünïcode 测试", false},
         {"1234567", false},
         {"9007199254740993", false}},
    };
    for (const Caso& c : casi) Inserisci(file, "V", {{"Testo", c.testo}, {"Numero", c.numero}, {"Intero", c.intero}});

    const auto r = LeggiTabella(file, "V", ',');
    ASSERT_TRUE(r);
    ASSERT_EQ(r->righe.size(), casi.size());
    for (std::size_t i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r->righe[i][0].testo, casi[i].attesoTesto.testo);
        EXPECT_EQ(r->righe[i][0].nullo, casi[i].attesoTesto.nullo);
        EXPECT_EQ(r->righe[i][1].testo, casi[i].attesoNumero.testo);
        EXPECT_EQ(r->righe[i][2].testo, casi[i].attesoIntero.testo);
        EXPECT_EQ(r->righe[i][2].nullo, casi[i].attesoIntero.nullo);
    }
    // Null and the empty text both count as empty.
    EXPECT_TRUE(r->righe[1][0].vuoto());
    EXPECT_TRUE(r->righe[2][0].vuoto());
    EXPECT_FALSE(r->righe[0][0].vuoto());

    // With the decimal point the same number reads 0.5.
    const auto p = LeggiTabella(file, "V", '.');
    ASSERT_TRUE(p);
    EXPECT_EQ(p->righe[0][1].testo, "0.5");
}

TEST_F(BancaDatiTest, LeColonneSiTrovanoSenzaRiguardoAlleMaiuscole) {
    const QString file = dir.filePath("colonne.zpr");
    CreaDatabase(file, {{"GRADO EMISSIONE", {{"Grado di emissione", "TEXT"}, {"Fattore di Sicurezza", "REAL"}}}});
    const auto r = LeggiTabella(file, "grado emissione", '.');
    ASSERT_TRUE(r);
    EXPECT_EQ(r->indiceColonna("Fattore di sicurezza"), 1);
    EXPECT_EQ(r->indiceColonna("FATTORE DI SICUREZZA"), 1);
    EXPECT_EQ(r->indiceColonna("GRADO DI EMISSIONE"), 0);
    EXPECT_EQ(r->indiceColonna("Fattore"), -1);
}

TEST_F(BancaDatiTest, IFileInutilizzabiliFallisconoSenzaDanni) {
    const QString vuoto = dir.filePath("vuoto.zpr");
    ScriviContenuto(vuoto, "");
    const QString testo = dir.filePath("testo.zpr");
    ScriviContenuto(testo, QByteArray("questo non è un database\n").repeated(200));
    const QString senzaTabella = dir.filePath("senza.zpr");
    CreaDatabase(senzaTabella, SenzaTabella(SchemaCompleto(), "SOSTANZE"));
    const QString mancante = dir.filePath("mancante.zpr");

    for (const QString& file : {vuoto, testo, senzaTabella, mancante, dir.path()}) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray prima = Contenuto(file);
        QString errore;
        EXPECT_FALSE(LeggiTabella(file, "SOSTANZE", '.', &errore));
        EXPECT_FALSE(errore.isEmpty());
        EXPECT_EQ(Contenuto(file), prima);
    }
    // Reading never creates the file it looks for.
    EXPECT_FALSE(QFile::exists(mancante));
}

TEST_F(BancaDatiTest, IParametriNonEntranoNelTestoDellaQuery) {
    const QString file = dir.filePath("parametri.zpr");
    CreaDatabase(file, SchemaCompleto());
    const QStringList descrizioni{"Valvola dell'ingresso", "Pompa \"P1\"", "100% carico", "a -- b",
                                  "x' OR '1'='1",          "насос подачи", "泵"};
    for (const QString& d : descrizioni) Inserisci(file, "PROGETTO", {{"Sorgente", d}});

    const QString sql = "SELECT * FROM " + Identificatore("PROGETTO") + " WHERE " + Identificatore("Sorgente") + " = ?";
    for (const QString& d : descrizioni) {
        SCOPED_TRACE(d.toStdString());
        const auto r = Interroga(file, sql, {d}, '.');
        ASSERT_TRUE(r);
        ASSERT_EQ(r->righe.size(), 1u);
        EXPECT_EQ(r->righe[0][0].testo, d.toStdString());
    }
    EXPECT_EQ(Identificatore("a\"b"), "\"a\"\"b\"");
}

}  // namespace
