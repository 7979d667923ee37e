// The list of a project's sources as the window "Elenco sorgenti" changes it:
// edits and pasted blocks of the description and the position, all or
// nothing; deletions; the reason of a source that does not classify.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "BancaDati.h"
#include "DatabaseProva.h"
#include "MemoriaSorgente.h"
#include "ModelloElenco.h"
#include "TestoCsv.h"

using namespace zepa;
using namespace zepa::test;

namespace {

class Elenco : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        CreaModello(file);
        Inserisci(file, "PROGETTO", SorgenteGas("Flangia 2"));
        // Not a plain-list item: the row does not load.
        Riga guasta = SorgenteGas("Guasta");
        for (auto& [c, v] : guasta)
            if (c == "Luogo") v = "forse";
        Inserisci(file, "PROGETTO", guasta);
        ASSERT_TRUE(modello.ClassificaTutte());
        ASSERT_EQ(modello.rowCount(), 4);
    }
    std::string Valore(const char* colonna, const QString& sorgente) {
        const auto r = Interroga(file, QStringLiteral("SELECT \"%1\" FROM PROGETTO WHERE Sorgente = ?").arg(colonna),
                                 {sorgente}, ',');
        return r && !r->righe.empty() ? r->righe[0][0].testo : "(assente)";
    }

    QTemporaryDir dir;
    QString file = dir.filePath("impianto.zpr");
    ModelloElenco modello{file, ','};
};

TEST_F(Elenco, OgniSorgenteConIRisultatiOIlMotivo) {
    EXPECT_EQ(modello.testo(0, ModelloElenco::Sorgente), "Flangia gas");
    EXPECT_TRUE(modello.voce(0).classificata);
    EXPECT_TRUE(modello.testo(0, ModelloElenco::Zona).startsWith("zona"))
        << modello.testo(0, ModelloElenco::Zona).toStdString();
    EXPECT_FALSE(modello.voce(3).classificata);
    EXPECT_TRUE(modello.testo(3, ModelloElenco::Zona).isEmpty());
    EXPECT_TRUE(modello.testo(3, ModelloElenco::Note).contains("Luogo"))
        << modello.testo(3, ModelloElenco::Note).toStdString();
}

TEST_F(Elenco, UnBloccoConUnNumeroCattivoERifiutatoTutto) {
    const QByteArray prima = Contenuto(file);
    QString errore;
    EXPECT_FALSE(modello.Incolla(0, ModelloElenco::X, "1\t2\t3\n4\tdue\t6\n", &errore));
    EXPECT_TRUE(errore.contains("due")) << errore.toStdString();
    EXPECT_EQ(Contenuto(file), prima);
    EXPECT_EQ(modello.testo(0, ModelloElenco::X), "");

    // A block wider than the editable columns, or longer than the list.
    EXPECT_FALSE(modello.Incolla(0, ModelloElenco::Quota, "1\t2", &errore));
    EXPECT_FALSE(modello.Incolla(3, ModelloElenco::X, "1\n2", &errore));
    // A description that another source has.
    EXPECT_FALSE(modello.Incolla(1, ModelloElenco::Sorgente, "FLANGIA GAS", &errore));
    EXPECT_EQ(Contenuto(file), prima);

    // A good block, spreadsheet style (CR LF, a final line break), in one go.
    ASSERT_TRUE(modello.Incolla(0, ModelloElenco::X, "1,5\t-2\t3E+00\r\n10\t20\t\r\n", &errore))
        << errore.toStdString();
    EXPECT_EQ(Valore("X", "Flangia gas"), "1,5");
    EXPECT_EQ(Valore("Y", "Flangia gas"), "-2");
    EXPECT_EQ(Valore("Quota", "Flangia gas"), "3E+00");
    EXPECT_EQ(Valore("X", "Drenaggio liquido"), "10");
    // An empty cell clears the value: no value, as the window stores it.
    EXPECT_EQ(Valore("Quota", "Drenaggio liquido"), "");
    EXPECT_EQ(modello.testo(1, ModelloElenco::Y), "20");
}

