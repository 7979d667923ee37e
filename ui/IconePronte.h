#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringView>

namespace zepa {

// The icons the window shows as it opens (the toolbar's at 1x and 2x, the
// window's at the sizes a window system asks for), drawn from their SVGs by
// DisegnaIcona when the program is built. Showing them then costs a copy,
// not an SVG parse and drawing each.

// The pixels of icon `nome` (the SVG's name without ".svg") at `lato`, in
// Format_ARGB32_Premultiplied; a null image when that size was not prepared.
QImage IconaPronta(QStringView nome, QSize lato);

struct VoceIconaPronta {
    QString nome;
    QSize lato;
};
// Every icon and size prepared.
QList<VoceIconaPronta> IconePronte();

}  // namespace zepa
