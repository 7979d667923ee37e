#pragma once

#include <QDateTime>
#include <QString>

#include "CasoCalcolo.h"
#include "Esegui.h"
#include "PagineA4.h"
#include "Traccia.h"

class QPainter;
class QPagedPaintDevice;
class QPdfWriter;

namespace zepa {

struct NotaDiCalcolo {
    const CasoCalcolo& caso;  // after the run
    const Traccia& traccia;   // the record of that run
    EsitoCalcolo esito;
    char separatore;
    QDateTime prodotta = QDateTime::currentDateTime();

    // The resolution every page of a note is drawn at, dots per inch.
    static constexpr double risoluzione = PagineA4::risoluzione;

    // Writes the PDF; false (errore set) when the file cannot be written.
    bool Scrivi(const QString& percorso, QString* errore = nullptr) const;

    // Draws the note with a painter already on its first page (A4 portrait,
    // `risoluzione`), starting new pages on w as it fills them; the number of
    // pages it took.
    int Disegna(QPainter& p, QPagedPaintDevice& w, PagineNota pagine) const;
};

// A PDF writer set up for the note's pages: A4 portrait, no margins, the
// note's resolution.
void PreparaPdfNota(QPdfWriter& w);

// The program's version as the note prints it.
QString VersioneProgramma();

// One quantity of the record as the note writes it: the formula with the
// symbols, the same with the numbers, and the value with its unit.
QString FormulaSimbolica(const Voce& v, char separatore);
QString FormulaNumerica(const Voce& v, char separatore);
QString ValoreVoce(const Voce& v, char separatore);

}  // namespace zepa
