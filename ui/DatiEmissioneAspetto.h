#pragma once

#include <QColor>
#include <QFont>

class QLabel;

namespace zepa::emissione {

// Caption colours of the release-data dialogs, shared with the main window's
// meaning: dark grey once touched, orange for a required value missing or
// unusable.
inline const QColor coloreToccato{64, 64, 64};
inline const QColor coloreArancione{255, 128, 0};
inline const QColor coloreMagenta{255, 0, 255};
inline const QColor coloreNota{0, 128, 0};
inline const QColor coloreInfo{0, 192, 0};

// The dialogs' font: Comic Sans MS where it is installed, otherwise its free
// look-alike, so that the texts keep the width the layout was made for.
QFont FontDialoghi(double punti);

void ColoraDidascalia(QLabel* didascalia, const QColor& colore);
QColor ColoreDidascalia(const QLabel* didascalia);

// Window sizes are given in twips; the dialogs are laid out at 96 dpi.
constexpr int DaTwip(int twip) { return twip / 15; }

}  // namespace zepa::emissione
