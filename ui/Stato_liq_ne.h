#pragma once

#include <string>

#include <QPalette>

#include "DatiEmissioneDialogo.h"

class QPushButton;

namespace zepa {

// Release data of a liquid that does not evaporate on release: the liquid
// release rate itself (alternative 1) or the liquid head, hole height and
// surface pressure it follows from (alternative 2), and in either case the
// pool and the hole data from which the vapour release follows.
class Stato_liq_ne : public emissione::DialogoDatiEmissione {
    Q_OBJECT
public:
    Stato_liq_ne(DipendenzeDatiEmissione dipendenze, QWidget* parent);

    // Sets the texts with the source type, proposes the hole data of its
    // table row, shows the release data held by the case and applies the
    // efflux-temperature option.
    void Prepara(const std::string& tipoSorgente, const std::string& areaForo, const std::string& coefficienteFlusso);

    // True when the entries are acceptable (stato_liq_ne_errore false).
    bool ControllaDatiLiquido();
    void CopiaDatiLiquido();

    // True when the last check found the entries not acceptable; starts true
    // for the same reason as the gas dialog's.
    bool stato_liq_ne_errore = true;

private:
    Voce tempo_;
    Voce profondita_;
    Voce temperatura_;
    Voce altezzaLiquido_;
    Voce altezzaForo_;
    Voce pressione_;
    QPushButton* C_applica;

    QPalette tavolozzaNormale_;
};

}  // namespace zepa
