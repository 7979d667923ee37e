// Shows each release-data dialog filled in as a user would leave it and saves
// a picture of it, to look at the layout: fotografa_dialoghi <folder>.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AmbienteRegistrato.h"
#include "DatiEmissione.h"
#include "Esegui.h"
#include "Stato.h"
#include "Stato_liq_ne.h"

namespace {

void scrivi(QWidget* d, const char* nome, const QString& testo) {
    auto* c = d->findChild<QLineEdit*>(QString::fromLatin1(nome));
    c->clear();
    QTest::keyClicks(c, testo);
}

bool salva(QWidget* w, const QString& percorso) {
    QApplication::processEvents();
    const bool ok = w->grab().save(percorso);
    std::printf("%s %s\n", ok ? "salvato" : "NON salvato", qPrintable(percorso));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    zepa::CasoCalcolo caso;
    zepa::test::AmbienteRegistrato ambiente;
    zepa::DatiEmissione richiesta({caso, ambiente, [] { return ','; }, [] {}, {}}, nullptr);
    bool ok = true;

    richiesta.Richiedi(zepa::statoGas, "flangia di una tubazione", "1E-04", "0,61");
    QWidget* gas = richiesta.dialogoGas();
    scrivi(gas, "T_stato_2", "3E+05");
    scrivi(gas, "T_Stato_3", "293");
    scrivi(gas, "T_area_0", "0");
    // A failed check, to see the orange caption too.
    QTest::mouseClick(gas->findChild<QPushButton*>("C_stato"), Qt::LeftButton);
    ok = salva(gas, cartella + "/Stato.png") && ok;

    richiesta.Richiedi(zepa::statoLiquido, "tenuta di una pompa", "1E-05", "0,61");
    QWidget* liquido = richiesta.dialogoLiquido();
    scrivi(liquido, "T_stato_2", "3");
    scrivi(liquido, "T_Stato_3", "0,5");
    scrivi(liquido, "T_stato_4", "2E+05");
    ok = salva(liquido, cartella + "/Stato_liq_ne.png") && ok;
    return ok ? 0 : 1;
}
