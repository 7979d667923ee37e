#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zepa::test {

// Tables and columns as the program addresses them, letter by letter.
struct TabellaAttesa {
    QString nome;
    QStringList colonne;
    QStringList numeriche;  // columns that must hold numbers, not texts
    bool riferimento;       // one of the five reference tables
};

inline const std::vector<TabellaAttesa>& SchemaAtteso() {
    static const std::vector<TabellaAttesa> schema{
        {QStringLiteral("SOSTANZE"),
         {QStringLiteral("Sostanza"), QStringLiteral("Composizione"), QStringLiteral("Temperatura di infiammabilità"),
          QStringLiteral("Densità relativa"), QStringLiteral("Densità assoluta"), QStringLiteral("Massa molecolare"),
          QStringLiteral("LEL %"), QStringLiteral("LEL"), QStringLiteral("Temperatura di ebollizione"),
          QStringLiteral("Tensione di vapore"), QStringLiteral("Temperatura di accensione"),
          QStringLiteral("Gruppo e Classe"), QStringLiteral("Rapporto Cp/Cv")},
         {QStringLiteral("Temperatura di infiammabilità"), QStringLiteral("Densità relativa"),
          QStringLiteral("Densità assoluta"), QStringLiteral("Massa molecolare"), QStringLiteral("LEL %"),
          QStringLiteral("LEL"), QStringLiteral("Temperatura di ebollizione"), QStringLiteral("Tensione di vapore"),
          QStringLiteral("Temperatura di accensione"), QStringLiteral("Rapporto Cp/Cv")},
         true},
        {QStringLiteral("TIPO SORGENTE"),
         {QStringLiteral("Tipo"), QStringLiteral("Descrizione"), QStringLiteral("AreaForo"),
          QStringLiteral("CoefficienteFlusso")},
         {QStringLiteral("AreaForo"), QStringLiteral("CoefficienteFlusso")},
         true},
        {QStringLiteral("GRADO EMISSIONE"),
         {QStringLiteral("Grado di emissione"), QStringLiteral("Fattore di Sicurezza")},
         {QStringLiteral("Fattore di Sicurezza")},
         true},
        {QStringLiteral("STATO SOSTANZA"), {QStringLiteral("Stato")}, {}, true},
        {QStringLiteral("FATTORE EFFICACIA"),
         {QStringLiteral("Descrizione"), QStringLiteral("Fattore Efficacia")},
         {QStringLiteral("Fattore Efficacia")},
         true},
        {QStringLiteral("GENERALE"),
         {QStringLiteral("Società"), QStringLiteral("Impianto"), QStringLiteral("Data"), QStringLiteral("Revisione"),
          QStringLiteral("Esecutore")},
         {},
         false},
        {QStringLiteral("PROGETTO"),
         {QStringLiteral("Sorgente"),
          QStringLiteral("Area"),
          QStringLiteral("Disegno"),
          QStringLiteral("Sostanza"),
          QStringLiteral("Stato"),
          QStringLiteral("Sorgente Tipo"),
          QStringLiteral("Livello Suolo"),
          QStringLiteral("Grado d'emissione"),
          QStringLiteral("Fattore di sicurezza"),
          QStringLiteral("Ricambi d'aria"),
          QStringLiteral("Portata d'aria"),
          QStringLiteral("Volume d'aria"),
          QStringLiteral("Luogo"),
          QStringLiteral("Ventilazione descrizione"),
          QStringLiteral("Ventilazione fattore efficacia"),
          QStringLiteral("Ventilazione disponibilità"),
          QStringLiteral("Temperatura ambiente"),
          QStringLiteral("Concentrazione media"),
          QStringLiteral("Portata sf"),
          QStringLiteral("Pressione"),
          QStringLiteral("Temperatura d'efflusso"),
          QStringLiteral("FlagTeffTa"),
          QStringLiteral("Estensione tipo"),
          QStringLiteral("Portata del liquido"),
          QStringLiteral("Altezza del liquido"),
          QStringLiteral("Altezza del foro"),
          QStringLiteral("Pressione sul liquido"),
          QStringLiteral("Tempo di permanenza"),
          QStringLiteral("Profondità della pozza"),
          QStringLiteral("Temperatura lne")},
         {},
         false},
    };
    return schema;
}

inline QString PercorsoModello() { return QString::fromUtf8(ZEPA_DATABASE_MODELLO); }
inline QString PercorsoSegnaposto() { return QString::fromUtf8(ZEPA_DATABASE_SEGNAPOSTO); }
inline QString PercorsoEsempio() { return QString::fromUtf8(ZEPA_DATABASE_ESEMPIO); }

}  // namespace zepa::test
