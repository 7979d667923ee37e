// The calculation note and the drawing from the command line, read back as a
// checking engineer's tools would: pdftotext for the PDF, the SVG's own text.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <sstream>

#include "FileProva.h"
#include "Ambiente.h"
#include "CasoCalcolo.h"
#include "Esegui.h"
#include "LetturaCaso.h"
#include "NotaDiCalcolo.h"
#include "StrumentoProva.h"
#include "Traccia.h"
#include "Versione.h"

namespace {

const std::string sostanzaGas =
    "t_stato=gas o vapore in singola fase\n"
    "T_DescrizioneSorgente=Flangia FL-12\nT_Impianto=Deposito GPL\nT_area=Baia 3\n"
    "T_sostanzaaaa=propano\nt_MassaMolecolare=44,1\nT_CpCv=1,13\nT_LEL=0,038\nT_LELp=2,1\n"
    "t_GradoEmissione=secondo\nT_FattoreSicurezza=0,5\nT_FattoreEfficacia=1\n"
    "C_livelloSuolo=No\nc_luogo=aperto\nC_DispVent=buona\nT_ricambi=0,03\n";

const std::string gasCalcolato = sostanzaGas +
                                 "T_ConfiguraEstensione=forma cilindrica flusso sonico\n"
                                 "T_stato_2=3E+05\nT_stato_3=293\nT_area_1=1E-04\nT_area_0=0,61\n";

const std::string gasDigitato = sostanzaGas + "T_ConfiguraEstensione=forma sferica BGT SHA1\nT_stato_1=0,00123\n";

const std::string liquido =
    "t_stato=liquido o gas liquefatto refrigerato che non evapora nell'emissione\n"
    "T_DescrizioneSorgente=Tenuta pompa P-204\n"
    "T_sostanzaaaa=toluene\nt_MassaMolecolare=92,14\nT_densità=3,18\nT_DensAsso=867\nT_LEL=0,042\n"
    "T_LELp=1,1\nT_TensioneVapore=2900\n"
    "t_GradoEmissione=primo\nT_FattoreSicurezza=0,25\nT_FattoreEfficacia=2\n"
    "C_livelloSuolo=Sì\nc_luogo=aperto\nC_DispVent=adeguata\nT_ricambi=0,03\n"
    "T_stato_lne_2=3\nT_stato_lne_3=0,5\nT_stato_lne_4=2E+05\nT_stato_lne_7=293\n"
    "T_area_1=1E-05\nT_area_0=0,61\n";

// A pressure below the ambient one: the second expansion factor is the root
// of a negative number.
const std::string gasFallito = sostanzaGas +
                               "T_ConfiguraEstensione=forma sferica\n"
                               "T_stato_2=5E+04\nT_stato_3=293\nT_area_1=1E-04\nT_area_0=0,61\n";

// A closed place of 200 m³ that the zone fills (Vz above V0/8), the extent by
// the geometric sphere of a source at ground level.
const std::string gasLocaleChiuso =
    "t_stato=gas o vapore in singola fase\n"
    "T_DescrizioneSorgente=Valvola V-7\nT_Impianto=Cabina di decompressione\nT_area=Locale 2\n"
    "T_società=Gas Nord S.p.A.\nT_Esecutore=ing. Bianchi\n"
    "T_sostanzaaaa=propano\nt_MassaMolecolare=44,1\nT_CpCv=1,13\nT_LEL=0,038\nT_LELp=2,1\n"
    "t_GradoEmissione=secondo\nT_FattoreSicurezza=0,5\nT_FattoreEfficacia=1\n"
    "C_livelloSuolo=Sì\nc_luogo=chiuso\nC_DispVent=buona\n"
    "T_volume=200\nT_PortataAria=0,3\nT_ricambi=1,5E-03\n"
    "T_ConfiguraEstensione=forma sferica\n"
    "T_stato_2=3E+05\nT_stato_3=293\nT_area_1=2,5E-06\nT_area_0=0,61\n";

class Muto : public zepa::Ambiente {
public:
    zepa::Risposta messaggio(const std::string&, zepa::Icona, zepa::Pulsanti) override { return zepa::Risposta::Ok; }
    void beep() override {}
    void ScriviErrore(const std::string&) override {}
};

// Whitespace of any kind and length read as one blank: the PDF's line breaks
// fall where the page is full, not where the sentence ends.
QString normale(QString s) { return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }

QString testoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral(ZEPA_PDFTOTEXT),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return normale(QString::fromUtf8(p.readAllStandardOutput()));
}

