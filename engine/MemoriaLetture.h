#pragma once

#include <optional>
#include <string_view>

#include "Numeri.h"

namespace zepa {

// LeggiNumero for the data a run reads, remembering the texts it read: the
// same case run again (and a datum read by several steps of one run) finds
// its texts unchanged and takes their numbers without reading the digits
// again. A text is found again only by its whole content and the separator,
// which are all a number depends on, so whatever wrote the text since
// (an edit by one digit, another separator, imposta(), a direct write) it is
// read afresh; nothing is kept in the case. One memory per thread.
std::optional<double> LeggiDato(std::string_view testo, char separatore);

inline std::optional<double> LeggiDato(std::string_view testo, char separatore, Dominio dominio) {
    const auto v = LeggiDato(testo, separatore);
    return v ? NelDominio(*v, dominio) : v;
}

}  // namespace zepa
