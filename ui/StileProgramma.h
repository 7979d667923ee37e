#pragma once

namespace zepa {

// Makes the application's style the one Qt chose (by its name) with one
// change: the icons of the overflow buttons of menu bars and toolbars are
// loaded when first drawn, not when the bar is made.
//
// Qt's style loads those icons from PNG files, and the first PNG read scans
// and loads every image-format plugin installed: a cost at every start for
// buttons shown only when a bar is too narrow for its entries. Everything
// else the style does, and every pixel it draws, stays Qt's. Call before the
// first bar is made; calling it again changes nothing.
void UsaStileProgramma();

}  // namespace zepa
