#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "Ambiente.h"
#include "FinestraPrincipale.h"

class QLabel;
class QWidget;

namespace zepa {

// The text a field shows: a text box's text, a list's shown text.
QString TestoMostrato(const QWidget* campo);

// Warns about a missing value (with tipo "N" also about one that is not a
// number other than zero), turns the caption orange and records "008-01-000".
// True when the value may be used.
bool VerificaCampoObbligatorio(std::string_view tipo, QLabel* etichetta, const QWidget* campo,
                               const std::string& messaggio, Ambiente& ambiente, char separatore);

// VerificaCampoObbligatorio with the kind "N", then, for a number not above
// zero, the same box with the message line sottoZero (orange caption,
// "008-01-000"): for quantities that are only meaningful when positive.
bool VerificaCampoPositivo(QLabel* etichetta, const QWidget* campo, const std::string& messaggio,
                           const std::string& sottoZero, Ambiente& ambiente, char separatore);

// Initial concentration, from the main window's T_Xo or the options dialog's:
// the accepted value, or "100" after a range message, goes into the main
// window's T_Xo. False only for a text that is not a number.
bool VerificaConcentrazioneIniziale(const QString& testo, FinestraPrincipale& finestra);

// Ambient temperature in kelvin: unusual values only warn (green caption);
// False for a text that is not a number and for a temperature not above 0 K,
// which no place can have (red caption, "009-00-000").
bool VerificaTemperaturaAmbiente(const QString& testo, FinestraPrincipale& finestra);

}  // namespace zepa
