// What the SVG module (env/svg) gives the programs: every use of Qt SVG, the
// drawing of SVG files and the writing of SVG files, behind one table of
// functions. The module is a file of this build, so a table of another
// layout is refused by its version and size rather than called.
#pragma once

#include <cstddef>

class QIODevice;
class QPaintDevice;
class QPainter;
class QRectF;
class QSize;
class QString;

namespace zepa {

inline constexpr int versioneModuloSvg = 1;

struct FunzioniSvg {
    int versione;
    std::size_t dimensione;
    // A drawing read from a file or a resource; never nullptr (an unreadable
    // file draws nothing, as Qt SVG does). `proporzioni` keeps the drawing's
    // own proportions, centred in the rectangle it is drawn in.
    void* (*apriDisegno)(const QString& file, bool proporzioni);
    // Drawn over the painter's whole device when `dove` is nullptr.
    void (*disegna)(void* disegno, QPainter& pittore, const QRectF* dove);
    void (*chiudiDisegno)(void* disegno);
    // A device that writes what is painted on it to `uscita` as SVG once its
    // painter ends; `risoluzione` in dots per inch.
    QPaintDevice* (*apriGeneratore)(QIODevice* uscita, int risoluzione, const QSize& lato, const QRectF& vista,
                                    const QString& titolo, const QString& descrizione);
    void (*chiudiGeneratore)(QPaintDevice* generatore);
};

}  // namespace zepa

// The one symbol the module exports.
extern "C" const zepa::FunzioniSvg* zepa_funzioni_svg();
inline constexpr const char* simboloModuloSvg = "zepa_funzioni_svg";
