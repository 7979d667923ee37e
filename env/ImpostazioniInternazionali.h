#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "Ambiente.h"

namespace zepa {

// The three invisible fields of the main window that the regional check fills
// once per start; the keystroke filter and the options dialog read them.
struct ImpostazioniInternazionali {
    std::string T_Internazionale;            // first 7 characters of the language's name
    std::string T_SeparatoreDecimale;        // "Virgola", "Punto" or "Non definito"
    std::string T_CodiceSeparatoreDecimale;  // code of the separator's first character, as decimal text

    // The separator the engine reads and writes numbers with: the regional
    // one when it is a comma or a point, else the point.
    char separatore() const;
};

// The language's name as an Italian desktop writes it ("Italiano", "Inglese",
// ...), the English name for a language outside the table.
QString NomeLingua(QLocale::Language lingua);

// Reads separator and language of the given locale (the program passes
// QLocale::system()) and warns, with the error icon, when the combination is
// one in which the program's number handling is known not to work.
ImpostazioniInternazionali VerificaImpostazioniInternazionali(const QLocale& locale, Ambiente& ambiente);

}  // namespace zepa
