#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "FinestraPrincipale.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace zepa {

// The options dialog ("Configura"): the option values of the case, the
// project header and the regional settings found at start. It works on its
// own copies, taken when it comes into existence, and writes them back to the
// main window only on "A&pplica". Nothing is kept after the program ends.
class Opzioni : public QDialog {
    Q_OBJECT
public:
    // Creation: fills the dialog from the main window. Built hidden; the
    // caller shows it. Closing it (either button) destroys it.
    Opzioni(FinestraPrincipale& finestra, QWidget* parent);

    // The dialog's own fields by name (T_TemperaturaAmbiente, T_Xo, T_ti, T_hm,
    // T_Società, T_Impianto, T_Data, T_Revisione, T_Esecutore, T_lingua, T_sepDec).
    QLineEdit* campo(std::string_view nome) const;
    QRadioButton* estensione(int numero) const;  // 1 to 4
    QCheckBox* C_teff() const { return teff_; }
    QTabWidget* SSTab1() const { return schede_; }

    // The project header, as the project's opening writes it.
    void ImpostaIntestazione(const std::string& societa, const std::string& impianto, const std::string& dataProgetto,
                             const std::string& revisione, const std::string& esecutore);

    // The option values (method, temperatures, concentration, emission time,
    // pool depth, efflux flag) taken again from the main window; the header
    // and the regional fields are left as they are.
    void AggiornaOpzioni();

    void OKButton_Click();
    void CancelButton_Click();
    void P_DataCorrente_Click();

private:
    void costruisci();
    void crea();
    void caricaOpzioni();
    void applica();

    FinestraPrincipale& finestra_;
    QTabWidget* schede_ = nullptr;
    QCheckBox* teff_ = nullptr;
};

}  // namespace zepa
