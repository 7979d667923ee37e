#include "ValoreCella.h"

#include "Numeri.h"

namespace zepa {

ValoreCella InterpretaTesto(std::string_view testo, char separatore) {
    if (testo.empty()) return {};
    // The engine's own reading of a number: the same text that it computes
    // with is a number in the workbook, and nothing else is.
    if (const auto n = LeggiNumero(testo, separatore)) return {ValoreCella::Tipo::Numero, *n};
    return {ValoreCella::Tipo::Testo, 0.0};
}

}  // namespace zepa
