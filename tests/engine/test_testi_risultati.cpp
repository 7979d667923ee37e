// The results' texts are written when first read, and the data a run reads are
// remembered from run to run: neither may show in anything the case holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CasiTipo.h"
#include "CasoCalcolo.h"
#include "Esegui.h"
#include "MemoriaLetture.h"
#include "NumeriDiRiferimento.h"
#include "Supporto.h"
#include "Traccia.h"

using zepa::CasoCalcolo;
using zepa::EsitoCalcolo;
using zepa::Formato;
using zepa::TestoRisultato;
using zepa::test::Banco;

namespace {

// Every text of the case, by name, as the layers that work by name read it.
std::vector<std::string> testi(const CasoCalcolo& c) {
    std::vector<std::string> t;
    for (std::string_view n : CasoCalcolo::nomi()) t.push_back(c.valore(n));
    return t;
}

// The first field whose text differs, for the failure message.
std::string primaDifferenza(const CasoCalcolo& a, const CasoCalcolo& b) {
    for (std::string_view n : CasoCalcolo::nomi())
        if (a.valore(n) != b.valore(n)) return std::string(n) + ": «" + a.valore(n) + "» / «" + b.valore(n) + "»";
    return "nessuna";
}

// The numeric results with the pattern of their shown text and the field of
// the value behind it.
struct Risultato {
    TestoRisultato CasoCalcolo::*mostrato;
    TestoRisultato CasoCalcolo::*valore;
    Formato formato;
};
constexpr std::array risultati{
    Risultato{&CasoCalcolo::T_portata, &CasoCalcolo::T_portata_valore, Formato::Scientifico},
    Risultato{&CasoCalcolo::T_PortataLiquido, &CasoCalcolo::T_PortataLiquido_valore, Formato::Scientifico},
    Risultato{&CasoCalcolo::T_Vz, &CasoCalcolo::T_Vz_valore, Formato::DueDecimali},
    Risultato{&CasoCalcolo::T_T, &CasoCalcolo::T_T_valore, Formato::Intero},
    Risultato{&CasoCalcolo::T_estensione, &CasoCalcolo::T_estensione_valore, Formato::DueDecimali},
    Risultato{&CasoCalcolo::T_estensione_lne_altezza, &CasoCalcolo::T_estensione_lne_altezza_valore,
              Formato::DueDecimali},
};

// A case drawn around one of the two typical releases: each number scaled by
// up to ten times either way, now and then a text no step can use, any
// extent method, open or closed place, a typed or a computed rate, either
// separator. Completed runs, incomplete substances and failures all come out.
struct Estratto {
    CasoCalcolo caso;
    char separatore;
};

Estratto estrai(std::mt19937& gen) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    Estratto e;
    CasoCalcolo& c = e.caso;
    const bool gas = u(gen) < 0.5;
    if (gas)
        zepa::test::PropanoDaForo(c);
    else
        zepa::test::TolueneSottoPressione(c);
    e.separatore = u(gen) < 0.8 ? ',' : '.';
    const char* const strani[] = {"", "0", "-1", "abc", "1e400", "1,5,5"};
    for (std::string_view n : CasoCalcolo::nomi()) {
        std::string* t = c.campo(n);
        const auto v = zepa::LeggiNumero(*t, ',');
        if (!v) continue;
        if (u(gen) < 0.04) {
            *t = strani[static_cast<std::size_t>(u(gen) * std::size(strani)) % std::size(strani)];
            continue;
        }
        *t = zepa::TestoSemplice(*v * std::pow(10.0, 2.0 * u(gen) - 1.0), e.separatore);
    }
    const char* const metodi[] = {"forma sferica", "forma sferica BGT SHA1", "forma cilindrica flusso sonico",
                                  "forma cilindrica flusso sub-sonico", "nessuno"};
    c.T_ConfiguraEstensione = metodi[static_cast<std::size_t>(u(gen) * 5) % 5];
    if (u(gen) < 0.4) {
        c.c_luogo = "chiuso";
        c.T_volume = zepa::TestoSemplice(std::pow(10.0, 1.0 + 3.0 * u(gen)), e.separatore);
    }
    if (u(gen) < 0.3) {
        if (gas)
            c.T_stato_1 = zepa::TestoSemplice(std::pow(10.0, -5.0 + 4.0 * u(gen)), e.separatore);
        else
            c.T_stato_lne_1 = zepa::TestoSemplice(std::pow(10.0, -3.0 + 3.0 * u(gen)), e.separatore);
    }
    return e;
}

