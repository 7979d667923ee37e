#pragma once

#include <QString>
#include <QTextLayout>
#include <QWidget>

namespace zepa {

// A line of text that is only shown, drawn as a frameless, read-only line
// edit draws it: same place, same size in a layout, same pixels, colours
// from the palette's Text and Base.
//
// A line edit lays out its empty text in the application's default font
// while it is being made, before it takes its own: for the window's date
// that loaded a whole typeface the window never shows (a third of what the
// date field cost at start, about 2.7 M instructions in all with the line
// edit's own set-up). This widget lays out only what it shows, in its own
// font.
class TestoBarra : public QWidget {
    Q_OBJECT

public:
    explicit TestoBarra(QWidget* parent = nullptr);

    QString text() const { return testo_; }
    void setText(const QString& testo);
    // Right, left or centred; vertically always centred.
    void setAlignment(Qt::Alignment allineamento);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    QString testo_;
    Qt::Alignment allineamento_ = Qt::AlignLeft | Qt::AlignVCenter;
    // Laid out on first paint after a change of text or font.
    QTextLayout disposizione_;
    bool daDisporre_ = true;
};

}  // namespace zepa
