/*
 * Checks the example project's stored sources against the reference tables, then runs each one
 * through the calculation. The fixture opens the example database and loads its PROGETTO rows once
 * per test. The first test resolves every name a source stores through `cerca`, which takes the
 * first exact match. It checks the stored numbers and factors against those rows, and checks that
 * the examples together cover every state, place, extension method and grade. The second test
 * fills a `CasoCalcolo` from `colonnaCampo` plus the substance and source-type rows, formatted
 * with each decimal separator. It runs `Esegui_Click` and expects the same zone from both runs.
 */
#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AmbienteRegistrato.h"
#include "CasoCalcolo.h"
#include "Esegui.h"
#include "LetturaDatabase.h"
#include "Numeri.h"
#include "SchemaAtteso.h"

namespace zepa::test {
namespace {

using namespace Qt::StringLiterals;

// Where each stored column goes in the case when a source is loaded.
const std::pair<QString, const char*> colonnaCampo[] = {
    {u"Sorgente"_s, "T_DescrizioneSorgente"},
    {u"Area"_s, "T_area"},
    {u"Disegno"_s, "T_Disegno"},
    {u"Sostanza"_s, "cmb_Sostanza"},
    {u"Stato"_s, "cmb_Stato"},
    {u"Sorgente Tipo"_s, "cmb_Sorgente"},
    {u"Livello Suolo"_s, "C_livelloSuolo"},
    {u"Grado d'emissione"_s, "cmb_GradoEmissione"},
    {u"Fattore di sicurezza"_s, "T_FattoreSicurezza"},
    {u"Ricambi d'aria"_s, "T_ricambi"},
    {u"Portata d'aria"_s, "T_PortataAria"},
    {u"Volume d'aria"_s, "T_volume"},
    {u"Luogo"_s, "c_luogo"},
    {u"Ventilazione descrizione"_s, "cmb_Ventilazione"},
    {u"Ventilazione fattore efficacia"_s, "T_FattoreEfficacia"},
    {u"Ventilazione disponibilità"_s, "C_DispVent"},
    {u"Temperatura ambiente"_s, "T_TemperaturaAmbiente"},
    {u"Concentrazione media"_s, "T_Xo"},
    {u"Portata sf"_s, "T_stato_1"},
    {u"Pressione"_s, "T_stato_2"},
    {u"Temperatura d'efflusso"_s, "T_stato_3"},
    {u"FlagTeffTa"_s, "T_flagTeffTa"},
    {u"Estensione tipo"_s, "T_ConfiguraEstensione"},
    {u"Portata del liquido"_s, "T_stato_lne_1"},
    {u"Altezza del liquido"_s, "T_stato_lne_2"},
    {u"Altezza del foro"_s, "T_stato_lne_3"},
    {u"Pressione sul liquido"_s, "T_stato_lne_4"},
    {u"Tempo di permanenza"_s, "T_stato_lne_5"},
    {u"Profondità della pozza"_s, "T_stato_lne_6"},
    {u"Temperatura lne"_s, "T_stato_lne_7"},
};

// Stored numbers: texts the engine reads with the user's separator.
const QString colonneNumeriche[] = {
    u"Fattore di sicurezza"_s,
    u"Ricambi d'aria"_s,
    u"Portata d'aria"_s,
    u"Volume d'aria"_s,
    u"Ventilazione fattore efficacia"_s,
    u"Temperatura ambiente"_s,
    u"Concentrazione media"_s,
    u"Portata sf"_s,
    u"Pressione"_s,
    u"Temperatura d'efflusso"_s,
    u"Portata del liquido"_s,
    u"Altezza del liquido"_s,
    u"Altezza del foro"_s,
    u"Pressione sul liquido"_s,
    u"Tempo di permanenza"_s,
    u"Profondità della pozza"_s,
    u"Temperatura lne"_s,
};

// Built from the data pointer and the explicit size, so the conversion does not rely on a
// terminating zero; the result is compared with the stored Stato texts.
const QString statoGas = QString::fromUtf8(zepa::statoGas.data(), static_cast<qsizetype>(zepa::statoGas.size()));
const QString statoLiquido =
    QString::fromUtf8(zepa::statoLiquido.data(), static_cast<qsizetype>(zepa::statoLiquido.size()));

// Each test gets its own fixture, so the database is opened and PROGETTO read again for every
// test.
class SorgentiEsempio : public testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp stops the test before its body runs, printing the reader's error
        // text.
        ASSERT_TRUE(db_.aperto()) << db_.errore().toStdString();
        sorgenti_ = db_.righe(u"PROGETTO"_s);
        // With no stored source both tests would pass with nothing checked, so an empty table
        // fails here.
        ASSERT_FALSE(sorgenti_.empty());
    }

    // The first row whose key equals the text exactly, as the lookups take it.
    std::optional<Riga> cerca(const QString& tabella, const QString& chiave, const QString& valore) const {
        // Reads the whole table on each call and compares texts exactly, so a padded or
        // differently cased key finds nothing; the row is returned by value.
        for (const Riga& r : db_.righe(tabella))
            if (testo(r, chiave) == valore) return r;
        return std::nullopt;
    }