// Every datum the record shows the run read: its text is the field's text
// now, and its value what the reference reads in it. The first that is not.
std::string datoNonComeIlTesto(const zepa::Traccia& traccia, const CasoCalcolo& c, char separatore) {
    for (const zepa::Voce& v : traccia.voci()) {
        if (v.tipo != zepa::TipoVoce::Dato) continue;
        const auto letto = zepa::riferimento::LeggiNumero(v.testo, separatore);
        const auto r = CasoCalcolo::nomiRisultati();
        const bool risultato = std::find(r.begin(), r.end(), v.campo) != r.end();  // read from its _valore
        if (!letto || *letto != v.valore || (!risultato && c.valore(v.campo) != v.testo))
            return std::string(v.campo) + " «" + v.testo + "» letto " + std::to_string(v.valore);
    }
    return {};
}

// One way of changing a case, named for the failure message.
struct Modifica {
    const char* come;
    std::function<void(Banco&)> fai;
};

struct Esito {
    EsitoCalcolo esito;
    std::vector<zepa::test::AmbienteRegistrato::Evento> eventi;
};

Esito esegui(CasoCalcolo& caso, char separatore, zepa::Traccia* traccia = nullptr) {
    zepa::test::AmbienteRegistrato amb;
    zepa::Contesto ctx{caso, amb, separatore, traccia};
    const EsitoCalcolo esito = zepa::Esegui_Click(ctx);
    return {esito, amb.eventi};
}

}  // namespace

// A run without a record leaves its results' texts unwritten; one with a
// record writes them as it goes. Read afterwards, the texts, messages, codes
// and outcome are the same, and each result's texts are the former writer's
// of the value behind it: the shown one by its pattern, the full one the
// shortest that reads back as the very double. A second run of the same
// case, whose data the first one remembered, gives the same again.
TEST(TestiRisultati, ScrittiQuandoLettiComeScrittiSubito) {
    std::mt19937 gen(20261217);
    int completati = 0;
    // One case that takes each drawn case's data in turn, read only after
    // every seventh run: nothing a run left unwritten may outlive the next.
    CasoCalcolo riusato;
    for (int i = 0; i < 2000; ++i) {
        const Estratto e = estrai(gen);
        CasoCalcolo senza = e.caso;
        CasoCalcolo con = e.caso;
        zepa::Traccia traccia;
        const Esito a = esegui(senza, e.separatore);
        const CasoCalcolo nonLetto = senza;  // copied before any text is written
        const Esito b = esegui(con, e.separatore, &traccia);
        ASSERT_EQ(datoNonComeIlTesto(traccia, con, e.separatore), "") << i;
        ASSERT_EQ(a.esito, b.esito) << i;
        ASSERT_EQ(a.eventi, b.eventi) << i;
        ASSERT_EQ(testi(senza), testi(con)) << i << " " << primaDifferenza(senza, con);
        ASSERT_EQ(testi(nonLetto), testi(con)) << i << " " << primaDifferenza(nonLetto, con);
        EXPECT_TRUE(nonLetto == con) << i;

        const auto nomiRisultati = CasoCalcolo::nomiRisultati();
        for (std::string_view n : CasoCalcolo::nomi())
            if (std::find(nomiRisultati.begin(), nomiRisultati.end(), n) == nomiRisultati.end())
                riusato.imposta(n, e.caso.valore(n));
        const Esito c = esegui(riusato, e.separatore);
        ASSERT_EQ(c.esito, a.esito) << i;
        ASSERT_EQ(c.eventi, a.eventi) << i;
        if (i % 7 == 6) {
            ASSERT_EQ(testi(riusato), testi(con)) << i << " " << primaDifferenza(riusato, con);
        }

        const Esito ancora = esegui(senza, e.separatore);
        ASSERT_EQ(ancora.esito, a.esito) << i;
        ASSERT_EQ(ancora.eventi, a.eventi) << i;
        ASSERT_EQ(testi(senza), testi(con)) << i << " " << primaDifferenza(senza, con);

        completati += a.esito == EsitoCalcolo::Completato;
        for (const Risultato& r : risultati) {
            const std::string& valore = (senza.*r.valore).testo();
            const std::string& mostrato = (senza.*r.mostrato).testo();
            // An extent no method wrote reads 0 in both texts.
            if (valore.empty() || (valore == "0" && mostrato == "0")) continue;
            const auto v = zepa::riferimento::LeggiNumero(valore, e.separatore);
            ASSERT_TRUE(v) << i << " «" << valore << "»";
            EXPECT_EQ(valore, zepa::riferimento::Formatta(*v, Formato::Pieno, e.separatore)) << i;
            EXPECT_EQ(mostrato, zepa::riferimento::Formatta(*v, r.formato, e.separatore)) << i;
        }
    }
    // The draw reaches the completed runs, not only the failures.
    EXPECT_GT(completati, 500);
}

