#include "TestoCsv.h"

namespace zepa {

namespace {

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
