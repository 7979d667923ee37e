#pragma once

// The classification drawing of the plant: every positioned source's zone in
// plan, to scale, with a legend, a table of the sources and a title block; as
// PDF and SVG (Qt's writers) and as DXF in plant coordinates at 1:1 for CAD.
//
// The drawing is made from the whole-project classification
// (`ClassificaSorgenti`), never from a computation of its own: each source's
// zone and extents are the texts its classification wrote.

#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "CalcoloProgetto.h"
#include "LocaliProgetto.h"
#include "DisegnoZona.h"

namespace zepa {

// Where a source stands on the plant, in metres.
struct Posizione {
    double x = 0;
    double y = 0;
    std::optional<double> quota;  // height above ground
};

// One source as the drawing shows it.
struct SorgenteInPianta {
    QString sigla;        // short label on the plan and in the table: S1, S2, ...
    QString descrizione;  // as stored
    QString area;         // the place it lies in (for the place's outline)
    QString sostanza;
    QString grado;
    QString zona;        // as classified; empty when it did not classify
    QString estensione;  // horizontal extent, as displayed
    QString altezza;     // vertical extent, as displayed
    double raggio = 0;   // horizontal extent, m (0: nothing to draw)
    std::optional<Posizione> posizione;
    bool classificata = false;
    bool tuttoIlLocale = false;  // the zone extends to the whole closed place
    QString motivo;              // why it did not classify
    // The zone's shape in elevation as the calculation note draws it (the
    // section along a line uses it); none when no extent was computed.
    std::optional<GeometriaZona> geometria;
};

// A place's outline in plant coordinates, with its height.
struct LocaleInPianta {
    QString area;  // as the sources name it
    QPolygonF contorno;
    double altezza = 0;
};

// What an optional plant layout holds, in plant coordinates.
struct SfondoPianta {
    struct Linea {
        QPointF a, b;
    };
    struct Arco {
        QPointF centro;
        double raggio = 0;
        double inizio = 0, fine = 360;  // degrees, counter-clockwise; a circle is 0-360
    };
    struct Testo {
        QPointF punto;
        double altezza = 0;  // m
        double angolo = 0;   // degrees
        QString testo;
    };
    std::vector<Linea> linee;
    std::vector<QPolygonF> polilinee;  // closed ones repeat their first point
    std::vector<Arco> archi;
    std::vector<Testo> testi;
    bool vuoto() const { return linee.empty() && polilinee.empty() && archi.empty() && testi.empty(); }
};

struct TestataPianta {
    QString societa, impianto, disegno, data, revisione, esecutore;
};

struct DatiPlanimetria {
    TestataPianta testata;
    std::vector<SorgenteInPianta> sorgenti;  // in the table's order
    std::vector<LocaleInPianta> locali;
    SfondoPianta sfondo;
};

enum class FormatoFoglio { A3, A1 };

// The line of an elevation section, from A to A', in plant coordinates (m).
struct LineaSezione {
    QPointF a, b;
};

struct OpzioniPlanimetria {
    FormatoFoglio foglio = FormatoFoglio::A3;
    int scala = 0;                             // 1:scala; 0 = the largest standard scale that fits
    std::optional<LineaSezione> sezione = {};  // a section sheet along this line
};

// The standard scales a plan is drawn at, largest first.
inline constexpr int scaleNormalizzate[] = {50, 100, 200, 250, 500, 1000};

// One arc of an envelope, in plant coordinates: counter-clockwise from
// `inizio` to `fine`, in degrees (fine > inizio; 0-360 is a whole circle).
struct ArcoInviluppo {
    double cx = 0, cy = 0, raggio = 0;
    double inizio = 0, fine = 360;
};

// The outline of the union of circles: the parts of each circle that no other
// one covers. Circles that coincide count once.
std::vector<ArcoInviluppo> Inviluppo(const std::vector<ArcoInviluppo>& cerchi);

// The envelope's arcs chained into closed loops, each arc's end meeting the
// next one's start; nothing when an arc finds no successor (the outline is
// then drawn but not handed to CAD as a hatch boundary).
std::optional<std::vector<std::vector<ArcoInviluppo>>> AnelliInviluppo(const std::vector<ArcoInviluppo>& archi);

// The sources of one zone type that are drawn as circles: positioned,
// classified, with an extent and not extended to the whole place.
std::vector<ArcoInviluppo> CerchiDellaZona(const DatiPlanimetria& dati, int livello);

// The place's outline that shows a source's whole-place zone, if known.
const LocaleInPianta* LocaleDellaSorgente(const DatiPlanimetria& dati, const SorgenteInPianta& s);

// Collects the sources of `ClassificaSorgenti` for the drawing, labelled in
// table order; `posizione` tells where a source stands (nothing: not placed).
class RaccoltaPlanimetria {
public:
    using PosizioneSorgente = std::function<std::optional<Posizione>(const SorgenteClassificata&)>;
    RaccoltaPlanimetria(PosizioneSorgente posizione, char separatore);
    void operator()(const SorgenteClassificata& sorgente);
    DatiPlanimetria& dati() { return dati_; }

private:
    PosizioneSorgente posizione_;
    char separatore_;
    DatiPlanimetria dati_;
    bool testata_ = false;
    QStringList disegni_;
};

// The source's place in plant coordinates as the project stores it (columns
// "X", "Y", "Quota" of PROGETTO): nothing unless both X and Y read as numbers.
std::optional<Posizione> PosizioneDelProgetto(const SorgenteClassificata& sorgente, char separatore);

// The places' outlines a project file keeps (table LOCALI), as the drawing
// takes them: the one reading for the plan window and every drawn output. An
// outline that is no polygon is left out and named on err, so that a drawing
// can say what it does not show; nothing, with the reason in errore, when the
// table cannot be read.
std::optional<std::vector<LocaleInPianta>> LocaliInPianta(const QString& file, std::ostream& err,
                                                          QString* errore = nullptr);

// Every stored source of a project file classified (`ClassificaSorgenti`,
// its messages on err) and collected for the drawing with its stored
// position, and the places' outlines the file keeps (table LOCALI; a warning
// on err for those that cannot be drawn). Returns as ClassificaSorgenti: 2 when the file is no project.
// ancheA, when given, receives each source after the drawing took it (the
// project's report keeps the rest of it), with the record of its steps.
int RaccogliPlanimetria(const QString& file, Ambiente& ambiente, char separatore, std::ostream& err,
                        DatiPlanimetria& dati, const AvanzamentoClassifica& avanzamento = {},
                        const std::function<void(const SorgenteClassificata&)>& ancheA = {});

// Writes the drawing; the format follows the file's suffix (.pdf, .svg, .dxf).
// Atomic: the file is either the whole new drawing or left as it was. False,
// with the reason, when nothing was written (unknown format, a chosen scale
// at which the plan does not fit the sheet, a file that cannot be written).
bool ScriviPlanimetria(const QString& percorso, const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni,
                       QString* errore = nullptr);
bool ScriviPlanimetriaPdf(const QString& percorso, const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni,
                          QString* errore = nullptr);
bool ScriviPlanimetriaSvg(const QString& percorso, const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni,
                          QString* errore = nullptr);
bool ScriviPlanimetriaDxf(const QString& percorso, const DatiPlanimetria& dati, const OpzioniPlanimetria& opzioni,
                          QString* errore = nullptr);

// The layers of the DXF, named for what they hold.
namespace strati {
inline constexpr const char* zona[3] = {"ZONA_0", "ZONA_1", "ZONA_2"};
inline constexpr const char* inviluppo[3] = {"ZONA_0_INVILUPPO", "ZONA_1_INVILUPPO", "ZONA_2_INVILUPPO"};
inline constexpr const char* tuttoIlLocale = "ZONA_TUTTO_IL_LOCALE";
inline constexpr const char* sorgenti = "SORGENTI";
inline constexpr const char* etichette = "ETICHETTE";
inline constexpr const char* locali = "LOCALI";
inline constexpr const char* tabella = "TABELLA_SORGENTI";
inline constexpr const char* cartiglio = "CARTIGLIO";
inline constexpr const char* sfondo = "SFONDO";
inline constexpr const char* sezione = "SEZIONE";
}  // namespace strati

// The notes the sheet carries about sources it does not draw as circles:
// not positioned, not classified, zone extended to the whole place.
QStringList NotePlanimetria(const DatiPlanimetria& dati);

// The method's edition, as the title block states it.
QString EdizioneMetodo();

}  // namespace zepa
