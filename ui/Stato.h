#pragma once

#include <string>

#include "DatiEmissioneDialogo.h"

class QPushButton;

namespace zepa {

// Release data of a gas or vapour in single phase: either the release rate
// itself (alternative 1) or the pressure and efflux temperature from which the
// calculation derives it through the hole of the source type (alternative 2).
class Stato : public emissione::DialogoDatiEmissione {
    Q_OBJECT
public:
    Stato(DipendenzeDatiEmissione dipendenze, QWidget* parent);

    // Sets the texts with the source type, proposes the hole data of its table
    // row and shows again the release data of the last confirmation.
    void Prepara(const std::string& tipoSorgente, const std::string& areaForo, const std::string& coefficienteFlusso);

    // True when the entries are acceptable (stato_errore false).
    bool ControllaDatiGas();
    void CopiaDatiGas();

    // True when the last check found the entries not acceptable. A check cut
    // short by a failure leaves it as it was, so it starts true: entries that
    // no check has passed are never copied.
    bool stato_errore = true;

private:
    Voce pressione_;
    Voce temperatura_;
    QPushButton* C_stato;
};

}  // namespace zepa
