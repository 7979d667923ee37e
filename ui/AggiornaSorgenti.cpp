#include "AggiornaSorgenti.h"

namespace zepa {

DescrizioneEditore AggiornaSorgenti::Descrizione() {
    return {
        "AggiornaSorgenti",
        QStringLiteral("TIPO SORGENTE"),
        11340,
        5535,
        QStringLiteral("ZEPA - modifica della tabella delle sorgenti di emissione"),
        QStringLiteral("Sorgenti di emissione"),
        4365,
        {
            {QStringLiteral("Tipo"), QStringLiteral("Tipo"), false},
            {QStringLiteral("Descrizione"), QStringLiteral("Descrizione"), false},
            {QStringLiteral("AreaForo"), QStringLiteral("AreaForo"), true},
            {QStringLiteral("CoefficienteFlusso"), QStringLiteral("CoefficienteFlusso"), true},
        },
        {
            {QStringLiteral("Legenda:"), QStringLiteral("Area del foro di emissione [m2]"),
             QStringLiteral("Coefficiente di flusso")},
        },
        "C_FineAggiornaSorgenti",
        QStringLiteral("Error:"),
        "093-00-000",
        "052-00-000",
        "051-04-000",
        QStringLiteral("Attenzione! non è possibile modificare la tabella delle sorgenti di emissione."),
    };
}

AggiornaSorgenti::AggiornaSorgenti(DipendenzeEditore dipendenze, QWidget* parent)
    : EditoreTabella(Descrizione(), std::move(dipendenze), parent) {}

}  // namespace zepa
