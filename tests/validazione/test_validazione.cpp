// The validation table. Each case of casi/ runs through the engine with the
// record on; every quantity the record holds is compared with the value that
// attesi.sh computed with bc from the formulas written out, at a relative
// 1E-9, and every expected text with the result. The dossier
// docs/validazione.md is the same comparison, for people.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "CasoCalcolo.h"
#include "Esegui.h"
#include "Traccia.h"

namespace {

namespace fs = std::filesystem;

// Largest relative difference accepted between a recorded value and its expected value, measured
// as scarto does.
constexpr double tolleranza = 1e-9;

// Engine environment that never waits for a user: every message is stored and answered Ok, beeps
// are dropped, and error codes are collected.
class Silenzioso : public zepa::Ambiente {
public:
    zepa::Risposta messaggio(const std::string& t, zepa::Icona, zepa::Pulsanti) override {
        messaggi.push_back(t);
        return zepa::Risposta::Ok;
    }
    void beep() override {}
    void ScriviErrore(const std::string& c) override { codici.push_back(c); }
    std::vector<std::string> messaggi, codici;
};

// One row of attesi.tsv: the quantity's key in the record, the number as text, and that text
// parsed as long double.
struct Atteso {
    std::string chiave;
    std::string testo;  // as bc wrote it
    long double valore = 0;
};

// A case read from a .caso file. Its name is the file stem, and fonte comes from the "# fonte: "
// line. Each "# atteso field=text" line adds a pair to testiAttesi, the other lines set input
// fields of caso, and attesi holds the tsv rows with this name.
struct Caso {
    std::string nome;
    std::string fonte;
    std::vector<std::pair<std::string, std::string>> testiAttesi;  // field, text
    zepa::CasoCalcolo caso;
    std::vector<Atteso> attesi;
};

std::vector<Caso> leggiCasi() {
    std::map<std::string, std::vector<Atteso>> attesi;
    // Each row that is neither empty nor starts with # reads as case TAB key TAB value, where the
    // value is the rest of the line after the second tab.
    std::ifstream tsv(ZEPA_VALIDAZIONE "/attesi.tsv");
    for (std::string riga; std::getline(tsv, riga);) {
        if (riga.empty() || riga[0] == '#') continue;
        std::istringstream s(riga);
        std::string caso;
        Atteso a;
        std::getline(s, caso, '\t');
        std::getline(s, a.chiave, '\t');
        std::getline(s, a.testo);
        // With no end pointer checked, a value text that is not a number parses as 0, and scarto
        // then compares the computed value absolutely.
        a.valore = std::strtold(a.testo.c_str(), nullptr);
        attesi[caso].push_back(a);
    }
    std::vector<fs::path> file;
    for (const auto& e : fs::directory_iterator(ZEPA_VALIDAZIONE "/casi"))
        if (e.path().extension() == ".caso") file.push_back(e.path());
    // directory_iterator gives no fixed order, so sorting makes the cases, and the dossier built
    // from them, come out the same way on every run.
    std::sort(file.begin(), file.end());

    std::vector<Caso> casi;
    for (const auto& f : file) {
        Caso c;
        c.nome = f.stem().string();
        std::ifstream in(f);
        for (std::string riga; std::getline(in, riga);) {
            // Both "# fonte: " and "# atteso " are 9 characters, hence substr(9). For "# atteso
            // vis.X=abc" the field is "vis.X" and the expected text is "abc".
            if (riga.rfind("# fonte: ", 0) == 0) {
                c.fonte = riga.substr(9);
            } else if (riga.rfind("# atteso ", 0) == 0) {
                const auto uguale = riga.find('=');
                c.testiAttesi.emplace_back(riga.substr(9, uguale - 9), riga.substr(uguale + 1));
            } else if (!riga.empty() && riga[0] != '#') {
                const auto uguale = riga.find('=');
                // The name is the text before the first '=' and the value is the rest of the line.
                // A false return from imposta fails the expectation and shows the offending line.
                EXPECT_TRUE(c.caso.imposta(riga.substr(0, uguale), riga.substr(uguale + 1))) << c.nome << ": " << riga;
            }
        }
        // operator[] gives an empty list for a name that attesi.tsv lacks, so such a case reaches
        // the test with no expected values and fails its first ASSERT.
        c.attesi = attesi[c.nome];
        casi.push_back(std::move(c));
    }
    return casi;
}

struct Esito {
    zepa::EsitoCalcolo esito;
    zepa::CasoCalcolo caso;
    zepa::Traccia traccia;
};

// Runs the engine on a copy of the case's inputs with the record attached. The result starts as
// Fallito and takes what Esegui_Click returns, and e.caso keeps the fields as the run left them.
Esito calcola(const Caso& c) {
    Esito e{zepa::EsitoCalcolo::Fallito, c.caso, {}};
    Silenzioso amb;
    zepa::Contesto ctx{e.caso, amb, '.', &e.traccia};
    e.esito = zepa::Esegui_Click(ctx);
    return e;
}

// The recorded value of a quantity or a displayed result, by its key.
const zepa::Voce* registrata(const zepa::Traccia& t, const std::string& chiave) {
    // Only Grandezza or Visualizzato entries that have a definition count. The first match wins,
    // so a key recorded twice is compared by its first value.
    for (const zepa::Voce& v : t.voci())
        if ((v.tipo == zepa::TipoVoce::Grandezza || v.tipo == zepa::TipoVoce::Visualizzato) && v.def &&
            v.def->chiave == chiave)
            return &v;
    return nullptr;
}

// Relative difference, except against an expected 0, where the absolute computed value is used.
// For example, 1.0000000005 against 1 gives 5E-10, within tolleranza.
long double scarto(long double calcolato, long double atteso) {
    if (atteso == 0) return std::fabs(calcolato);
    return std::fabs(calcolato - atteso) / std::fabs(atteso);
}

// Fifteen significant digits in %g style, used both in the dossier and in failure messages.
std::string g15(long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15Lg", v);
    return buf;
}

// Builds the markdown dossier from a fixed preamble. For each case it adds a table of the expected
// quantities, with symbol, description and unit taken from the record, then the expected and
// computed values and their relative difference. The expected texts follow when the case has any.
// A quantity absent from the record leaves those columns blank and shows a dash as computed.
std::string dossier(const std::vector<Caso>& casi) {
    std::ostringstream d;
    d << "# Validazione del calcolo\n\n"
         "Dossier di validazione di ZEPA, generato da `tests/validazione/test_validazione.cpp` "
         "(rigenerarlo con `ZEPA_AGGIORNA_DOSSIER=1 build/bin/test_validazione`).\n\n"
         "Per ogni caso di `tests/validazione/casi/` il programma esegue il calcolo con la traccia dei passi; "
         "ogni grandezza intermedia della traccia si confronta con il valore **atteso**, calcolato fuori dal "
         "programma con **GNU bc -l a 50 cifre decimali** dalle formule del metodo scritte per esteso in "
         "`tests/validazione/attesi.sh` (uscita in `tests/validazione/attesi.tsv`). Il confronto accetta uno "
         "scarto relativo di al più 1E-9. Ogni passo parte dal valore digitato o calcolato, mai dal testo "
         "visualizzato: la portata si mostra \"##0.00E+00\", Vz ed estensioni a due decimali, t intero, ma i "
         "passi successivi e i risultati `vis.*` della tabella sono i valori come calcolati, senza "
         "arrotondamenti.\n\n"
         "Costanti: R = 8314 J/(kmol·K), pa = 101300 Pa, temperatura di riferimento 293 K, g = 9,81 m/s², "
         "π = 3,14, base dei logaritmi 2,7172, un terzo = 0,33333334, Vmax all'aperto 6000 m³.\n";
    for (const Caso& c : casi) {
        const Esito e = calcola(c);
        d << "\n## " << c.nome << "\n\nFonte: " << c.fonte << "\n\n";
        d << "| grandezza | simbolo | descrizione | atteso (bc -l) | calcolato | scarto relativo |\n"
             "|---|---|---|---|---|---|\n";
        for (const Atteso& a : c.attesi) {
            const zepa::Voce* v = registrata(e.traccia, a.chiave);
            d << "| `" << a.chiave << "` | " << (v ? std::string(v->def->simbolo) : "") << " | "
              << (v ? std::string(v->def->descrizione) : "") << (v && !v->def->unita.empty() ? ", " : "")
              << (v ? std::string(v->def->unita) : "") << " | " << g15(a.valore) << " | "
              << (v && v->conValore ? g15(v->valore) : "—") << " | ";
            if (v && v->conValore) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.1Le", scarto(v->valore, a.valore));
                d << buf;
            }
            d << " |\n";
        }
        if (!c.testiAttesi.empty()) {
            d << "\n| risultato | atteso (tabelle delle regole) | calcolato |\n|---|---|---|\n";
            for (const auto& [campo, testo] : c.testiAttesi)
                d << "| `" << campo << "` | " << testo << " | " << e.caso.valore(campo) << " |\n";
        }
    }
    return d.str();
}

