#include "MemoriaLetture.h"

namespace zepa::memoria {

std::optional<double> leggiERicorda(Coppia& coppia, std::string_view testo, char separatore) {
    const auto v = LeggiNumero(testo, separatore);
    Ricordo& r = coppia[0].dove == testo.data() || coppia[0].chiave == 0 ? coppia[0] : coppia[1];
    r.dove = testo.data();
    std::memcpy(r.testo.data(), testo.data(), testo.size());
    r.chiave = chiave(testo.size(), separatore);
    r.numero = v.has_value();
    r.valore = v.value_or(0.0);
    return v;
}

}  // namespace zepa::memoria
