#include "CasoCalcolo.h"

#include <algorithm>
#include <array>

namespace zepa {

namespace {

struct Voce {
    std::string_view nome;
    std::string CasoCalcolo::*membro;
};

constexpr std::array voci{
#define ZEPA_CAMPO(membro, nome, iniziale) Voce{nome, &CasoCalcolo::membro},
#include "CasoCalcolo.def.inc"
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
    std::array<std::string CasoCalcolo::*, risultati.size()> m{};
    for (std::size_t i = 0; i < risultati.size(); ++i) {
        for (const Voce& v : voci)
            if (v.nome == risultati[i]) m[i] = v.membro;
        if (m[i] == nullptr) throw "risultato senza campo";  // a compile-time error
    }
    return m;
}();

const Voce* trova(std::string_view nome) {
    const auto it = std::find_if(voci.begin(), voci.end(), [&](const Voce& v) { return v.nome == nome; });
    return it == voci.end() ? nullptr : &*it;
}

}  // namespace

std::span<const std::string_view> CasoCalcolo::nomi() { return nomiCampi; }
std::span<const std::string_view> CasoCalcolo::nomiRisultati() { return risultati; }

std::string* CasoCalcolo::campo(std::string_view nome) {
    const Voce* v = trova(nome);
    return v ? &(this->*(v->membro)) : nullptr;
}

const std::string* CasoCalcolo::campo(std::string_view nome) const {
    const Voce* v = trova(nome);
    return v ? &(this->*(v->membro)) : nullptr;
}

std::string CasoCalcolo::valore(std::string_view nome) const {
    const std::string* c = campo(nome);
    return c ? *c : std::string{};
}

bool CasoCalcolo::imposta(std::string_view nome, std::string testo) {
    std::string* c = campo(nome);
    if (!c) return false;
    *c = std::move(testo);
    return true;
}

void CasoCalcolo::AzzeraRisultati() {
    for (std::string* r : {&T_portata, &T_RegimeEmissione, &T_Vz, &T_T, &T_zona, &T_estensione,
                           &T_estensione_lne_altezza, &T_desc0, &t_desc00, &T_portata_valore, &T_Vz_valore, &T_T_valore,
                           &T_estensione_valore, &T_estensione_lne_altezza_valore}) {
        r->clear();
    }
}

void CasoCalcolo::SvuotaRisultati() {
    for (std::string CasoCalcolo::*membro : membriRisultati) (this->*membro).clear();
}

}  // namespace zepa
