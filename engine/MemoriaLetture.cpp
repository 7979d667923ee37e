#include "MemoriaLetture.h"

namespace zepa::memoria {

std::optional<double> leggiERicorda(Ricordo& r, std::string_view testo, char separatore, std::uint64_t marca) {
    const auto v = LeggiNumero(testo, separatore);
    std::memcpy(r.testo.data(), testo.data(), testo.size());
    r.chiave = chiave(testo.size(), separatore);
    r.numero = v.has_value();
    r.valore = v.value_or(0.0);
    r.marca = marca;
    return v;
}

}  // namespace zepa::memoria
