#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

#include "BancaDati.h"
#include "CaricamentoSorgente.h"
#include "DatabaseProva.h"
#include "LetturaCaso.h"
#include "LetturaProgetto.h"
#include "StrumentoCalcola.h"

using namespace zepa;
using namespace zepa::test;

namespace {

struct Esito {
    int codice;
    std::string out, err;
};

Esito Esegui(const QStringList& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int codice = ZepaCalcola(args, in, out, err);
    return {codice, out.str(), err.str()};
}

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

TEST(SalvaSorgenteDaRigaDiComando, IlCasoMemorizzatoSiRicaricaCampoPerCampo) {
    QTemporaryDir dir;
    const QString progetto = dir.filePath("impianto.zpr");
    CreaModello(progetto);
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
    const QByteArray prima = Contenuto(progetto);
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

// The shipped example cases name source types the test project does not
// hold: stored as written, with a warning that they will not classify.
TEST(SalvaSorgenteDaRigaDiComando, GliEsempiSiMemorizzanoComeScrittiEINomiSconosciutiSiSegnalano) {
    QTemporaryDir dir;
    const QString progetto = dir.filePath("impianto.zpr");
    CreaModello(progetto);
    for (const char* nome : {"gas-propano.caso", "liquido-toluene.caso"}) {
        SCOPED_TRACE(nome);
        const QString file = QStringLiteral(ZEPA_ESEMPI "/") + QString::fromLatin1(nome);
        const Esito e = Esegui({"--separatore", ".", "--progetto", progetto, "--salva-sorgente", file});
        EXPECT_EQ(e.codice, 1) << e.err;
        EXPECT_NE(e.err.find("non si può classificare"), std::string::npos) << e.err;

        CasoCalcolo caso;
        std::ifstream f(file.toStdString());
        ASSERT_TRUE(LeggiCaso(f, caso).ok);
        const auto r = Interroga(progetto, "SELECT * FROM PROGETTO WHERE \"Sorgente\" = ?",
                                 {QString::fromStdString(caso.T_DescrizioneSorgente)}, '.');
        ASSERT_TRUE(r && r->righe.size() == 1u);
        caso.cmb_Sostanza = caso.T_Sostanza;
        caso.cmb_Stato = caso.t_stato;
        caso.cmb_Sorgente = caso.t_sorgente;
        caso.cmb_GradoEmissione = caso.t_GradoEmissione;
        caso.cmb_Ventilazione = caso.t_fattoreEfficaciaDescrizione;
        for (const ValoreColonna& v : RigaDaCaso(caso)) {
            const int i = r->indiceColonna(QString::fromUtf8(v.colonna));
            ASSERT_GE(i, 0) << v.colonna;
            EXPECT_EQ(r->righe[0][static_cast<std::size_t>(i)].testo, v.testo) << v.colonna;
        }
    }
}

TEST(SalvaSorgenteDaRigaDiComando, IngressiNonValidiNonToccanoIlProgetto) {
    QTemporaryDir dir;
    const QString progetto = dir.filePath("impianto.zpr");
    CreaModello(progetto);
    const QByteArray prima = Contenuto(progetto);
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
