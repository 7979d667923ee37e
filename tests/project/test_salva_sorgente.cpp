#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

#include "BancaDati.h"
#include "CaricamentoSorgente.h"
#include "DatabaseProva.h"
#include "ProgettoProva.h"
#include "LetturaCaso.h"
#include "LetturaProgetto.h"
#include "StrumentoProva.h"

using namespace zepa;
using namespace zepa::test;

namespace {

class SalvaSorgenteDaRigaDiComando : public ProgettoSuFile {};

using Esito = EsitoStrumento;

void Scrivi(const QString& file, const std::string& testo) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo.data(), static_cast<qint64>(testo.size()));
}

// A case as a script writes it: the choices by the names the test project's
// tables hold, numbers with a decimal comma and exponents.
constexpr const char* casoGas =
    "T_DescrizioneSorgente=Flangia d'uscita FL-3\n"
    "T_area=Area 3\n"
    "T_Sostanza=propano\n"
    "t_stato=gas o vapore in singola fase\n"
    "t_sorgente=flangia\n"
    "t_GradoEmissione=secondo\n"
    "T_FattoreSicurezza=0,5\n"
    "t_fattoreEfficaciaDescrizione=buona\n"
    "T_FattoreEfficacia=2\n"
    "C_livelloSuolo=No\n"
    "c_luogo=aperto\n"
    "C_DispVent=buona\n"
    "T_ricambi=3E-02\n"
    "T_TemperaturaAmbiente=298,15\n"
    "T_Xo=100\n"
    "T_stato_2=2,5E+05\n"
    "T_stato_3=293\n"
    "T_flagTeffTa=Sì\n"
    "T_ConfiguraEstensione=forma sferica\n";

TEST_F(SalvaSorgenteDaRigaDiComando, IlCasoMemorizzatoSiRicaricaCampoPerCampo) {
    const QString file = dir.filePath("flangia.caso");
    Scrivi(file, casoGas);

    const Esito e = Esegui({"--separatore", ",", "--progetto", progetto, "--salva-sorgente", file});
    EXPECT_EQ(e.codice, 0) << e.err;
    EXPECT_EQ(e.out, "memorizzata=Flangia d'uscita FL-3\n");

    // Loaded back as the window and the batch load it: every input as written.
    CasoCalcolo scritto;
    std::istringstream testo(casoGas);
    ASSERT_TRUE(LeggiCaso(testo, scritto).ok);
    LetturaProgetto lettura(progetto, ',');
    ASSERT_TRUE(lettura.pronta()) << lettura.errore();
    const auto riga = lettura.TrovaSorgente("FLANGIA D'USCITA FL-3");
    ASSERT_TRUE(riga);
    CasoCalcolo letto;
    std::string motivo;
    EXPECT_TRUE(lettura.Caso(*riga, letto, &motivo)) << motivo;
    for (const char* campo : {"T_DescrizioneSorgente", "T_area", "T_FattoreSicurezza", "T_FattoreEfficacia",
                              "C_livelloSuolo", "c_luogo", "C_DispVent", "T_ricambi", "T_TemperaturaAmbiente", "T_Xo",
                              "T_stato_2", "T_stato_3", "T_flagTeffTa", "T_ConfiguraEstensione"})
        EXPECT_EQ(letto.valore(campo), scritto.valore(campo)) << campo;
    EXPECT_EQ(letto.cmb_Sostanza, "propano");
    EXPECT_EQ(letto.T_Sostanza, "propano");
    EXPECT_EQ(letto.cmb_Sorgente, "flangia");
    EXPECT_EQ(letto.cmb_Ventilazione, "buona");
    // A field the case leaves empty is stored as no value.
    const auto r = Interroga(progetto, "SELECT \"Disegno\", \"Portata sf\" FROM PROGETTO WHERE \"Sorgente\" = ?",
                             {QString::fromUtf8("Flangia d'uscita FL-3")}, ',');
    ASSERT_TRUE(r && r->righe.size() == 1u);
    EXPECT_TRUE(r->righe[0][0].nullo);
    EXPECT_TRUE(r->righe[0][1].nullo);

    // Once more: refused without --sostituisci, the row unchanged; replaced with it.
    Scrivi(file, std::string(casoGas) + "T_area=Area 4\n");
    prima = Contenuto(progetto);
    const Esito doppia = Esegui({"--separatore", ",", "--progetto", progetto, "--salva-sorgente", file});
    EXPECT_EQ(doppia.codice, 1);
    EXPECT_NE(doppia.err.find("--sostituisci"), std::string::npos) << doppia.err;
    EXPECT_EQ(Contenuto(progetto), prima);
    const Esito sostituita =
        Esegui({"--separatore", ",", "--progetto", progetto, "--salva-sorgente", file, "--sostituisci"});
    EXPECT_EQ(sostituita.codice, 0) << sostituita.err;
    EXPECT_EQ(sostituita.out, "sostituita=Flangia d'uscita FL-3\n");
    LetturaProgetto dopo(progetto, ',');
    EXPECT_EQ(dopo.righe(), 3u);
    CasoCalcolo nuovo;
    dopo.Caso(*dopo.TrovaSorgente("Flangia d'uscita FL-3"), nuovo);
    EXPECT_EQ(nuovo.T_area, "Area 4");
}

