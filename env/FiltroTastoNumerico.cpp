#include "FiltroTastoNumerico.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <charconv>

namespace zepa {

namespace {

// The editing keys every text field has (select all, copy, cut, undo,
// redo, the deletions by word or to the line's end): with Ctrl they carry a
// control character, yet they type nothing of their own. Paste is judged
// apart, by what it would insert.
bool TastoDiModifica(const QKeyEvent* tasto) {
    static constexpr QKeySequence::StandardKey modifiche[] = {
        QKeySequence::SelectAll,
        QKeySequence::Copy,
        QKeySequence::Cut,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Deselect,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
    };
    for (const QKeySequence::StandardKey k : modifiche)
        if (tasto->matches(k)) return true;
    return false;
}

// Ctrl+Y and Ctrl+Shift+Z redo on every desktop, also where its key scheme
// names only one of them: true when the key did it here.
bool RifaiComunque(QObject* oggetto, const QKeyEvent* tasto) {
    const QKeyCombination combinazione = tasto->keyCombination();
    const bool rifai = combinazione == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
                       combinazione == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    auto* campo = qobject_cast<QLineEdit*>(oggetto);
    if (!rifai || !campo) return false;
    if (!campo->isReadOnly()) campo->redo();
    return true;
}

// Enter in a field of a dialog with a default button confirms the dialog:
// the field lets the key pass on, and types nothing with it.
bool ConfermaIlDialogo(const QObject* oggetto, const QKeyEvent* tasto) {
    if (tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter) return false;
    const auto* campo = qobject_cast<const QWidget*>(oggetto);
    const auto* dialogo = campo ? qobject_cast<const QDialog*>(campo->window()) : nullptr;
    if (!dialogo) return false;
    for (const QPushButton* b : dialogo->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisible() && b->isEnabled()) return true;
    return false;
}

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

void FiltroNumerico::menuContestuale(QLineEdit* campo, const QPoint& posizione) {
    QMenu* menu = campo->createStandardContextMenu();
    // The stock paste inserts the clipboard unseen: it goes through the
    // filter first, and pastes only what the filter lets through whole. The
    // paste item is the one wired to the field's paste (its text is
    // translated, and it carries no name); Qt wires it by signature.
    for (QAction* voce : menu->actions()) {
        const bool incolla = QObject::disconnect(voce, SIGNAL(triggered()), campo, SLOT(paste())) ||
                             QObject::disconnect(voce, &QAction::triggered, campo, &QLineEdit::paste);
        if (!incolla) continue;
        connect(voce, &QAction::triggered, campo, [this, campo] {
            if (accetta(QGuiApplication::clipboard()->text(QClipboard::Clipboard))) campo->paste();
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(posizione);
}

bool FiltroNumerico::eventFilter(QObject* oggetto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::KeyPress: {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab) return false;
        // Ctrl+V, Shift+Insert: the field pastes the clipboard only when the
        // filter takes all of it.
        if (tasto->matches(QKeySequence::Paste))
            return !accetta(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        // X11 and Wayland give the Delete key the DEL character, yet it types
        // nothing: it edits, like Backspace and the arrows.
        if (tasto->key() == Qt::Key_Delete) return false;
        if (TastoDiModifica(tasto) || ConfermaIlDialogo(oggetto, tasto)) return false;
        if (RifaiComunque(oggetto, tasto)) return true;
        // A key typing more than one character is judged by each of them:
        // one refused character refuses the key.
        return !accetta(tasto->text());
    }
    case QEvent::InputMethod:
        // What an input method composes (a dead key, a full-width digit) is
        // typed text all the same.
        return !accetta(static_cast<QInputMethodEvent*>(evento)->commitString());
    case QEvent::MouseButtonRelease: {
        // Where the desktop has a selection, the middle button pastes it on
        // release.
        const auto* clic = static_cast<QMouseEvent*>(evento);
        const QClipboard* appunti = QGuiApplication::clipboard();
        if (clic->button() != Qt::MiddleButton || !appunti->supportsSelection()) break;
        return !accetta(appunti->text(QClipboard::Selection));
    }
    case QEvent::ContextMenu: {
        auto* campo = qobject_cast<QLineEdit*>(oggetto);
        if (!campo || campo->contextMenuPolicy() != Qt::DefaultContextMenu) break;
        menuContestuale(campo, static_cast<QContextMenuEvent*>(evento)->globalPos());
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Dropped text would come in whole, past every key check.
        evento->ignore();
        return true;
    default: break;
    }
    return QObject::eventFilter(oggetto, evento);
}

void InstallaFiltroTastoNumerico(QWidget* campo, std::function<std::string()> codiceSeparatore, Ambiente& ambiente) {
    campo->installEventFilter(new FiltroNumerico(std::move(codiceSeparatore), ambiente, campo));
}

void InstallaFiltroTastoNumerico(QWidget* campo, const ImpostazioniInternazionali& impostazioni, Ambiente& ambiente) {
    InstallaFiltroTastoNumerico(
        campo, [&impostazioni] { return impostazioni.T_CodiceSeparatoreDecimale; }, ambiente);
}

}  // namespace zepa
