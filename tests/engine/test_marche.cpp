// The inputs of the case carry a mark that every write renews, and a run takes
// an input whose mark it has seen without reading its text again: no write,
// through any path the layers have, may leave a run with an old number.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "AmbienteRegistrato.h"
#include "CasiTipo.h"
#include "CasoCalcolo.h"
#include "Esegui.h"
#include "MemoriaLetture.h"
#include "Numeri.h"
#include "Supporto.h"
#include "TestoCampo.h"

using zepa::CasoCalcolo;
using zepa::EsitoCalcolo;
using zepa::TestoCampo;

namespace {

struct Esito {
    EsitoCalcolo esito;
    std::vector<zepa::test::AmbienteRegistrato::Evento> eventi;
    std::vector<std::string> testi;
};

Esito esegui(CasoCalcolo& caso, char separatore) {
    zepa::test::AmbienteRegistrato amb;
    zepa::Contesto ctx{caso, amb, separatore};
    const EsitoCalcolo esito = zepa::Esegui_Click(ctx);
    std::vector<std::string> testi;
    for (std::string_view n : CasoCalcolo::nomi()) testi.push_back(caso.valore(n));
    return {esito, amb.eventi, std::move(testi)};
}

// What a case's texts give when read by nobody before: a new case with the
// same texts, run on a thread of its own, whose memory is empty.
Esito letturaNuova(const CasoCalcolo& caso, char separatore) {
    CasoCalcolo nuovo;
    for (std::string_view n : CasoCalcolo::nomi()) nuovo.imposta(n, caso.valore(n));
    Esito e;
    std::thread([&] { e = esegui(nuovo, separatore); }).join();
    return e;
}

// A propane case and a toluene case, both run once on this thread, so that
// their inputs' marks are in its memory; and the separator of the next run.
struct Scena {
    CasoCalcolo caso;
    CasoCalcolo altro;
    char separatore = ',';

    Scena() {
        zepa::test::PropanoDaForo(caso);
        zepa::test::TolueneSottoPressione(altro);
        esegui(altro, ',');
        esegui(caso, ',');
    }
    void calcola() { esegui(caso, separatore); }
};

struct Scrittura {
    const char* come;
    std::function<void(Scena&)> fai;
    bool cambia = true;  // the case's results change
};

}  // namespace