using Uscita = zepa::test::EsitoStrumento;
using zepa::test::Contenuto;

// The same case computed here with its record, to know what the note must say.
struct Registrato {
    zepa::CasoCalcolo caso;
    zepa::Traccia traccia;
    zepa::EsitoCalcolo esito;
};

std::unique_ptr<Registrato> registra(const std::string& ingresso) {
    auto r = std::make_unique<Registrato>();
    std::istringstream in(ingresso);
    EXPECT_TRUE(zepa::LeggiCaso(in, r->caso).ok);
    Muto m;
    zepa::Contesto ctx{r->caso, m, ',', &r->traccia};
    r->esito = zepa::Esegui_Click(ctx);
    return r;
}

void contiene(const QString& testo, const QString& atteso, const char* cosa) {
    EXPECT_TRUE(testo.contains(normale(atteso))) << cosa << ": manca «" << atteso.toStdString() << "»";
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// The note is read and signed by an engineer: captions only, none of the
// program's field names (T_società, t_stato, C_livelloSuolo, cmb_Stato ...).
void senzaNomiDiCampo(const QString& testo, const char* cosa) {
    const auto nome = QRegularExpression(QStringLiteral("\\b(?:[TtCc]|cmb)_\\w+")).match(testo);
    EXPECT_FALSE(nome.hasMatch()) << cosa << ": nome di campo «" << nome.captured(0).toStdString() << "»";
}

struct CasoNota {
    const char* nome;
    const std::string* ingresso;
};

class Nota : public ::testing::TestWithParam<CasoNota> {};

TEST_P(Nota, OgniRisultatoEOgniGrandezzaIntermediaSiLeggonoNelPdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nota.pdf"));
    const auto u = zepa::test::Esegui({"--separatore", ",", "--nota", pdf}, *GetParam().ingresso);
    ASSERT_EQ(u.codice, 0) << u.err;
    const QString t = testoPdf(pdf);
    const auto r = registra(*GetParam().ingresso);
    const zepa::CasoCalcolo& c = r->caso;

    // The results as the window shows them, beside the window's captions.
    contiene(t, QStringLiteral("Portata [Kg/s] ") + q(c.T_portata), "portata");
    contiene(t, QStringLiteral("Vz [m3] ") + q(c.T_Vz), "Vz");
    contiene(t, QStringLiteral("t [s] ") + q(c.T_T), "t");
    contiene(t, QStringLiteral("Classificazione ") + q(c.T_zona), "zona");
    contiene(t,
             QStringLiteral("Estensione orizz./vert. [m] ") + q(c.T_estensione) + QStringLiteral(" / ") +
                 q(c.T_estensione_lne_altezza),
             "estensione");
    if (!c.T_RegimeEmissione.empty())
        contiene(t, QStringLiteral("Regime emissione ") + q(c.T_RegimeEmissione), "regime");
    for (const std::string* frase :
         {&c.T_desc1.testo(), &c.T_desc2.testo(), &c.T_desc3.testo(), &c.T_desc0.testo(), &c.t_desc00.testo()})
        if (!frase->empty()) contiene(t, q(*frase).trimmed(), "frase");
    contiene(t, QStringLiteral("CEI EN 60079-10 (CEI 31-30) e la guida CEI 31-35:1999"), "metodo");
    contiene(t, QStringLiteral("R = 8314 J/(kmol·K)"), "costante");
    contiene(t, QStringLiteral("ZEPA, versione ") + QString::fromLatin1(zepa::versioneProgramma), "versione");
    senzaNomiDiCampo(t, GetParam().nome);

    // Every quantity of the record: its formula with the numbers, its value.
    int grandezze = 0;
    for (const zepa::Voce& v : r->traccia.voci()) {
        if (v.tipo == zepa::TipoVoce::Grandezza) {
            ++grandezze;
            contiene(t, zepa::FormulaSimbolica(v, ','), v.def->chiave.data());
            const QString numeri = zepa::FormulaNumerica(v, ',');
            contiene(t,
                     (numeri.isEmpty() ? QString() : QStringLiteral("= ") + numeri + QStringLiteral(" ")) +
                         QStringLiteral("= ") + zepa::ValoreVoce(v, ','),
                     v.def->chiave.data());
        } else if (v.tipo == zepa::TipoVoce::Visualizzato || v.tipo == zepa::TipoVoce::Regola ||
                   v.tipo == zepa::TipoVoce::Modello) {
            contiene(t, q(v.testo), "testo della traccia");
        }
    }
    EXPECT_GT(grandezze, 8);
}

INSTANTIATE_TEST_SUITE_P(Casi, Nota,
                         ::testing::Values(CasoNota{"GasCalcolato", &gasCalcolato},
                                           CasoNota{"GasConPortataDigitata", &gasDigitato},
                                           CasoNota{"Liquido", &liquido}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(NotaFallita, NominaIlPassoEIlValore) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nota.pdf"));
    const auto u = zepa::test::Esegui({"--separatore", ",", "--nota", pdf}, gasFallito);
    EXPECT_EQ(u.codice, 1);
    const QString t = testoPdf(pdf);
    contiene(t, QStringLiteral("Calcolo non concluso"), "titolo");
    contiene(t, QStringLiteral("Il calcolo si è fermato al passo «F2 - secondo fattore di espansione»"), "passo");
    contiene(t, QStringLiteral("F2 = (1 − pa/p ^ ((γ − 1) / γ)) ^ 0,5"), "formula del passo");
    contiene(t, QStringLiteral("= (1 − 2,026 ^ ((1,13 − 1) / 1,13)) ^ 0,5"), "valori del passo");
    contiene(t,
             QStringLiteral("calcolo della portata del gas: potenza frazionaria di un numero negativo (codice "
                            "003-01-000)"),
             "motivo");
    contiene(t, QStringLiteral("Nessuna estensione calcolata"), "disegno");
}

// A zone that fills its closed place: the note says so where the extent
// stands and draws the place, not the sphere; the sphere of a source at
// ground level is said to have the volume Vz.
TEST(NotaLocaleIntero, LaZonaRiempieIlLocale) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nota.pdf"));
    const QString svg = dir.filePath(QStringLiteral("zona.svg"));
    const auto u = zepa::test::Esegui({"--separatore", ",", "--nota", pdf, "--schema", svg}, gasLocaleChiuso);
    ASSERT_EQ(u.codice, 0) << u.err;
    const auto r = registra(gasLocaleChiuso);
    ASSERT_EQ(r->caso.T_desc0, "il volume dell'area pericolosa deve essere esteso a tutto il locale") << r->caso.T_Vz;
    const QString t = testoPdf(pdf);
    contiene(t, QStringLiteral("sfera con centro nella sorgente al suolo, di volume uguale a Vz"), "sfera");
    EXPECT_FALSE(t.contains(QStringLiteral("volume 3 Vz")));
    contiene(t,
             QStringLiteral("Estensione orizz./vert. [m] zona estesa a tutto il locale (estensione calcolata ") +
                 q(r->caso.T_estensione) + QStringLiteral(" / ") + q(r->caso.T_estensione_lne_altezza) +
                 QStringLiteral(")"),
             "estensione");
    contiene(t, QStringLiteral("La zona è estesa a tutto il locale chiuso"), "didascalia del disegno");
    contiene(t, QStringLiteral("Pianta del locale"), "pianta");
    contiene(t, QStringLiteral("volume del locale V0 = 200 m³"), "volume nel disegno");
    EXPECT_FALSE(t.contains(QStringLiteral("Scala 1:"))) << "un locale di forma ignota non ha scala";
    contiene(t, QStringLiteral("Volume del locale V0 [m³] 200"), "volume tra gli ingressi");
    contiene(t, QStringLiteral("Società Gas Nord S.p.A."), "società");
    contiene(t, QStringLiteral("ZEPA, versione ") + QString::fromLatin1(zepa::versioneProgramma), "versione");
    senzaNomiDiCampo(t, "locale chiuso");

    const QString s = QString::fromUtf8(Contenuto(svg));
    ASSERT_FALSE(s.isEmpty());
    EXPECT_TRUE(s.contains(QStringLiteral("zona estesa a tutto il locale")));
    // No sphere: the only circles are the source's dots (0,8 mm).
    auto cerchi = QRegularExpression(QStringLiteral("<circle [^>]*r=\"([0-9.]+)\"")).globalMatch(s);
    while (cerchi.hasNext()) EXPECT_LT(cerchi.next().captured(1).toDouble(), 10) << "una sfera nel disegno del locale";
}

// The drawing: the zone's radius and height at the scale it states. One SVG
// user unit is 0.1 mm.
TEST(Schema, RaggioEAltezzaInScala) {
    struct {
        const char* nome;
        const std::string* ingresso;
        bool cilindro;
    } casi[] = {
        {"cilindro sonico", &gasCalcolato, true}, {"sfera BGT", &gasDigitato, false}, {"liquido", &liquido, true}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir dir;
        const QString svg = dir.filePath(QStringLiteral("zona.svg"));
        const auto u = zepa::test::Esegui({"--separatore", ",", "--schema", svg}, *caso.ingresso);
        ASSERT_EQ(u.codice, 0) << u.err;
        const QString s = QString::fromUtf8(Contenuto(svg));
        ASSERT_FALSE(s.isEmpty());
        const auto scala = QRegularExpression(QStringLiteral("Scala 1:([0-9.]+)")).match(s);
        ASSERT_TRUE(scala.hasMatch());
        const double unita = 1000.0 / scala.captured(1).toDouble() * 10;  // SVG units per metre
        const auto r = registra(*caso.ingresso);
        const double R = QString::fromStdString(r->caso.T_estensione).replace(',', '.').toDouble() * unita;
        const double h = QString::fromStdString(r->caso.T_estensione_lne_altezza).replace(',', '.').toDouble() * unita;

        // Plan: a circle of the zone's radius.
        bool pianta = false;
        auto cerchi = QRegularExpression(QStringLiteral("<circle [^>]*r=\"([0-9.]+)\"")).globalMatch(s);
        while (cerchi.hasNext()) {
            const double rc = cerchi.next().captured(1).toDouble();
            pianta = pianta || std::fabs(rc - R) < 0.05;
        }
        EXPECT_TRUE(pianta) << "nessun cerchio di raggio " << R;
        if (caso.cilindro) {
            // Elevation: the cylinder as wide as the zone and as high as its vertical extent.
            bool prospetto = false;
            auto rett = QRegularExpression(QStringLiteral("<rect [^>]*width=\"([0-9.]+)\" height=\"([0-9.]+)\""))
                            .globalMatch(s);
            while (rett.hasNext()) {
                const auto m = rett.next();
                prospetto = prospetto || (std::fabs(m.captured(1).toDouble() - 2 * R) < 0.05 &&
                                          std::fabs(m.captured(2).toDouble() - h) < 0.05);
            }
            EXPECT_TRUE(prospetto) << "nessun rettangolo " << 2 * R << " x " << h;
        }
        EXPECT_TRUE(s.contains(QString::fromStdString(r->caso.T_zona))) << "il nome della zona";
    }
}

TEST(Schema, SenzaEstensioneNonSiScrive) {
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("zona.svg"));
    const auto u = zepa::test::Esegui({"--separatore", ",", "--schema", svg}, gasFallito);
    EXPECT_EQ(u.codice, 3);
    EXPECT_FALSE(QFile::exists(svg));
    EXPECT_NE(u.err.find("nessuna estensione calcolata"), std::string::npos) << u.err;
    // A note into a folder that is not there is refused before the run, as
    // every output that cannot be written.
    const auto v = zepa::test::Esegui({"--separatore", ",", "--nota", "/nessuna/cartella/nota.pdf"}, gasCalcolato);
    EXPECT_EQ(v.codice, 2);
    EXPECT_NE(v.err.find("la cartella /nessuna/cartella non esiste"), std::string::npos) << v.err;
}

}  // namespace

// A zone that fills its closed place: the note's drawing shows the place,
// as its text says, never a sphere of the computed radius.
TEST(Schema, ZonaEstesaATuttoIlLocale) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nota.pdf"));
    const Uscita u =
        zepa::test::Esegui({"--separatore", ",", "--progetto", QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr"),
                            "--sorgente", "Drenaggio serbatoio di servizio S-201", "--nota", pdf});
    ASSERT_EQ(u.codice, 0) << u.err;
    ASSERT_NE(u.out.find("esteso a tutto il locale"), std::string::npos) << u.out;
    const QString t = testoPdf(pdf);
    contiene(t, QStringLiteral("La zona è estesa a tutto il locale chiuso"), "didascalia");
    contiene(t, QStringLiteral("estesa a tutto il locale"), "disegno");
    EXPECT_FALSE(t.contains(QStringLiteral("Pianta e prospetto nella stessa scala")));
}
