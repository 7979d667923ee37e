#include "BancoFinestra.h"

#include <QLocale>

#include "FoglioDatiProgetto.h"
#include "Rapporti.h"

namespace zepa::test {

void BancoFinestra::SetUp() {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(inst.PreparaCartella());
    finestra = std::make_unique<Presentazione>(ambiente, inst, QLocale(QLocale::Italian, QLocale::Italy));
    finestra->show();
    finestra->ImpostaApertura(apertura);
}

}  // namespace zepa::test
