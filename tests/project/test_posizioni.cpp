// The source's position on the plant ("X", "Y", "Quota" of PROGETTO): kept
// across "&Salva calcolo", the project's saving and reopening, and files made
// before those columns existed open, gain them and keep working.
#include <QFile>
#include <sstream>
#include <unistd.h>
#include <gtest/gtest.h>

#include "Azzeramenti.h"
#include "BancaDati.h"
#include "CalcoloProgetto.h"
#include "LetturaProgetto.h"
#include "MemoriaSorgente.h"
#include "ProgettoProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

bool HaColonna(const QString& file, const QString& colonna) {
    const auto r = Interroga(file, "SELECT * FROM PROGETTO LIMIT 0", {}, ',');
    return r && r->colonne.contains(colonna, Qt::CaseInsensitive);
}

class Posizioni : public ProgettoProva {
protected:
    QString FileProgetto() const { return dir.filePath("impianto.zpr"); }
};

TEST_F(Posizioni, UnFileSenzaLeColonneSiApreLeAcquisisceESiSalvaConLaPosizione) {
    // A project file of today, without the position columns.
    CreaModello(FileProgetto());
    ASSERT_FALSE(HaColonna(FileProgetto(), "X"));
    const QByteArray originale = Contenuto(FileProgetto());

    // Opening it changes nothing: the working copy stays the file's copy, so
    // nothing is asked at the end and a copy left by a crash is known as such.
    ASSERT_TRUE(progetto().ApriProgettoEsistente(FileProgetto()));
    EXPECT_EQ(Contenuto(progetto().T_FileDiProgetto()), originale);
    EXPECT_FALSE(progetto().ModificheDaSalvare());

    // Placed, calculated, stored: "&Salva calcolo" keeps the place.
    Scegli("Flangia gas");
    EXPECT_EQ(caso.T_X, "");
    caso.T_X = "12,5";
    caso.T_Y = "-3";
    caso.T_Quota = "1,2E+01";
    // Already stored: the replacement the user confirms.
    ambiente.risposte.push_back(Risposta::Si);
    ASSERT_TRUE(progetto().SalvaCalcolo()) << ambiente.messaggi().size();
    // The first position stored: the working copy gains the columns.
    for (const char* c : {"X", "Y", "Quota"}) EXPECT_TRUE(HaColonna(progetto().T_FileDiProgetto(), c)) << c;
    EXPECT_TRUE(progetto().ModificheDaSalvare());
    ASSERT_TRUE(progetto().SalvaProgetto(FileProgetto()));
    EXPECT_FALSE(progetto().ModificheDaSalvare());

    // Another source picked: the place goes with the source it belongs to.
    Scegli("Drenaggio liquido");
    EXPECT_EQ(caso.T_X, "");
    EXPECT_EQ(caso.T_Quota, "");

    // A later run opens the saved file: the place is there.
    NuovaEsecuzione();
    ASSERT_TRUE(progetto().ApriProgettoEsistente(FileProgetto()));
    Scegli("Flangia gas");
    EXPECT_EQ(caso.T_X, "12,5");
    EXPECT_EQ(caso.T_Y, "-3");
    EXPECT_EQ(caso.T_Quota, "1,2E+01");
    EXPECT_EQ(caso.cmb_Sostanza, "propano");
}

TEST_F(Posizioni, LaLetturaDelProgettoDaLaPosizioneDiOgniSorgente) {
    CreaModello(FileProgetto());
    ASSERT_TRUE(CompletaColonneProgetto(FileProgetto(), ','));
    EseguiSql(FileProgetto(), "UPDATE PROGETTO SET X = '100', Y = '200,5', Quota = '3' WHERE Sorgente = ?",
              {"Flangia gas"});
    std::vector<SorgenteClassificata> lette;
    std::ostringstream err;
    ClassificaSorgenti(FileProgetto(), ambiente, ',', err, [&](const SorgenteClassificata& s) { lette.push_back(s); });
    ASSERT_EQ(lette.size(), 2u);
    EXPECT_EQ(lette[0].caso.T_X, "100");
    EXPECT_EQ(lette[0].caso.T_Y, "200,5");
    EXPECT_EQ(lette[0].caso.T_Quota, "3");
    EXPECT_EQ(lette[1].caso.T_X, "");
}

TEST_F(Posizioni, MemorizzareInUnFileSenzaColonneLeAggiungeNellaStessaTransazione) {
    CreaModello(FileProgetto());
    LetturaProgetto lettura(FileProgetto(), ',');
    ASSERT_TRUE(lettura.pronta());
    CasoCalcolo c;
    ASSERT_TRUE(lettura.Caso(0, c));
    c.T_DescrizioneSorgente = "Nuova";
    c.T_X = "7";
    ASSERT_EQ(MemorizzaSorgente(FileProgetto(), c, false, ','), EsitoMemoria::Memorizzata);
    const auto r = Interroga(FileProgetto(), "SELECT X, Y FROM PROGETTO WHERE Sorgente = 'Nuova'", {}, ',');
    ASSERT_TRUE(r);
    ASSERT_EQ(r->righe.size(), 1u);
    EXPECT_EQ(r->righe[0][0].testo, "7");
    EXPECT_TRUE(r->righe[0][1].nullo);

    // A file that has them is not written at all.
    const QByteArray prima = Contenuto(FileProgetto());
    ASSERT_TRUE(CompletaColonneProgetto(FileProgetto(), ','));
    EXPECT_EQ(Contenuto(FileProgetto()), prima);
}

TEST_F(Posizioni, UnFileInSolaLetturaSenzaColonneSiLeggeComunque) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
    CreaModello(FileProgetto());
    QFile::setPermissions(FileProgetto(), QFileDevice::ReadOwner);
    QString errore;
    EXPECT_FALSE(CompletaColonneProgetto(FileProgetto(), ',', &errore));
    EXPECT_FALSE(errore.isEmpty());
    LetturaProgetto lettura(FileProgetto(), ',');
    EXPECT_TRUE(lettura.pronta()) << lettura.errore();
    QFile::setPermissions(FileProgetto(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace
