#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <string_view>

#include "Ambiente.h"
#include "ImpostazioniInternazionali.h"

class QWidget;

namespace zepa {

// Lets through only the keys of a number: digits, signs, exponent letters,
// backspace and the regional decimal separator (whose character code is held,
// as decimal text, in T_CodiceSeparatoreDecimale). Any other key has its code
// set to 0 and the beep sounds. Single keys only: where a sign or separator
// stands is the numeric checks' business.
void FiltroTastoNumerico(int& KeyAscii, std::string_view T_CodiceSeparatoreDecimale, Ambiente& ambiente);

// The key-typed event of a numeric field: runs FiltroTastoNumerico on every
// key that would type a character, and on every character an input method
// commits, and drops what it discards. Keys that type nothing (arrows,
// Delete, Home ...) and focus moves (Tab) pass; dropped text is refused.
class FiltroNumerico : public QObject {
    Q_OBJECT
public:
    FiltroNumerico(std::function<std::string()> codiceSeparatore, Ambiente& ambiente, QObject* parent);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // True when the filter lets every character of the text through.
    bool accetta(const QString& testo);

    std::function<std::string()> codiceSeparatore_;
    Ambiente& ambiente_;
};

// Installs the filter on one numeric field; the separator code is read anew at
// every key, as the field that holds it may be filled after the field exists.
void InstallaFiltroTastoNumerico(QWidget* campo, std::function<std::string()> codiceSeparatore, Ambiente& ambiente);
// The usual case: the code comes from the main window's regional fields, which
// outlive every window that has numeric fields.
void InstallaFiltroTastoNumerico(QWidget* campo, const ImpostazioniInternazionali& impostazioni, Ambiente& ambiente);

}  // namespace zepa
