#pragma once

// The five record cursors of the main window and the fields of the case bound
// to their current rows.
//
// Window side: `Progetto` owns one; reach the cursors through
// `progetto.cursori()` to fill the five database lists and to move a cursor on
// the user's pick. The case is kept up to date here: before a row changes the
// results are emptied, after it the bound fields and the caption field
// (`T_Sostanza`, `t_stato`, ...) hold the new row's values.

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CasoCalcolo.h"
#include "CursoreRecord.h"

namespace zepa {

class CursoriProgetto {
public:
    CursoriProgetto(CasoCalcolo& caso, char separatore);
    // The regional decimal separator the rows are read with.
    char separatore() const { return separatore_; }
    CursoriProgetto(const CursoriProgetto&) = delete;
    CursoriProgetto& operator=(const CursoriProgetto&) = delete;

    CursoreRecord T_Sostanza;                     // SOSTANZE, key "Sostanza"
    CursoreRecord t_stato;                        // STATO SOSTANZA, key "Stato"
    CursoreRecord t_sorgente;                     // TIPO SORGENTE, key "Tipo"
    CursoreRecord t_GradoEmissione;               // GRADO EMISSIONE, key "Grado di emissione"
    CursoreRecord t_fattoreEfficaciaDescrizione;  // FATTORE EFFICACIA, key "Descrizione"

    // In the order in which they are pointed at a file: t_GradoEmissione,
    // t_fattoreEfficaciaDescrizione, t_sorgente, t_stato, T_Sostanza.
    std::array<CursoreRecord*, 5> inOrdineDiCollegamento();

    // Reopens the five cursors on a file in that order; stops at the first
    // that fails (file, table, or a column a field is bound to) and returns
    // false.
    bool Riapri(const QString& file);
    // The same, each table read by leggi (one connection for the five, say);
    // on failure errore says which table or column is at fault.
    using LettoreTabella = std::function<std::optional<RigheTabella>(const QString& tabella, QString* errore)>;
    bool Riapri(const QString& file, const LettoreTabella& leggi, QString* errore = nullptr);

    // Why the cursors could not be attached to a database file, in words for
    // the user ("la tabella SOSTANZE è vuota"); empty when they could. Every
    // table needs its key column, the columns its fields are bound to, and at
    // least one row (a list with nothing to pick). The cursors do not move.
    QString DifettoDelleTabelle(const QString& file) const;

    // The cursor behind a database list of the case (`cmb_Sostanza`, ...);
    // nullptr for another name.
    CursoreRecord* perLista(std::string_view listaCaso);
    // The database lists with their cursors, in the order of the case.
    std::vector<std::pair<std::string, CursoreRecord*>> liste();

private:
    struct Legame {
        std::string campo;  // field of the case (by-name key)
        QString colonna;
    };
    void collega(CursoreRecord& cursore, std::string campoDidascalia, std::vector<Legame> legami);

    CasoCalcolo& caso_;
    char separatore_;
    std::vector<std::pair<const CursoreRecord*, QStringList>> colonneLegate_;
};

}  // namespace zepa
