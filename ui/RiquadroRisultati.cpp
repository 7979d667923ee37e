#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Caratteri.h"
#include "Elementi.h"
#include "SezioniPresentazione.h"

namespace zepa {

QGroupBox* CostruisciRisultati(QWidget* centro, int y) {
    using namespace elementi;
    using namespace sezioni;
    auto* f = new QGroupBox(QStringLiteral("Risultato dell'analisi"), centro);
    f->setObjectName(QStringLiteral("Frame1"));
    f->setFont(CarattereProgramma(puntiDidascalia));
    const QColor viola(192, 0, 192);
    const int interno = larghezza - 8;

    // Captions at the left of their fields, three to a row; the second column
    // starts where the wider of its two captions' rows leaves room.
    const auto metti = [&](const char* nomeDidascalia, const QString& testo, const char* campo, int x, int r, int w) {
        QLabel* d = Didascalia(f, nomeDidascalia, testo, x, r);
        return CampoSolaLettura(f, campo, {DopoDi(d, 4), r, w, altezzaCampo}, viola, false);
    };
    const int r1 = 20;
    const int r2 = r1 + passoRiga;
    metti("L_portata", QStringLiteral("Portata [Kg/s]"), "T_portata", margine, r1, 80);
    metti("L_Vz", QStringLiteral("Vz [m3]"), "T_Vz", 226, r1, 70);
    QLineEdit* zona = metti("L_zona", QStringLiteral("Classificazione"), "T_zona", 360, r1, 10);
    zona->resize(interno - margine - zona->x(), zona->height());
    metti("L_RegimeEmissione", QStringLiteral("Regime emissione"), "T_RegimeEmissione", margine, r2, 80);
    metti("L_T", QStringLiteral("t [s]"), "T_T", 226, r2, 70);
    QLineEdit* orizz =
        metti("L_estensione", QStringLiteral("Estensione orizz./vert. [m]"), "T_estensione", 360, r2, 60);
    CampoSolaLettura(f, "T_estensione_lne_altezza", {orizz->geometry().right() + 6, r2, 60, altezzaCampo}, viola,
                     false);

    const int r3 = r2 + passoRiga + 2;
    const int meta = (interno - 2 * margine) / 2;
    TestoSolaLettura(f, "T_desc0", {margine, r3, meta - 4, 34}, viola);
    TestoSolaLettura(f, "t_desc00", {margine + meta + 4, r3, meta - 4, 34}, viola);

    f->setGeometry(4, y, interno, r3 + 38);
    return f;
}

}  // namespace zepa
