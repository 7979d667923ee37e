// The workbook module, read back by openpyxl.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include "FileProva.h"
#include "CartellaXlsx.h"
#include "LetturaXlsx.h"

namespace zepa::test {
namespace {

const QString modelloFoglioDati = QStringLiteral(ZEPA_SHARE_DIR "/zepa.xlsx");
const QString modelloReportGas = QStringLiteral(ZEPA_SHARE_DIR "/zepa_SC.xlsx");

class CartellaXlsxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const char* nome) const { return dir.filePath(QString::fromLatin1(nome)); }

    std::unique_ptr<CartellaXlsx> apri(const QString& modello) {
        std::string errore;
        auto c = CartellaXlsx::Apri(modello, errore);
        EXPECT_NE(c, nullptr) << errore;
        return c;
    }

    QTemporaryDir dir;
};

// A text is assigned as a spreadsheet program assigns a typed text.
TEST_F(CartellaXlsxTest, TestiDigitatiDiventanoNumeriOTesti) {
    struct Caso {
        const char* cella;
        int colonna;
        const char* testo;
        char separatore;
        const char* tipo;  // "" for an empty cell
        double numero;
        const char* letto;
    };
    const Caso casi[] = {
        {"B10", 2, "313", ',', "numero", 313, nullptr},
        {"J10", 10, "2,1", ',', "numero", 2.1, nullptr},
        {"L10", 12, "2.1", ',', "testo", 0, "2.1"},  // a point is no decimal separator here
        {"N10", 14, "2.1", '.', "numero", 2.1, nullptr},
        {"P10", 16, "1,5E-03", ',', "numero", 0.0015, nullptr},
        {"R10", 18, "-4E+05", '.', "numero", -400000, nullptr},
        {"U10", 21, "IIA T1", ',', "testo", 0, "IIA T1"},
        {"X10", 24, "Sì", ',', "testo", 0, "Sì"},
        {"Z10", 26, "a < b & \"c\" > 'd'", ',', "testo", 0, "a < b & \"c\" > 'd'"},
        {"AB10", 28, "  con spazi  ", ',', "testo", 0, "  con spazi  "},
        {"B11", 2, "1.000", ',', "testo", 0, "1.000"},  // no grouping
        {"J11", 10, "", ',', "", 0, nullptr},
    };
    auto c = apri(modelloFoglioDati);
    ASSERT_TRUE(c);
    for (const Caso& k : casi) {
        const int riga = k.cella[1] == '1' && k.cella[2] == '1' ? 11 : 10;
        ASSERT_TRUE(c->Imposta(1, riga, k.colonna, k.testo, k.separatore)) << k.cella;
    }
    std::string errore;
    ASSERT_TRUE(c->Salva(file("uscita.xlsx"), errore)) << errore;

    const CartellaLetta l = LeggiXlsx(file("uscita.xlsx"));
    ASSERT_TRUE(l.letta) << l.errore;
    for (const Caso& k : casi) {
        const CellaLetta* x = l.cella(1, k.cella);
        if (*k.tipo == '\0') {
            EXPECT_EQ(x, nullptr) << k.cella;
            continue;
        }
        ASSERT_NE(x, nullptr) << k.cella;
        EXPECT_EQ(x->tipo, k.tipo) << k.cella;
        if (k.letto)
            EXPECT_EQ(x->valore.toString().toStdString(), k.letto) << k.cella;
        else
            EXPECT_DOUBLE_EQ(x->valore.toDouble(), k.numero) << k.cella;
        // The template's look of the data cells stays.
        EXPECT_EQ(x->bordo, "thin") << k.cella;
    }
    EXPECT_TRUE(l.ordine);
}

// What the module does not touch stays as the template has it; formulas
// stay, lose their cached results and are recalculated on load.
TEST_F(CartellaXlsxTest, IlRestoDelModelloResta) {
    auto c = apri(modelloReportGas);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->NumeroFogli(), 3);
    ASSERT_TRUE(c->Imposta(2, 14, 7, "1E-03", '.'));
    std::string errore;
    ASSERT_TRUE(c->Salva(file("report.xlsx"), errore)) << errore;

    const CartellaLetta prima = LeggiXlsx(modelloReportGas);
    const CartellaLetta dopo = LeggiXlsx(file("report.xlsx"));
    ASSERT_TRUE(prima.letta && dopo.letta) << prima.errore << dopo.errore;
    EXPECT_EQ(dopo.fogli, prima.fogli);
    EXPECT_EQ(dopo.fusioni, prima.fusioni);
    EXPECT_EQ(dopo.stampa, prima.stampa);
    for (const char* parte : {"xl/styles.xml", "[Content_Types].xml", "docProps/core.xml", "xl/theme/theme1.xml"})
        EXPECT_EQ(dopo.parti.value(QLatin1String(parte)), prima.parti.value(QLatin1String(parte))) << parte;
    // Every cell of the template but the one written reads the same.
    for (const auto& [nome, cella] : prima.celle) {
        if (nome == "2!G14") continue;
        const auto it = dopo.celle.find(nome);
        ASSERT_NE(it, dopo.celle.end()) << nome;
        EXPECT_EQ(it->second.valore, cella.valore) << nome;
        EXPECT_EQ(it->second.tipo, cella.tipo) << nome;
        EXPECT_EQ(it->second.grassetto, cella.grassetto) << nome;
        EXPECT_EQ(it->second.sfondo, cella.sfondo) << nome;
        EXPECT_EQ(it->second.formato, cella.formato) << nome;
    }
    ASSERT_NE(dopo.cella(2, "O14"), nullptr);
    EXPECT_EQ(dopo.cella(2, "O14")->valore.toString(), QStringLiteral("=G14*3600"));
    // The value took the look the template gave its (then empty) cell.
    const CellaLetta* g14 = dopo.cella(2, "G14");
    ASSERT_NE(g14, nullptr);
    EXPECT_EQ(g14->tipo, "numero");
    EXPECT_TRUE(g14->grassetto);
    EXPECT_EQ(g14->sfondo, "FFDDEBF7");
    EXPECT_EQ(g14->formato, "##0.00E+00");
    EXPECT_TRUE(dopo.ricalcolo);
    EXPECT_FALSE(dopo.valoriFormule);
}

