// Every cell of the three cell maps, written by the program and read back by
// openpyxl, for the three kinds of case and both decimal separators.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "CasiReport.h"
#include "ClassificaZona.h"
#include "CompilazioneModelli.h"
#include "LetturaXlsx.h"
#include "Numeri.h"

namespace zepa::test {
namespace {

// Each entry is one expected cell: a sheet counted from 1, an A1-style reference, and the
// CasoCalcolo field whose text, through valore(campo), that cell must hold.
struct Atteso {
    int foglio;
    const char* cella;
    const char* campo;  // the case field whose text the cell holds
};

// The data sheet's map, as the engineer's form has it; the three cells that
// depend on the state are checked on their own.
const std::vector<Atteso> foglioDati = {
    {1, "B1", "T_società"},
    {1, "I2", "T_Impianto"},
    {1, "Q2", "T_area"},
    {1, "Z2", "T_Data"},
    {1, "AD2", "T_Revisione"},
    {1, "I3", "T_Disegno"},
    {1, "Z3", "T_Esecutore"},
    {1, "B10", "T_sostanzaaaa"},
    {1, "J10", "T_composizione"},
    {1, "L10", "T_Tinfiammabilità"},
    {1, "N10", "T_LEL"},
    {1, "P10", "T_LELp"},
    {1, "R10", "T_TensioneVapore"},
    {1, "U10", "T_Tebollizione"},
    {1, "X10", "T_densità"},
    {1, "Z10", "T_Taccensione"},
    {1, "AB10", "T_Gruppo"},
    {2, "B1", "T_società"},
    {2, "I2", "T_Impianto"},
    {2, "Q2", "T_area"},
    {2, "AB2", "T_Data"},
    {2, "AG2", "T_Revisione"},
    {2, "I3", "T_Disegno"},
    {2, "AB3", "T_Esecutore"},
    {2, "B10", "T_DescrizioneSorgente"},
    {2, "J10", "T_gradoEmissioneeee"},
    {2, "L10", "T_portata"},
    {2, "N10", "C_livelloSuolo"},
    {2, "P10", "T_sostanzaaaa"},
    {2, "Y10", "T_GradoVentilazione"},
    {2, "AB10", "C_DispVent"},
    {2, "AE10", "T_zona"},
    {2, "AG10", "T_estensione_lne_altezza"},
    {2, "AI10", "T_estensione"},
};

// The template's caption left of each header value of the data sheet, and
// the blank where the author signs.
const std::vector<std::pair<const char*, const char*>> didascalieFoglioDati[] = {
    {{"B2", "Impianto:"},
     {"O2", "Area:"},
     {"X2", "Data:"},
     {"AB2", "Revisione:"},
     {"B3", "Disegno di riferimento:"},
     {"X3", "Esecutore:"},
     {"X4", "Firma:"}},
    {{"B2", "Impianto:"},
     {"O2", "Area:"},
     {"Y2", "Data:"},
     {"AE2", "Revisione:"},
     {"B3", "Disegno di riferimento:"},
     {"Y3", "Esecutore:"},
     {"Y4", "Firma:"}},
};
// Indexed by sheet minus one: Z4 on sheet 1 and AB4 on sheet 2, each right of that sheet's
// "Firma:" caption in didascalieFoglioDati, and each must come back absent.
const char* const firma[] = {"Z4", "AB4"};

// The seven header cells a report sheet carries. Only the second gas layout moves revision,
// executor and area to the right: Intestazione(2, true) puts T_Revisione in O3, T_Esecutore in Z3
// and T_area in W4, where every other call uses K3, N3 and N4.
std::vector<Atteso> Intestazione(int foglio, bool secondoGas) {
    return {{foglio, "A1", "T_società"},
            {foglio, "C3", "T_Data"},
            {foglio, secondoGas ? "O3" : "K3", "T_Revisione"},
            {foglio, secondoGas ? "Z3" : "N3", "T_Esecutore"},
            {foglio, "F4", "T_Impianto"},
            {foglio, secondoGas ? "W4" : "N4", "T_area"},
            {foglio, "F5", "T_Disegno"}};
}

// Builds the whole map for one report kind, sheet by sheet. In the liquid report L23 holds
// T_DensAsso and the substance rows shift one down, so T_CpCv lands in L31; the gas map has
// nothing at L31, and ReportDiCalcolo checks that cell empty.
std::vector<Atteso> Report(bool liquido) {
    std::vector<Atteso> a = Intestazione(1, false);
    const std::vector<Atteso> foglio1 = {{1, "L9", "t_sorgente"},
                                         {1, "L10", "T_DescrizioneSorgente"},
                                         {1, "L11", "t_GradoEmissione"},
                                         {1, "Q11", "T_FattoreSicurezza"},
                                         {1, "L12", "C_livelloSuolo"},
                                         {1, "L13", "T_Sostanza"},
                                         {1, "L14", "t_stato"},
                                         {1, "L15", "T_Xo"},
                                         {1, "L19", "T_Sostanza"},
                                         {1, "L20", "T_composizione"},
                                         {1, "L21", "T_Tinfiammabilità"},
                                         {1, "L22", "T_densità"},
                                         {1, "L35", "c_luogo"},
                                         {1, "L36", "t_fattoreEfficaciaDescrizione"},
                                         {1, "Q36", "T_FattoreEfficacia"},
                                         {1, "L37", "C_DispVent"},
                                         {1, "L38", "T_TemperaturaAmbiente"},
                                         {1, "L39", "T_ricambi"},
                                         {1, "L40", "T_volume"},
                                         {1, "L41", "T_PortataAria"}};
    a.insert(a.end(), foglio1.begin(), foglio1.end());
    const std::vector<Atteso> gas1 = {
        {1, "L23", "t_MassaMolecolare"}, {1, "L24", "T_LELp"},           {1, "L25", "T_LEL"},
        {1, "L26", "T_Tebollizione"},    {1, "L27", "T_TensioneVapore"}, {1, "L28", "T_Taccensione"},
        {1, "L29", "T_Gruppo"},          {1, "L30", "T_CpCv"},           {1, "L45", "T_stato_1"},
        {1, "L46", "T_stato_2"},         {1, "L47", "T_stato_3"},        {1, "L48", "T_area_1"},
        {1, "L49", "T_area_0"}};
    const std::vector<Atteso> liquido1 = {
        {1, "L23", "T_DensAsso"},    {1, "L24", "t_MassaMolecolare"}, {1, "L25", "T_LELp"},
        {1, "L26", "T_LEL"},         {1, "L27", "T_Tebollizione"},    {1, "L28", "T_TensioneVapore"},
        {1, "L29", "T_Taccensione"}, {1, "L30", "T_Gruppo"},          {1, "L31", "T_CpCv"},
        {1, "L45", "T_stato_lne_1"}, {1, "L46", "T_stato_lne_4"},     {1, "L47", "T_stato_lne_2"},
        {1, "L48", "T_stato_lne_3"}, {1, "L49", "T_area_1"},          {1, "L50", "T_area_0"}};
    // A reference to one of two local vectors; both live to the end of the function, so the insert
    // that follows reads valid data.
    const auto& s1 = liquido ? liquido1 : gas1;
    a.insert(a.end(), s1.begin(), s1.end());
    const std::vector<Atteso> gas2 = {{2, "L11", "T_RegimeEmissione"},
                                      {2, "L12", "T_y"},
                                      {2, "G14", "T_portata"},
                                      {2, "F19", "T_Vz"},
                                      {2, "E26", "T_T"},
                                      {2, "P33", "T_estensione"},
                                      {2, "P34", "T_estensione_lne_altezza"},
                                      {2, "Q36", "T_ConfiguraEstensione"},
                                      {2, "B37", "T_desc0"},
                                      {2, "B38", "t_desc00"}};
    const std::vector<Atteso> liquido2 = {{2, "L9", "T_stato_lne_5"},
                                          {2, "L11", "T_stato_lne_6"},
                                          {2, "L13", "T_stato_lne_7"},
                                          {2, "L15", "T_PortataLiquido"},
                                          {2, "L17", "T_portata"},
                                          {2, "F21", "T_Vz"},
                                          {2, "E28", "T_T"},
                                          {2, "M35", "T_estensione"},
                                          {2, "M36", "T_estensione_lne_altezza"},
                                          {2, "B38", "T_desc0"},
                                          {2, "B39", "t_desc00"}};
    // The gas report's sheet 2 takes the right-hand header layout, the liquid report's keeps the
    // left one, hence !liquido.
    const std::vector<Atteso> i2 = Intestazione(2, !liquido);
    a.insert(a.end(), i2.begin(), i2.end());
    const auto& s2 = liquido ? liquido2 : gas2;
    a.insert(a.end(), s2.begin(), s2.end());
    const std::vector<Atteso> i3 = Intestazione(3, false);
    a.insert(a.end(), i3.begin(), i3.end());
    const std::vector<Atteso> s3 = {{3, "F11", "T_Vz"},
                                    {3, "B12", "T_desc1"},
                                    {3, "F14", "T_T"},
                                    {3, "B15", "T_desc2"},
                                    {3, "K17", "T_GradoVentilazione"},
                                    {3, "K18", "C_DispVent"},
                                    {3, "B20", "T_desc3"},
                                    {3, "B26", "T_zona"},
                                    {3, "K28", "T_estensione"},
                                    {3, "K29", "T_estensione_lne_altezza"}};
    a.insert(a.end(), s3.begin(), s3.end());
    return a;
}

// A cell holds the field's text as typed: a number where the text reads as
// one, the text itself otherwise, nothing for an empty text.
void Verifica(const CartellaLetta& l, int foglio, const std::string& cella, const std::string& testo, char separatore,
              const std::string& dove) {
    // An absent cell reads as nullptr, which is how both the empty and the filled case are told
    // apart below.
    const CellaLetta* x = l.cella(foglio, cella);
    if (testo.empty()) {
        EXPECT_EQ(x, nullptr) << dove << " " << foglio << "!" << cella << " dovrebbe essere vuota";
        return;
    }
    ASSERT_NE(x, nullptr) << dove << " " << foglio << "!" << cella << " vuota, attesa " << testo;
    // The same separator given to the writer decides whether the text is a number; a parse expects
    // a numeric cell equal to the parsed value, otherwise a text cell with exactly the typed
    // characters.
    if (const auto n = LeggiNumero(testo, separatore)) {
        EXPECT_EQ(x->tipo, "numero") << dove << " " << foglio << "!" << cella;
        EXPECT_DOUBLE_EQ(x->valore.toDouble(), *n) << dove << " " << foglio << "!" << cella;
    } else {
        EXPECT_EQ(x->tipo, "testo") << dove << " " << foglio << "!" << cella;
        EXPECT_EQ(x->valore.toString().toStdString(), testo) << dove << " " << foglio << "!" << cella;
    }
}

// Parameterised by decimal separator; each test gets its own temporary directory, removed when the
// fixture is destroyed, and SetUp stops the test if it could not be created so the paths from
// file() are usable.
class Mappe : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const std::string& nome) const { return dir.filePath(QString::fromStdString(nome)); }
    QTemporaryDir dir;
};