// Whatever writes a result's text replaces the value a run left, and nothing
// written is ever overwritten by the text that value would have shown.
TEST(TestiRisultati, UnaScritturaSostituisceIlValoreLasciatoDalCalcolo) {
    const Modifica scritture[] = {
        {"assegnazione al membro", [](Banco& b) { b.caso.T_portata = "scritto"; }},
        {"imposta()", [](Banco& b) { EXPECT_TRUE(b.caso.imposta("T_portata", "scritto")); }},
        {"attraverso campo()", [](Banco& b) { *b.caso.campo("T_portata") = "scritto"; }},
        {"un carattere attraverso campo()",
         [](Banco& b) {
             std::string& t = *b.caso.campo("T_portata");
             t = "scrittx";
             t.back() = 'o';
         }},
        {"svuotato e riscritto",
         [](Banco& b) {
             b.caso.T_portata.clear();
             b.caso.T_portata = std::string("scritto");
         }},
    };
    for (const auto& s : scritture) {
        Banco b;
        zepa::test::PropanoDaForo(b.caso);
        ASSERT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
        ASSERT_TRUE(b.caso.T_portata.valoreCalcolato()) << s.come;
        s.fai(b);
        EXPECT_FALSE(b.caso.T_portata.valoreCalcolato()) << s.come;
        const CasoCalcolo& letto = b.caso;
        EXPECT_EQ(letto.T_portata, "scritto") << s.come;
        EXPECT_EQ(letto.valore("T_portata"), "scritto") << s.come;
        EXPECT_EQ(*letto.campo("T_portata"), "scritto") << s.come;
        // The value behind it keeps its own text.
        EXPECT_EQ(letto.T_portata_valore, zepa::TestoPieno(*letto.T_portata_valore.valoreCalcolato(), ',')) << s.come;
    }
}

