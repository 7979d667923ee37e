/*
 * Runs the command-line calculator through Esegui, feeding case text on standard input or naming
 * case files, and checks its exit status, its key=value lines on standard output and its messages
 * on standard error. The statuses the tests hold to are 0 for a finished run, 1 for a run the
 * checks or the computation stop, and 2 for bad input or arguments, which prints nothing.
 * gasMinimo is the shared base case, and esempio reads the shipped example files that other cases
 * are built from.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "FileProva.h"
#include "StrumentoProva.h"

namespace {

using Uscita = zepa::test::EsitoStrumento;
using zepa::test::Contenuto;
using zepa::test::Esegui;

// Besides the fields, it holds a comment line, a blank line and a last line with blanks around key
// and value and a CRLF ending, so every test that expects it to compute also expects the reader to
// accept these.
const std::string gasMinimo =
    "# propano, portata digitata\n"
    "\n"
    "t_stato=gas o vapore in singola fase\n"
    "t_MassaMolecolare=44,1\nT_CpCv=1,13\nT_LEL=0,038\nT_LELp=2,1\n"
    "t_GradoEmissione=secondo\nT_FattoreSicurezza=0,5\nT_FattoreEfficacia=1\n"
    "c_luogo=aperto\nC_DispVent=buona\nT_ricambi=0,03\n"
    "  T_stato_1 = 1E-03  \r\n";

// Each shipped example must finish with the point separator, with an empty standard error and with
// a zone and an extent printed.
TEST(ZepaCalcola, EsempiDistribuiti) {
    for (const char* file : {"gas-propano.caso", "liquido-toluene.caso"}) {
        const auto u = Esegui({"--separatore", ".", QStringLiteral(ZEPA_ESEMPI "/") + QString::fromLatin1(file)});
        EXPECT_EQ(u.codice, 0) << file << u.err;
        EXPECT_EQ(u.err, "") << file;
        EXPECT_NE(zepa::test::Stampato(u.out, "T_zona"), "") << file;
        EXPECT_NE(zepa::test::Stampato(u.out, "T_estensione"), "") << file;
    }
}

TEST(ZepaCalcola, RisultatiInOrdineDaStandardInput) {
    const auto u = Esegui({"--separatore", ","}, gasMinimo);
    EXPECT_EQ(u.codice, 0) << u.err;
    // rfind from position 0 only matches at the start, so this checks that the output begins with
    // these results in this order; the typed flow 1E-03 comes out as 1,00E-03, and the three
    // fields the gas case leaves unset are printed empty.
    EXPECT_EQ(u.out.rfind("T_portata=1,00E-03\nT_RegimeEmissione=\nT_y=\nT_PortataLiquido=\nT_Vz=1,87\nT_T=152\n", 0),
              0u)
        << u.out;
    EXPECT_EQ(zepa::test::Stampato(u.out, "T_zona"), "zona 2");
    // After the shown results, the values the later steps used.
    EXPECT_EQ(zepa::test::Stampato(u.out, "T_portata_valore"), "0,001");
    // Starting the search at size() - 2 skips the final newline, so the substring is the last
    // line; its first 32 characters are exactly the key T_estensione_lne_altezza_valore=.
    EXPECT_EQ(u.out.substr(u.out.rfind('\n', u.out.size() - 2) + 1).substr(0, 32), "T_estensione_lne_altezza_valore=");
}

TEST(ZepaCalcola, IngressoErratoNonCalcolaNulla) {
    struct {
        std::string ingresso;
        std::string errore;
    } casi[] = {
        {gasMinimo + "T_nessuno=3\n", "riga 15: campo sconosciuto \"T_nessuno\""},
        {"t_stato=gas o vapore in singola fase\nsenza uguale\n", "riga 2: manca il segno '='"},
    };
    for (const auto& c : casi) {
        const auto u = Esegui({"--separatore", ","}, c.ingresso);
        EXPECT_EQ(u.codice, 2);
        EXPECT_EQ(u.out, "");
        EXPECT_NE(u.err.find(c.errore), std::string::npos) << u.err;
    }
    // A separator other than comma or point, an unknown option and a case file in a missing folder
    // are each refused with status 2.
    EXPECT_EQ(Esegui({"--separatore", ";"}).codice, 2);
    EXPECT_EQ(Esegui({"--sconosciuta"}).codice, 2);
    EXPECT_EQ(Esegui({"/nessuna/cartella/caso.txt"}).codice, 2);
}

TEST(ZepaCalcola, MessaggiSuStandardErrorEStatoUnoSeIlCalcoloSiFerma) {
    // Without molecular mass and Cp/Cv the run stops with status 1, names both in its warnings and
    // prints no T_Vz.
    const auto u = Esegui({"--separatore", ","}, "t_stato=gas o vapore in singola fase\nT_LEL=0,038\nT_LELp=2,1\n");
    EXPECT_EQ(u.codice, 1);
    EXPECT_NE(u.err.find("avviso: Attenzione!\n  Non è stata definita la massa molecolare"), std::string::npos)
        << u.err;
    EXPECT_NE(u.err.find("rapporto Cp/Cv"), std::string::npos);
    EXPECT_EQ(zepa::test::Stampato(u.out, "T_Vz"), "");

    // An empty ambient temperature passes the substance checks and stops in the computation with
    // the generic calculation error.
    const auto f = Esegui({"--separatore", ","}, gasMinimo + "T_TemperaturaAmbiente=\n");
    EXPECT_EQ(f.codice, 1);
    EXPECT_NE(f.err.find("messaggio: Attenzione! Errore di calcolo, verificare i dati immessi"), std::string::npos);
}

TEST(ZepaCalcola, FileErroriCreatoConIntestazioneEPoiAccodato) {
    QTemporaryDir dir;
    const QString p = dir.filePath("calcoli.err");
    const QStringList args{"--separatore", ",", "--errori", p};
    Esegui(args, gasMinimo + "T_TemperaturaAmbiente=\n");
    Esegui(args, gasMinimo + "T_Xo=0\n");
    const QByteArray c = Contenuto(p);
    ASSERT_FALSE(c.isEmpty());
    // The header starts with 88 asterisks and a CRLF ending.
    EXPECT_TRUE(c.startsWith(QByteArray(88, '*') + "\r\n"));
    EXPECT_EQ(c.count("098-01-000          ["), 2);  // both runs, header written once
    EXPECT_EQ(c.count("011-01-000          ["), 1);
    EXPECT_EQ(c.count("ZEPA - FILE DI SPECIFICA"), 1);
}

std::string esempio(const char* file) {
    std::ifstream f(std::string(ZEPA_ESEMPI "/") + file);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(ZepaCalcola, QuantitaNonPositiveNonDannoUnaZona) {
    // A physical quantity of zero or below, given in a case file, goes the road
    // of a text that is no number: the same messages and results, no zone.
    struct {
        const char* file;
        const char* campo;
    } casi[] = {
        {"gas-propano.caso", "T_TemperaturaAmbiente"},
        {"gas-propano.caso", "T_ricambi"},
        {"gas-propano.caso", "T_volume"},
        {"gas-propano.caso", "T_PortataAria"},
        {"gas-propano.caso", "T_FattoreEfficacia"},
        {"gas-propano.caso", "T_FattoreSicurezza"},
        {"gas-propano.caso", "T_LEL"},
        {"gas-propano.caso", "T_LELp"},
        {"gas-propano.caso", "t_MassaMolecolare"},
        {"gas-propano.caso", "T_CpCv"},
        {"gas-propano.caso", "T_stato_1"},
        {"gas-propano.caso", "T_stato_2"},
        {"gas-propano.caso", "T_stato_3"},
        {"gas-propano.caso", "T_area_1"},
        {"gas-propano.caso", "T_area_0"},
        {"gas-propano.caso", "T_Xo"},
        {"liquido-toluene.caso", "T_stato_lne_1"},
        {"liquido-toluene.caso", "T_stato_lne_4"},
        {"liquido-toluene.caso", "T_stato_lne_7"},
        {"liquido-toluene.caso", "T_DensAsso"},
        {"liquido-toluene.caso", "T_densità"},
        {"liquido-toluene.caso", "T_TensioneVapore"},
        {"liquido-toluene.caso", "T_stato_lne_5"},
        {"liquido-toluene.caso", "T_stato_lne_6"},
        {"liquido-toluene.caso", "T_ricambi"},
        {"liquido-toluene.caso", "T_volume"},
        {"liquido-toluene.caso", "T_PortataAria"},
        {"liquido-toluene.caso", "T_TemperaturaAmbiente"},
    };
    const QStringList args{"--separatore", "."};
    for (const auto& c : casi) {
        // The field's line goes after the whole example, and the run with "abc" in its place is
        // the reference that each numeric value is compared against.
        const std::string base = esempio(c.file) + "\n" + c.campo + "=";
        const auto testo = Esegui(args, base + "abc\n");
        std::vector<std::string> valori{"0", "-0.03"};
        // A Cp/Cv of 1 is refused too, so this field is tried with three values and every other
        // field with two.
        if (std::string_view(c.campo) == "T_CpCv") valori.push_back("1");
        for (const std::string& v : valori) {
            const auto u = Esegui(args, base + v + "\n");
            const std::string dove = std::string(c.file) + ' ' + c.campo + '=' + v;
            EXPECT_EQ(u.codice, 1) << dove;
            EXPECT_EQ(zepa::test::Stampato(u.out, "T_zona"), "") << dove;
            EXPECT_EQ(u.out, testo.out) << dove;
            // The message names the value that stopped the run as typed; the
            // rest is word for word the one for a text that is no number.
            std::string err = u.err;
            // Only the first quoted occurrence is swapped: for v = -0.03, «-0.03» becomes «abc»,
            // after which the whole standard error must match the "abc" run.
            const std::string citato = "\u00ab" + v + "\u00bb";
            if (const auto p = err.find(citato); p != std::string::npos)
                err.replace(p, citato.size(), "\u00ababc\u00bb");
            EXPECT_EQ(err, testo.err) << dove;
            EXPECT_NE(u.err, "") << dove;
        }
    }
}

TEST(ZepaCalcola, IRisultatiDatiNelCasoNonVengonoRipetuti) {
    // Results are outputs: those a case file gives are emptied before the run
    // and named on standard error, never echoed as if computed.
    const auto pulito = Esegui({"--separatore", ","}, gasMinimo);
    // T_zona is given twice, yet the notice names it once, in the order of first appearance: T_y,
    // T_zona, T_Vz.
    const auto u = Esegui({"--separatore", ","}, "T_y=-inf\nT_zona=nan\nT_Vz=0,01\nT_zona=zona 0\n" + gasMinimo);
    EXPECT_EQ(u.codice, 0);
    EXPECT_EQ(u.out, pulito.out);
    EXPECT_EQ(u.err,
              "zepa-calcola: avviso: il caso contiene dei risultati, svuotati prima del calcolo: T_y, T_zona, "
              "T_Vz\n");

    // A run the substance check stops must not print the given zone either.
    const auto fermo = Esegui({"--separatore", ","},
                              "t_stato=gas o vapore in singola fase\nT_zona=zona non pericolosa\n"
                              "T_estensione=0,00\nT_desc1=Desc1\n");
    EXPECT_EQ(fermo.codice, 1);
    EXPECT_EQ(zepa::test::Stampato(fermo.out, "T_zona"), "");
    EXPECT_EQ(zepa::test::Stampato(fermo.out, "T_estensione"), "");
    // The notice ends after T_estensione, so T_desc1, although given, is not among the emptied
    // results.
    EXPECT_NE(fermo.err.find("svuotati prima del calcolo: T_zona, T_estensione\n"), std::string::npos) << fermo.err;

    // Results left as an untouched case holds them are no cause for a notice.
    EXPECT_EQ(Esegui({"--separatore", ","}, gasMinimo + "T_zona=\nT_y=Y\n").err, "");
}

}  // namespace
