#include "LetturaXlsx.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace zepa::test {

const CellaLetta* CartellaLetta::cella(int foglio, const std::string& nome) const {
    const auto it = celle.find(std::to_string(foglio) + "!" + nome);
    return it == celle.end() ? nullptr : &it->second;
}

CartellaLetta LeggiXlsx(const QString& percorso) {
    CartellaLetta c;
    QProcess p;
    // Debian's interpreter, which has python3-openpyxl.
    p.start(QStringLiteral(ZEPA_PYTHON3), {QStringLiteral(ZEPA_LEGGI_XLSX), percorso});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        c.errore = "openpyxl non legge " + percorso.toStdString() + ": " + p.readAllStandardError().toStdString();
        return c;
    }
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (const auto& f : o.value(QStringLiteral("fogli")).toArray()) c.fogli << f.toString();
    const QJsonObject celle = o.value(QStringLiteral("celle")).toObject();
    for (auto it = celle.begin(); it != celle.end(); ++it) {
        const QJsonObject x = it.value().toObject();
        c.celle[it.key().toStdString()] = {x.value(QStringLiteral("tipo")).toString().toStdString(),
                                           x.value(QStringLiteral("valore")),
                                           x.value(QStringLiteral("grassetto")).toBool(),
                                           x.value(QStringLiteral("sfondo")).toString().toStdString(),
                                           x.value(QStringLiteral("bordo")).toString().toStdString(),
                                           x.value(QStringLiteral("formato")).toString().toStdString()};
    }
    c.fusioni = o.value(QStringLiteral("fusioni")).toObject();
    c.stampa = o.value(QStringLiteral("stampa")).toObject();
    c.parti = o.value(QStringLiteral("parti")).toObject();
    c.ordine = o.value(QStringLiteral("ordine")).toBool();
    c.ricalcolo = o.value(QStringLiteral("ricalcolo")).toBool();
    c.valoriFormule = o.value(QStringLiteral("valoriFormule")).toBool();
    c.letta = true;
    return c;
}

}  // namespace zepa::test
