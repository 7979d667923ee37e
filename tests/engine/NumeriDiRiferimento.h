#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Numeri.h"

// The reference the engine's number texts are checked against.
namespace zepa::riferimento {

std::optional<double> LeggiNumero(std::string_view testo, char separatore);
std::string Formatta(double valore, Formato formato, char separatore);
bool EntraNelFormato(double valore, Formato formato);

}  // namespace zepa::riferimento