// A source that, read back from the project, would not classify or would be
// classified with other values than the case gave is not stored: the project
// file stays byte for byte, and the message says why. The shipped example
// cases name a source type and a ventilation of their own.
TEST_F(SalvaSorgenteDaRigaDiComando, UnaSorgenteCheRilettaCambierebbeNonSiMemorizza) {
    const QString coefficiente = dir.filePath("coefficiente.caso");
    Scrivi(coefficiente, std::string(casoGas) + "T_area_0=0,61\n");
    const QString sconosciuta = dir.filePath("sconosciuta.caso");
    // The table holds "flangia": letter case aside, this name is not one of it.
    Scrivi(sconosciuta, std::string(casoGas) + "t_sorgente=Flangia cieca\n");
    struct Caso {
        QString file;
        const char* separatore;
        std::vector<const char*> motivi;
    };
    for (const Caso& c : {Caso{sconosciuta, ",", {"non si potrebbe classificare", "Sorgente Tipo"}},
                          Caso{QStringLiteral(ZEPA_ESEMPI "/gas-propano.caso"), ".", {}},
                          Caso{QStringLiteral(ZEPA_ESEMPI "/liquido-toluene.caso"), ".", {}}}) {
        SCOPED_TRACE(c.file.toStdString());
        const Esito e = Esegui({"--separatore", c.separatore, "--progetto", progetto, "--salva-sorgente", c.file});
        EXPECT_EQ(e.codice, 1) << e.err;
        EXPECT_EQ(e.out, "");
        EXPECT_NE(e.err.find("sorgente non memorizzata"), std::string::npos) << e.err;
        for (const char* m : c.motivi) EXPECT_NE(e.err.find(m), std::string::npos) << m << '\n' << e.err;
        EXPECT_EQ(Contenuto(progetto), prima);
    }
    // A hole coefficient of its own is stored with the source now, and reads
    // back as given (it was refused while only the source type's came back).
    const Esito e = Esegui({"--separatore", ",", "--progetto", progetto, "--salva-sorgente", coefficiente});
    EXPECT_EQ(e.codice, 0) << e.err;
    LetturaProgetto dopo(progetto, ',');
    CasoCalcolo letto;
    dopo.Caso(*dopo.TrovaSorgente("Flangia d'uscita FL-3"), letto);
    EXPECT_EQ(letto.T_area_0, "0,61");
}

TEST_F(SalvaSorgenteDaRigaDiComando, IngressiNonValidiNonToccanoIlProgetto) {
    const QString senzaDescrizione = dir.filePath("senza.caso");
    Scrivi(senzaDescrizione, "T_area=Area 1\n");
    const QString buono = dir.filePath("buono.caso");
    Scrivi(buono, casoGas);
    const QString testo = dir.filePath("testo.zpr");
    ScriviContenuto(testo, "non un progetto");

    const std::vector<QStringList> casi{
        {"--progetto", progetto, "--salva-sorgente", senzaDescrizione},
        {"--progetto", progetto, "--salva-sorgente", dir.filePath("manca.caso")},
        {"--progetto", testo, "--salva-sorgente", buono},
        {"--progetto", progetto, "--salva-sorgente", buono, "--tutte"},
        {"--salva-sorgente", buono},
        {"--progetto", progetto, "--tutte", "--sostituisci"},
    };
    for (const QStringList& args : casi) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Esito e = Esegui(args);
        EXPECT_EQ(e.codice, 2) << e.err;
        EXPECT_TRUE(e.out.empty());
    }
    EXPECT_EQ(Contenuto(progetto), prima);
    EXPECT_EQ(Contenuto(testo), "non un progetto");
}

}  // namespace
