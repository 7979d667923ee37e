#include "ImmagineSalvata.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <array>
#include <cstdint>
#include <cstring>

#include "PagineGrandi.h"

namespace zepa {

namespace {

constexpr std::array<char, 8> marca{'Z', 'E', 'P', 'A', 'I', 'M', 'G', '1'};
constexpr qsizetype latoChiave = 32;  // SHA-256
constexpr QImage::Format formato = QImage::Format_RGB32;
// Larger than any screen: a header that claims more is not one of ours.
constexpr int latoMassimo = 1 << 14;

struct Intestazione {
    std::array<char, 8> marca;
    std::array<char, latoChiave> chiave;
    std::uint32_t larghezza;
    std::uint32_t altezza;
    std::uint32_t riga;  // bytes per row
};
static_assert(sizeof(Intestazione) == 52);

qint64 LatoDati(const Intestazione& i) { return static_cast<qint64>(i.altezza) * i.riga; }

}  // namespace

QByteArray ChiaveImmagine(const QList<QByteArray>& parti) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QByteArray& p : parti) {
        // Each part preceded by its length: ("ab", "c") and ("a", "bc") differ.
        const qint64 n = p.size();
        h.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
        h.addData(p);
    }
    return h.result();
}

QImage LeggiImmagineSalvata(const QString& file, const QByteArray& chiave, QSize lato) {
    if (chiave.size() != latoChiave || lato.isEmpty() || lato.width() > latoMassimo || lato.height() > latoMassimo)
        return {};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    Intestazione i{};
    if (f.read(reinterpret_cast<char*>(&i), sizeof i) != static_cast<qint64>(sizeof i)) return {};
    if (i.marca != marca || std::memcmp(i.chiave.data(), chiave.constData(), latoChiave) != 0) return {};
    if (i.larghezza != static_cast<std::uint32_t>(lato.width()) ||
        i.altezza != static_cast<std::uint32_t>(lato.height()))
        return {};
    // Read, not mapped: a mapping of a file that is cut short while the
    // picture is shown would kill the program at the next paint (SIGBUS).
    // The copy is cheap; the fresh pages it fills are not, hence huge ones.
    QImage immagine = ImmagineSuPagineGrandi(lato, formato);
    if (immagine.isNull() || static_cast<qint64>(i.riga) != immagine.bytesPerLine()) return {};
    // Exactly the header and the rows: a file cut short or grown is not
    // the one written.
    if (f.size() != static_cast<qint64>(sizeof i) + LatoDati(i)) return {};
    if (f.read(reinterpret_cast<char*>(immagine.bits()), LatoDati(i)) != LatoDati(i)) return {};
    return immagine;
}

bool SalvaImmagine(const QString& file, const QByteArray& chiave, const QImage& immagine) {
    if (chiave.size() != latoChiave || immagine.isNull() || immagine.width() > latoMassimo ||
        immagine.height() > latoMassimo)
        return false;
    const QImage dati = immagine.format() == formato ? immagine : immagine.convertToFormat(formato);
    Intestazione i{};
    i.marca = marca;
    std::memcpy(i.chiave.data(), chiave.constData(), latoChiave);
    i.larghezza = static_cast<std::uint32_t>(dati.width());
    i.altezza = static_cast<std::uint32_t>(dati.height());
    i.riga = static_cast<std::uint32_t>(dati.bytesPerLine());
    QSaveFile f(file);
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(reinterpret_cast<const char*>(&i), sizeof i) != static_cast<qint64>(sizeof i) ||
        f.write(reinterpret_cast<const char*>(dati.constBits()), LatoDati(i)) != LatoDati(i)) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

}  // namespace zepa
