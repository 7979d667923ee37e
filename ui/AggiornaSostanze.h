#pragma once

#include "EditoreTabella.h"

namespace zepa {

// The editor of table SOSTANZE: the flammable substances with their
// properties.
class AggiornaSostanze : public EditoreTabella {
    Q_OBJECT
public:
    AggiornaSostanze(DipendenzeEditore dipendenze, QWidget* parent);
    static DescrizioneEditore Descrizione();
};

}  // namespace zepa
