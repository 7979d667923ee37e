#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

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

    // Captions at the left of their fields, three to a row; each column
    // starts where the wider of its two rows leaves room. The fields are as
    // wide as their longest text ("flusso sub-sonico", "999,99E-03",
    // "99999,99") with the two pixels a field keeps at each side.
    const QFontMetrics metrica(CarattereProgramma(puntiCampo));
    const auto larghezza = [&](const char* testo) { return metrica.horizontalAdvance(QString::fromUtf8(testo)) + 6; };
    const auto metti = [&](const char* nomeDidascalia, const QString& testo, const char* campo, int x, int r, int w) {
        QLabel* d = Didascalia(f, nomeDidascalia, testo, x, r);
        return CampoSolaLettura(f, campo, {DopoDi(d, 4), r, w, altezzaCampo}, viola, false);
    };
    const auto colonnaDopo = [](const QWidget* a, const QWidget* b) {
        return std::max(a->geometry().right(), b->geometry().right()) + 12;
    };
    const int r1 = 20;
    const int r2 = r1 + passoRiga;
    const int primaColonna = std::max(larghezza("999,99E-03"), larghezza("flusso sub-sonico"));
    QLineEdit* portata = metti("L_portata", QStringLiteral("Portata [Kg/s]"), "T_portata", margine, r1, primaColonna);
    QLineEdit* regime =
        metti("L_RegimeEmissione", QStringLiteral("Regime emissione"), "T_RegimeEmissione", margine, r2, primaColonna);
    const int x2 = colonnaDopo(portata, regime);
    const int secondaColonna = std::max(larghezza("99999,99"), larghezza("999999"));
    QLineEdit* vz = metti("L_Vz", QStringLiteral("Vz [m3]"), "T_Vz", x2, r1, secondaColonna);
    QLineEdit* t = metti("L_T", QStringLiteral("t [s]"), "T_T", x2, r2, secondaColonna);
    const int x3 = colonnaDopo(vz, t);
    QLineEdit* zona = metti("L_zona", QStringLiteral("Classificazione"), "T_zona", x3, r1, 10);
    zona->resize(interno - margine - zona->x(), zona->height());
    const int estensione = larghezza("9999,99");
    QLineEdit* orizz =
        metti("L_estensione", QStringLiteral("Estensione orizz./vert. [m]"), "T_estensione", x3, r2, estensione);
    CampoSolaLettura(f, "T_estensione_lne_altezza", {orizz->geometry().right() + 6, r2, estensione, altezzaCampo},
                     viola, false);

    const int r3 = r2 + passoRiga + 2;
    const int meta = (interno - 2 * margine) / 2;
    TestoSolaLettura(f, "T_desc0", {margine, r3, meta - 4, 34}, viola);
    TestoSolaLettura(f, "t_desc00", {margine + meta + 4, r3, meta - 4, 34}, viola);

    // The window reserved this height before the frame was built.
    Q_ASSERT(r3 + 38 == altezzaRisultati);
    f->setGeometry(4, y, interno, altezzaRisultati);
    return f;
}

}  // namespace zepa
