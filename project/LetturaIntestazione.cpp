#include "LetturaIntestazione.h"

#include <array>
#include <utility>

namespace zepa {

bool IntestazioneDa(const RigheTabella& generale, Intestazione& intestazione) {
    if (generale.righe.empty()) return true;
    const std::array<std::pair<const char*, std::string*>, 5> colonne{{
        {"Impianto", &intestazione.impianto},
        {"Società", &intestazione.societa},
        {"Data", &intestazione.data},
        {"Revisione", &intestazione.revisione},
        {"Esecutore", &intestazione.esecutore},
    }};
    for (const auto& [colonna, campo] : colonne) {
        const int indice = generale.indiceColonna(QString::fromUtf8(colonna));
        if (indice < 0) return false;
        const Valore& v = generale.righe.front()[static_cast<std::size_t>(indice)];
        if (!v.vuoto()) *campo = v.testo;
    }
    return true;
}

void CopiaIntestazione(const Intestazione& intestazione, CasoCalcolo& caso) {
    caso.T_societa = intestazione.societa;
    caso.T_Impianto = intestazione.impianto;
    caso.T_Data = intestazione.data;
    caso.T_Revisione = intestazione.revisione;
    caso.T_Esecutore = intestazione.esecutore;
}

}  // namespace zepa
