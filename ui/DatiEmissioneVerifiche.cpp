/*
 * Supports the emission dialogs' numeric entry in two ways. FiltroNumerico is an event filter that
 * swallows, with a beep, any typed character that cannot belong to a number. VerificaCampoNumerico
 * accepts a field only if its text parses, with the given separator, to a nonzero number whose
 * reciprocal is finite. Otherwise it shows a warning, colours the caption orange and writes the
 * error code through the environment.
 */
#include "DatiEmissioneVerifiche.h"

#include <cmath>
#include <string>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "DatiEmissioneAspetto.h"
#include "Numeri.h"

namespace zepa::emissione {

FiltroNumerico::FiltroNumerico(Ambiente& ambiente, std::function<char()> separatore, QObject* parent)
    : QObject(parent), ambiente_(ambiente), separatore_(std::move(separatore)) {}

bool FiltroNumerico::eventFilter(QObject* oggetto, QEvent* evento) {
    // Non-key events go to the base filter unchanged.
    if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(oggetto, evento);
    const auto* tasto = static_cast<QKeyEvent*>(evento);
    // Focus moves and keys without a character never reach the filter.
    if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab || tasto->text().isEmpty()) return false;
    // Only the first character of the key's text is checked.
    const char16_t codice = tasto->text().at(0).unicode();
    const bool cifra = codice >= u'0' && codice <= u'9';
    const bool ammesso = cifra || codice == u'-' || codice == u'+' || codice == u'E' || codice == u'e' ||
                         codice == u'\b' || codice == static_cast<char16_t>(separatore_());
    if (ammesso) return false;
    // Returning true consumes the key, so the field never sees it.
    ambiente_.beep();
    return true;
}

bool VerificaCampoNumerico(Ambiente& ambiente, char separatore, QLabel* didascalia, const QLineEdit* campo,
                           std::string_view rigaMessaggio) {
    const std::string testo = campo->text().toStdString();
    bool valido = false;
    if (!testo.empty()) {
        // The value is one the calculation will divide by: zero, and a number
        // so small that its reciprocal overflows, are as good as missing.
        const auto v = LeggiNumero(testo, separatore);
        // A value of 1e-310 gives a reciprocal of about 1e310, which is infinite as a double, so
        // it fails like 0 does.
        valido = v && *v != 0.0 && std::isfinite(1.0 / *v);
    }
    if (valido) return true;
    std::string messaggio = "Attenzione!\n";
    messaggio += rigaMessaggio;
    messaggio += "\nIl campo sarà evidenziato in arancione per facilitarne l'individuazione";
    ambiente.messaggio(messaggio, Icona::Avviso);
    ColoraDidascalia(didascalia, coloreArancione);
    ambiente.ScriviErrore("008-01-000");
    return false;
}

}  // namespace zepa::emissione
