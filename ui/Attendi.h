#pragma once

#include <QDialog>
#include <string>

class QLabel;

namespace zepa {

// The please-wait window shown around long operations. It blocks nothing: the
// caller shows it, sets each step's text, and closes it.
class Attendi : public QDialog {
    Q_OBJECT
public:
    explicit Attendi(QWidget* parent = nullptr);

    // Shows the window (if hidden) with this step text and paints it at once,
    // since the caller keeps the event loop busy until its next step.
    void mostra(const std::string& passo);
    void chiudi();
    // Makes its native window now, still hidden, so that the first wait
    // shows at once. Not through winId(): on a window with a parent, that
    // makes every other child of the parent native as well (for the main
    // window: its menu bar, toolbar and client area each an X window).
    void PreparaFinestra();

    QString messaggio() const;

private:
    void impostaBordo();
    QLabel* messaggio_;
};

}  // namespace zepa
