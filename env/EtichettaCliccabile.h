#pragma once

#include <QLabel>

namespace zepa {

// A caption that reacts to a click, as the captions that open a help topic do.
class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCliccabile(const QString& testo, QWidget* parent = nullptr);

signals:
    void cliccata();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
};

// The small green "i" beside a caption: it only tells that the caption opens
// a help topic, and does nothing itself.
QLabel* SegnoInformazioni(QWidget* parent);
// The look of that sign (green, bold italic), for a sign that is itself clickable.
void StileSegnoInformazioni(QLabel* segno);

}  // namespace zepa