    // An unreadable text gives NaN, which no EXPECT_DOUBLE_EQ accepts, so a bad text fails the
    // comparison instead of matching a default.
    static double leggi(const QString& t, char sep) { return LeggiNumero(t.toStdString(), sep).value_or(std::nan("")); }

    // Opened when the fixture is constructed; SetUp only checks the result.
    LetturaDatabase db_{PercorsoEsempio()};
    std::vector<Riga> sorgenti_;
};

// A stored source names its rows by key; a name its table lacks would load a
// source that classifies with another substance or grade than shown.
TEST_F(SorgentiEsempio, NomiValoriETestiCoerentiConLeTabelle) {
    // Collected over all sources for the coverage checks after the loop.
    std::set<QString> stati, luoghi, metodi, gradi, descrizioni;
    bool apostrofo = false;
    for (const Riga& s : sorgenti_) {
        const QString nome = testo(s, u"Sorgente"_s);
        SCOPED_TRACE(nome.toStdString());
        // insert reports false for a name already seen, so a repeated description fails once per
        // repeat.
        EXPECT_TRUE(descrizioni.insert(nome).second) << "duplicate description";
        // Records whether any name holds an apostrophe; the final check requires at least one, so
        // quoted texts are exercised.
        apostrofo = apostrofo || nome.contains(u'\'');

        // Records a failure for a missing row but still returns the empty optional, so the caller
        // decides whether to go on.
        const auto nominata = [&](const QString& tabella, const QString& chiave, const QString& colonna) {
            const auto r = cerca(tabella, chiave, testo(s, colonna));
            EXPECT_TRUE(r) << tabella.toStdString() << " has no '" << testo(s, colonna).toStdString() << "'";
            return r;
        };
        nominata(u"SOSTANZE"_s, u"Sostanza"_s, u"Sostanza"_s);
        nominata(u"TIPO SORGENTE"_s, u"Tipo"_s, u"Sorgente Tipo"_s);
        nominata(u"STATO SOSTANZA"_s, u"Stato"_s, u"Stato"_s);
        const auto grado = nominata(u"GRADO EMISSIONE"_s, u"Grado di emissione"_s, u"Grado d'emissione"_s);
        const auto efficacia = nominata(u"FATTORE EFFICACIA"_s, u"Descrizione"_s, u"Ventilazione descrizione"_s);
        // The factor checks below dereference both rows, so a source missing either is skipped
        // once its failures are recorded.
        if (!grado || !efficacia) continue;

        // With either decimal separator every stored number reads the same, and
        // is above zero: the release-data dialogs refuse a zero height or rate.
        for (const QString& c : colonneNumeriche) {
            const QString t = testo(s, c);
            if (t.isEmpty()) continue;
            const auto conPunto = LeggiNumero(t.toStdString(), '.');
            const auto conVirgola = LeggiNumero(t.toStdString(), ',');
            // ASSERT leaves the whole test at the first unreadable text, since both results are
            // dereferenced next.
            ASSERT_TRUE(conPunto && conVirgola) << c.toStdString() << " '" << t.toStdString() << "'";
            EXPECT_EQ(*conPunto, *conVirgola) << c.toStdString();
            EXPECT_GT(*conPunto, 0.0) << c.toStdString();
        }

        // The stored factors are the ones of the named rows.
        EXPECT_DOUBLE_EQ(leggi(testo(s, u"Fattore di sicurezza"_s), '.'), *numero(*grado, u"Fattore di Sicurezza"_s));
        EXPECT_DOUBLE_EQ(leggi(testo(s, u"Ventilazione fattore efficacia"_s), '.'),
                         *numero(*efficacia, u"Fattore Efficacia"_s));

        // The accented "Sì" must match exactly; any other spelling fails.
        EXPECT_TRUE(QSet<QString>({u"Sì"_s, u"No"_s}).contains(testo(s, u"Livello Suolo"_s)));
        EXPECT_TRUE(QSet<QString>({u"Sì"_s, u"No"_s}).contains(testo(s, u"FlagTeffTa"_s)));
        EXPECT_TRUE(QSet<QString>({u"buona"_s, u"adeguata"_s, u"scarsa"_s})
                        .contains(testo(s, u"Ventilazione disponibilità"_s)));

        // The air changes equal to the quotient of flow and volume (stored
        // without a decimal separator, so that they read under either one);
        // the open place's fixed 0.03 otherwise.
        const QString luogo = testo(s, u"Luogo"_s);
        if (luogo == u"chiuso"_s) {
            // EXPECT_DOUBLE_EQ tolerates only a few ULPs, so the stored air changes must be the
            // quotient to nearly full precision; flow 100 and volume 50 need a stored 2.
            const double q = leggi(testo(s, u"Portata d'aria"_s), '.') / leggi(testo(s, u"Volume d'aria"_s), '.');
            EXPECT_DOUBLE_EQ(leggi(testo(s, u"Ricambi d'aria"_s), '.'), q);
        } else {
            // Any place other than "chiuso" must be "aperto", so a third value fails here.
            EXPECT_EQ(luogo, u"aperto"_s);
            EXPECT_DOUBLE_EQ(leggi(testo(s, u"Ricambi d'aria"_s), '.'), 0.03);
            // An open place stores no volume.
            EXPECT_TRUE(testo(s, u"Volume d'aria"_s).isEmpty());
        }

        stati.insert(testo(s, u"Stato"_s));
        luoghi.insert(luogo);
        metodi.insert(testo(s, u"Estensione tipo"_s));
        gradi.insert(testo(s, u"Grado d'emissione"_s));
    }
    // The examples show every path of the calculation at least once.
    EXPECT_EQ(stati, (std::set<QString>{statoGas, statoLiquido}));
    EXPECT_EQ(luoghi, (std::set<QString>{u"aperto"_s, u"chiuso"_s}));
    EXPECT_EQ(metodi,
              (std::set<QString>{u"forma sferica"_s, u"forma sferica BGT SHA1"_s, u"forma cilindrica flusso sonico"_s,
                                 u"forma cilindrica flusso sub-sonico"_s}));
    EXPECT_EQ(gradi, (std::set<QString>{u"continuo"_s, u"primo"_s, u"secondo"_s}));
    EXPECT_TRUE(apostrofo);
}