// A workbook whose rewritten parts (the sheet, the workbook part) lie past the
// middle of the archive, behind a large part the fill leaves alone, as a
// picture or a theme stored first leaves them. Saving it once crashed in the
// zip library.
TEST_F(CartellaXlsxTest, PartiRiscritteInCodaAllArchivio) {
    const QString modello = QStringLiteral(ZEPA_DATI_REPORTS "/parti-in-coda.xlsx");
    auto c = apri(modello);
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->Imposta(1, 2, 1, "7,5", ','));
    std::string errore;
    ASSERT_TRUE(c->Salva(file("coda.xlsx"), errore)) << errore;
    ASSERT_TRUE(c->Salva(file("coda.xlsx"), errore)) << errore;
    // The copy, with the same layout, is itself a template that saves.
    auto copia = apri(file("coda.xlsx"));
    ASSERT_TRUE(copia);
    ASSERT_TRUE(copia->ImpostaTesto(1, 2, 2, "di nuovo"));
    ASSERT_TRUE(copia->Salva(file("coda2.xlsx"), errore)) << errore;

    const CartellaLetta prima = LeggiXlsx(modello);
    const CartellaLetta dopo = LeggiXlsx(file("coda2.xlsx"));
    ASSERT_TRUE(prima.letta && dopo.letta) << prima.errore << dopo.errore;
    ASSERT_NE(dopo.cella(1, "A2"), nullptr);
    EXPECT_EQ(dopo.cella(1, "A2")->tipo, "numero");
    EXPECT_DOUBLE_EQ(dopo.cella(1, "A2")->valore.toDouble(), 7.5);
    ASSERT_NE(dopo.cella(1, "B2"), nullptr);
    EXPECT_EQ(dopo.cella(1, "B2")->valore.toString(), QStringLiteral("di nuovo"));
    ASSERT_NE(dopo.cella(1, "C1"), nullptr);
    EXPECT_EQ(dopo.cella(1, "C1")->valore.toString(), QStringLiteral("=A2*2"));
    const QString grande = QStringLiteral("docProps/custom.xml");
    EXPECT_FALSE(prima.parti.value(grande).toString().isEmpty());
    EXPECT_EQ(dopo.parti.value(grande), prima.parti.value(grande));
}

// Cells and rows the sheet does not hold yet are created in order, before,
// between and after the existing ones.
TEST_F(CartellaXlsxTest, CelleNuoveInOrdine) {
    auto c = apri(modelloFoglioDati);
    ASSERT_TRUE(c);
    const struct {
        int riga, colonna;
        const char* nome;
    } nuove[] = {{200, 3, "C200"}, {1, 1, "A1"}, {10, 1, "A10"}, {10, 60, "BH10"}, {35, 2, "B35"}, {5, 1, "A5"}};
    for (const auto& n : nuove) ASSERT_TRUE(c->ImpostaTesto(1, n.riga, n.colonna, n.nome));
    EXPECT_FALSE(c->ImpostaTesto(1, 0, 1, "x"));
    EXPECT_FALSE(c->ImpostaTesto(1, 1, 16385, "x"));
    EXPECT_FALSE(c->ImpostaTesto(3, 1, 1, "x"));  // the data sheet has two sheets
    std::string errore;
    ASSERT_TRUE(c->Salva(file("nuove.xlsx"), errore)) << errore;
    const CartellaLetta l = LeggiXlsx(file("nuove.xlsx"));
    ASSERT_TRUE(l.letta) << l.errore;
    EXPECT_TRUE(l.ordine);
    for (const auto& n : nuove) {
        ASSERT_NE(l.cella(1, n.nome), nullptr) << n.nome;
        EXPECT_EQ(l.cella(1, n.nome)->valore.toString().toStdString(), n.nome);
    }
    EXPECT_EQ(CartellaXlsx::NomeCella(10, 28), "AB10");
    EXPECT_EQ(CartellaXlsx::NomeCella(1, 16384), "XFD1");
}