// The same for the results a run leaves as one of the engine's constant
// texts (the zone, its sentences, the flow regime): a write replaces it, and
// the run's text never comes back over what was written.
TEST(TestiRisultati, UnaScritturaSostituisceIlTestoCostanteDelCalcolo) {
    using Membro = TestoRisultato CasoCalcolo::*;
    const std::function<void(CasoCalcolo&, const char*, Membro)> scritture[] = {
        [](CasoCalcolo& c, const char*, Membro m) { c.*m = "scritto"; },
        [](CasoCalcolo& c, const char* n, Membro) { EXPECT_TRUE(c.imposta(n, "scritto")); },
        [](CasoCalcolo& c, const char* n, Membro) { *c.campo(n) = "scritto"; },
        [](CasoCalcolo& c, const char* n, Membro) {
            std::string& t = *c.campo(n);
            t.back() = 'x';  // in place, on the run's text
            t = "scrittx";
            t.back() = 'o';
        },
        [](CasoCalcolo& c, const char*, Membro m) {
            (c.*m).clear();
            c.*m = std::string("scritto");
        },
    };
    const std::pair<const char*, Membro> campi[] = {
        {"T_zona", &CasoCalcolo::T_zona},
        {"T_GradoVentilazione", &CasoCalcolo::T_GradoVentilazione},
        {"T_desc1", &CasoCalcolo::T_desc1},
        {"T_desc2", &CasoCalcolo::T_desc2},
        {"T_desc3", &CasoCalcolo::T_desc3},
        {"T_RegimeEmissione", &CasoCalcolo::T_RegimeEmissione},
        {"T_estensione_lne_altezza", &CasoCalcolo::T_estensione_lne_altezza},
    };
    for (const auto& [nome, membro] : campi) {
        for (std::size_t k = 0; k < std::size(scritture); ++k) {
            Banco b;
            zepa::test::PropanoDaForo(b.caso);
            b.caso.T_ConfiguraEstensione = "nessuno";  // the height stays the run's constant 0
            ASSERT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
            const CasoCalcolo prima = b.caso;
            ASSERT_FALSE((prima.*membro).empty()) << nome;
            scritture[k](b.caso, nome, membro);
            const CasoCalcolo& letto = b.caso;
            EXPECT_EQ(letto.*membro, "scritto") << nome << " " << k;
            EXPECT_EQ(letto.valore(nome), "scritto") << nome << " " << k;
            EXPECT_NE(prima.*membro, "scritto") << nome << " " << k;  // the copy kept the run's text
            EXPECT_FALSE(prima == letto) << nome << " " << k;
        }
    }
}

// Two cases compare by their texts, whether a text is still to be written or
// not; a copy holds the same texts.
TEST(TestiRisultati, IlConfrontoVedeITesti) {
    Banco b;
    zepa::test::PropanoDaForo(b.caso);
    ASSERT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato);
    const CasoCalcolo copia = b.caso;
    CasoCalcolo scritto = b.caso;
    for (std::string_view n : CasoCalcolo::nomi()) scritto.imposta(n, b.caso.valore(n));
    EXPECT_FALSE(scritto.T_Vz.valoreCalcolato());
    EXPECT_TRUE(copia == scritto);
    EXPECT_TRUE(scritto == b.caso);
    scritto.T_Vz = scritto.T_Vz.testo() + "0";
    EXPECT_FALSE(copia == scritto);
    EXPECT_NE(copia.T_Vz, scritto.T_Vz);
}

// The data a run read are remembered from run to run: whatever changes a
// text, or the separator it is read with, the next run reads the new one.
TEST(TestiRisultati, OgniModificaDiUnDatoSiVedeAlCalcoloSeguente) {
    const Modifica modifiche[] = {
        {"una cifra, stesso posto e lunghezza", [](Banco& b) { b.caso.T_stato_2.modificabile()[0] = '4'; }},
        {"una cifra in più", [](Banco& b) { b.caso.T_stato_2.modificabile() += "1"; }},
        {"assegnazione al membro", [](Banco& b) { b.caso.T_CpCv = "1,3"; }},
        {"imposta()", [](Banco& b) { EXPECT_TRUE(b.caso.imposta("t_MassaMolecolare", "30,07")); }},
        {"attraverso campo()", [](Banco& b) { *b.caso.campo("T_area_1") = "2E-04"; }},
        {"il separatore nel testo", [](Banco& b) { b.caso.T_LEL = "0.038"; }},
        {"il separatore del calcolo", [](Banco& b) { b.ctx.separatore = '.'; }},
        {"un dato svuotato", [](Banco& b) { b.caso.T_stato_3.clear(); }},
        {"un dato dell'opzione", [](Banco& b) { b.caso.T_TemperaturaAmbiente = "293"; }},
        {"il dato del luogo", [](Banco& b) { b.caso.T_ricambi.modificabile()[2] = '5'; }},
    };
    for (const auto& m : modifiche) {
        Banco b;
        zepa::test::PropanoDaForo(b.caso);
        ASSERT_EQ(zepa::Esegui_Click(b.ctx), EsitoCalcolo::Completato) << m.come;
        const std::vector<std::string> prima = testi(b.caso);
        m.fai(b);
        b.amb.eventi.clear();
        zepa::Traccia traccia;
        b.ctx.traccia = &traccia;
        const EsitoCalcolo esito = zepa::Esegui_Click(b.ctx);
        EXPECT_EQ(datoNonComeIlTesto(traccia, b.caso, b.ctx.separatore), "") << m.come;
        b.ctx.traccia = nullptr;

        // The same data in a case that never ran.
        Banco nuovo;
        zepa::test::PropanoDaForo(nuovo.caso);
        m.fai(nuovo);
        nuovo.ctx.traccia = &traccia;
        traccia.svuota();
        EXPECT_EQ(esito, zepa::Esegui_Click(nuovo.ctx)) << m.come;
        EXPECT_EQ(b.amb.eventi, nuovo.amb.eventi) << m.come;
        EXPECT_EQ(testi(b.caso), testi(nuovo.caso)) << m.come << " " << primaDifferenza(b.caso, nuovo.caso);
        // And the change shows.
        EXPECT_NE(testi(b.caso), prima) << m.come;
    }
}

