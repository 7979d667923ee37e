#include "Stato_liq_ne.h"

#include <exception>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ControlliInserimento.h"
#include "Numeri.h"

namespace zepa {

namespace {
QString testo(const std::string& s) { return QString::fromStdString(s); }
std::string testo(const QLineEdit* campo) { return campo->text().toStdString(); }
}  // namespace

Stato_liq_ne::Stato_liq_ne(DipendenzeDatiEmissione dipendenze, QWidget* parent)
    : DialogoDatiEmissione(std::move(dipendenze), parent, 8895, 7155) {
    setObjectName(QStringLiteral("Stato_liq_ne"));

    L_stato_0 = testoLibero("L_stato_0");
    L_stato_5 = didascalia("L_stato_5", "h_TempoEmissione", "130-04-000");
    T_stato_5 = campo("T_stato_5", L_stato_5);
    L_stato_55 = unita("L_stato_55");
    L_stato_6 = didascalia("L_stato_6", "h_pozza", "131-04-000");
    T_stato_6 = campo("T_stato_6", L_stato_6);
    L_stato_66 = unita("L_stato_66");
    L_stato_7 = didascalia("L_stato_7");
    T_stato_7 = campo("T_stato_7", L_stato_7);
    L_stato_77 = unita("L_stato_77");
    L_stato_1 = didascalia("L_stato_1");
    L_stato_1->setAutoFillBackground(true);
    L_stato_1->setBackgroundRole(QPalette::Midlight);
    T_stato_1 = campo("T_stato_1", L_stato_1);
    L_stato_11 = unita("L_stato_11");
    L = nota("L", QStringLiteral("(inserendo il valore di portata, il tipo di sorgente di emissione è ininfluente)"));
    L_stato_2 = didascalia("L_stato_2", "h_liquido_ne", "127-04-000");
    T_stato_2 = campo("T_stato_2", L_stato_2);
    L_stato_22 = unita("L_stato_22");
    L_Stato_3 = didascalia("L_Stato_3", "h_liquido_ne", "128-04-000");
    T_Stato_3 = campo("T_Stato_3", L_Stato_3);
    L_Stato_33 = unita("L_Stato_33");
    L_stato_4 = didascalia("L_stato_4", "h_liquido_ne", "129-04-000");
    T_stato_4 = campo("T_stato_4", L_stato_4);
    L_stato_44 = unita("L_stato_44");
    L_stato_00 = testoLibero("L_stato_00");
    L_stato_00->setContentsMargins(0, 10, 0, 0);
    L_area_1 = didascalia("L_area_1", "h_AreaForo", "126-04-000");
    T_Area_1 = campo("T_Area_1", L_area_1);
    L_Area_11 = unita("L_Area_11");
    L_area_0 = didascalia("L_area_0");
    T_area_0 = campo("T_area_0", L_area_0);
    C_applica = pulsante("C_applica", QStringLiteral("A&pplica"));
    C_stato_annulla = pulsante("C_stato_annulla", QStringLiteral("&Annulla"));
    C_applica->setDefault(true);

    for (QLineEdit* t :
         {T_stato_1, T_stato_2, T_Stato_3, T_stato_4, T_stato_5, T_stato_6, T_stato_7, T_Area_1, T_area_0})
        t->setFixedWidth(90);
    tavolozzaNormale_ = T_stato_7->palette();

    QGridLayout* g = griglia();
    int r = 0;
    g->addWidget(L_stato_0, r++, 0, 1, 8);
    riga(g, r, 0, segnoInfo("L_i_stato_5"), L_stato_5, T_stato_5, L_stato_55);
    riga(g, r++, 4, segnoInfo("L_i_stato_6"), L_stato_6, T_stato_6, L_stato_66);
    riga(g, r++, 0, nullptr, L_stato_7, T_stato_7, L_stato_77);
    g->addWidget(intestazione("L_alternativa_1", QStringLiteral("alternativa 1")), r++, 0, 1, 8);
    riga(g, r, 0, nullptr, L_stato_1, T_stato_1, L_stato_11);
    g->addWidget(L, r++, 4, 1, 4);
    g->addWidget(intestazione("L_alternativa_2", QStringLiteral("alternativa 2")), r++, 0, 1, 8);
    riga(g, r, 0, segnoInfo("L_i_stato_2"), L_stato_2, T_stato_2, L_stato_22);
    riga(g, r++, 4, segnoInfo("L_i_Stato_3"), L_Stato_3, T_Stato_3, L_Stato_33);
    riga(g, r++, 0, segnoInfo("L_i_stato_4"), L_stato_4, T_stato_4, L_stato_44);
    g->addWidget(L_stato_00, r++, 0, 1, 8);
    riga(g, r, 0, segnoInfo("L_i_area_1"), L_area_1, T_Area_1, L_Area_11);
    riga(g, r++, 4, nullptr, L_area_0, T_area_0, nullptr);

    disponi(g, C_applica, C_stato_annulla);
    connect(C_applica, &QPushButton::clicked, this, &Stato_liq_ne::C_applica_Click);
}

void Stato_liq_ne::Prepara(const std::string& tipoSorgente, const std::string& areaForo,
                           const std::string& coefficienteFlusso) {
    L_stato_0->setText(QStringLiteral(
        "Il programma necessita di ulteriori informazioni per definire la portata del liquido e successivamente "
        "del vapore in emissione dalla pozza (dG/dt). E' possibile immettere manualmente questo valore oppure "
        "fornire ulteriori dati al programma per il calcolo di questa grandezza"));
    L_stato_1->setText(QStringLiteral("portata di emissione del liquido (Qliq)"));
    L_stato_11->setText(QStringLiteral("[Kg/s]"));
    L_stato_2->setText(QStringLiteral("altezza del liquido rispetto la base del contenitore"));
    L_stato_22->setText(QStringLiteral("[m]"));
    L_Stato_3->setText(QStringLiteral("altezza del foro di emissione rispetto la base del contenitore"));
    L_Stato_33->setText(QStringLiteral("[m]"));
    L_stato_4->setText(QStringLiteral("Pressione imposta sulla superficie del liquido"));
    L_stato_44->setText(QStringLiteral("[Pa]"));
    L_stato_5->setText(QStringLiteral("Tempo di emissione o alimentazione della pozza"));
    L_stato_55->setText(QStringLiteral("[s]"));
    L_stato_6->setText(QStringLiteral("Profondità della pozza"));
    L_stato_66->setText(QStringLiteral("[m]"));
    L_stato_7->setText(QStringLiteral("Temperatura assoluta d'efflusso"));
    L_stato_77->setText(QStringLiteral("[K]"));
    L_stato_00->setText(QStringLiteral("Poiché si è scelta la sorgente di emissione (S.E.) come ") +
                        testo(tipoSorgente) +
                        QStringLiteral(" é necessario definire l'area del foro che determina l'emissione di liquido "
                                       "infiammabile. E' possibile confermare i valori proposti (tratti dagli "
                                       "archivi del programma) oppure modificarli"));
    L_area_1->setText(QStringLiteral("Area del foro dal quale esce il liquido infiammabile"));
    L_Area_11->setText(QStringLiteral("[m2]"));
    L_area_0->setText(QStringLiteral("Coefficiente di flusso"));

    T_Area_1->setText(testo(areaForo));
    T_area_0->setText(testo(coefficienteFlusso));
    CasoCalcolo& caso = dipendenze_.caso;
    T_stato_1->setText(testo(caso.T_stato_lne_1));
    T_stato_2->setText(testo(caso.T_stato_lne_2));
    T_Stato_3->setText(testo(caso.T_stato_lne_3));
    T_stato_4->setText(testo(caso.T_stato_lne_4));
    T_stato_5->setText(testo(caso.T_stato_lne_5));
    T_stato_6->setText(testo(caso.T_stato_lne_6));
    // The option holds at once: the case takes the ambient temperature even if
    // the dialog is then cancelled. A dialog prepared again follows the option
    // as it is now, either way.
    const bool comeAmbiente = caso.T_flagTeffTa == "Sì";
    if (comeAmbiente) caso.T_stato_lne_7 = caso.T_TemperaturaAmbiente;
    QPalette p = tavolozzaNormale_;
    if (comeAmbiente) p.setColor(QPalette::Text, p.color(QPalette::Dark));
    T_stato_7->setPalette(p);
    T_stato_7->setReadOnly(comeAmbiente);
    T_stato_7->setText(testo(caso.T_stato_lne_7));
    porta();
}

void Stato_liq_ne::ControllaDatiLiquido() {
    Ambiente& ambiente = dipendenze_.ambiente;
    try {
        const char sep = separatore();
        bool alternativa = false;
        if (!T_stato_1->text().isEmpty()) {
            const bool portata = VerificaCampoObbligatorio(
                "N", L_stato_1, T_stato_1, "portata del liquido non corretto o mancante!", ambiente, sep);
            if (!T_stato_2->text().isEmpty() || !T_Stato_3->text().isEmpty() || !T_stato_4->text().isEmpty()) {
                ambiente.messaggio(
                    "Attenzione! Occorre scegliere tra le due alternative.\n"
                    "Rimuovere il valore di portata del liquido oppure rimuovere i valori di altezza "
                    "del liquido e pressione",
                    Icona::Avviso);
            } else {
                alternativa = portata;
            }
        } else if (!T_stato_2->text().isEmpty() && !T_Stato_3->text().isEmpty() && !T_stato_4->text().isEmpty()) {
            const bool hl = VerificaCampoObbligatorio("N", L_stato_2, T_stato_2,
                                                      "altezza del liquido non corretta o mancante!", ambiente, sep);
            const bool hf = VerificaCampoObbligatorio("N", L_Stato_3, T_Stato_3,
                                                      "Altezza del foro non corretta o mancante!", ambiente, sep);
            const bool pl = VerificaCampoObbligatorio("N", L_stato_4, T_stato_4,
                                                      "pressione sul liquido non corretta o mancante!", ambiente, sep);
            alternativa = hl && hf && pl;
        } else {
            ambiente.messaggio(
                "Attenzione! Inserire il valore di portata del liquido oppure compilare i campi "
                "altezza del liquido, altezza del foro e pressione",
                Icona::Avviso);
        }
        // The pool and hole data are needed by either alternative, and all are
        // checked whatever came before so that every wrong field shows up.
        const bool ti = VerificaCampoObbligatorio("N", L_stato_5, T_stato_5,
                                                  "tempo di emissione non corretto o mancante!", ambiente, sep);
        const bool hm = VerificaCampoObbligatorio("N", L_stato_6, T_stato_6,
                                                  "profondità della pozza non corretta o mancante!", ambiente, sep);
        const bool te =
            VerificaCampoObbligatorio("N", L_stato_7, T_stato_7, "temperatura di efflusso mancante!", ambiente, sep);
        const bool c = VerificaCampoObbligatorio("N", L_area_0, T_area_0,
                                                 "coefficiente di flusso non corretto o mancante!", ambiente, sep);
        const bool a =
            VerificaCampoObbligatorio("N", L_area_1, T_Area_1, "area del foro non corretta o mancante!", ambiente, sep);
        stato_liq_ne_errore = !(alternativa && ti && hm && te && c && a);
    } catch (const std::exception&) {
        ambiente.ScriviErrore("125-00-000");
    }
}

void Stato_liq_ne::CopiaDatiLiquido() {
    CasoCalcolo& caso = dipendenze_.caso;
    // The rate goes in as the text of its number, so that the case holds one
    // spelling of it whatever the user typed (1,50 becomes 1,5).
    std::string portata = testo(T_stato_1);
    if (!portata.empty()) {
        const char sep = separatore();
        if (const auto v = LeggiNumero(portata, sep)) portata = TestoSemplice(*v, sep);
    }
    caso.T_stato_lne_1 = portata;
    caso.T_stato_lne_2 = testo(T_stato_2);
    caso.T_stato_lne_3 = testo(T_Stato_3);
    caso.T_stato_lne_4 = testo(T_stato_4);
    caso.T_stato_lne_5 = testo(T_stato_5);
    caso.T_stato_lne_6 = testo(T_stato_6);
    caso.T_stato_lne_7 = testo(T_stato_7);
    copiaForo(T_Area_1, T_area_0);
}

void Stato_liq_ne::C_applica_Click() {
    ControllaDatiLiquido();
    if (stato_liq_ne_errore) return;
    CopiaDatiLiquido();
    chiudiEdEsegui();
}

}  // namespace zepa
