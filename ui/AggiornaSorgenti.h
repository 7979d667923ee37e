#pragma once

#include "EditoreTabella.h"

namespace zepa {

// The editor of table TIPO SORGENTE: the types of source of release with
// their proposed hole area and coefficient of flow.
class AggiornaSorgenti : public EditoreTabella {
    Q_OBJECT
public:
    AggiornaSorgenti(DipendenzeEditore dipendenze, QWidget* parent);
    static DescrizioneEditore Descrizione();
};

}  // namespace zepa
