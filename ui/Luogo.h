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
// T_PortataAria and T_volume; it does not start a calculation.
class Luogo : public QDialog {
    Q_OBJECT
public:
    Luogo(FinestraPrincipale& finestra, QWidget* parent);

    // T_ricambi, T_PortataAria, T_Volume.
    QLineEdit* campo(std::string_view nome) const;

    // "A&pplica".
    void C_fine_Click();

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
};

}  // namespace zepa
