#pragma once

// The A4 pages of the documents written as PDF (the calculation note, the
// project's report): a header line with the page's number, a footer line,
// and text laid out top to bottom, a new page started when one is full.

#include <QColor>
#include <QFont>
#include <QString>

#include "PrimitiveDisegno.h"

class QPainter;
class QPagedPaintDevice;

namespace zepa {

// Where a document's pages stand in a longer one (a note in the project's
// report): numbered from `prima`, "di `totale`" when the whole is known (0:
// not said).
struct PagineNota {
    int prima = 1;
    int totale = 0;
};

class PagineA4 {
public:
    static constexpr double risoluzione = 300;               // dots per inch
    static constexpr double u = risoluzione / 25.4;          // device units per millimetre
    static constexpr double sinistra = 20, larghezza = 170;  // text column, mm
    static constexpr double alto = 27, basso = 280;          // first and last line, mm

    // The painter is on the first page, which gets its header and footer.
    PagineA4(QPainter& p, QPagedPaintDevice& w, const QString& testata, const QString& piede, PagineNota pagine);

    QPainter& painter() { return p_; }
    // Millimetres on the page into the painter's units.
    Carta carta() const { return {p_, u}; }
    const QFont& normale() const { return normale_; }
    const QFont& grassetto() const { return grassetto_; }
    const QFont& piccolo() const { return piccolo_; }
    double y() const { return y_; }
    void vai(double y) { y_ = y; }
    int pagina() const { return pagina_; }

    void nuovaPagina();
    // A new A4 portrait page on w, whatever size the last one had.
    static void NuovaPagina(QPagedPaintDevice& w);
    // A new page unless mm still fit on this one.
    void assicura(double mm);
    void spazio(double mm) { y_ += mm; }
    // Height of t wrapped to w mm, in mm.
    double altezza(const QString& t, const QFont& f, double w) const;
    void testo(const QString& t, const QFont& f, double rientro = 0, const QColor& colore = Qt::black);
    void titolo(const QString& t);
    void sezione(const QString& t);
    // A row of a two-column table: caption on the left, value on the right.
    void coppia(const QString& etichetta, const QString& valore);
    // A rule across the text column, `sotto` mm below the current line.
    void filetto(const QColor& colore, double spessore, double sotto = 0);

private:
    void cornice();

    QPagedPaintDevice& w_;
    QPainter& p_;
    QString testata_, piede_;
    QFont normale_, piccolo_, grassetto_, titolo_, sezione_;
    double y_ = alto;
    int pagina_ = 1;
    int totale_ = 0;
};

}  // namespace zepa
