#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "Elementi.h"
#include "SezioniPresentazione.h"

namespace zepa {

namespace sezioni {
int DopoDi(const QWidget* w, int spazio) {
    int destra = w->geometry().right();
    // The "i" sign is a sibling named after its caption.
    if (const auto* i = w->parentWidget()->findChild<QWidget*>(w->objectName() + QStringLiteral("_i")))
        destra = i->geometry().right();
    return destra + 1 + spazio;
}

QWidget* Sezione(QWidget* centro, const char* nome) {
    auto* s = new QWidget(centro);
    s->setObjectName(QString::fromLatin1(nome));
    return s;
}
}  // namespace sezioni

QWidget* CostruisciDatiGenerali(QWidget* centro, int y) {
    using namespace elementi;
    using namespace sezioni;
    QWidget* s = Sezione(centro, "sezione_DatiGenerali");
    s->setGeometry(0, y, larghezza, altezzaDatiGenerali);

    Intestazione(s, "DatiGenerali", QStringLiteral("Dati generali"), margine, 0);
    const int r = 21;
    QLabel* area = Didascalia(s, "L_area", QStringLiteral("Area:"), margine, r);
    Campo(s, "T_area", {DopoDi(area), r, 110, altezzaCampo});
    QLabel* desc = Didascalia(s, "L_DescrizioneSorgente", QStringLiteral("Sorgente di emissione:"), 170, r);
    auto* elenco = Lista(s, "T_DescrizioneSorgente", {DopoDi(desc), r, 190, altezzaCampo}, true);
    // A plant may store thousands of sources: rows of one height open the
    // list without measuring each of them.
    if (auto* vista = qobject_cast<QListView*>(elenco->view())) vista->setUniformItemSizes(true);
    QLabel* disegno = Didascalia(s, "L_disegno", QStringLiteral("Disegno rif.:"), elenco->geometry().right() + 12, r);
    const int x = DopoDi(disegno);
    Campo(s, "T_Disegno", {x, r, larghezza - margine - x, altezzaCampo});
    return s;
}

}  // namespace zepa
