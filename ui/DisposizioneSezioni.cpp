// How the main window's sections share the window as it grows.
#include <QBoxLayout>
#include <QGroupBox>

#include "DisposizioneElastica.h"
#include "SezioniPresentazione.h"

namespace zepa {

void DisponiSezioni(QWidget* centro, QWidget* generali, QWidget* emissione, QWidget* ventilazione,
                    QGroupBox* risultati) {
    // The controls that take the extra width of their row: the free texts and
    // lists whose entries can be long (areas, source descriptions, drawings,
    // substances, source types, the classification and its sentences). The
    // short choices (grade, place, availability) and the numbers keep their
    // size.
    new DisposizioneElastica(
        generali, {QStringLiteral("T_area"), QStringLiteral("T_DescrizioneSorgente"), QStringLiteral("T_Disegno")});
    new DisposizioneElastica(emissione, {QStringLiteral("cmb_Sostanza"), QStringLiteral("cmb_Stato"),
                                         QStringLiteral("cmb_Sorgente"), QStringLiteral("T_DescrizioneTipoSorgente")});
    new DisposizioneElastica(ventilazione, {QStringLiteral("cmb_Ventilazione")});
    new DisposizioneElastica(risultati,
                             {QStringLiteral("T_zona"), QStringLiteral("T_desc0"), QStringLiteral("t_desc00")},
                             {QStringLiteral("T_desc0"), QStringLiteral("t_desc00")});

    for (QWidget* s : {generali, emissione, ventilazione}) s->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    risultati->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // The gaps the sections have always had between them.
    auto* colonna = new QVBoxLayout(centro);
    colonna->setContentsMargins(0, generali->y(), 0, sezioni::altezzaCentro - risultati->geometry().bottom() - 1);
    colonna->setSpacing(0);
    colonna->addWidget(generali);
    colonna->addSpacing(emissione->y() - generali->geometry().bottom() - 1);
    colonna->addWidget(emissione);
    colonna->addSpacing(ventilazione->y() - emissione->geometry().bottom() - 1);
    colonna->addWidget(ventilazione);
    colonna->addSpacing(risultati->y() - ventilazione->geometry().bottom() - 1);
    auto* riga = new QHBoxLayout;
    riga->setContentsMargins(risultati->x(), 0, sezioni::larghezza - risultati->geometry().right() - 1, 0);
    riga->addWidget(risultati);
    colonna->addLayout(riga, 1);
}

}  // namespace zepa
