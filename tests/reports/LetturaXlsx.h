#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace zepa::test {

// A workbook as python3-openpyxl reads it (tests/reports/leggi_xlsx.py).
struct CellaLetta {
    std::string tipo;  // "numero", "testo", "formula"
    QJsonValue valore;
    bool grassetto = false;
    std::string sfondo;
    std::string bordo;
    std::string formato;
};

struct CartellaLetta {
    bool letta = false;
    std::string errore;
    QStringList fogli;
    std::map<std::string, CellaLetta> celle;  // "2!L10"
    QJsonObject fusioni;
    QJsonObject stampa;
    QJsonObject parti;           // part name -> digest
    bool ordine = false;         // rows and cells stand in order in every sheet
    bool ricalcolo = false;      // full recalculation on load
    bool valoriFormule = false;  // some formula still carries a cached result

    // The cell, or nullptr when openpyxl finds it empty.
    const CellaLetta* cella(int foglio, const std::string& nome) const;
};

CartellaLetta LeggiXlsx(const QString& percorso);

}  // namespace zepa::test
