#pragma once

#include <QLayout>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <vector>

namespace zepa {

// The layout of a section built at its design size, control by control: it
// keeps every control where the section's builder put it while the section
// has its design size, and when the section is larger it gives the extra
// width to the named wide controls (lists, text fields) of each row and the
// extra height to the named tall ones (multi-line texts), moving what stands
// at their right or below them by as much. So captions never move apart from
// their fields, the reading order (and with it the Tab order) stays, and a
// control added to a builder needs no layout code of its own.
//
// Rows are told apart by position: a control belongs to a wide control's row
// when its vertical middle lies within that control's height. Two wide
// controls on one row share the row's extra width in proportion to their
// design widths; two tall controls side by side share one band of height.
class DisposizioneElastica : public QLayout {
    Q_OBJECT
public:
    // Takes the section's present size and its children's present geometry as
    // the design; the section must be fully built.
    DisposizioneElastica(QWidget* sezione, const QStringList& larghi, const QStringList& alti = {});

    // The design size (less the section's own margins): no smaller, as
    // nothing would fit.
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;

    // The controls are placed directly, not through layout items.
    void addItem(QLayoutItem* elemento) override;
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }

private:
    struct Controllo {
        QWidget* widget;
        QRect progetto;
        bool largo;
        bool alto;
    };
    std::vector<Controllo> controlli_;
    QSize progetto_;
};

}  // namespace zepa
