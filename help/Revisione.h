#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zepa {

// The about window: the program's version and purpose, the hidden date of the
// version (a click on the version shows it, a click on the date hides it),
// "revisioni" for the revision history and "&OK" (Enter and Esc) to close.
class Revisione : public QDialog {
    Q_OBJECT
public:
    explicit Revisione(QWidget* parent);

    QLabel* L_revisione() const { return versione_; }
    QLabel* L_RevAppr() const { return data_; }
    QPushButton* cmd_Revisioni() const { return revisioni_; }
    QPushButton* cmdOK() const { return ok_; }

signals:
    // "revisioni": the help shows the revision history; this window stays.
    void revisioniRichieste();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QLabel* versione_ = nullptr;
    QLabel* data_ = nullptr;
    QPushButton* revisioni_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace zepa
