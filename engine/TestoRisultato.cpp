#include "TestoRisultato.h"

#include <cmath>

namespace zepa {

void TestoRisultato::rinvia(double valore, Formato formato, char separatore) {
    if (!std::isfinite(valore)) {
        clear();
        return;
    }
    rinviato_ = calcolato_ = true;
    valore_ = valore;
    formato_ = formato;
    separatore_ = separatore;
}

void TestoRisultato::scrivi() const {
    FormattaIn(testo_, valore_, formato_, separatore_);
    rinviato_ = false;
}

}  // namespace zepa
