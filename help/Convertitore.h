#pragma once

#include <QDialog>

#include "Ambiente.h"
#include "ImpostazioniInternazionali.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zepa {

// The unit converter: one value between the units met while filling the
// reference tables and the release data. It touches no field of the case and
// no table. Closing it discards it; the next opening starts afresh.
class Convertitore : public QDialog {
    Q_OBJECT
public:
    // impostazioni: the main window's regional fields (separator for reading,
    // writing and the key filter); they must outlive the window.
    Convertitore(const ImpostazioniInternazionali& impostazioni, Ambiente& ambiente, QWidget* parent);

    // Fills the list with the conversions of the chosen quantity, none selected.
    void ElencaConversioni();
    // Converts the value of "Da" by the selected conversion.
    void EseguiConversione();

    QLineEdit* Da() const { return da_; }
    QLabel* A() const { return a_; }
    QLabel* udmDA() const { return udmDa_; }
    QLabel* udmA() const { return udmA_; }
    QComboBox* Combo1() const { return combo_; }
    QListWidget* List1() const { return lista_; }
    QPushButton* Converti() const { return converti_; }
    QPushButton* Fine() const { return fine_; }

private:
    const ImpostazioniInternazionali& impostazioni_;
    Ambiente& ambiente_;

    QLineEdit* da_ = nullptr;
    QLabel* a_ = nullptr;
    QLabel* udmDa_ = nullptr;
    QLabel* udmA_ = nullptr;
    QComboBox* combo_ = nullptr;
    QListWidget* lista_ = nullptr;
    QPushButton* converti_ = nullptr;
    QPushButton* fine_ = nullptr;
};

}  // namespace zepa