// Each way a layer writes an input, or a case comes to hold other inputs,
// after the inputs' marks were seen by a run: the next run gives what the
// texts give when read afresh, and where the texts changed, the results show
// it.
TEST(MarcheDeiCampi, OgniScritturaSiVedeAlCalcoloSeguente) {
    const Scrittura scritture[] = {
        {"assegnazione", [](Scena& s) { s.caso.T_stato_2 = "4E+05"; }},
        {"assegnazione dello stesso testo", [](Scena& s) { s.caso.T_stato_2 = std::string(s.caso.T_stato_2); }, false},
        {"svuotato", [](Scena& s) { s.caso.T_CpCv.clear(); }},
        {"imposta()", [](Scena& s) { EXPECT_TRUE(s.caso.imposta("T_CpCv", "1,3")); }},
        {"attraverso campo()", [](Scena& s) { *s.caso.campo("T_area_1") = "2E-04"; }},
        {"in posto, stessa lunghezza, attraverso campo()", [](Scena& s) { (*s.caso.campo("T_stato_3"))[1] = '0'; }},
        {"puntatore di campo() tenuto e scritto dopo un'assegnazione e un calcolo",
         [](Scena& s) {
             std::string* tenuto = s.caso.campo("T_stato_3");
             s.caso.T_stato_3 = "300";
             s.calcola();
             *tenuto = "310";
         }},
        {"riferimento di modificabile() tenuto e scritto dopo una copia sopra e un calcolo",
         [](Scena& s) {
             std::string& tenuto = s.caso.T_LEL.modificabile();
             s.caso = s.altro;
             zepa::test::PropanoDaForo(s.caso);
             s.calcola();
             tenuto[2] = '5';
         }},
        {"un altro caso copiato sopra", [](Scena& s) { s.caso = s.altro; }},
        {"un altro caso spostato sopra", [](Scena& s) { s.caso = std::move(s.altro); }},
        {"un caso spostato via, poi riusato",
         [](Scena& s) {
             CasoCalcolo preso = std::move(s.caso);
             esegui(preso, ',');
             s.calcola();
             for (std::string_view n : CasoCalcolo::nomi()) s.caso.imposta(n, preso.valore(n));
             s.caso.T_stato_2 = "6E+05";
         }},
        {"un caso spostato via, riscritto solo nei testi che non sono numeri",
         [](Scena& s) {
             CasoCalcolo preso = std::move(s.caso);
             for (std::string_view n : CasoCalcolo::nomi())
                 if (!zepa::LeggiNumero(preso.valore(n), ',')) s.caso.imposta(n, preso.valore(n));
         }},
        {"una copia calcolata, poi scritta in posto e copiata indietro",
         [](Scena& s) {
             CasoCalcolo copia = s.caso;
             esegui(copia, ',');
             copia.T_stato_2.modificabile()[0] = '7';
             s.caso = copia;
         }},
        {"una copia calcolata, poi assegnata e copiata indietro",
         [](Scena& s) {
             CasoCalcolo copia = s.caso;
             esegui(copia, ',');
             copia.T_LELp = "2,5";
             esegui(copia, ',');
             s.caso = copia;
         }},
        {"due casi calcolati a turno, con i testi scambiati",
         [](Scena& s) {
             for (int i = 0; i < 3; ++i) {
                 std::swap(s.caso.T_LEL, s.altro.T_LEL);
                 esegui(s.altro, ',');
                 s.calcola();
             }
         }},
        {"il separatore del calcolo", [](Scena& s) { s.separatore = '.'; }},
        {"scritto e calcolato su un altro thread, poi copiato",
         [](Scena& s) {
             std::thread([&] {
                 CasoCalcolo c = s.caso;
                 esegui(c, ',');
                 c.T_stato_2 = "5E+05";
                 esegui(c, ',');
                 s.caso = c;
             }).join();
         }},
    };
    for (const Scrittura& w : scritture) {
        Scena s;
        const Esito prima = esegui(s.caso, ',');
        w.fai(s);
        const Esito dopo = esegui(s.caso, s.separatore);
        const Esito atteso = letturaNuova(s.caso, s.separatore);
        EXPECT_EQ(dopo.esito, atteso.esito) << w.come;
        EXPECT_EQ(dopo.eventi, atteso.eventi) << w.come;
        EXPECT_EQ(dopo.testi, atteso.testi) << w.come;
        if (w.cambia)
            EXPECT_NE(dopo.testi, prima.testi) << w.come;
        else
            EXPECT_EQ(dopo.testi, prima.testi) << w.come;
    }
}

// The rule every skip rests on: one mark, one content. Random writes through
// every path over texts that are created, copied, moved, swapped, written in
// place through a reference held across many steps, and dropped; after each
// step, no two texts with the same mark differ, and no mark ever stands for
// two contents.
TEST(MarcheDeiCampi, UnaMarcaUnContenuto) {
    std::mt19937 gen(20261217);
    const auto tra = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen); };
    const char* const testi[] = {"1,5", "1,6", "", "abc", "0,1234567890123456789012345678901"};
    std::vector<std::unique_ptr<TestoCampo>> t;
    for (int i = 0; i < 6; ++i) t.push_back(std::make_unique<TestoCampo>(testi[tra(std::size(testi))]));
    std::string* tenuto = nullptr;  // a reference handed out, into *t[indiceTenuto]
    std::size_t indiceTenuto = 0;
    std::map<std::uint64_t, std::string> storia;
    for (int passo = 0; passo < 20000; ++passo) {
        const std::size_t i = tra(t.size()), j = tra(t.size());
        switch (tra(9)) {
        case 0: *t[i] = testi[tra(std::size(testi))]; break;
        case 1: *t[i] = std::string(testi[tra(std::size(testi))]); break;
        case 2: t[i]->clear(); break;
        case 3: *t[i] = *t[j]; break;
        case 4:
            if (i != j) *t[i] = std::move(*t[j]);
            break;
        case 5: std::swap(*t[i], *t[j]); break;
        case 6:
            tenuto = &t[i]->modificabile();
            indiceTenuto = i;
            break;
        case 7:
            if (tenuto) *tenuto += "1,.5x"[tra(5)];
            break;
        default:  // a new text in place of an old one: a copy, or a moved one
            if (i == indiceTenuto) tenuto = nullptr;
            t[i] = tra(2) ? std::make_unique<TestoCampo>(*t[j]) : std::make_unique<TestoCampo>(std::move(*t[j]));
            break;
        }
        for (const auto& x : t) {
            if (x->marca() == TestoCampo::senzaMarca) continue;
            ASSERT_NE(x->marca(), 0u) << passo;
            const auto [dove, nuova] = storia.emplace(x->marca(), x->testo());
            ASSERT_TRUE(nuova || dove->second == x->testo())
                << passo << ": marca " << x->marca() << " «" << dove->second << "» e «" << x->testo() << "»";
        }
    }
}

