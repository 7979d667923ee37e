// Every cell of the three cell maps, written by the program and read back by
// openpyxl, for the three kinds of case and both decimal separators.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "CasiReport.h"
#include "CompilazioneModelli.h"
#include "LetturaXlsx.h"
#include "Numeri.h"

namespace zepa::test {
namespace {

struct Atteso {
    int foglio;
    const char* cella;
    const char* campo;  // the case field whose text the cell holds
};

// The data sheet's map, as the engineer's form has it; the three cells that
// depend on the state are checked on their own.
const std::vector<Atteso> foglioDati = {
    {1, "I2", "T_Impianto"},
    {1, "Q2", "T_area"},
    {1, "I3", "T_Disegno"},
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
    {2, "I2", "T_Impianto"},
    {2, "Q2", "T_area"},
    {2, "I3", "T_Disegno"},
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

std::vector<Atteso> Intestazione(int foglio, bool secondoGas) {
    return {{foglio, "A1", "T_società"},
            {foglio, "C3", "T_Data"},
            {foglio, secondoGas ? "O3" : "K3", "T_Revisione"},
            {foglio, secondoGas ? "Z3" : "N3", "T_Esecutore"},
            {foglio, "F4", "T_Impianto"},
            {foglio, secondoGas ? "W4" : "N4", "T_area"},
            {foglio, "F5", "T_Disegno"}};
}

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
                                         {1, "L38", "T_TemperaturaAmbiente"}};
    a.insert(a.end(), foglio1.begin(), foglio1.end());
    const std::vector<Atteso> gas1 = {{1, "L23", "t_MassaMolecolare"},
                                      {1, "L24", "T_LELp"},
                                      {1, "L25", "T_LEL"},
                                      {1, "L26", "T_Tebollizione"},
                                      {1, "L27", "T_TensioneVapore"},
                                      {1, "L28", "T_Taccensione"},
                                      {1, "L29", "T_Gruppo"},
                                      {1, "L30", "T_CpCv"}};
    const std::vector<Atteso> liquido1 = {
        {1, "L23", "T_DensAsso"},    {1, "L24", "t_MassaMolecolare"}, {1, "L25", "T_LELp"},
        {1, "L26", "T_LEL"},         {1, "L27", "T_Tebollizione"},    {1, "L28", "T_TensioneVapore"},
        {1, "L29", "T_Taccensione"}, {1, "L30", "T_Gruppo"},          {1, "L31", "T_CpCv"}};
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
                                    {3, "B26", "T_zona"}};
    a.insert(a.end(), s3.begin(), s3.end());
    return a;
}

