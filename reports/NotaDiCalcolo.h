#pragma once

#include <QDateTime>
#include <QString>

#include "CasoCalcolo.h"
#include "Esegui.h"
#include "Traccia.h"

namespace zepa {

// The calculation note: a PDF (A4, Italian) that lets a checking engineer
// follow every figure by hand. Header of the project; method and edition;
// constants; inputs with units; the substance's data; each formula as written,
// with the numbers put in, and its result, in the order computed (from the
// record of the run, never recomputed); the zone with its sentences; the
// extent; a drawing of the zone to scale; a failure explained.
struct NotaDiCalcolo {
    const CasoCalcolo& caso;  // after the run
    const Traccia& traccia;   // the record of that run
    EsitoCalcolo esito;
    char separatore;
    QDateTime prodotta = QDateTime::currentDateTime();

    // Writes the PDF; false (errore set) when the file cannot be written.
    bool Scrivi(const QString& percorso, QString* errore = nullptr) const;
};

// The program's version as the note prints it.
QString VersioneProgramma();

// One quantity of the record as the note writes it: the formula with the
// symbols, the same with the numbers, and the value with its unit.
QString FormulaSimbolica(const Voce& v, char separatore);
QString FormulaNumerica(const Voce& v, char separatore);
QString ValoreVoce(const Voce& v, char separatore);

}  // namespace zepa
