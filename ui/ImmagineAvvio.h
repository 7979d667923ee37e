#pragma once

#include <QWidget>

class QSvgRenderer;

namespace zepa {

// The start picture, stretched over the area of the input sections while no
// project is open.
class ImmagineAvvio : public QWidget {
    Q_OBJECT
public:
    explicit ImmagineAvvio(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QSvgRenderer* disegno_;
};

}  // namespace zepa