// A datum's text is compared with the remembered one by whole words that may
// overlap: one character changed in place, at any position of a text of any
// length the memory keeps, is seen. The texts lie in memory of their own
// size, so that a comparison reading past either end shows under the address
// checker.
TEST(TestiRisultati, IlConfrontoVedeOgniCarattereCambiato) {
    for (std::size_t n = 1; n <= 32; ++n) {
        std::vector<char> ricordato(n), testo(n);
        for (std::size_t i = 0; i < n; ++i) ricordato[i] = testo[i] = static_cast<char>('1' + i % 9);
        ASSERT_TRUE(zepa::memoria::uguali(ricordato.data(), testo.data(), n)) << n;
        for (std::size_t i = 0; i < n; ++i) {
            for (const char c : {'x', static_cast<char>(testo[i] ^ 0x80), static_cast<char>(testo[i] + 1)}) {
                const char prima = testo[i];
                testo[i] = c;
                EXPECT_FALSE(zepa::memoria::uguali(ricordato.data(), testo.data(), n)) << n << " " << i;
                testo[i] = prima;
            }
        }
    }
}

// The same through a field of a case, up to texts longer than the memory
// keeps: each character changed in place is read afresh.
TEST(TestiRisultati, LaMemoriaVedeOgniCarattereCambiato) {
    CasoCalcolo caso;
    for (std::size_t n = 1; n <= 34; ++n) {
        std::string& testo = caso.T_stato_2.modificabile();
        testo.assign(n, ' ');
        for (std::size_t i = 0; i < n; ++i) testo[i] = static_cast<char>('1' + i % 9);
        if (n > 2) testo[n / 2] = ',';
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(zepa::LeggiCampo(caso, caso.T_stato_2, ','), zepa::LeggiNumero(testo, ',')) << n << " " << i;
            ASSERT_TRUE(zepa::LeggiCampo(caso, caso.T_stato_2, ',')) << n << " " << i;  // the remembered one
            const char prima = testo[i];
            testo[i] = 'x';
            EXPECT_FALSE(zepa::LeggiCampo(caso, caso.T_stato_2, ',')) << n << " " << i;
            testo[i] = prima;
        }
    }
}

