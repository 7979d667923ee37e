#include "TestoAiuto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>

namespace zepa {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five bytes the code
// page leaves undefined are kept as the C1 controls Latin-1 gives them.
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
    if (utf8.hasError()) testo = Da1252(byte);
    if (testo.startsWith(QChar(0xFEFF))) testo.remove(0, 1);
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return testo;
}

QString PercorsoSenzaMaiuscole(const QString& percorso) {
    const QFileInfo info(percorso);
    if (info.exists()) return percorso;
    const QDir cartella = info.absoluteDir();
    const QStringList nomi = cartella.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& n : nomi)
        if (n.compare(info.fileName(), Qt::CaseInsensitive) == 0) return cartella.filePath(n);
    return percorso;
}

std::optional<QString> LeggiTestoAiuto(const QString& percorso) {
    QFile file(PercorsoSenzaMaiuscole(percorso));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // A folder opens on some systems but reads nothing useful.
    if (QFileInfo(file).isDir()) return std::nullopt;
    const QByteArray byte = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return DecodificaTesto(byte);
}

}  // namespace zepa
