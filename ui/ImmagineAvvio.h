#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>

namespace zepa {

class DisegnoSvg;

// The start picture, over the whole area of the input sections while no
// project is open; it follows that area's size as the window grows.
//
// Its text and shapes are drawn once for a size and kept as a picture, so
// repaints copy it. With a saved-picture file (UsaFileSalvato), the picture of
// the first paint is also kept there for the next start at the same size and
// screen, which then copies it instead of drawing: laying out the picture's
// texts is most of what it costs. The copy is the drawing's own pixels, on
// the window's background; where they could differ (a background that is not
// one plain colour, a fractional device pixel ratio) the picture is drawn
// each time as before.
class ImmagineAvvio : public QWidget {
    Q_OBJECT
public:
    explicit ImmagineAvvio(QWidget* parent = nullptr);
    ~ImmagineAvvio() override;

    // The file that keeps the picture between runs. Only a program that holds
    // the installation folder gives one: the file is written there.
    void UsaFileSalvato(const QString& file) { fileSalvato_ = file; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    const DisegnoSvg& disegno();
    // The picture for the current size and pixel ratio on `sfondo`: from the
    // saved file when it holds it, else drawn.
    QImage preparata(qreal rapporto, const QColor& sfondo);
    QByteArray chiave(QSize lato, qreal rapporto, const QColor& sfondo);

    std::unique_ptr<DisegnoSvg> disegno_;
    QImage immagine_;
    QString fileSalvato_;
    QColor sfondoImmagine_;
    bool primaPreparata_ = false;
    // The last key and what it was made for.
    QByteArray chiave_;
    QSize latoChiave_;
    qreal rapportoChiave_ = 0;
    QColor sfondoChiave_;
};

}  // namespace zepa
