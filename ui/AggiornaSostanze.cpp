#include "AggiornaSostanze.h"

namespace zepa {

DescrizioneEditore AggiornaSostanze::Descrizione() {
    return {
        "AggiornaSostanze",
        QStringLiteral("SOSTANZE"),
        11040,
        5880,
        QStringLiteral("ZEPA - modifica della tabella delle sostanze infiammabili"),
        QStringLiteral("Sostanze Infiammabili"),
        3765,
        {
            {QStringLiteral("Sostanza"), QStringLiteral("Sostanza"), false},
            {QStringLiteral("Composizione"), QStringLiteral("Composizione"), false},
            {QStringLiteral("Temp. infiammabilità"), QStringLiteral("Temperatura di infiammabilità"), true},
            {QStringLiteral("Dens. relativa"), QStringLiteral("Densità relativa"), true},
            {QStringLiteral("Dens. assoluta"), QStringLiteral("Densità assoluta"), true},
            {QStringLiteral("Massa mol."), QStringLiteral("Massa molecolare"), true},
            {QStringLiteral("LEL %"), QStringLiteral("LEL %"), true},
            {QStringLiteral("LEL"), QStringLiteral("LEL"), true},
            {QStringLiteral("Temp. ebollizione"), QStringLiteral("Temperatura di ebollizione"), true},
            {QStringLiteral("Tensione di vapore"), QStringLiteral("Tensione di vapore"), true},
            {QStringLiteral("Temperatura accensione"), QStringLiteral("Temperatura di accensione"), true},
            {QStringLiteral("Gruppo e Classe"), QStringLiteral("Gruppo e Classe"), false},
            {QStringLiteral("Cp/Cv"), QStringLiteral("Rapporto Cp/Cv"), true},
        },
        {
            {QStringLiteral("Legenda:"), QStringLiteral("Temperatura di infiammabilita [°C]"),
             QStringLiteral("Densità relativa all'aria del gas o vapore"),
             QStringLiteral("Densità del liquido [Kg/m3]"), QStringLiteral("Massa molare [Kg/kmol]")},
            {QString(), QStringLiteral("LEL - limite di infiammabilità in aria [%]"),
             QStringLiteral("LEL - limite di infiammabilità in aria [Kg/m3]"),
             QStringLiteral("Temperatura di ebollizione [°C]"), QStringLiteral("Tensione di vapore a 20 °C [Pa]")},
            {QString(), QStringLiteral("Temperatura di accensione [°C]"),
             QStringLiteral("Cp/Cv - Rapporto tra i calori specifici a pressione\n") + QString(20, QLatin1Char(' ')) +
                 QStringLiteral("e volume costante")},
        },
        "C_FineAggiornaSostanzeInfiammabili",
        QStringLiteral("Errore:"),
        "094-00-000",
        "056-00-000",
        "055-04-000",
        QStringLiteral("Attenzione! non è possibile modificare la tabella delle sostanze infiammabili."),
    };
}

AggiornaSostanze::AggiornaSostanze(DipendenzeEditore dipendenze, QWidget* parent)
    : EditoreTabella(Descrizione(), std::move(dipendenze), parent) {}

}  // namespace zepa
