#pragma once

// zepa-calcola run in the test's process: what it printed, what it said on
// standard error and how it exited. Header only: the targets that include it
// link the tool's library.
#include <QStringList>
#include <sstream>
#include <string>

#include "StrumentoCalcola.h"

namespace zepa::test {

// One run of zepa-calcola in the test's process.
struct EsitoStrumento {
    int codice;
    std::string out, err;
};

// The run on the arguments, the text given as its standard input.
inline EsitoStrumento Esegui(const QStringList& args, const std::string& ingresso = {}) {
    std::istringstream in(ingresso);
    std::ostringstream out, err;
    const int codice = ZepaCalcola(args, in, out, err);
    return {codice, out.str(), err.str()};
}

// The value printed as "nome=valore" on a line of the output; "<assente>"
// when no line names the field, so that a comparison shows what is missing.
inline std::string Stampato(const std::string& out, const std::string& nome) {
    std::istringstream s(out);
    for (std::string r; std::getline(s, r);)
        if (r.rfind(nome + "=", 0) == 0) return r.substr(nome.size() + 1);
    return "<assente>";
}

}  // namespace zepa::test
