#include "Stato.h"

#include <exception>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ControlliInserimento.h"

namespace zepa {

namespace {
QString testo(const std::string& s) { return QString::fromStdString(s); }
std::string testo(const QLineEdit* campo) { return campo->text().toStdString(); }
}  // namespace

Stato::Stato(DipendenzeDatiEmissione dipendenze, QWidget* parent)
    : DialogoDatiEmissione(std::move(dipendenze), parent, 8850, 5850) {
    setObjectName(QStringLiteral("Stato"));

    L_stato_0 = testoLibero("L_stato_0");
    L_stato_1 = didascalia("L_stato_1", "h_EmissioniStrutturali", "122-04-000");
    L_stato_1->setAutoFillBackground(true);
    L_stato_1->setBackgroundRole(QPalette::Midlight);
    T_stato_1 = campo("T_stato_1", L_stato_1);
    L_stato_11 = unita("L_stato_11");
    L = nota("L", QStringLiteral("(inserendo il valore di portata, il tipo di sorgente di emissione è ininfluente)"));
    L_stato_2 = didascalia("L_stato_2", "h_PressioneAssoluta", "138-04-000");
    T_stato_2 = campo("T_stato_2", L_stato_2);
    L_stato_22 = unita("L_stato_22");
    L_Stato_3 = didascalia("L_Stato_3");
    T_Stato_3 = campo("T_Stato_3", L_Stato_3);
    L_Stato_33 = unita("L_Stato_33");
    L_stato_00 = testoLibero("L_stato_00");
    L_stato_00->setContentsMargins(0, 10, 0, 0);
    L_area_1 = didascalia("L_area_1", "h_AreaForo", "121-04-000");
    T_Area_1 = campo("T_Area_1", L_area_1);
    L_Area_11 = unita("L_Area_11");
    L_area_0 = didascalia("L_area_0");
    T_area_0 = campo("T_area_0", L_area_0);
    C_stato = pulsante("C_stato", QStringLiteral("A&pplica"));
    C_stato_annulla = pulsante("C_stato_annulla", QStringLiteral("&Annulla"));
    C_stato->setDefault(true);

    for (QLineEdit* t : {T_stato_1, T_stato_2, T_Stato_3, T_Area_1, T_area_0}) t->setFixedWidth(90);

    QGridLayout* g = griglia();
    int r = 0;
    g->addWidget(L_stato_0, r++, 0, 1, 8);
    g->addWidget(intestazione("L_alternativa_1", QStringLiteral("Alternativa 1")), r++, 0, 1, 8);
    riga(g, r, 0, segnoInfo("L_i_stato_1"), L_stato_1, T_stato_1, L_stato_11);
    g->addWidget(L, r++, 4, 1, 4);
    g->addWidget(intestazione("L_alternativa_2", QStringLiteral("Alternativa 2")), r++, 0, 1, 8);
    riga(g, r, 0, segnoInfo("L_i_stato_2"), L_stato_2, T_stato_2, L_stato_22);
    riga(g, r++, 4, nullptr, L_Stato_3, T_Stato_3, L_Stato_33);
    g->addWidget(L_stato_00, r++, 0, 1, 8);
    riga(g, r, 0, segnoInfo("L_i_area_1"), L_area_1, T_Area_1, L_Area_11);
    riga(g, r++, 4, nullptr, L_area_0, T_area_0, nullptr);
    disponi(g, C_stato, C_stato_annulla);
    connect(C_stato, &QPushButton::clicked, this, &Stato::C_stato_Click);
}

void Stato::Prepara(const std::string& tipoSorgente, const std::string& areaForo,
                    const std::string& coefficienteFlusso) {
    L_stato_0->setText(QStringLiteral(
        "Il programma necessita di ulteriori informazioni per definire la portata di emissione di gas (dG/dt). "
        "E' possibile immettere manualmente questo valore (alternativa 1) oppure fornire ulteriori dati al "
        "programma (alternativa 2) per il calcolo di questa grandezza"));
    L_stato_1->setText(QStringLiteral("portata di emissione di gas (dG/dt)"));
    L_stato_11->setText(QStringLiteral("[Kg/s]"));
    L_stato_2->setText(QStringLiteral("Pressione assoluta all'interno del sistema di contenimento"));
    L_stato_22->setText(QStringLiteral("[Pa]"));
    L_Stato_3->setText(QStringLiteral("Temperatura assoluta di efflusso"));
    L_Stato_33->setText(QStringLiteral("[K]"));
    L_stato_00->setText(QStringLiteral("Poiché si è scelta la sorgente di emissione (S.E.) come ") +
                        testo(tipoSorgente) +
                        QStringLiteral(" é necessario definire l'area del foro che determina l'emissione di gas "
                                       "infiammabili. E' possibile confermare i valori proposti (tratti dagli "
                                       "archivi del programma) oppure modificarli con il comando "
                                       "MODIFICA->MODIFICA TABELLE SORGENTI D'EMISSIONE."));
    L_area_1->setText(QStringLiteral("Area del foro dal quale esce il gas infiammabile"));
    L_Area_11->setText(QStringLiteral("[m2]"));
    L_area_0->setText(QStringLiteral("Coefficiente di flusso"));

    // The hole data always come from the source-type row; the release data
    // are those of the last confirmation (or empty).
    T_Area_1->setText(testo(areaForo));
    T_area_0->setText(testo(coefficienteFlusso));
    const CasoCalcolo& caso = dipendenze_.caso;
    T_stato_1->setText(testo(caso.T_stato_1));
    T_stato_2->setText(testo(caso.T_stato_2));
    T_Stato_3->setText(testo(caso.T_stato_3));
    porta();
}

void Stato::ControllaDatiGas() {
    Ambiente& ambiente = dipendenze_.ambiente;
    try {
        const char sep = separatore();
        bool accettabili = false;
        if (!T_stato_1->text().isEmpty()) {
            const bool portata = VerificaCampoObbligatorio(
                "N", L_stato_1, T_stato_1, "portata del gas infiammabile non corretta o mancante!", ambiente, sep);
            if (!T_stato_2->text().isEmpty() || !T_Stato_3->text().isEmpty()) {
                ambiente.messaggio(
                    "Attenzione! Occorre scegliere tra le due alternative.\n"
                    "Rimuovere il valore di portata del gas infiammabile oppure rimuovere entrambi "
                    "i valori di pressione e temperatura",
                    Icona::Avviso);
            } else {
                accettabili = portata;
            }
        } else if (!T_stato_2->text().isEmpty() && !T_Stato_3->text().isEmpty()) {
            // Every field is checked, so that each wrong one shows up at once.
            const bool p = VerificaCampoObbligatorio("N", L_stato_2, T_stato_2, "pressione non corretta o mancante!",
                                                     ambiente, sep);
            const bool t = VerificaCampoObbligatorio("N", L_Stato_3, T_Stato_3,
                                                     "temperatura di efflusso non corretta o mancante!", ambiente, sep);
            const bool a = VerificaCampoObbligatorio("N", L_area_1, T_Area_1, "area del foro non corretta o mancante!",
                                                     ambiente, sep);
            const bool c = VerificaCampoObbligatorio("N", L_area_0, T_area_0,
                                                     "coefficiente di flusso non corretto o mancante!", ambiente, sep);
            accettabili = p && t && a && c;
        } else {
            ambiente.messaggio(
                "Attenzione! Inserire il valore di portata del gas infiammabile oppure compilare i "
                "campi pressione e temperatura",
                Icona::Nessuna);
        }
        stato_errore = !accettabili;
    } catch (const std::exception&) {
        ambiente.ScriviErrore("120-00-000");
    }
}

void Stato::CopiaDatiGas() {
    CasoCalcolo& caso = dipendenze_.caso;
    // Both alternatives are written, empty or not, so the case never keeps
    // the other alternative of an earlier confirmation.
    caso.T_stato_1 = testo(T_stato_1);
    caso.T_stato_2 = testo(T_stato_2);
    caso.T_stato_3 = testo(T_Stato_3);
    copiaForo(T_Area_1, T_area_0);
}

void Stato::C_stato_Click() {
    ControllaDatiGas();
    if (stato_errore) return;
    CopiaDatiGas();
    chiudiEdEsegui();
}

}  // namespace zepa
