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

// Initial concentration, from the main window's T_Xo or the options dialog's:
// the accepted value, or "100" after a range message, goes into the main
// window's T_Xo. False only for a text that is not a number.
bool VerificaConcentrazioneIniziale(const QString& testo, FinestraPrincipale& finestra);

// Ambient temperature in kelvin: unusual values only warn (green caption);
// False only for a text that is not a number.
bool VerificaTemperaturaAmbiente(const QString& testo, FinestraPrincipale& finestra);

}  // namespace zepa
