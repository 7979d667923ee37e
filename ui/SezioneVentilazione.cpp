/*
 * Builds the ventilation section in four rows: place and ventilation with the efficacy factor;
 * availability; ambient temperature with initial concentration; and the read-only air changes, air
 * flow and volume. Each widget is placed from the right edge of an earlier one through DopoDi or
 * geometry().right(), so widening one caption shifts the rest of its row. The final height must
 * match altezzaVentilazione.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "Elementi.h"
#include "EtichettaCliccabile.h"
#include "SezioniPresentazione.h"

namespace zepa {

QWidget* CostruisciVentilazione(QWidget* centro, int y) {
    using namespace elementi;
    using namespace sezioni;
    QWidget* s = Sezione(centro, "sezione_ventilazione");
    const QString suggerimenti = QStringLiteral("Click per informazioni e suggerimenti");

    Intestazione(s, "L_caratteristicheVentilazione", QStringLiteral("Caratteristiche della ventilazione"), margine, 0);
    int r = 21;
    QLabel* luogo = Didascalia(s, "L_luogo", QStringLiteral("Luogo:"), margine, r);
    QComboBox* listaLuogo = Lista(s, "c_luogo", {DopoDi(luogo), r, 84, altezzaCampo});
    auto* vent = DidascaliaArgomento(s, "L_ventilazione", QStringLiteral("Ventilazione:"),
                                     listaLuogo->geometry().right() + 12, r);
    vent->setToolTip(suggerimenti);
    // The factor stands at the right end; the ventilation list takes the rest.
    const int larghezzaFattore = 40;
    // Placed first at the row's right end, so the caption and the ventilation list can be fitted
    // to its left.
    QLineEdit* fattore =
        CampoSolaLettura(s, "T_FattoreEfficacia",
                         {larghezza - margine - larghezzaFattore, r, larghezzaFattore, altezzaCampo}, Qt::gray, true);
    // Created at x 0 only to learn its width, then moved 6 px left of the factor field.
    QLabel* efficacia = Didascalia(s, "L_fattoreEfficacia", QStringLiteral("Fattore di efficacia:"), 0, r);
    efficacia->move(fattore->x() - 6 - efficacia->width(), efficacia->y());
    QPalette grigio = efficacia->palette();
    grigio.setColor(QPalette::WindowText, Qt::gray);
    efficacia->setPalette(grigio);
    const int xVent = DopoDi(vent);
    // Takes the width left between the ventilation caption and 12 px before the efficacy caption.
    Lista(s, "cmb_Ventilazione", {xVent, r, efficacia->x() - 12 - xVent, altezzaCampo});

    r += passoRiga;
    auto* disp = DidascaliaArgomento(s, "L_DispVent", QStringLiteral("Disponibilità della ventilazione:"), margine, r);
    disp->setToolTip(suggerimenti);
    Lista(s, "C_DispVent", {DopoDi(disp), r, 110, altezzaCampo});

    r += passoRiga;
    auto* ta = DidascaliaArgomento(s, "L_TemperaturaAmbiente", QStringLiteral("Temperatura ambiente:"), margine, r);
    ta->setToolTip(suggerimenti);
    QLineEdit* campoTa = Campo(s, "T_TemperaturaAmbiente", {DopoDi(ta), r, 60, altezzaCampo});
    campoTa->setToolTip(QStringLiteral("il valore immesso deve essere un numero"));
    // Unita takes no name, so the unit label is named afterwards.
    QLabel* k = Unita(s, QStringLiteral("K"), campoTa->geometry().right() + 4, r);
    k->setObjectName(QStringLiteral("L_UnitaTemperatura"));
    auto* xo = DidascaliaArgomento(s, "L_Xo", QStringLiteral("Valore iniziale concentrazione media:"),
                                   k->geometry().right() + 16, r);
    xo->setToolTip(suggerimenti);
    QLineEdit* campoXo = Campo(s, "T_Xo", {DopoDi(xo), r, 50, altezzaCampo});
    campoXo->setToolTip(QStringLiteral("deve essere compreso tra 0 e 100"));
    Unita(s, QStringLiteral("%"), campoXo->geometry().right() + 4, r)->setObjectName(QStringLiteral("L_UnitaXo"));

    // What the closed-place dialog gave, always in sight: the air changes the
    // calculation uses, and the flow and volume they come from.
    r += passoRiga;
    // Places one caption, a 76-px read-only grey field and its unit at x on the current row, and
    // returns the x 16 px past the unit for the next group.
    const auto valore = [&](const char* didascalia, const QString& testo, const char* campo, const QString& unita,
                            const char* nomeUnita, int x) {
        QLabel* d = Didascalia(s, didascalia, testo, x, r);
        QLineEdit* c = CampoSolaLettura(s, campo, {DopoDi(d), r, 76, altezzaCampo}, Qt::gray, true);
        QLabel* u = Unita(s, unita, c->geometry().right() + 4, r);
        u->setObjectName(QString::fromLatin1(nomeUnita));
        return u->geometry().right() + 16;
    };
    // The returned x chains the three groups left to right, starting at margine.
    int x = valore("L_ricambi", QStringLiteral("Ricambi d'aria:"), "T_ricambi", QStringLiteral("1/s"), "L_UnitaRicambi",
                   margine);
    x = valore("L_PortataAria", QStringLiteral("Portata d'aria:"), "T_PortataAria", QStringLiteral("m3/s"),
               "L_UnitaPortataAria", x);
    valore("L_volume", QStringLiteral("Volume:"), "T_volume", QStringLiteral("m3"), "L_UnitaVolume", x);

    // The window reserved this height before the section was built.
    Q_ASSERT(r + altezzaCampo + 2 == altezzaVentilazione);
    // Geometry is set only at the end, when r holds the last row and the assert has checked the
    // height.
    s->setGeometry(0, y, larghezza, altezzaVentilazione);
    return s;
}

}  // namespace zepa