// The memory keeps a place per field, shared by every case on the thread:
// whatever happens to the cases between two readings (a copy, a move, a swap,
// two cases read in turn, an edit in place that keeps the length, another
// separator), each reading gives what the text says now. Texts alike in
// length and shape, so that only their bytes tell them apart; a text that is
// no field of the case is read too.
TEST(TestiRisultati, LaMemoriaDiOgniCampoNonPerdeUnaModifica) {
    using Membro = zepa::TestoCampo CasoCalcolo::*;
    const Membro campi[] = {&CasoCalcolo::T_stato_2, &CasoCalcolo::T_stato_3, &CasoCalcolo::T_LEL,
                            &CasoCalcolo::t_MassaMolecolare, &CasoCalcolo::T_Xo};
    const char* const testi[] = {"1,5",
                                 "1,6",
                                 "1.5",
                                 "2,5",
                                 "15",
                                 "1,5E+05",
                                 "1,6E+05",
                                 "-1,5",
                                 "abc",
                                 "",
                                 "0,1234567890123456789012345678901",
                                 "0,1234567890123456789012345678902"};
    std::mt19937 gen(17122026);
    const auto tra = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen); };
    std::array<CasoCalcolo, 3> casi;
    zepa::TestoCampo fuori;
    for (int passo = 0; passo < 20000; ++passo) {
        CasoCalcolo& caso = casi[tra(casi.size())];
        zepa::TestoCampo& campo = caso.*campi[tra(std::size(campi))];
        switch (tra(6)) {
        case 0: campo = testi[tra(std::size(testi))]; break;
        case 1:
            if (!campo.empty()) campo.modificabile()[tra(campo.size())] = "1,.5x"[tra(5)];  // in place, same length
            break;
        case 2: casi[tra(casi.size())] = caso; break;
        case 3: {
            CasoCalcolo& altro = casi[tra(casi.size())];
            if (&altro != &caso) altro = std::move(caso);
            break;
        }
        case 4: std::swap(casi[0], casi[1 + tra(2)]); break;
        default: fuori = testi[tra(std::size(testi))]; break;
        }
        // Mostly the comma, so that most readings find their text remembered.
        const char sep = tra(5) == 0 ? '.' : ',';
        for (CasoCalcolo& c : casi)
            for (const Membro m : campi)
                ASSERT_EQ(zepa::LeggiCampo(c, c.*m, sep), zepa::LeggiNumero(c.*m, sep))
                    << passo << " «" << c.*m << "» " << sep;
        ASSERT_EQ(zepa::LeggiCampo(casi[0], fuori, sep), zepa::LeggiNumero(fuori, sep)) << passo;
    }
}

// A result emptied keeps nothing of what it held before, whatever that was and
// however it is read or written next: the old text is dropped only when the
// text is next touched, and must never come back.
TEST(TestiRisultati, UnRisultatoSvuotatoNonRestituisceIlTestoDiPrima) {
    const std::function<void(TestoRisultato&)> prima[] = {
        [](TestoRisultato& r) { r = "testo dell'utente"; },
        [](TestoRisultato& r) { r.rinvia(49.41e-3, Formato::Scientifico, ','); },
        [](TestoRisultato& r) {
            r.rinvia(49.41e-3, Formato::Scientifico, ',');
            (void)r.testo();  // written, and still the run's value
        },
        [](TestoRisultato& r) { r.rinvia("zona 2"); },
    };
    const std::function<void(TestoRisultato&)> svuota[] = {
        [](TestoRisultato& r) { r.clear(); },
        [](TestoRisultato& r) { r.rinvia(std::string_view()); },
        [](TestoRisultato& r) { r.rinvia(std::nan(""), Formato::Pieno, ','); },
    };
    for (std::size_t p = 0; p < std::size(prima); ++p) {
        for (std::size_t s = 0; s < std::size(svuota); ++s) {
            TestoRisultato r;
            prima[p](r);
            svuota[s](r);
            const TestoRisultato copia = r;
            EXPECT_TRUE(r.empty()) << p << " " << s;
            EXPECT_FALSE(r.valoreCalcolato()) << p << " " << s;
            EXPECT_TRUE(copia.empty()) << p << " " << s;
            EXPECT_EQ(copia, "") << p << " " << s;
            EXPECT_EQ(r.size(), 0u) << p << " " << s;
            r.testoModificabile() += "aggiunto";
            EXPECT_EQ(r, "aggiunto") << p << " " << s;
            EXPECT_EQ(copia.testo(), "") << p << " " << s;
        }
    }
}
