#include "TestoRisultato.h"

namespace zepa {

void TestoRisultato::scrivi() const {
    if (fisso_.data())
        testo_.assign(fisso_);
    else
        FormattaIn(testo_, valore_, formato_, separatore_);
    rinviato_ = false;
}

}  // namespace zepa