TEST_P(Mappe, FoglioDati) {
    const char sep = GetParam();
    const struct {
        const char* nome;
        CasoCalcolo caso;
        // A field name here expects that field's text in R10, S10 or T10 of sheet 2; an empty name
        // expects the cell absent, as for the typed gas rate where all three stay empty.
        const char *r10, *s10, *t10;  // fields of the state cells; "" empty; nullptr template's content
    } casi[] = {
        {"gas calcolato", GasCalcolato(sep), "T_stato_3", "T_stato_3", "T_stato_2"},
        {"gas digitato", GasDigitato(sep), "", "", ""},
        {"liquido", Liquido(sep), "T_stato_lne_7", "T_stato_lne_7", "T_stato_lne_4"},
    };
    for (const auto& k : casi) {
        // Without a zone many of the checks below would expect empty cells and pass on an unfilled
        // sheet, so an empty zone stops the case at once.
        ASSERT_FALSE(k.caso.T_zona.empty()) << k.nome;
        std::string errore;
        // The case name is part of the file name, so the three outputs sit side by side in the
        // temporary directory and none overwrites another.
        const QString uscita = file(std::string("fd ") + k.nome + ".xlsx");
        ASSERT_EQ(ScriviFoglioDati(k.caso, QStringLiteral(ZEPA_SHARE_DIR "/zepa.xlsx"), uscita, sep, errore),
                  EsitoScrittura::Riuscita)
            << errore;
        const CartellaLetta l = LeggiXlsx(uscita);
        ASSERT_TRUE(l.letta) << l.errore;
        // Each map entry is looked up in this case's fields, so one map serves all three cases and
        // both separators.
        for (const Atteso& a : foglioDati) Verifica(l, a.foglio, a.cella, k.caso.valore(a.campo), sep, k.nome);
        // An empty field name becomes an empty expected text, which makes Verifica demand that the
        // cell is absent.
        for (const auto& [cella, campo] : {std::pair{"R10", k.r10}, {"S10", k.s10}, {"T10", k.t10}})
            Verifica(l, 2, cella, *campo ? k.caso.valore(campo) : std::string(), sep, k.nome);
        // Each header value has its caption beside it; the signature's place
        // is left blank for the pen. No note on a zone of its own extent.
        for (int foglio = 1; foglio <= 2; ++foglio) {
            // didascalieFoglioDati and firma are indexed from 0, the sheets from 1.
            for (const auto& [cella, testo] : didascalieFoglioDati[foglio - 1]) {
                const CellaLetta* x = l.cella(foglio, cella);
                ASSERT_NE(x, nullptr) << k.nome << " " << foglio << "!" << cella;
                EXPECT_EQ(x->valore.toString(), QString::fromUtf8(testo)) << k.nome << " " << foglio << "!" << cella;
            }
            EXPECT_EQ(l.cella(foglio, firma[foglio - 1]), nullptr) << k.nome;
        }
        // Sheet 2's AK10 is where a note about a zone filling the whole closed place goes, as
        // ZonaEstesaATuttoIlLocale shows; none of these three cases has one.
        EXPECT_EQ(l.cella(2, "AK10"), nullptr) << k.nome;
        // The template's headings stay beside the values.
        ASSERT_NE(l.cella(2, "L6"), nullptr);
        EXPECT_EQ(l.cella(2, "L6")->valore.toString(), QStringLiteral("Portata di emissione"));
        // L10 of sheet 2 holds T_portata in foglioDati's map; its number format must be the
        // template's scientific format with two decimals.
        EXPECT_EQ(l.cella(2, "L10")->formato, "##0.00E+00");
    }
    // "Temperatura operativa" is the efflux temperature alone: a typed rate
    // has none, and the ambient temperature does not stand in for it.
    EXPECT_EQ(casi[1].caso.T_stato_3, "");
    EXPECT_EQ(casi[1].caso.T_TemperaturaAmbiente, "313");
}

