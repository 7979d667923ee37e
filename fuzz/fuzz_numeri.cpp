// The regional number reading, with both decimal separators: whatever it
// accepts is a finite number, the domain variants agree with it, and every
// display pattern renders that number as a text the reading takes back.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Numeri.h"

namespace {

void verifica(bool condizione) {
    if (!condizione) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);
    for (const char sep : {',', '.'}) {
        const auto v = zepa::LeggiNumero(testo, sep);
        const auto positivo = zepa::LeggiNumero(testo, sep, zepa::Dominio::Positivo);
        const auto oltreUno = zepa::LeggiNumero(testo, sep, zepa::Dominio::OltreUno);
        verifica(positivo.has_value() == (v && *v > 0.0));
        verifica(oltreUno.has_value() == (v && *v > 1.0));
        if (!v) continue;
        verifica(std::isfinite(*v));
        for (const auto f :
             {zepa::Formato::Scientifico, zepa::Formato::DueDecimali, zepa::Formato::Intero, zepa::Formato::Semplice}) {
            const std::string mostrato = zepa::Formatta(*v, f, sep);
            const auto riletto = zepa::LeggiNumero(mostrato, sep);
            // Only a rendering rounded past the largest double fails to read
            // back, and then the next step stops as for any unusable text.
            if (!riletto) {
                verifica(std::fabs(*v) > 1e307);
                continue;
            }
            // Rounding may reach zero, never the other side of it.
            verifica(*riletto == 0.0 || std::signbit(*riletto) == std::signbit(*v));
        }
    }
    return 0;
}
