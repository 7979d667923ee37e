// Qt SVG, loaded on first use instead of with the program. Linked, it cost
// every start its loading and symbol binding before main(), while a warm
// start draws no SVG at all: the toolbar's icons are drawn at build time and
// the start picture is copied from its saved file. Everything the programs
// take from Qt SVG is in a module of this build (env/svg, installed beside
// the programs in <libdir>/zepa), opened once per process by the first
// drawing or SVG file.
#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QIODevice;
class QPaintDevice;
class QPainter;

namespace zepa {

struct FunzioniSvg;

// An SVG drawing read from a file or a resource.
class DisegnoSvg {
public:
    // `proporzioni`: drawn in its own proportions, centred, rather than
    // stretched to the rectangle.
    explicit DisegnoSvg(const QString& file, bool proporzioni = false);
    ~DisegnoSvg();
    DisegnoSvg(const DisegnoSvg&) = delete;
    DisegnoSvg& operator=(const DisegnoSvg&) = delete;

    // Over the painter's whole device, or into `dove`. False, drawing
    // nothing, when the module could not be loaded: the reason is in
    // errore() and was written once to the program's warnings.
    bool disegna(QPainter& pittore) const;
    bool disegna(QPainter& pittore, const QRectF& dove) const;
    const QString& errore() const { return errore_; }

private:
    QString errore_;  // first: the constructor fills it while finding funzioni_
    const FunzioniSvg* funzioni_ = nullptr;
    void* disegno_ = nullptr;
};

// A painter on a new SVG, the one way the programs start an SVG file: what
// is painted is written to `uscita` as SVG when this object ends (paint
// inside a scope that ends before `uscita` is read).
class PittoreSvg {
public:
    struct Impostazioni {
        int risoluzione = 0;  // dots per inch
        QSize lato;
        QRectF vista;
        QString titolo;
        QString descrizione;
    };
    PittoreSvg(QIODevice* uscita, const Impostazioni& impostazioni);
    ~PittoreSvg();
    PittoreSvg(const PittoreSvg&) = delete;
    PittoreSvg& operator=(const PittoreSvg&) = delete;

    // nullptr when the module could not be loaded or the painter did not
    // start (`uscita` not writable), with the reason in errore(): nothing
    // would be written, and an empty file must not pass for the drawing.
    QPainter* pittore() const { return pittore_.get(); }
    const QString& errore() const { return errore_; }

private:
    QString errore_;  // first: the constructor fills it while finding funzioni_
    const FunzioniSvg* funzioni_ = nullptr;
    QPaintDevice* generatore_ = nullptr;
    std::unique_ptr<QPainter> pittore_;
};

}  // namespace zepa
