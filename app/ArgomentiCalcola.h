#pragma once

// zepa-calcola's command line: the options read into one record, checked
// together, and the check of the files a run would write against those it
// reads, before anything is computed.

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "Planimetria.h"

namespace zepa::calcola {

// The usage text --aiuto prints and every usage error ends with.
extern const std::string_view uso;

struct Argomenti {
    std::optional<char> separatore;
    QString fileErrori;
    QString fileCaso;
    QString progetto;
    std::string sorgente;
    bool tutte = false;
    QString salvaSorgente;
    QString importa;
    QString esporta;
    bool sostituisci = false;
    QString foglioDati;
    QString report;
    QString modelli;
    QString nota;         // the calculation note, PDF
    QString schema;       // the drawing of the zone, SVG
    QString planimetria;  // the plant's classification drawing
    QString sfondo;       // the plant layout under it (DXF)
    QString relazione;    // the project's calculation report, PDF
    int scala = 0;
    std::optional<FormatoFoglio> foglio;
    std::optional<LineaSezione> sezione;
};

// The options of args, or nullopt after the usage error on err.
std::optional<Argomenti> LeggiArgomenti(const QStringList& args, std::ostream& err);

// Why a file named as an input cannot be read, in Italian; a folder is
// said to be one.
std::string MotivoIngresso(const QString& percorso);

// Before anything is computed or written: no output is an input of the run
// or another output, and every output can be written. False after the
// message.
bool UsciteAccettabili(const Argomenti& a, std::ostream& err);

}  // namespace zepa::calcola
