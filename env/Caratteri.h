#pragma once

#include <QFont>
#include <QString>

namespace zepa {

// The program's typeface: "Comic Sans MS" where installed, else "Comic Neue"
// (packaged for free desktops), else whatever the system substitutes.
QString FamigliaProgramma();
QFont CarattereProgramma(double punti);

}  // namespace zepa
