#pragma once

#include <string_view>

namespace zepa {

// What a typed text becomes in a cell, as a spreadsheet program reads it under
// the regional settings: a number when it reads as one with the decimal
// separator (an exponent allowed, no grouping), nothing when it is empty,
// otherwise a text.
struct ValoreCella {
    enum class Tipo { Vuoto, Numero, Testo } tipo = Tipo::Vuoto;
    double numero = 0.0;
};

ValoreCella InterpretaTesto(std::string_view testo, char separatore);

}  // namespace zepa