TEST_P(Mappe, ReportDiCalcolo) {
    const char sep = GetParam();
    const struct {
        const char* nome;
        CasoCalcolo caso;
        bool liquido;
    } casi[] = {{"gas calcolato", GasCalcolato(sep), false},
                {"gas digitato", GasDigitato(sep), false},
                {"liquido", Liquido(sep), true}};
    for (const auto& k : casi) {
        ASSERT_FALSE(k.caso.T_zona.empty()) << k.nome;
        std::string errore;
        const QString uscita = file(std::string("report ") + k.nome + ".xlsx");
        // The template follows the kind: ZEPA_LIQ_NE.xlsx for the liquid report, zepa_SC.xlsx for
        // both gas cases.
        const EsitoScrittura esito =
            k.liquido
                ? ScriviReportLiquido(k.caso, QStringLiteral(ZEPA_SHARE_DIR "/ZEPA_LIQ_NE.xlsx"), uscita, sep, errore)
                : ScriviReportGas(k.caso, QStringLiteral(ZEPA_SHARE_DIR "/zepa_SC.xlsx"), uscita, sep, errore);
        ASSERT_EQ(esito, EsitoScrittura::Riuscita) << errore;
        const CartellaLetta l = LeggiXlsx(uscita);
        ASSERT_TRUE(l.letta) << l.errore;
        // Report(k.liquido) addresses sheets 1 to 3, so exactly three sheets must come back.
        ASSERT_EQ(l.fogli.size(), 3);
        for (const Atteso& a : Report(k.liquido)) Verifica(l, a.foglio, a.cella, k.caso.valore(a.campo), sep, k.nome);
        if (!k.liquido) {
            // The gas report's own places: L31 stays empty, K3, N3 and N4 of
            // its sheet 2 hold no header value.
            EXPECT_EQ(l.cella(1, "L31"), nullptr) << k.nome;
            // These are the header cells of the other layout; on the gas report's sheet 2 they may
            // keep template text, but no number and neither of the two strings checked below.
            for (const char* c : {"K3", "N3", "N4"}) {
                const CellaLetta* x = l.cella(2, c);
                EXPECT_TRUE(x == nullptr || x->tipo != "numero") << c;
                if (x) {
                    EXPECT_NE(x->valore.toString(), QStringLiteral("B")) << c;
                    EXPECT_NE(x->valore.toString(), QStringLiteral("ing. Bianchi")) << c;
                }
            }
        }
        // Every input of the calculation has the template's caption in B and
        // its unit in O beside the value.
        for (int riga : k.liquido ? std::vector<int>{39, 40, 41, 45, 46, 47, 48, 49, 50}
                                  : std::vector<int>{39, 40, 41, 45, 46, 47, 48, 49}) {
            const std::string r = std::to_string(riga);
            const CellaLetta* didascalia = l.cella(1, "B" + r);
            const CellaLetta* unita = l.cella(1, "O" + r);
            ASSERT_NE(didascalia, nullptr) << k.nome << " riga " << riga;
            ASSERT_NE(unita, nullptr) << k.nome << " riga " << riga;
            EXPECT_EQ(didascalia->tipo, "testo");
            EXPECT_TRUE(unita->valore.toString().startsWith(QLatin1Char('['))) << k.nome << " riga " << riga;
        }
        // The pool's area beside its caption, as ti · Qliq / (ρ · hm) gives it.
        if (k.liquido) {
            const CellaLetta* ap = l.cella(2, "L12");
            ASSERT_NE(ap, nullptr);
            ASSERT_EQ(ap->tipo, "numero");
            // The area is T_stato_lne_5 · T_PortataLiquido / (T_DensAsso · T_stato_lne_6); with
            // 60, 0.5, 800 and 0.01 it would be 60 · 0.5 / (800 · 0.01) = 3.75, and the tolerance
            // of 1e-5 relative allows ±0.0000375.
            const double atteso = *LeggiNumero(k.caso.T_stato_lne_5, sep) * *LeggiNumero(k.caso.T_PortataLiquido, sep) /
                                  (*LeggiNumero(k.caso.T_DensAsso, sep) * *LeggiNumero(k.caso.T_stato_lne_6, sep));
            EXPECT_NEAR(ap->valore.toDouble(), atteso, atteso * 1e-5);
            EXPECT_TRUE(l.cella(2, "B12")->valore.toString().startsWith(QStringLiteral("Area della pozza")));
            EXPECT_EQ(l.cella(2, "O12")->valore.toString(), QStringLiteral("[m²]"));
        }
        // Sheet 3's B31 carries the note only for a zone that fills the closed place, checked in
        // ZonaEstesaATuttoIlLocale.
        EXPECT_EQ(l.cella(3, "B31"), nullptr) << k.nome;
        // The formulas the template writes out stay formulas, and are
        // recalculated when the workbook opens.
        const CellaLetta* f = l.cella(2, k.liquido ? "L18" : "O14");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->tipo, "formula");
        // The workbook must ask for recalculation on opening and carry no stored formula results.
        EXPECT_TRUE(l.ricalcolo);
        EXPECT_FALSE(l.valoriFormule);
        EXPECT_TRUE(l.ordine);
    }
    // The calculated gas has an emission regime; the typed rate leaves it empty, which is why the
    // gas map's L11 of sheet 2 comes back empty for that case.
    EXPECT_EQ(casi[0].caso.T_RegimeEmissione.empty(), false);
    EXPECT_EQ(casi[1].caso.T_RegimeEmissione, "");
}

