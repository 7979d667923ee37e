#pragma once

#include <QColor>

class QLabel;

namespace zepa {

// The colour of a field's caption tells the user the state of that field.
enum class ColoreEtichetta {
    Sistema,       // as loaded: the system's text colour
    Normale,       // dark grey: the user has touched the field
    Mancante,      // orange: required value missing or not a usable number
    Errato,        // red: value not accepted
    Avvertimento,  // green: plausible but unusual value
};

QColor ColoreRGB(ColoreEtichetta colore);
void ImpostaColoreEtichetta(QLabel* etichetta, ColoreEtichetta colore);
// The caption's current text colour, for code that needs to read it back.
QColor ColoreAttuale(const QLabel* etichetta);

}  // namespace zepa