TEST(Validazione, OgniGrandezzaDellaTracciaComeCalcolataDaBc) {
    const auto casi = leggiCasi();
    // A floor on the number of cases, so an empty or partly read directory fails here instead of
    // passing with nothing checked.
    ASSERT_GE(casi.size(), 14u);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_FALSE(c.attesi.empty()) << "attesi.tsv non ha il caso: rigenerarlo con attesi.sh";
        const Esito e = calcola(c);
        EXPECT_EQ(e.esito, zepa::EsitoCalcolo::Completato);
        for (const Atteso& a : c.attesi) {
            const zepa::Voce* v = registrata(e.traccia, a.chiave);
            ASSERT_NE(v, nullptr) << a.chiave << " non è nella traccia";
            ASSERT_TRUE(v->conValore) << a.chiave;
            EXPECT_LE(scarto(v->valore, a.valore), tolleranza)
                << a.chiave << ": calcolato " << g15(v->valore) << ", atteso " << a.testo;
        }
        // Nothing the record holds escapes the table.
        for (const zepa::Voce& v : e.traccia.voci()) {
            // The reverse check: every quantity or displayed entry in the record must have a row
            // in attesi.tsv, so a new engine step fails until its expected value is added.
            if (v.tipo != zepa::TipoVoce::Grandezza && v.tipo != zepa::TipoVoce::Visualizzato) continue;
            const bool attesa = std::any_of(c.attesi.begin(), c.attesi.end(),
                                            [&](const Atteso& a) { return a.chiave == v.def->chiave; });
            EXPECT_TRUE(attesa) << v.def->chiave << " è nella traccia ma non in attesi.tsv";
        }
        for (const auto& [campo, testo] : c.testiAttesi) EXPECT_EQ(e.caso.valore(campo), testo) << campo;
    }
}

