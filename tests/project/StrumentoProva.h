#pragma once

#include <QStringList>
#include <sstream>
#include <string>

#include "StrumentoCalcola.h"

namespace zepa::test {

// One run of zepa-calcola in the test's process, with no standard input.
struct EsitoStrumento {
    int codice;
    std::string out, err;
};

inline EsitoStrumento Esegui(const QStringList& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int codice = ZepaCalcola(args, in, out, err);
    return {codice, out.str(), err.str()};
}

}  // namespace zepa::test
