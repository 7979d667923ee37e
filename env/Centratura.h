#pragma once

class QWidget;

namespace zepa {

// Puts a window over the centre of the window it belongs to, or, without
// one, over the centre of its screen's free area, so that it opens where the
// user is looking.
void CentraFinestra(QWidget* finestra, const QWidget* riferimento);

}  // namespace zepa