// The dossier in docs/ is the table as it stands: a change of the engine, of
// the cases or of the expected values shows up here until it is regenerated.
TEST(Validazione, DossierAggiornato) {
    const std::string atteso = dossier(leggiCasi());
    // With ZEPA_AGGIORNA_DOSSIER set to any value, the file is rewritten and the test skipped.
    // Otherwise the file is compared line by line with a freshly built dossier.
    if (std::getenv("ZEPA_AGGIORNA_DOSSIER")) {
        std::ofstream(ZEPA_DOSSIER) << atteso;
        GTEST_SKIP() << "dossier riscritto";
    }
    std::ifstream f(ZEPA_DOSSIER);
    std::stringstream s;
    s << f.rdbuf();
    std::istringstream a(atteso), b(s.str());
    std::string ra, rb;
    int n = 0;
    while (true) {
        ++n;
        // Both texts advance one line per pass, and the loop ends only when both run out together.
        // n counts from 1, so the message names the first line of docs/validazione.md that
        // differs.
        const bool fa = !std::getline(a, ra), fb = !std::getline(b, rb);
        if (fa && fb) break;
        ASSERT_EQ(rb, ra) << "docs/validazione.md, riga " << n
                          << ", non corrisponde: rigenerarlo con ZEPA_AGGIORNA_DOSSIER=1 test_validazione";
    }
}

}  // namespace
