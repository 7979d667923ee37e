#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <string_view>

#include "Ambiente.h"
#include "ImpostazioniInternazionali.h"

class QLineEdit;
class QPoint;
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
// Delete, Home ...), the editing keys of every text field (Ctrl+A, Ctrl+C,
// Ctrl+X, Ctrl+Z, Ctrl+Y ...) and focus moves (Tab) pass; so does Enter in a
// dialog with a default button, which it confirms. Dropped text is refused.
// Pasted text (Ctrl+V, Shift+Insert, the context menu's paste, the
// middle-click paste of the selection) is judged as typed text, character by
// character, and taken whole or not at all: a paste cut down to the accepted
// characters would silently be another number ("1.234,5" -> "1234,5").
class FiltroNumerico : public QObject {
    Q_OBJECT
public:
    FiltroNumerico(std::function<std::string()> codiceSeparatore, Ambiente& ambiente, QObject* parent);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // True when the filter lets every character of the text through.
    bool accetta(const QString& testo);
    // The field's context menu, its paste judged like the others.
    void menuContestuale(QLineEdit* campo, const QPoint& posizione);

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
