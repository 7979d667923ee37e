#include "DecodificaTesto.h"

#include <QStringDecoder>
#include <array>
#include <cstddef>

namespace zepa {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F.
constexpr std::array<char16_t, 32> tabella1252{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString Da1252(const QByteArray& byte) {
    QString testo;
    testo.reserve(byte.size());
    for (const char c : byte) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F)
            testo.append(QChar(tabella1252[static_cast<std::size_t>(b - 0x80)]));
        else
            testo.append(QChar(static_cast<char16_t>(b)));
    }
    return testo;
}

}  // namespace

QString DecodificaTesto(const QByteArray& byte) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString testo = utf8.decode(byte);
    if (utf8.hasError()) return Da1252(byte);
    if (testo.startsWith(QChar(0xFEFF))) testo.remove(0, 1);
    return testo;
}

}  // namespace zepa