// A closed place its zone fills: the data sheet's extents and note, and the
// report's classification, say so instead of the computed sphere's radius;
// the report states the place's volume, air flow and air changes.
TEST_P(Mappe, ZonaEstesaATuttoIlLocale) {
    const char sep = GetParam();
    const CasoCalcolo caso = GasLocaleChiuso(sep);
    // The case must truly be one whose zone fills the place, or every check below would test the
    // ordinary sphere layout.
    ASSERT_TRUE(ZonaEstesaATuttoIlLocale(caso)) << caso.T_Vz << " " << caso.T_desc0;
    ASSERT_FALSE(caso.T_estensione.empty());
    std::string errore;
    const QString foglio = file("fd locale.xlsx");
    ASSERT_EQ(ScriviFoglioDati(caso, QStringLiteral(ZEPA_SHARE_DIR "/zepa.xlsx"), foglio, sep, errore),
              EsitoScrittura::Riuscita)
        << errore;
    const CartellaLetta fd = LeggiXlsx(foglio);
    ASSERT_TRUE(fd.letta) << fd.errore;
    Verifica(fd, 2, "AG10", "tutto il locale", sep, "foglio dati");
    Verifica(fd, 2, "AI10", "tutto il locale", sep, "foglio dati");
    // The note gives the place's volume, the same 200 that the report's L40 must hold.
    Verifica(fd, 2, "AK10", "zona estesa a tutto il locale (V0 = 200 m³)", sep, "foglio dati");
    Verifica(fd, 2, "AE10", caso.T_zona, sep, "foglio dati");

    const QString report = file("report locale.xlsx");
    ASSERT_EQ(ScriviReportGas(caso, QStringLiteral(ZEPA_SHARE_DIR "/zepa_SC.xlsx"), report, sep, errore),
              EsitoScrittura::Riuscita)
        << errore;
    const CartellaLetta r = LeggiXlsx(report);
    ASSERT_TRUE(r.letta) << r.errore;
    Verifica(r, 1, "L35", "chiuso", sep, "report");
    Verifica(r, 1, "L39", caso.T_ricambi, sep, "report");
    // Written as "200", the volume reads as a number with either separator, so Verifica expects
    // the numeric cell 200.
    Verifica(r, 1, "L40", "200", sep, "report");
    Verifica(r, 1, "L41", caso.T_PortataAria, sep, "report");
    Verifica(r, 3, "K28", "tutto il locale", sep, "report");
    Verifica(r, 3, "K29", "tutto il locale", sep, "report");
    Verifica(r, 3, "B31",
             "zona estesa a tutto il locale (V0 = 200 m³): l'estensione calcolata sul foglio 2 non delimita la zona",
             sep, "report");
    // The release sheet keeps the computed figure, under its own caption.
    Verifica(r, 2, "P33", caso.T_estensione, sep, "report");
    Verifica(r, 2, "B37", caso.T_desc0, sep, "report");
}