TEST_F(Elenco, ModificaDellaDescrizioneEDellaPosizione) {
    QString errore;
    EXPECT_FALSE(modello.Modifica(0, ModelloElenco::Y, "1.5", &errore)) << "the regional separator is the comma";
    EXPECT_FALSE(modello.Modifica(0, ModelloElenco::Sorgente, "  ", &errore));
    EXPECT_FALSE(modello.Modifica(0, ModelloElenco::Zona, "zona 0", &errore));
    EXPECT_FALSE(modello.Modifica(0, ModelloElenco::Sostanza, "idrogeno", &errore));
    ASSERT_TRUE(modello.Modifica(0, ModelloElenco::Sorgente, "Flangia F-1 (gas)", &errore)) << errore.toStdString();
    ASSERT_TRUE(modello.Modifica(0, ModelloElenco::Y, " 7,25 ", &errore));
    EXPECT_EQ(Valore("Y", "Flangia F-1 (gas)"), "7,25");
    // Read again from the file: the same.
    ModelloElenco riletto(file, ',');
    ASSERT_TRUE(riletto.ClassificaTutte());
    EXPECT_EQ(riletto.testo(0, ModelloElenco::Sorgente), "Flangia F-1 (gas)");
    EXPECT_EQ(riletto.testo(0, ModelloElenco::Y), "7,25");
}

TEST_F(Elenco, CancellaTutteLeRigheScelteInUnaTransazione) {
    QString errore;
    ASSERT_TRUE(modello.Elimina({3, 1}, &errore)) << errore.toStdString();
    EXPECT_EQ(modello.rowCount(), 2);
    EXPECT_EQ(modello.testo(1, ModelloElenco::Sorgente), "Flangia 2");
    EXPECT_EQ(Valore("Sorgente", "Guasta"), "(assente)");
    EXPECT_EQ(Valore("Sorgente", "Drenaggio liquido"), "(assente)");
}

TEST_F(Elenco, UnFileCheUnAltroStaScrivendoNonCambiaNulla) {
    // Another holder in the middle of its own writing: the block waits, then
    // gives up whole, and the rows show what the file holds.
    const QByteArray prima = Contenuto(file);
    {
        QSqlDatabase altro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("altro"));
        altro.setDatabaseName(file);
        ASSERT_TRUE(altro.open());
        QSqlQuery q(altro);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QString errore;
        EXPECT_FALSE(modello.Incolla(0, ModelloElenco::X, "1\t2", &errore));
        EXPECT_FALSE(errore.isEmpty());
        EXPECT_EQ(modello.testo(0, ModelloElenco::X), "");
        q.exec(QStringLiteral("ROLLBACK"));
        q.finish();
        altro.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("altro"));
    EXPECT_EQ(Contenuto(file), prima);
}

TEST(TestoCsv, SeparatoriVirgoletteECodifiche) {
    struct Caso {
        QByteArray dati;
        std::vector<QStringList> attese;
    };
    const std::vector<Caso> casi{
        {"Sorgente;X\r\nA;1,5\r\n\r\n", {{"Sorgente", "X"}, {"A", "1,5"}}},
        {"\xEF\xBB\xBFSorgente,X\n\"B, due\",\"2,5\"\n", {{"Sorgente", "X"}, {"B, due", "2,5"}}},
        {"Sorgente;Area\n\"C \"\"alta\"\"\";\"riga1\nriga2\"", {{"Sorgente", "Area"}, {"C \"alta\"", "riga1\nriga2"}}},
        // Windows-1252: à, the euro sign, a typographic apostrophe.
        {"Sorgente;Area\nCit\xE0 \x80;l\x92"
         "area\n",
         {{"Sorgente", "Area"}, {"Cità €", "l’area"}}},
    };
    for (const Caso& c : casi) {
        const auto r = LeggiCsv(DecodificaTesto(c.dati));
        ASSERT_TRUE(r) << c.dati.toStdString();
        EXPECT_EQ(*r, c.attese) << c.dati.toStdString();
    }
    QString errore;
    EXPECT_FALSE(LeggiCsv("Sorgente\n\"aperta\n", &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_EQ(RigaCsv({"a;b", "c\"d", "e"}, QLatin1Char(';')), "\"a;b\";\"c\"\"d\";e\r\n");
}

}  // namespace