// The memory over cases as the layers use them, with the writes above at
// random between readings, reading each input as the engine does; every
// reading gives what the text says now.
TEST(MarcheDeiCampi, LaMemoriaSegueOgniScrittura) {
    using Membro = TestoCampo CasoCalcolo::*;
    const Membro campi[] = {&CasoCalcolo::T_stato_2, &CasoCalcolo::T_LEL, &CasoCalcolo::T_Xo};
    const char* const nomi[] = {"T_stato_2", "T_LEL", "T_Xo"};
    const char* const testi[] = {"1,5", "1,6", "1.5", "15", "-1,5", "abc", ""};
    std::mt19937 gen(1712);
    const auto tra = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen); };
    std::array<std::unique_ptr<CasoCalcolo>, 3> casi;
    for (auto& c : casi) c = std::make_unique<CasoCalcolo>();
    std::string* tenuto = nullptr;
    std::size_t casoTenuto = 0;
    for (int passo = 0; passo < 20000; ++passo) {
        const std::size_t k = tra(casi.size()), h = tra(casi.size()), f = tra(std::size(campi));
        CasoCalcolo& caso = *casi[k];
        switch (tra(8)) {
        case 0: caso.*campi[f] = testi[tra(std::size(testi))]; break;
        case 1: caso.imposta(nomi[f], testi[tra(std::size(testi))]); break;
        case 2: caso = *casi[h]; break;
        case 3:
            if (k != h) caso = std::move(*casi[h]);
            break;
        case 4:
            tenuto = caso.campo(nomi[f]);
            casoTenuto = k;
            break;
        case 5:
            if (tenuto && !tenuto->empty()) (*tenuto)[tra(tenuto->size())] = "1,.5x"[tra(5)];
            break;
        case 6:
            if (k == casoTenuto) tenuto = nullptr;
            casi[k] = std::make_unique<CasoCalcolo>(*casi[h]);
            break;
        default: std::swap(*casi[0], *casi[1 + tra(2)]); break;
        }
        const char sep = tra(5) == 0 ? '.' : ',';
        for (const auto& c : casi)
            for (const Membro m : campi)
                ASSERT_EQ(zepa::LeggiCampo(*c, (*c).*m, sep), zepa::LeggiNumero((*c).*m, sep))
                    << passo << " «" << (*c).*m << "» " << sep;
    }
}

// A case compares by its texts: a copy equals its original, and two cases
// whose texts were written apart (different marks) equal each other.
TEST(MarcheDeiCampi, IlConfrontoGuardaSoloITesti) {
    CasoCalcolo a, b;
    zepa::test::PropanoDaForo(a);
    zepa::test::PropanoDaForo(b);
    EXPECT_NE(a.T_LEL.marca(), b.T_LEL.marca());
    EXPECT_EQ(a, b);
    *b.campo("T_LEL") = "0,038";
    EXPECT_EQ(a, b);
    b.T_LEL = "0,039";
    EXPECT_NE(a, b);
    const CasoCalcolo c = a;
    EXPECT_EQ(c, a);
}
