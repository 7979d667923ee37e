#pragma once

// The fields of a case against the texts a test expects of them, by the
// fields' names. Header only: for the targets that link GoogleTest.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CasoCalcolo.h"

namespace zepa::test {

using CampiAttesi = std::vector<std::pair<const char*, const char*>>;

// Each named field of the case holds its text. A name the case does not know
// fails as well: a mistyped name must not pass for an empty field.
inline void VerificaCampi(const CasoCalcolo& caso, const CampiAttesi& attesi) {
    for (const auto& [nome, testo] : attesi) {
        const std::string* campo = caso.campo(nome);
        if (!campo) {
            ADD_FAILURE() << "campo sconosciuto: " << nome;
            continue;
        }
        EXPECT_EQ(*campo, testo) << nome;
    }
}

}  // namespace zepa::test
