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
    Lettura(std::string_view t) : testo_(t) {}
    Lettura(const char* t) : testo_(t) {}
    Lettura(const std::string& t) : testo_(t) {}
    Lettura(const TestoCampo& t) : campo(&t) {}
    Lettura(std::string_view t, std::optional<double> n) : numero(n), testo_(t) {}
    Lettura(const TestoCampo& t, std::optional<double> n) : campo(&t), numero(n) {}

    // A field's text is taken only when asked for (a record, a failure): a
    // run that finds its number needs nothing of it.
    std::string_view testo() const { return campo ? std::string_view(campo->testo()) : testo_; }
    explicit operator std::string_view() const { return testo(); }

    const TestoCampo* campo = nullptr;  // the field itself, when a step was given one
    std::optional<double> numero;       // as read, before any domain

private:
    // A field's text is the field's own: a reading of a field leaves this
    // unset, which spares every datum a run reads two stores.
    union {
        std::string_view testo_;
    };
};

}  // namespace zepa
