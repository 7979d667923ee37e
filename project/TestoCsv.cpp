#include "TestoCsv.h"

#include <QStringDecoder>
#include <array>
#include <cstddef>

namespace zepa {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five bytes it
// leaves undefined are read as Latin-1 does.
constexpr std::array<char16_t, 32> cp1252{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar SeparatoreDi(const QString& testo) {
    int puntiEVirgola = 0;
    int virgole = 0;
    bool virgolette = false;
    for (const QChar c : testo) {
        if (c == QLatin1Char('"')) virgolette = !virgolette;
        if (virgolette) continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) break;
        if (c == QLatin1Char(';')) ++puntiEVirgola;
        if (c == QLatin1Char(',')) ++virgole;
    }
    return (puntiEVirgola > 0 || virgole == 0) ? QLatin1Char(';') : QLatin1Char(',');
}

}  // namespace

QString DecodificaTestoTabella(const QByteArray& dati) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString testo = utf8(dati);
    if (!utf8.hasError()) {
        if (testo.startsWith(QChar(0xFEFF))) testo.remove(0, 1);
        return testo;
    }
    testo.clear();
    testo.reserve(dati.size());
    for (const char b : dati) {
        const auto u = static_cast<unsigned char>(b);
        testo += (u >= 0x80 && u <= 0x9F) ? QChar(cp1252[static_cast<std::size_t>(u - 0x80)])
                                          : QChar(static_cast<char16_t>(u));
    }
    return testo;
}

std::optional<std::vector<QStringList>> LeggiCsv(const QString& testo, QString* errore) {
    const QChar sep = SeparatoreDi(testo);
    std::vector<QStringList> righe;
    QStringList riga;
    QString campo;
    bool virgolette = false;
    bool campoIniziato = false;
    int linea = 1;
    int lineaVirgolette = 0;
    auto chiudiRiga = [&] {
        riga << campo;
        campo.clear();
        campoIniziato = false;
        bool vuota = true;
        for (const QString& c : riga) vuota = vuota && c.trimmed().isEmpty();
        if (!vuota) righe.push_back(riga);
        riga.clear();
    };
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (virgolette) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < testo.size() && testo.at(i + 1) == QLatin1Char('"')) {
                    campo += c;
                    ++i;
                } else {
                    virgolette = false;
                }
            } else {
                if (c == QLatin1Char('\n')) ++linea;
                campo += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !campoIniziato) {
            virgolette = true;
            campoIniziato = true;
            lineaVirgolette = linea;
        } else if (c == sep) {
            riga << campo;
            campo.clear();
            campoIniziato = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < testo.size() && testo.at(i + 1) == QLatin1Char('\n')) ++i;
            ++linea;
            chiudiRiga();
        } else {
            campo += c;
            campoIniziato = true;
        }
    }
    if (virgolette) {
        if (errore != nullptr)
            *errore = QStringLiteral("le virgolette aperte alla riga %1 non si chiudono").arg(lineaVirgolette);
        return std::nullopt;
    }
    if (campoIniziato || !riga.isEmpty()) chiudiRiga();
    return righe;
}

QString RigaCsv(const QStringList& campi, QChar separatore) {
    QStringList fuori;
    fuori.reserve(campi.size());
    for (const QString& c : campi) {
        if (c.contains(separatore) || c.contains(QLatin1Char('"')) || c.contains(QLatin1Char('\n')) ||
            c.contains(QLatin1Char('\r')) || c.startsWith(QLatin1Char(' ')) || c.endsWith(QLatin1Char(' '))) {
            QString q = c;
            q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            fuori << QLatin1Char('"') + q + QLatin1Char('"');
        } else {
            fuori << c;
        }
    }
    return fuori.join(separatore) + QStringLiteral("\r\n");
}

}  // namespace zepa
