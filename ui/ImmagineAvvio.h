#pragma once

#include <QWidget>

class QSvgRenderer;

namespace zepa {

// The start picture, over the whole area of the input sections while no
// project is open; it follows that area's size as the window grows.
class ImmagineAvvio : public QWidget {
    Q_OBJECT
public:
    explicit ImmagineAvvio(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QSvgRenderer* disegno_;
};

}  // namespace zepa
