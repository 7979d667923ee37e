#include "CasoCalcolo.h"

#include <algorithm>
#include <array>

namespace zepa {

namespace {

// A field by name: a text, or a result whose text is written when read.
struct Voce {
    std::string_view nome;
    TestoCampo CasoCalcolo::*membro = nullptr;
    TestoRisultato CasoCalcolo::*risultato = nullptr;

    std::string* in(CasoCalcolo& c) const {
        return membro ? &(c.*membro).modificabile() : &(c.*risultato).testoModificabile();
    }
    const std::string* in(const CasoCalcolo& c) const {
        return membro ? &(c.*membro).testo() : &(c.*risultato).testo();
    }
};

constexpr std::array voci{
#define ZEPA_CAMPO(membro, nome, iniziale) Voce{nome, &CasoCalcolo::membro, nullptr},
#define ZEPA_RISULTATO(membro, nome, iniziale) Voce{nome, nullptr, &CasoCalcolo::membro},
#include "CasoCalcolo.def.inc"
#undef ZEPA_RISULTATO
#undef ZEPA_CAMPO
};

constexpr auto nomiCampi = [] {
    std::array<std::string_view, voci.size()> n{};
    for (std::size_t i = 0; i < voci.size(); ++i) n[i] = voci[i].nome;
    return n;
}();

// The results in the order the case declares them.
constexpr std::array<std::string_view, 21> risultati{
    "T_portata",
    "T_RegimeEmissione",
    "T_y",
    "T_PortataLiquido",
    "T_Vz",
    "T_T",
    "T_GradoVentilazione",
    "T_zona",
    "T_desc0",
    "T_desc1",
    "T_desc2",
    "T_desc3",
    "T_estensione",
    "T_estensione_lne_altezza",
    "t_desc00",
    "T_portata_valore",
    "T_PortataLiquido_valore",
    "T_Vz_valore",
    "T_T_valore",
    "T_estensione_valore",
    "T_estensione_lne_altezza_valore",
};

// The results' members, found once by name at compile time: every run of the
// calculation empties them, and a search by name per field would cost more
// than the arithmetic of the run.
constexpr auto membriRisultati = [] {
    std::array<Voce, risultati.size()> m{};
    for (std::size_t i = 0; i < risultati.size(); ++i) {
        for (const Voce& v : voci)
            if (v.nome == risultati[i]) m[i] = v;
        if (m[i].nome.empty()) throw "risultato senza campo";  // a compile-time error
    }
    return m;
}();

// The results by kind: the texts a run writes as they are, and the
// TestoRisultato.
template <bool differiti>
constexpr std::size_t quanti = [] {
    std::size_t k = 0;
    for (const Voce& v : membriRisultati) k += (v.risultato != nullptr) == differiti;
    return k;
}();

// SvuotaRisultati empties them member by member, as the list of fields
// writes them out: a loop over the members would cost a run twice as much.
// That is right only while the results are every TestoRisultato and t_desc00.
constexpr std::size_t tuttiIDifferiti = 0
#define ZEPA_CAMPO(membro, nome, iniziale)
#define ZEPA_RISULTATO(membro, nome, iniziale) +1
#include "CasoCalcolo.def.inc"
#undef ZEPA_RISULTATO
#undef ZEPA_CAMPO
    ;
static_assert(quanti<true> == tuttiIDifferiti && quanti<false> == 1);
static_assert([] {
    for (const Voce& v : membriRisultati)
        if (v.membro && v.membro != &CasoCalcolo::t_desc00) return false;
    return true;
}());

const Voce* trova(std::string_view nome) {
    const auto it = std::find_if(voci.begin(), voci.end(), [&](const Voce& v) { return v.nome == nome; });
    return it == voci.end() ? nullptr : &*it;
}

}  // namespace

std::span<const std::string_view> CasoCalcolo::nomi() { return nomiCampi; }
std::span<const std::string_view> CasoCalcolo::nomiRisultati() { return risultati; }

std::string* CasoCalcolo::campo(std::string_view nome) {
    const Voce* v = trova(nome);
    return v ? v->in(*this) : nullptr;
}

const std::string* CasoCalcolo::campo(std::string_view nome) const {
    const Voce* v = trova(nome);
    return v ? v->in(*this) : nullptr;
}

std::string CasoCalcolo::valore(std::string_view nome) const {
    const std::string* c = campo(nome);
    return c ? *c : std::string{};
}

bool CasoCalcolo::imposta(std::string_view nome, std::string testo) {
    const Voce* v = trova(nome);
    if (!v) return false;
    if (v->membro)
        this->*(v->membro) = std::move(testo);
    else
        this->*(v->risultato) = std::move(testo);  // replaces a value a run left
    return true;
}

void CasoCalcolo::AzzeraRisultati() {
    t_desc00.clear();
    for (TestoRisultato* r :
         {&T_RegimeEmissione, &T_zona, &T_desc0, &T_portata, &T_Vz, &T_T, &T_estensione, &T_estensione_lne_altezza,
          &T_portata_valore, &T_Vz_valore, &T_T_valore, &T_estensione_valore, &T_estensione_lne_altezza_valore}) {
        r->clear();
    }
}

void CasoCalcolo::SvuotaRisultati() {
    // An empty text stays as it is, mark included: a new mark would cost a
    // write to the counter all threads share, on every run.
    if (!t_desc00.empty()) t_desc00.clear();
#define ZEPA_CAMPO(membro, nome, iniziale)
#define ZEPA_RISULTATO(membro, nome, iniziale) membro.clear();
#include "CasoCalcolo.def.inc"
#undef ZEPA_RISULTATO
#undef ZEPA_CAMPO
}

}  // namespace zepa