// The name generator turns the parameter into Virgola or Punto, so each separator's run is named
// apart in the results.
INSTANTIATE_TEST_SUITE_P(Separatori, Mappe, ::testing::Values(',', '.'),
                         [](const ::testing::TestParamInfo<char>& p) { return p.param == ',' ? "Virgola" : "Punto"; });

// The project's data sheet: one row per source, each substance once, in the
// order first met.
TEST(FoglioDatiProgetto, UnaRigaPerSorgente) {
    // The third case gets its own description and another area, so the three sources are told
    // apart and the area differs between sources.
    std::vector<CasoCalcolo> casi = {GasCalcolato(','), Liquido(','), GasDigitato(',')};
    casi[2].T_DescrizioneSorgente = "Punto di prelievo PP-3";
    casi[2].T_area = "altra area";
    QTemporaryDir dir;
    const QString uscita = dir.filePath(QStringLiteral("progetto.xlsx"));
    std::string errore;
    ASSERT_EQ(ScriviFoglioDatiProgetto(casi, QStringLiteral(ZEPA_SHARE_DIR "/zepa.xlsx"), uscita, ',', errore),
              EsitoScrittura::Riuscita)
        << errore;
    const CartellaLetta l = LeggiXlsx(uscita);
    ASSERT_TRUE(l.letta) << l.errore;
    // Sheet 2 has one row per case, from row 10 in the order given: rows 10, 11 and 12.
    for (int i = 0; i < 3; ++i) {
        const std::string r = std::to_string(10 + i);
        Verifica(l, 2, "B" + r, casi[static_cast<std::size_t>(i)].T_DescrizioneSorgente, ',', "progetto");
        Verifica(l, 2, "AE" + r, casi[static_cast<std::size_t>(i)].T_zona, ',', "progetto");
    }
    // Substances appear once each in the order first met: the two gas cases give propano once, in
    // B10, toluene follows in B11, and B12 stays empty.
    Verifica(l, 1, "B10", "propano", ',', "progetto");
    Verifica(l, 1, "B11", "toluene", ',', "progetto");
    EXPECT_EQ(l.cella(1, "B12"), nullptr);
    // The plant is the project's; the area differs between sources.
    Verifica(l, 2, "I2", casi[0].T_Impianto, ',', "progetto");
    // With areas differing between sources, the shared area cell is left empty rather than filled
    // from the first case.
    EXPECT_EQ(l.cella(2, "Q2"), nullptr);
    Verifica(l, 2, "I3", casi[0].T_Disegno, ',', "progetto");
    // The project header heads both sheets.
    for (int foglio = 1; foglio <= 2; ++foglio) {
        // The header values come from the first case; the date, revision and executor cells move
        // right on sheet 2, as in foglioDati's map.
        Verifica(l, foglio, "B1", casi[0].T_societa, ',', "progetto");
        Verifica(l, foglio, foglio == 1 ? "Z2" : "AB2", casi[0].T_Data, ',', "progetto");
        Verifica(l, foglio, foglio == 1 ? "AD2" : "AG2", casi[0].T_Revisione, ',', "progetto");
        Verifica(l, foglio, foglio == 1 ? "Z3" : "AB3", casi[0].T_Esecutore, ',', "progetto");
    }
}

}  // namespace
}  // namespace zepa::test
