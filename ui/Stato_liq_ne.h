#pragma once

#include <string>

#include <QPalette>

#include "DatiEmissioneDialogo.h"

class QLabel;
class QLineEdit;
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

    void ControllaDatiLiquido();
    void CopiaDatiLiquido();

    // True when the last check found the entries not acceptable; starts true
    // for the same reason as the gas dialog's.
    bool stato_liq_ne_errore = true;

private:
    void C_applica_Click();

    QLabel* L_stato_0;
    QLabel* L_stato_5;
    QLineEdit* T_stato_5;
    QLabel* L_stato_55;
    QLabel* L_stato_6;
    QLineEdit* T_stato_6;
    QLabel* L_stato_66;
    QLabel* L_stato_7;
    QLineEdit* T_stato_7;
    QLabel* L_stato_77;
    QLabel* L_stato_1;
    QLineEdit* T_stato_1;
    QLabel* L_stato_11;
    QLabel* L;
    QLabel* L_stato_2;
    QLineEdit* T_stato_2;
    QLabel* L_stato_22;
    QLabel* L_Stato_3;
    QLineEdit* T_Stato_3;
    QLabel* L_Stato_33;
    QLabel* L_stato_4;
    QLineEdit* T_stato_4;
    QLabel* L_stato_44;
    QLabel* L_stato_00;
    QLabel* L_area_1;
    QLineEdit* T_Area_1;
    QLabel* L_Area_11;
    QLabel* L_area_0;
    QLineEdit* T_area_0;
    QPushButton* C_applica;
    QPushButton* C_stato_annulla;

    QPalette tavolozzaNormale_;
};

}  // namespace zepa
