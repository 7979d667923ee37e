/*
 * Checks the record cursors over a project database: each cursor holds the rows of one table, one
 * of them current, and copies that row's values as text into the bound fields of a CasoCalcolo.
 * Each test builds a fresh template file, reopens the cursors on it with Riapri, then moves them
 * by index, by key or one row at a time. Numbers reach the fields with the comma as decimal
 * separator, and a file or table that cannot be used leaves a cursor with no rows.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CampiAttesi.h"
#include "CasoCalcolo.h"
#include "CursoriProgetto.h"
#include "DatabaseProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

// Each test gets its own temporary folder and a new template, so rows inserted by one test never
// reach another.
class CursoriTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("progetto.zpr");
        CreaModello(file);
    }
    QTemporaryDir dir;
    QString file;
    CasoCalcolo caso;
    // The comma is the decimal separator the fields show, as in "16,04"; members are built in
    // declaration order, so caso exists before the cursors that fill it.
    CursoriProgetto cursori{caso, ','};
};

TEST_F(CursoriTest, RiaprireRendeCorrenteLaPrimaRigaEICampiLegatiLaSeguono) {
    ASSERT_TRUE(cursori.Riapri(file));
    VerificaCampi(caso, {
                            {"T_Sostanza", "metano"},
                            {"T_sostanzaaaa", "metano"},
                            {"t_MassaMolecolare", "16,04"},
                            {"T_CpCv", "1,31"},
                            {"T_LEL", "0,029"},
                            {"T_LELp", "4,4"},
                            {"T_composizione", "CH4"},
                            {"T_Tinfiammabilità", "-188"},
                            {"T_Tebollizione", "-161,5"},
                            {"T_TensioneVapore", "0"},
                            {"T_densità", "0,55"},
                            {"T_DensAsso", ""},  // Null in the table
                            {"T_Taccensione", "595"},
                            {"T_Gruppo", "IIA T1"},
                            {"t_stato", "gas o vapore in singola fase"},
                            {"T_statoooo", "gas o vapore in singola fase"},
                            {"t_sorgente", "flangia"},
                            {"T_sorgenteeee", "flangia"},
                            {"T_sorgenteeeeee", "2,5E-06"},
                            {"T_sorgenteeeeeeeeee", "0,8"},
                            {"T_DescrizioneTipoSorgente", "flangia con guarnizione"},
                            {"t_GradoEmissione", "continuo"},
                            {"T_gradoEmissioneeee", "continuo"},
                            {"T_FattoreSicurezza", "0,25"},
                            {"t_fattoreEfficaciaDescrizione", "ottima"},
                            {"T_fattoreefficaciadescrizioneeee", "ottima"},
                            {"T_FattoreEfficacia", "1"},
                        });
    // Riapri loads every row, not only the current one.
    EXPECT_EQ(cursori.T_Sostanza.chiavi(), (std::vector<std::string>{"metano", "propano", "toluene"}));
    EXPECT_EQ(cursori.t_stato.righe(), 3);
    // The shown texts of the lists are not the cursors' business.
    EXPECT_EQ(caso.cmb_Sostanza, "");
}

TEST_F(CursoriTest, UnCambioDiRigaSvuotaIRisultatiPrimaEAggiornaICampiDopo) {
    ASSERT_TRUE(cursori.Riapri(file));
    caso.T_zona = "zona 1";
    caso.T_portata = "1E-03";

    std::vector<std::string> visti;
    // rigaInCambio fires before the move and rigaCambiata after it; each lambda records what the
    // fields held at that moment.
    QObject::connect(&cursori.T_Sostanza, &CursoreRecord::rigaInCambio,
                     [&] { visti.push_back("prima:" + caso.T_Sostanza + ":" + caso.T_zona.testo()); });
    QObject::connect(&cursori.T_Sostanza, &CursoreRecord::rigaCambiata,
                     [&] { visti.push_back("dopo:" + caso.T_Sostanza + ":" + caso.t_MassaMolecolare); });
    // Index 1 is the second row, propano, whose mass 44,1 and LEL 0,038 replace metano's.
    ASSERT_TRUE(cursori.T_Sostanza.SpostaA(1));

    // The results are already empty for the window's own handler of the
    // announcement, and the bound fields are set before the window hears of
    // the new row.
    EXPECT_EQ(visti, (std::vector<std::string>{"prima:metano:", "dopo:propano:44,1"}));
    // The flow rate counts as a result, so it is cleared along with the zone.
    EXPECT_EQ(caso.T_portata, "");
    EXPECT_EQ(caso.T_LEL, "0,038");
    // With three rows the valid indices are 0 to 2: 3 is refused and row 1 stays current.
    EXPECT_FALSE(cursori.T_Sostanza.SpostaA(3));
    EXPECT_EQ(cursori.T_Sostanza.corrente(), 1);
}

TEST_F(CursoriTest, LaRicercaPerChiavePrendeLaPrimaUguale) {
    // A second propano with mass 99 makes the key a duplicate; reading 44,1 afterwards shows the
    // earlier row wins.
    Inserisci(file, "SOSTANZE", {{"Sostanza", "propano"}, {"Massa molecolare", 99.0}});
    ASSERT_TRUE(cursori.Riapri(file));

    EXPECT_TRUE(cursori.T_Sostanza.TrovaChiave("propano"));
    EXPECT_EQ(cursori.T_Sostanza.corrente(), 1);
    EXPECT_EQ(caso.t_MassaMolecolare, "44,1");

    // Names as users type them: letter case aside, the table's own spelling
    // becomes the caption.
    EXPECT_TRUE(cursori.T_Sostanza.TrovaChiave("Toluene"));
    EXPECT_EQ(cursori.T_Sostanza.corrente(), 2);
    EXPECT_EQ(caso.T_Sostanza, "toluene");
    EXPECT_TRUE(cursori.T_Sostanza.TrovaChiave("PROPANO"));
    EXPECT_EQ(cursori.T_Sostanza.corrente(), 1);

    // A miss leaves the first row current.
    EXPECT_FALSE(cursori.T_Sostanza.TrovaChiave("toluolo"));
    EXPECT_EQ(cursori.T_Sostanza.corrente(), 0);
    EXPECT_EQ(caso.T_Sostanza, "metano");
}

TEST_F(CursoriTest, IlGiroSulleRigheArrivaAllaFine) {
    ASSERT_TRUE(cursori.Riapri(file));
    CursoreRecord& c = cursori.t_GradoEmissione;
    std::vector<std::string> chiavi;
    // From the last of three rows MuoviSuccessivo reaches eof, so the loop collects exactly three
    // captions.
    for (c.MuoviPrimo(); !c.eof(); c.MuoviSuccessivo()) chiavi.push_back(c.didascalia());
    EXPECT_EQ(chiavi, (std::vector<std::string>{"continuo", "primo", "secondo"}));
    // Past the last row nothing is current, so the fields this cursor feeds, the safety factor
    // among them, are blank.
    EXPECT_EQ(caso.t_GradoEmissione, "");
    EXPECT_EQ(caso.T_FattoreSicurezza, "");
}

TEST_F(CursoriTest, UnFileOUnaTabellaInutilizzabileLasciaIlCursoreSenzaRighe) {
    ASSERT_TRUE(cursori.Riapri(file));
    const QString senzaColonna = dir.filePath("senza_colonna.zpr");
    CreaDatabase(senzaColonna, SenzaColonna(SchemaCompleto(), "FATTORE EFFICACIA", "Fattore Efficacia"));
    const QString senzaChiave = dir.filePath("senza_chiave.zpr");
    CreaDatabase(senzaChiave, SenzaColonna(SchemaCompleto(), "SOSTANZE", "Sostanza"));
    const QString senzaTabella = dir.filePath("senza_tabella.zpr");
    CreaDatabase(senzaTabella, SenzaTabella(SchemaCompleto(), "STATO SOSTANZA"));

    // A missing value column, key column, table or file must each make the whole reopening fail.
    for (const QString& f : {senzaColonna, senzaChiave, senzaTabella, dir.filePath("mancante.zpr")}) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_FALSE(cursori.Riapri(f));
    }
    // Reopened alone on a file without its table, a cursor ends empty: no rows, at eof, its field
    // blank, an error kept and no key found.
    EXPECT_FALSE(cursori.t_stato.Riapri(senzaTabella));
    EXPECT_EQ(cursori.t_stato.righe(), 0);
    EXPECT_TRUE(cursori.t_stato.eof());
    EXPECT_EQ(caso.t_stato, "");
    EXPECT_FALSE(cursori.t_stato.errore().isEmpty());
    EXPECT_FALSE(cursori.t_stato.TrovaChiave("gas o vapore in singola fase"));
}

}  // namespace
