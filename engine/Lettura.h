#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "TestoCampo.h"

namespace zepa {

// A datum of the case as a step receives it: the field's text, and its number
// when the same run has already read that very text (the check of the
// substance reads the substance's values before any model does). The step
// still accepts or refuses the number by its own domain, and records the
// datum, as if it read the text itself. A field of the case is remembered
// in its own place from run to run (LeggiCampo); any other text is read.
struct Lettura {
    Lettura(std::string_view t) : testo(t) {}
    Lettura(const char* t) : testo(t) {}
    Lettura(const std::string& t) : testo(t) {}
    Lettura(const TestoCampo& t) : testo(t.testo()), campo(&t) {}
    Lettura(std::string_view t, std::optional<double> n) : testo(t), numero(n) {}
    Lettura(const TestoCampo& t, std::optional<double> n) : testo(t.testo()), campo(&t), numero(n) {}

    std::string_view testo;
    const TestoCampo* campo = nullptr;  // the field itself, when a step was given one
    std::optional<double> numero;        // as read, before any domain
};

}  // namespace zepa
