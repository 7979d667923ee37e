#pragma once

#include <QDialog>
#include <string_view>

#include "FinestraPrincipale.h"

class QLabel;
class QLineEdit;

namespace zepa {

// The closed-place dialog: the air changes of the place, typed directly
// (alternative 1) or computed from the fresh-air flow and the volume
// (alternative 2). Confirming writes the main window's T_ricambi,
// T_PortataAria and T_volume; it does not start a calculation. Cancelling
// ("&Annulla", Escape) emits annullato, so that the window puts back the
// place and the values it had before "chiuso" was picked.
class Luogo : public QDialog {
    Q_OBJECT
public:
    Luogo(FinestraPrincipale& finestra, QWidget* parent);

    // T_ricambi, T_PortataAria, T_Volume.
    QLineEdit* campo(std::string_view nome) const;

    // "A&pplica".
    void C_fine_Click();
    // Closes the dialog for the main window's own reasons (another place or
    // source picked): neither a confirmation nor a cancellation by the user.
    void Chiudi();

    void reject() override;

signals:
    void annullato();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void applica();

    FinestraPrincipale& finestra_;
    QLineEdit* ricambi_;
    QLineEdit* portata_;
    QLineEdit* volume_;
    QLabel* etichettaRicambi_;
    QLabel* etichettaPortata_;
    QLabel* etichettaVolume_;
    // Set when the closing is no cancellation (confirmed, or closed by the window).
    bool concluso_ = false;
};

}  // namespace zepa
