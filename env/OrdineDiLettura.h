#pragma once

class QWidget;

namespace zepa {

// Sets the Tab order of a window to its reading order: container by container
// (a section, a frame, a tab page), and within each, row by row from the top,
// left to right along a row. Controls placed by hand are created in whatever
// order the code needed (a caption measured first, a field placed from the
// right), which is not the order the user reads them in.
//
// Call it once the window's controls stand where they will be shown (after its
// layout, if any, has been set up).
void OrdinaTabulazione(QWidget* finestra);

}  // namespace zepa
