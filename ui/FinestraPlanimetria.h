#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Ambiente.h"
#include "Planimetria.h"
#include "PlanimetriaFoglio.h"

class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPushButton;
class QTabBar;

namespace zepa {

// "Visualizza" -> "Planimetria di classificazione": the first sheet of the
// classification drawing of the open project, as the exports write it. Wheel
// zooms, dragging pans, "Adatta" fits the sheet; a click on a source shows
// its description and zone, and `sorgenteScelta` lets the main window show
// its row of the source list; the three buttons export PDF, SVG and DXF.
// "Sezione" then two clicks on the plan choose the line of an elevation
// section (A, then A'), which the exports then carry; "Togli sezione" drops it.
// While a line is chosen the section's sheet, drawn as the exports draw it,
// stands below the plan's in the same view; the tabs above the view fit one
// sheet or the other, and only clicks on the plan's sheet pick or trace.
class FinestraPlanimetria : public QWidget {
    Q_OBJECT
public:
    explicit FinestraPlanimetria(Ambiente& ambiente, QWidget* parent = nullptr);
    ~FinestraPlanimetria() override;

    // The drawing of these sources; false (nothing shown, message given)
    // when it cannot be laid out.
    bool Mostra(DatiPlanimetria dati);
    // The same sources with the places' outlines as they now stand: a zone
    // that fills its place follows its outline.
    bool AggiornaLocali(std::vector<LocaleInPianta> locali);

    // The file dialog of the exports, replaceable so that tests answer in
    // place of the user: the chosen path for the given suffix, or empty.
    using SceltaFile = std::function<QString(const QString& suffisso)>;
    SceltaFile& sceltaFile() { return sceltaFile_; }

    // Writes the drawing; a failure gets its message. True when written.
    bool Esporta(const QString& suffisso);
    // What a click at this point of the sheet (mm) picks: the nearest source
    // symbol within reach, shown in the caption.
    const SorgenteInPianta* ScegliIn(const QPointF& mm);

    // The section's line: after "Sezione", a click on the plan sets A, the
    // next A'. A point outside the plan's frame is refused (false).
    bool PuntoSezione(const QPointF& mm);
    // Sets or drops the line and lays the sheet out again; false (the line
    // dropped, message given) when the drawing cannot carry it.
    bool ImpostaSezione(std::optional<LineaSezione> linea);
    const std::optional<LineaSezione>& sezione() const { return opzioni_.sezione; }

    // The sheets on view, one below the other: the plan's (0), then the
    // section's while a line is chosen; their indices in the layout.
    const std::vector<std::size_t>& fogliMostrati() const { return mostrati_; }
    // Where the k-th sheet on view stands in the scene.
    QRectF RettangoloFoglio(std::size_t k) const;
    // The k-th sheet on view fitted in the view, its tab chosen.
    void MostraFoglio(std::size_t k);
    std::size_t foglioMostrato() const { return mostrato_; }
    // The sheet under a scene point, as its index in the layout and the
    // point in mm on it; nothing between and around the sheets.
    std::optional<std::pair<std::size_t, QPointF>> FoglioIn(const QPointF& scena) const;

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
    OpzioniPlanimetria opzioni_;
    std::optional<QPointF> puntoA_;  // A chosen, A' awaited
    QPushButton* C_sezione_ = nullptr;
    QTabBar* T_fogli_ = nullptr;
    std::vector<std::size_t> mostrati_;
    std::size_t mostrato_ = 0;  // the sheet "Adatta" fits, among mostrati_
    bool Impagina();
    void Clic(const QPointF& scena);
    void SeguiVista();
    QGraphicsScene* scena_;
    QGraphicsView* vista_;
    QLabel* L_sorgente_;
    SceltaFile sceltaFile_;
    QPoint premuto_;
};

}  // namespace zepa
