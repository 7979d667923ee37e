#pragma once

// The rules by which a stored row of PROGETTO becomes the calculation case:
// the one implementation that the window's `CaricaSorgente` and the
// classification of a whole project (`LetturaProgetto`) share, so that a
// source loads the same way in both.
//
// A stored name makes its row current in its cursor (a name the table does
// not hold is not shown); an empty value leaves its field as it is; a stored
// factor comes after its list and stands over the factor of the row just made
// current; a plain list takes only one of its items ("Luogo" without the
// blanks around it); the ambient temperature and the initial concentration
// empty the results when they change, as editing them does. A column that
// later files gained (the source's position on the plant) and an older file
// lacks leaves its field as it is.

#include <QStringList>
#include <span>
#include <cstddef>
#include <string>
#include <vector>

#include "BancaDati.h"
#include "CasoCalcolo.h"
#include "CursoriProgetto.h"

namespace zepa {

// How a column of PROGETTO reaches its field of the case.
enum class GenereColonna {
    Testo,       // the text as it is
    Numero,      // the text as it is; a number in the regional format when not empty
    ListaDati,   // shown text of a database list; its cursor follows
    ListaFissa,  // item of a plain list, chosen by its text
};

struct ColonnaProgetto {
    const char* colonna;  // name in PROGETTO
    const char* campo;    // field of the case
    GenereColonna genere;
    bool facoltativa;  // files made before the column existed lack it
};

// Every column of PROGETTO after "Sorgente", in the order a stored source is
// read: the 29 that every project file has ("Area" to "Temperatura lne"),
// then the optional ones.
std::span<const ColonnaProgetto> ColonneProgetto();

// Where each column of PROGETTO stands in a row read from it, found once per
// query so that loading many rows does not look the names up again.
class ColonneSorgente {
public:
    explicit ColonneSorgente(const QStringList& colonne);

    // Index of "Sorgente"; -1 when the query has no such column.
    int sorgente() const { return sorgente_; }
    // Index of a column of ColonneProgetto() (by its place there); -1 when
    // the query lacks it.
    int indice(std::size_t colonna) const { return indici_[colonna]; }
    // Name of the first column that the load needs and the query lacks
    // ("Sorgente" first); empty when every column is there. An optional
    // column is never needed.
    QString mancante() const;

private:
    int sorgente_ = -1;
    std::vector<int> indici_;
};

// Loads one stored row into the case, with the cursors bound to the same
// case: the description first, then every column in the order of the table.
// False at the first column that is missing or holds a value its plain list
// does not have; the columns before it keep their new values, the later ones
// are not loaded; colonna, when given, gets the failing column's name.
bool CaricaRigaSorgente(const ColonneSorgente& colonne, const std::vector<Valore>& riga, CasoCalcolo& caso,
                        CursoriProgetto& cursori, std::string* colonna = nullptr);

// The inverse of the load, for storing a source: each column of PROGETTO
// after "Sorgente", in the order of ColonneProgetto(), with the text that the load puts
// back into its field: a text field's text, a database list's shown text, a
// plain list's item. An empty field gives an empty text, to be stored as no
// value (Null), which the load leaves alone.
struct ValoreColonna {
    const char* colonna;
    std::string testo;
};
std::vector<ValoreColonna> RigaDaCaso(const CasoCalcolo& caso);

}  // namespace zepa
