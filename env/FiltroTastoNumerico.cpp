#include "FiltroTastoNumerico.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>
#include <charconv>

namespace zepa {

namespace {

int CodiceSeparatore(std::string_view testo) {
    int codice = -1;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), codice);
    if (errore != std::errc{} || fine != testo.data() + testo.size()) return -1;
    return codice;
}

}  // namespace

void FiltroTastoNumerico(int& KeyAscii, std::string_view T_CodiceSeparatoreDecimale, Ambiente& ambiente) {
    if (KeyAscii >= '0' && KeyAscii <= '9') return;
    if (KeyAscii == '-' || KeyAscii == '+' || KeyAscii == 'E' || KeyAscii == 'e' || KeyAscii == 8) return;
    if (KeyAscii == CodiceSeparatore(T_CodiceSeparatoreDecimale)) return;
    KeyAscii = 0;
    ambiente.beep();
}

FiltroNumerico::FiltroNumerico(std::function<std::string()> codiceSeparatore, Ambiente& ambiente, QObject* parent)
    : QObject(parent), codiceSeparatore_(std::move(codiceSeparatore)), ambiente_(ambiente) {}

bool FiltroNumerico::accetta(const QString& testo) {
    for (const QChar c : testo) {
        int codice = c.unicode();
        FiltroTastoNumerico(codice, codiceSeparatore_(), ambiente_);
        if (codice == 0) return false;
    }
    return true;
}

bool FiltroNumerico::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab) return false;
        // X11 and Wayland give the Delete key the DEL character, yet it types
        // nothing: it edits, like Backspace and the arrows.
        if (tasto->key() == Qt::Key_Delete) return false;
        // A key typing more than one character is judged by each of them:
        // one refused character refuses the key.
        return !accetta(tasto->text());
    }
    case QEvent::InputMethod:
        // What an input method composes (a dead key, a full-width digit) is
        // typed text all the same.
        return !accetta(static_cast<QInputMethodEvent*>(evento)->commitString());
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Dropped text would come in whole, past every key check.
        evento->ignore();
        return true;
    default: return QObject::eventFilter(oggetto, evento);
    }
}

void InstallaFiltroTastoNumerico(QWidget* campo, std::function<std::string()> codiceSeparatore, Ambiente& ambiente) {
    campo->installEventFilter(new FiltroNumerico(std::move(codiceSeparatore), ambiente, campo));
}

void InstallaFiltroTastoNumerico(QWidget* campo, const ImpostazioniInternazionali& impostazioni, Ambiente& ambiente) {
    InstallaFiltroTastoNumerico(
        campo, [&impostazioni] { return impostazioni.T_CodiceSeparatoreDecimale; }, ambiente);
}

}  // namespace zepa