// Each example, with the reference rows it names, classifies without a
// message of missing data or a failure, and to the same zone whatever the
// user's decimal separator.
TEST_F(SorgentiEsempio, OgniEsempioSiClassifica) {
    // Substance columns copied into the case's fields; a column with no number in the row is
    // skipped.
    const std::pair<const char*, QString> campiSostanza[] = {
        {"t_MassaMolecolare", u"Massa molecolare"_s},
        {"T_CpCv", u"Rapporto Cp/Cv"_s},
        {"T_LEL", u"LEL"_s},
        {"T_LELp", u"LEL %"_s},
        {"T_densità", u"Densità relativa"_s},
        {"T_DensAsso", u"Densità assoluta"_s},
        {"T_TensioneVapore", u"Tensione di vapore"_s},
    };
    for (const Riga& s : sorgenti_) {
        SCOPED_TRACE(testo(s, u"Sorgente"_s).toStdString());
        const auto sostanza = cerca(u"SOSTANZE"_s, u"Sostanza"_s, testo(s, u"Sostanza"_s));
        const auto tipo = cerca(u"TIPO SORGENTE"_s, u"Tipo"_s, testo(s, u"Sorgente Tipo"_s));
        // ASSERT leaves the test, because both rows are dereferenced in the loop below.
        ASSERT_TRUE(sostanza && tipo);

        // Index 0 holds the zone computed with '.', index 1 the one computed with ','.
        std::string zona[2];
        int i = 0;
        for (const char sep : {'.', ','}) {
            // A fresh case and environment on each pass, so nothing from the first run reaches the
            // second.
            CasoCalcolo caso;
            for (const auto& [colonna, campo] : colonnaCampo) {
                if (!testo(s, colonna).isEmpty()) {
                    // Stored texts go in unchanged for both separators; a false result from
                    // imposta fails the test and names the field.
                    ASSERT_TRUE(caso.imposta(campo, testo(s, colonna).toStdString())) << campo;
                }
            }
            for (const auto& [campo, colonna] : campiSostanza)
                if (const auto v = numero(*sostanza, colonna)) caso.imposta(campo, TestoSemplice(*v, sep));
            // The chained assignment copies the selected state into both other state fields, and
            // the grade likewise below.
            caso.t_stato = caso.T_statoooo = caso.cmb_Stato;
            caso.t_GradoEmissione = caso.cmb_GradoEmissione;
            // The source type's hole area and flow coefficient, formatted with the pass's
            // separator.
            caso.T_area_1 = TestoSemplice(*numero(*tipo, u"AreaForo"_s), sep);
            caso.T_area_0 = TestoSemplice(*numero(*tipo, u"CoefficienteFlusso"_s), sep);

            AmbienteRegistrato ambiente;
            Contesto ctx{caso, ambiente, sep};
            EXPECT_EQ(Esegui_Click(ctx), EsitoCalcolo::Completato) << "separator " << sep;
            // The recording environment must hold no code at all after a completed run.
            EXPECT_EQ(ambiente.codici(), std::vector<std::string>{});
            EXPECT_FALSE(caso.T_portata.empty());
            EXPECT_FALSE(caso.T_zona.empty());
            EXPECT_FALSE(caso.T_estensione.empty());
            // Only the zone is compared across separators; portata and estensione are only
            // required to be non-empty.
            zona[i++] = caso.T_zona;
        }
        EXPECT_EQ(zona[0], zona[1]);
    }
}

}  // namespace
}  // namespace zepa::test
