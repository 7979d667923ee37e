#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "Ambiente.h"
#include "Planimetria.h"
#include "PlanimetriaFoglio.h"

class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPushButton;

namespace zepa {

// "Visualizza" -> "Planimetria di classificazione": the first sheet of the
// classification drawing of the open project, as the exports write it. Wheel
// zooms, dragging pans, "Adatta" fits the sheet; a click on a source shows
// its description and zone, and `sorgenteScelta` lets the main window show
// its row of the source list; the three buttons export PDF, SVG and DXF.
class FinestraPlanimetria : public QWidget {
    Q_OBJECT
public:
    explicit FinestraPlanimetria(Ambiente& ambiente, QWidget* parent = nullptr);

    // The drawing of these sources; false (nothing shown, message given)
    // when it cannot be laid out.
    bool Mostra(DatiPlanimetria dati);

    // The file dialog of the exports, replaceable so that tests answer in
    // place of the user: the chosen path for the given suffix, or empty.
    using SceltaFile = std::function<QString(const QString& suffisso)>;
    SceltaFile& sceltaFile() { return sceltaFile_; }

    // Writes the drawing; a failure gets its message. True when written.
    bool Esporta(const QString& suffisso);
    // What a click at this point of the sheet (mm) picks: the nearest source
    // symbol within reach, shown in the caption.
    const SorgenteInPianta* ScegliIn(const QPointF& mm);

    QGraphicsView* vista() const { return vista_; }
    const DatiPlanimetria& dati() const { return dati_; }
    const std::optional<ImpaginazionePianta>& impaginazione() const { return imp_; }
    QString didascalia() const;
    void Adatta();

signals:
    void sorgenteScelta(const QString& descrizione);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    Ambiente& ambiente_;
    DatiPlanimetria dati_;
    std::optional<ImpaginazionePianta> imp_;
    QGraphicsScene* scena_;
    QGraphicsView* vista_;
    QLabel* L_sorgente_;
    SceltaFile sceltaFile_;
    QPoint premuto_;
};

}  // namespace zepa
