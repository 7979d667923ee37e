/*
 * Tests for ClassificaZona, which maps a release's data to a degree of ventilation, a hazardous
 * zone and the explanatory sentences. Each test builds a DatiZona (place, optional room volume,
 * Vz, persistence time t, release grade, availability) and runs it through classifica, then reads
 * the results from the returned Banco. The cases check three things: where each Vz band and time
 * threshold falls, the full zone table, and what is left empty for an unknown grade or
 * availability.
 */
#include <gtest/gtest.h>

#include <map>

#include "ClassificaZona.h"
#include "Supporto.h"

using zepa::DatiZona;
using zepa::test::Banco;

namespace {

// The T_desc2 sentences: S0 for a continuous release, where t is not used. S1 and S3 are for t
// below the threshold of the "primo" and "secondo" grades, and S2 and S4 for t at or above it.
const std::string S0 = "il tempo di persistenza non è stato preso in considerazione";
const std::string S1 = "il tempo di persistenza è modesto ed è compatibile con la definizione di zona 1";
const std::string S2 =
    "il tempo di persistenza potrebbe non essere compatibile (p.e. nel caso di operazioni frequenti) con la "
    "definizione di zona 1";
const std::string S3 = "il tempo di persistenza è modesto ed è compatibile con la definizione di zona 2";
const std::string S4 =
    "il tempo di persistenza potrebbe non essere compatibile (p.e. nel caso di operazioni frequenti) con la "
    "definizione di zona 2";
// The T_desc1 texts, named after the degree's band rather than the size of Vz: VzAlto goes with
// the smallest volumes.
const std::string VzAlto = "il volume ipotetico Vz è molto basso o trascurabile";
const std::string VzMedio = "il volume ipotetico Vz è significativo ma può essere controllato";
const std::string VzBasso = "il volume ipotetico Vz è significativo";
// The leading space belongs to the expected T_desc3, so the exact comparisons depend on it.
const std::string gradoFrase(const std::string& g) {
    return " il grado di ventilazione in relazione all'emissione è considerato " + g;
}

// A fresh Banco for each call, so no run sees an earlier one's results. The outputs are in b.caso,
// and the recorded events are in b.amb.
Banco classifica(const DatiZona& d) {
    Banco b;
    zepa::ClassificaZona(b.ctx, d);
    return b;
}

// One row per band and grade, with t just either side of that grade's threshold.
struct RigaGrado {
    double Vz;
    const char* grado;
    double t;
    const char* atteso;  // degree of ventilation
    // The expected T_desc2.
    const std::string* frase;
    const char* banda;  // band named by the sentence on the degree
};

TEST(ClassificaZona, GradoDiVentilazioneEFrasiPerOgniRigaDellaTabella) {
    // The rows show two separate thresholds. The sentence switches at 600 ("primo") and 3600
    // ("secondo") in every band. At Vz=7000 the degree itself falls to "medio" below 360 and 1800,
    // while T_desc3 still names "basso".
    const RigaGrado righe[] = {
        {0.2, "continuo", 9999, "alto", &S0, "alto"},   {0.2, "primo", 599, "alto", &S1, "alto"},
        {0.2, "primo", 600, "alto", &S2, "alto"},       {0.2, "secondo", 3599, "alto", &S3, "alto"},
        {0.2, "secondo", 3600, "alto", &S4, "alto"},    {10, "continuo", 1, "medio", &S0, "medio"},
        {10, "primo", 599, "medio", &S1, "medio"},      {10, "primo", 600, "medio", &S2, "medio"},
        {10, "secondo", 3599, "medio", &S3, "medio"},   {10, "secondo", 3600, "medio", &S4, "medio"},
        {7000, "continuo", 1, "basso", &S0, "basso"},   {7000, "primo", 359, "medio", &S1, "basso"},
        {7000, "primo", 360, "basso", &S2, "basso"},    {7000, "secondo", 1799, "medio", &S3, "basso"},
        {7000, "secondo", 1800, "basso", &S4, "basso"},
    };
    for (const auto& r : righe) {
        // Only Vz, t and the grade vary; an open place with "buona" availability is fixed.
        const Banco b = classifica({"aperto", std::nullopt, r.Vz, r.t, r.grado, "buona"});
        const std::string chi = std::string(r.grado) + " Vz=" + std::to_string(r.Vz) + " t=" + std::to_string(r.t);
        EXPECT_EQ(b.caso.T_GradoVentilazione, r.atteso) << chi;
        EXPECT_EQ(b.caso.T_desc2, *r.frase) << chi;
        EXPECT_EQ(b.caso.T_desc3, gradoFrase(r.banda)) << chi;
        // An open place never gets the note in T_desc0.
        EXPECT_EQ(b.caso.T_desc0, "") << chi;
    }
}

TEST(ClassificaZona, TipoDiZonaPerOgniCombinazione) {
    // Vz and t that yield each degree for every grade.
    struct Grado {
        double Vz;
        double t;
    };
    // "basso" needs a long t, because at Vz=7000 a short persistence lowers the degree to "medio".
    // The degree is checked below before the zone is trusted.
    const std::map<std::string, Grado> perGrado{{"alto", {0.2, 1}}, {"medio", {10, 1}}, {"basso", {7000, 99999}}};
    // The table of zone types, one row per case: degree of ventilation,
    // availability, grade of the release, zone.
    struct Riga {
        const char* grado;
        const char* disponibilita;
        const char* emissione;
        const char* zona;
    };
    // clang-format off
    const Riga tabella[] = {
        {"alto",  "buona",    "continuo", "zona non pericolosa"}, {"alto",  "buona",    "primo", "zona non pericolosa"},
        {"alto",  "buona",    "secondo",  "zona non pericolosa"}, {"alto",  "adeguata", "continuo", "zona 2"},
        {"alto",  "adeguata", "primo",    "zona 2"},              {"alto",  "adeguata", "secondo", "zona non pericolosa"},
        {"alto",  "scarsa",   "continuo", "zona 1"},              {"alto",  "scarsa",   "primo", "zona 2"},
        {"alto",  "scarsa",   "secondo",  "zona 2"},
        {"medio", "buona",    "continuo", "zona 0"},              {"medio", "buona",    "primo", "zona 1"},
        {"medio", "buona",    "secondo",  "zona 2"},              {"medio", "adeguata", "continuo", "zona 0 + zona 2"},
        {"medio", "adeguata", "primo",    "zona 1 + zona 2"},     {"medio", "adeguata", "secondo", "zona 2"},
        {"medio", "scarsa",   "continuo", "zona 0 + zona 2"},     {"medio", "scarsa",   "primo", "zona 1 + zona 2"},
        {"medio", "scarsa",   "secondo",  "zona 2"},
        {"basso", "buona",    "continuo", "zona 0"},              {"basso", "buona",    "primo", "zona 1 o zona 0"},
        {"basso", "buona",    "secondo",  "zona 1 o zona 0"},     {"basso", "adeguata", "continuo", "zona 0"},
        {"basso", "adeguata", "primo",    "zona 1 o zona 0"},     {"basso", "adeguata", "secondo", "zona 1 o zona 0"},
        {"basso", "scarsa",   "continuo", "zona 0"},              {"basso", "scarsa",   "primo", "zona 1 o zona 0"},
        {"basso", "scarsa",   "secondo",  "zona 1 o zona 0"},
    };
    // clang-format on
    for (const Riga& r : tabella) {
        // at() throws on an unknown key; every row uses one of the three keys.
        const Grado& g = perGrado.at(r.grado);
        const Banco b = classifica({"aperto", std::nullopt, g.Vz, g.t, r.emissione, r.disponibilita});
        EXPECT_EQ(b.caso.T_GradoVentilazione, r.grado);
        EXPECT_EQ(b.caso.T_zona, r.zona) << r.grado << ' ' << r.disponibilita << ' ' << r.emissione;
    }
}

TEST(ClassificaZona, EsempiDellaGuida) {
    // 0.49 is below 0.5, so it is in the "alto" band, and "alto" with "buona" is non-hazardous for
    // every grade.
    Banco a = classifica({"aperto", std::nullopt, 0.49, 599, "primo", "buona"});
    EXPECT_EQ(a.caso.T_zona, "zona non pericolosa");
    EXPECT_EQ(a.caso.T_desc1, VzAlto);
    EXPECT_EQ(a.caso.T_desc2, S1);

    // 0.51 is already "medio", and t=600 reaches the "primo" threshold, giving S2.
    Banco m = classifica({"aperto", std::nullopt, 0.51, 600, "primo", "adeguata"});
    EXPECT_EQ(m.caso.T_GradoVentilazione, "medio");
    EXPECT_EQ(m.caso.T_desc2, S2);
    EXPECT_EQ(m.caso.T_zona, "zona 1 + zona 2");

    // The open-place bound is 6000, and the bound itself falls in the heavier band, as 0.5 does.
    EXPECT_EQ(classifica({"aperto", std::nullopt, 5999.99, 1, "primo", "buona"}).caso.T_desc1, VzMedio);
    EXPECT_EQ(classifica({"aperto", std::nullopt, 6000, 1, "primo", "buona"}).caso.T_desc1, VzBasso);

    // t=359 lowers the degree to "medio", so the zone comes from the "medio"/"scarsa"/"primo" row,
    // not the "basso" one.
    Banco s = classifica({"aperto", std::nullopt, 7000, 359, "primo", "scarsa"});
    EXPECT_EQ(s.caso.T_zona, "zona 1 + zona 2");
}

TEST(ClassificaZona, VzDiMezzoMetroCubicoStaNellaBandaMedia) {
    // Neither "alto" nor a gap: the boundary value never gets a lighter zone.
    const Banco b = classifica({"aperto", std::nullopt, 0.5, 10, "secondo", "buona"});
    EXPECT_EQ(b.caso.T_GradoVentilazione, "medio");
    EXPECT_EQ(b.caso.T_desc1, VzMedio);
    EXPECT_EQ(b.caso.T_zona, "zona 2");
}

TEST(ClassificaZona, LuogoChiuso) {
    const std::string nota = "il volume dell'area pericolosa deve essere esteso a tutto il locale";
    // V0 = 1000: Vmax = 700 and the note above 125 m3.
    EXPECT_EQ(classifica({"chiuso", 1000.0, 700, 1, "continuo", "buona"}).caso.T_desc1, VzBasso);
    EXPECT_EQ(classifica({"chiuso", 1000.0, 699.99, 1, "continuo", "buona"}).caso.T_desc1, VzMedio);
    // 130 gets the note and 125 does not, so 125 is still below the limit.
    EXPECT_EQ(classifica({"chiuso", 1000.0, 130, 1, "continuo", "buona"}).caso.T_desc0, nota);
    EXPECT_EQ(classifica({"chiuso", 1000.0, 125, 1, "continuo", "buona"}).caso.T_desc0, "");
    // No volume, or a zero one: the open-place bound and no note.
    for (std::optional<double> v0 : {std::optional<double>{}, std::optional<double>{0.0}}) {
        const Banco b = classifica({"chiuso", v0, 5000, 1, "continuo", "buona"});
        EXPECT_EQ(b.caso.T_desc1, VzMedio);
        EXPECT_EQ(b.caso.T_desc0, "");
    }
    // An open place ignores the volume.
    EXPECT_EQ(classifica({"aperto", 1000.0, 800, 1, "continuo", "buona"}).caso.T_desc1, VzMedio);
}

TEST(ClassificaZona, GradoODisponibilitaSconosciutiLascianoVuoto) {
    // T_desc1 depends only on Vz, so it is still filled. The degree and everything that needs the
    // grade stay empty.
    const Banco g = classifica({"aperto", std::nullopt, 10, 1, "terziario", "buona"});
    EXPECT_EQ(g.caso.T_desc1, VzMedio);
    EXPECT_EQ(g.caso.T_GradoVentilazione, "");
    EXPECT_EQ(g.caso.T_desc2, "");
    EXPECT_EQ(g.caso.T_desc3, "");
    EXPECT_EQ(g.caso.T_zona, "");

    // Availability is matched by exact case, so "Buona" matches no row. The degree is still set,
    // the zone stays empty, and nothing is recorded in amb.
    const Banco d = classifica({"aperto", std::nullopt, 10, 1, "primo", "Buona"});
    EXPECT_EQ(d.caso.T_GradoVentilazione, "medio");
    EXPECT_EQ(d.caso.T_zona, "");
    EXPECT_TRUE(d.amb.eventi.empty());
}

}  // namespace
