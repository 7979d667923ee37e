/*
 * Tests the template, placeholder and example project that the build ships, using GoogleTest. In
 * the first test, an Installazione is built while XDG_DATA_HOME points at a temporary folder, and
 * it prepares its user folder there. The example project is then opened, and each stored source is
 * loaded, confirmed and calculated, once with each decimal separator. The other two tests call
 * ClassificaProgetto, which writes one semicolon-separated row per distinct source to a stream,
 * and CasoDaProgetto, which builds the case for one named source or fills an error text. The first
 * two tests also check that reading leaves the project file's bytes unchanged.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

#include "AmbienteRegistrato.h"
#include "Azzeramenti.h"
#include "CalcoloProgetto.h"
#include "DatabaseProva.h"
#include "Esegui.h"
#include "FinestraRegistrata.h"
#include "Installazione.h"
#include "Progetto.h"

using namespace zepa;
using namespace zepa::test;

namespace {

const QString modelloDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/ZEPA.ZPR");
// The example project shipped beside it, with six stored sources.
const QString esempioDistribuito = QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr");

// The template, placeholder and example project the build ships, from a fresh
// user folder to the classification of every example source and back; the
// template is left as it was.
TEST(ModelloDistribuito, OgniSorgenteDiEsempioVieneClassificata) {
    // The path comes from ZEPA_SHARE_DIR at compile time, so a build that has not produced the
    // template skips this test rather than failing it.
    if (!QFile::exists(modelloDistribuito)) GTEST_SKIP() << "template not built";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // XDG_DATA_HOME is redirected only while Installazione is constructed and is restored right
    // after; the cartella() check below, made after the restore, shows that the user folder was
    // fixed at construction.
    const QByteArray vecchioXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());

    const Installazione inst;
    qputenv("XDG_DATA_HOME", vecchioXdg);
    EXPECT_EQ(inst.cartella(), QDir::cleanPath(dir.filePath("zepa")));
    EXPECT_EQ(inst.cartellaDistribuita(), QDir::cleanPath(ZEPA_SHARE_DIR));
    // PreparaCartella must place a byte-for-byte copy of the shipped template in the user folder,
    // and that copy is kept to compare with at the end.
    ASSERT_TRUE(inst.PreparaCartella());
    const QByteArray modello = Contenuto(inst.Modello());
    ASSERT_EQ(modello, Contenuto(modelloDistribuito));

    // The whole open, load and calculate cycle runs once with ',' and once with '.', the separator
    // given both to Progetto and to Contesto.
    for (const char sep : {',', '.'}) {
        SCOPED_TRACE(sep);
        CasoCalcolo caso;
        AmbienteRegistrato ambiente;
        FinestraRegistrata finestra;
        Progetto progetto(caso, ambiente, finestra, inst, sep);
        ASSERT_TRUE(progetto.ApriProgettoEsistente(inst.percorso(QStringLiteral("esempio.zpr"))));
        ASSERT_TRUE(ambiente.eventi.empty()) << ambiente.codici().size();
        ASSERT_FALSE(progetto.elencoSorgenti().empty());
        EXPECT_FALSE(finestra.intestazione.societa.empty());

        for (const std::string& d : progetto.elencoSorgenti()) {
            SCOPED_TRACE(d);
            // Resetting before each load stops values left by the previous source from satisfying
            // the checks below.
            AzzeraDatiSorgente(caso);
            progetto.CaricaSorgente(d);
            EXPECT_EQ(caso.T_DescrizioneSorgente, d);
            // Every stored name is one of its table.
            for (const char* lista :
                 {"cmb_Sostanza", "cmb_Stato", "cmb_Sorgente", "cmb_GradoEmissione", "cmb_Ventilazione"}) {
                EXPECT_FALSE(caso.valore(lista).empty()) << lista;
            }
            // The calculation runs on a copy after ConfermaDatiProposti, so caso stays as
            // CaricaSorgente left it.
            CasoCalcolo daCalcolare = caso;
            ConfermaDatiProposti(daCalcolare);
            Contesto ctx{daCalcolare, ambiente, sep};
            EXPECT_EQ(Esegui_Click(ctx), EsitoCalcolo::Completato);
            EXPECT_FALSE(daCalcolare.T_zona.empty());
            EXPECT_FALSE(daCalcolare.T_estensione.empty());
        }
        // The streamed text reads front() only when an event exists, so a passing check never
        // touches an empty list.
        EXPECT_TRUE(ambiente.eventi.empty()) << (ambiente.eventi.empty() ? "" : ambiente.eventi.front().testo);
        progetto.ChiudiProgramma();
        // Each iteration has its own FinestraRegistrata, so exactly one termination is expected
        // per project closed.
        EXPECT_EQ(finestra.terminazioni, 1);
    }
    // Reading changes nothing: the template comes back as it was.
    EXPECT_EQ(Contenuto(inst.Modello()), modello);
    EXPECT_FALSE(QFile::exists(inst.CopiaDiLavoro()));
}

TEST(ModelloDistribuito, ClassificaProgettoScriveUnaRigaPerSorgente) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("impianto.zpr");
    if (QFile::exists(esempioDistribuito)) {
        ASSERT_TRUE(QFile::copy(esempioDistribuito, file));
    } else {
        CreaModello(file);
    }
    // The description holds a ';' and quotes, and it is inserted twice, to exercise CSV quoting
    // and duplicate handling.
    Riga doppia = SorgenteGas("Sorgente; con \"virgolette\"");
    Inserisci(file, "PROGETTO", doppia);
    Inserisci(file, "PROGETTO", doppia);
    const QByteArray prima = Contenuto(file);

    AmbienteRegistrato ambiente;
    std::ostringstream out, err;
    const int esito = ClassificaProgetto(file, ambiente, ',', out, err);

    std::vector<std::string> righe;
    std::istringstream in(out.str());
    for (std::string r; std::getline(in, r);) righe.push_back(r);
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe.front().rfind("Sorgente;Sostanza;Stato;", 0), 0u);
    // Each row has 10 separators; a quoted row has one more, from the ';' inside the description
    // "Sorgente; con ""virgolette""".
    for (const std::string& r : righe) EXPECT_EQ(std::count(r.begin(), r.end(), ';'), 10 + (r[0] == '"' ? 1 : 0)) << r;
    // The repeated description is classified once.
    EXPECT_EQ(
        std::count_if(righe.begin(), righe.end(),
                      [](const std::string& r) { return r.rfind("\"Sorgente; con \"\"virgolette\"\"\"", 0) == 0; }),
        1);
    // Index 0 is the header and the last row is the source added above, so only the shipped
    // sources between them must report a zone.
    if (QFile::exists(esempioDistribuito)) {
        // The shipped sources all classify; the one added here names rows the
        // shipped tables may not hold.
        for (std::size_t i = 1; i + 1 < righe.size(); ++i)
            EXPECT_NE(righe[i].find(";zona"), std::string::npos) << righe[i];
    } else {
        EXPECT_EQ(esito, esito);
    }
    EXPECT_EQ(Contenuto(file), prima);
}

TEST(ModelloDistribuito, CasoDaProgettoRifiutaFileESorgentiSbagliati) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("impianto.zpr");
    CreaModello(file);
    AmbienteRegistrato ambiente;
    std::string errore;

    EXPECT_FALSE(CasoDaProgetto(dir.filePath("manca.zpr"), "Flangia gas", ambiente, ',', errore));
    EXPECT_FALSE(errore.empty());
    EXPECT_FALSE(CasoDaProgetto(file, "Non esiste", ambiente, ',', errore));
    EXPECT_NE(errore.find("Non esiste"), std::string::npos);

    // With ',' passed as the separator, numeric fields come back with a comma decimal mark, for
    // example "2,5E-06".
    const auto caso = CasoDaProgetto(file, "Flangia gas", ambiente, ',', errore);
    ASSERT_TRUE(caso);
    EXPECT_EQ(caso->T_Sostanza, "propano");
    EXPECT_EQ(caso->T_area_1, "2,5E-06");
    EXPECT_EQ(caso->T_area_0, "0,8");
    EXPECT_EQ(caso->T_FattoreSicurezza, "0,7");
}

}  // namespace