// A table that grows below the rows the template prepared takes the look of
// its first data row, merged ranges included.
TEST_F(CartellaXlsxTest, RigaNuovaComeLaPrima) {
    auto c = apri(modelloFoglioDati);
    ASSERT_TRUE(c);
    const int ultima = c->UltimaRiga(2);
    ASSERT_GT(ultima, 10);
    ASSERT_TRUE(c->CopiaFormatoRiga(2, 10, ultima + 5));
    ASSERT_TRUE(c->ImpostaTesto(2, ultima + 5, 2, "sorgente in fondo"));
    std::string errore;
    ASSERT_TRUE(c->Salva(file("estesa.xlsx"), errore)) << errore;
    const CartellaLetta l = LeggiXlsx(file("estesa.xlsx"));
    ASSERT_TRUE(l.letta) << l.errore;
    const std::string r = std::to_string(ultima + 5);
    const QJsonArray fusioni = l.fusioni.value(QStringLiteral("2")).toArray();
    EXPECT_TRUE(fusioni.contains(QString::fromStdString("B" + r + ":I" + r)));
    EXPECT_TRUE(fusioni.contains(QString::fromStdString("AI" + r + ":AJ" + r)));
    ASSERT_NE(l.cella(2, "B" + r), nullptr);
    EXPECT_EQ(l.cella(2, "B" + r)->bordo, "thin");
    EXPECT_TRUE(l.ordine);
}

TEST_F(CartellaXlsxTest, FileCheNonSonoCartelle) {
    QFile testo(file("testo.xlsx"));
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    testo.write("non sono una cartella di lavoro");
    testo.close();
    for (const QString& percorso : {file("manca.xlsx"), file("testo.xlsx"), dir.path()}) {
        std::string errore;
        EXPECT_EQ(CartellaXlsx::Apri(percorso, errore), nullptr) << percorso.toStdString();
        EXPECT_FALSE(errore.empty());
    }
}

// Workbooks with a sheet that cannot be read as the format allows, or not
// filled without losing edits: the sheet is refused, never filled into a copy
// that no reader (this one included) could open or that lacks some edits, nor
// read at a cost its stated size dictates.
TEST_F(CartellaXlsxTest, FogliIlleggibiliRifiutati) {
    const struct {
        const char* nome;
        int fogli, illeggibile;
    } casi[] = {
        {"dimensione-impossibile.xlsx", 1, 1},   // the sheet's zip64 field states 2^62 bytes for 477
        {"colonna-oltre-il-limite.xlsx", 1, 1},  // a cell whose implied position lies past column XFD
        {"due-fogli-una-parte.xlsx", 2, 2},      // both sheets name one part
        {"cartella-come-foglio.xlsx", 1, 1},     // the sheet is the workbook part itself
    };
    for (const auto& k : casi) {
        auto c = apri(QStringLiteral(ZEPA_DATI_REPORTS "/") + QLatin1String(k.nome));
        ASSERT_TRUE(c) << k.nome;
        EXPECT_EQ(c->NumeroFogli(), k.fogli) << k.nome;
        for (int n = 1; n <= k.fogli; ++n) EXPECT_EQ(c->HaFoglio(n), n != k.illeggibile) << k.nome << " " << n;
        EXPECT_EQ(c->UltimaRiga(k.illeggibile), -1) << k.nome;
        EXPECT_FALSE(c->ImpostaTesto(k.illeggibile, 1, 1, "x")) << k.nome;
    }
}

// A copy that cannot be replaced stays as it was, and nothing is left behind.
TEST_F(CartellaXlsxTest, SalvataggioFallitoLasciaLaCopia) {
    auto c = apri(modelloFoglioDati);
    ASSERT_TRUE(c);
    ASSERT_TRUE(c->ImpostaTesto(1, 10, 2, "propano"));
    // A folder where the copy should stand cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("copia.xlsx/dentro")));
    std::string errore;
    EXPECT_FALSE(c->Salva(file("copia.xlsx"), errore));
    EXPECT_TRUE(QFileInfo(file("copia.xlsx/dentro")).isDir());
    EXPECT_FALSE(c->Salva(file("manca/copia.xlsx"), errore));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // Saving twice over one copy leaves the second values and no temporary file.
    ASSERT_TRUE(c->Salva(file("due.xlsx"), errore)) << errore;
    ASSERT_TRUE(c->ImpostaTesto(1, 10, 2, "butano"));
    ASSERT_TRUE(c->Salva(file("due.xlsx"), errore)) << errore;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("due.xlsx")});
    const CartellaLetta l = LeggiXlsx(file("due.xlsx"));
    ASSERT_NE(l.cella(1, "B10"), nullptr) << l.errore;
    EXPECT_EQ(l.cella(1, "B10")->valore.toString(), QStringLiteral("butano"));
    EXPECT_FALSE(Contenuto(modelloFoglioDati).isEmpty());
}

}  // namespace
}  // namespace zepa::test
