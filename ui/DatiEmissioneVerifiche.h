#pragma once

#include <functional>
#include <string_view>

#include <QObject>

#include "Ambiente.h"

class QLabel;
class QLineEdit;

namespace zepa::emissione {

// Lets only the keys of a number through to the entry fields it watches:
// digits, signs, exponent letters, backspace and the regional separator; any
// other typed character is dropped with a beep. Keys that type nothing
// (arrows, Tab, shortcuts) are not its business.
class FiltroNumerico : public QObject {
public:
    FiltroNumerico(Ambiente& ambiente, std::function<char()> separatore, QObject* parent);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    Ambiente& ambiente_;
    std::function<char()> separatore_;
};

// The required-field check with the numeric test: a field passes when its text
// is a number other than zero. A failing field gets the warning box, an orange
// caption and the code "008-01-000".
bool VerificaCampoNumerico(Ambiente& ambiente, char separatore, QLabel* didascalia, const QLineEdit* campo,
                           std::string_view rigaMessaggio);

}  // namespace zepa::emissione