// A cell holds the field's text as typed: a number where the text reads as
// one, the text itself otherwise, nothing for an empty text.
void Verifica(const CartellaLetta& l, int foglio, const std::string& cella, const std::string& testo, char separatore,
              const std::string& dove) {
    const CellaLetta* x = l.cella(foglio, cella);
    if (testo.empty()) {
        EXPECT_EQ(x, nullptr) << dove << " " << foglio << "!" << cella << " dovrebbe essere vuota";
        return;
    }
    ASSERT_NE(x, nullptr) << dove << " " << foglio << "!" << cella << " vuota, attesa " << testo;
    if (const auto n = LeggiNumero(testo, separatore)) {
        EXPECT_EQ(x->tipo, "numero") << dove << " " << foglio << "!" << cella;
        EXPECT_DOUBLE_EQ(x->valore.toDouble(), *n) << dove << " " << foglio << "!" << cella;
    } else {
        EXPECT_EQ(x->tipo, "testo") << dove << " " << foglio << "!" << cella;
        EXPECT_EQ(x->valore.toString().toStdString(), testo) << dove << " " << foglio << "!" << cella;
    }
}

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
        const char *r10, *s10, *t10;  // fields of the state cells; "" empty; nullptr template's content
    } casi[] = {
        {"gas calcolato", GasCalcolato(sep), "T_stato_3", "T_stato_3", "T_stato_2"},
        {"gas digitato", GasDigitato(sep), "", "T_TemperaturaAmbiente", ""},
        {"liquido", Liquido(sep), "T_stato_lne_7", nullptr, "T_stato_lne_4"},
    };
    for (const auto& k : casi) {
        ASSERT_FALSE(k.caso.T_zona.empty()) << k.nome;
        std::string errore;
        const QString uscita = file(std::string("fd ") + k.nome + ".xlsx");
        ASSERT_EQ(ScriviFoglioDati(k.caso, QStringLiteral(ZEPA_SHARE_DIR "/zepa.xlsx"), uscita, sep, errore),
                  EsitoScrittura::Riuscita)
            << errore;
        const CartellaLetta l = LeggiXlsx(uscita);
        ASSERT_TRUE(l.letta) << l.errore;
        for (const Atteso& a : foglioDati) Verifica(l, a.foglio, a.cella, k.caso.valore(a.campo), sep, k.nome);
        for (const auto& [cella, campo] : {std::pair{"R10", k.r10}, {"S10", k.s10}, {"T10", k.t10}}) {
            if (campo == nullptr) {
                // The template leaves the liquid's S10 empty, and so it stays.
                EXPECT_EQ(l.cella(2, cella), nullptr) << k.nome << " " << cella;
                continue;
            }
            Verifica(l, 2, cella, *campo ? k.caso.valore(campo) : std::string(), sep, k.nome);
        }
        // The template's headings stay beside the values.
        ASSERT_NE(l.cella(2, "L6"), nullptr);
        EXPECT_EQ(l.cella(2, "L6")->valore.toString(), QStringLiteral("Portata di emissione"));
        EXPECT_EQ(l.cella(2, "L10")->formato, "##0.00E+00");
    }
    // The typed rate leaves the efflux temperature out and writes the ambient one.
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
        const EsitoScrittura esito =
            k.liquido
                ? ScriviReportLiquido(k.caso, QStringLiteral(ZEPA_SHARE_DIR "/ZEPA_LIQ_NE.xlsx"), uscita, sep, errore)
                : ScriviReportGas(k.caso, QStringLiteral(ZEPA_SHARE_DIR "/zepa_SC.xlsx"), uscita, sep, errore);
        ASSERT_EQ(esito, EsitoScrittura::Riuscita) << errore;
        const CartellaLetta l = LeggiXlsx(uscita);
        ASSERT_TRUE(l.letta) << l.errore;
        ASSERT_EQ(l.fogli.size(), 3);
        for (const Atteso& a : Report(k.liquido)) Verifica(l, a.foglio, a.cella, k.caso.valore(a.campo), sep, k.nome);
        if (!k.liquido) {
            // The gas report's own places: L31 stays empty, K3, N3 and N4 of
            // its sheet 2 hold no header value.
            EXPECT_EQ(l.cella(1, "L31"), nullptr) << k.nome;
            for (const char* c : {"K3", "N3", "N4"}) {
                const CellaLetta* x = l.cella(2, c);
                EXPECT_TRUE(x == nullptr || x->tipo != "numero") << c;
                if (x) {
                    EXPECT_NE(x->valore.toString(), QStringLiteral("B")) << c;
                    EXPECT_NE(x->valore.toString(), QStringLiteral("ing. Bianchi")) << c;
                }
            }
        }
        // The formulas the template writes out stay formulas, and are
        // recalculated when the workbook opens.
        const CellaLetta* f = l.cella(3, "K28");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->tipo, "formula");
        EXPECT_TRUE(l.ricalcolo);
        EXPECT_FALSE(l.valoriFormule);
        EXPECT_TRUE(l.ordine);
    }
    EXPECT_EQ(casi[0].caso.T_RegimeEmissione.empty(), false);
    EXPECT_EQ(casi[1].caso.T_RegimeEmissione, "");
}

INSTANTIATE_TEST_SUITE_P(Separatori, Mappe, ::testing::Values(',', '.'),
                         [](const ::testing::TestParamInfo<char>& p) { return p.param == ',' ? "Virgola" : "Punto"; });

// The project's data sheet: one row per source, each substance once, in the
// order first met.
TEST(FoglioDatiProgetto, UnaRigaPerSorgente) {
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
    for (int i = 0; i < 3; ++i) {
        const std::string r = std::to_string(10 + i);
        Verifica(l, 2, "B" + r, casi[static_cast<std::size_t>(i)].T_DescrizioneSorgente, ',', "progetto");
        Verifica(l, 2, "AE" + r, casi[static_cast<std::size_t>(i)].T_zona, ',', "progetto");
    }
    Verifica(l, 1, "B10", "propano", ',', "progetto");
    Verifica(l, 1, "B11", "toluene", ',', "progetto");
    EXPECT_EQ(l.cella(1, "B12"), nullptr);
    // The plant is the project's; the area differs between sources.
    Verifica(l, 2, "I2", casi[0].T_Impianto, ',', "progetto");
    EXPECT_EQ(l.cella(2, "Q2"), nullptr);
    Verifica(l, 2, "I3", casi[0].T_Disegno, ',', "progetto");
}

}  // namespace
}  // namespace zepa::test
