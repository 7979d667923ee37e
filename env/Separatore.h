#pragma once

#include <QLocale>

namespace zepa {

// The decimal separator the engine reads and writes with. A locale whose
// separator is not a single ASCII character falls back to the point, the only
// choice that keeps every number readable.
inline char SeparatoreDecimale(const QLocale& locale) {
    const QString s = locale.decimalPoint();
    if (s.size() == 1 && s.at(0).unicode() < 0x80 && !s.at(0).isDigit()) return static_cast<char>(s.at(0).unicode());
    return '.';
}

}  // namespace zepa
