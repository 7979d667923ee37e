#pragma once

// The window "Elenco sorgenti" (menu "&Modifica", toolbar button
// `C_menu_ElencoSorgenti`): every stored source of the open project in one
// grid with its classification, sortable by any column and filtered by a text
// and by zone. The description and the position ("X", "Y", "Quota") are
// edited in place or pasted as a block from a spreadsheet; a double click or
// Enter loads the source into the main window; Delete removes it after
// "Cancellare la riga?". "Importa sorgenti…" and "Esporta sorgenti…" read
// and write the list as CSV or xlsx. Every change goes to the working copy in
// one transaction; the main window's list of stored sources follows. Beside
// the grid, the places' outlines (`EditoreLocali`), its area following the
// current row's "Area".

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "Ambiente.h"
#include "ImportazioneSorgenti.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace zepa {

class EditoreLocali;
class FiltroElenco;
class ModelloElenco;
class Progetto;

struct DipendenzeElenco {
    Progetto& progetto;
    Ambiente& ambiente;
    char separatore;
    // Loads a stored source into the main window, as picking its description does.
    std::function<void(const std::string&)> caricaSorgente;
};

// The questions the window puts through dialogs of its own, replaceable so
// that tests answer in place of the user.
struct DialoghiElenco {
    // The file to import (salva false) or to export to (salva true); empty
    // when the user cancels.
    std::function<QString(bool salva)> sceltaFile;
    // Shows the import's preview: true when the user confirms.
    std::function<bool(const AnteprimaImportazione&)> anteprima;
};

class FinestraElencoSorgenti : public QWidget {
    Q_OBJECT
public:
    FinestraElencoSorgenti(DipendenzeElenco dipendenze, QWidget* parent);

    // "Classifica tutte" (also on opening): reads the working copy again. A
    // file that does not open as a project is reported and the rows stay.
    bool ClassificaTutte();
    void ImportaSorgenti();
    void EsportaSorgenti();
    // Loads the current row's source into the main window.
    void CaricaCorrente();
    // Asks "Cancellare la riga?" and deletes the selected rows.
    void CancellaRighe();
    // Pastes the clipboard's text from the current cell.
    void Incolla(const QString& testo);
    void ImpostaFiltro(const QString& testo, const QString& zona);
    // Selects and scrolls to the row of this stored source, clearing a
    // filter that hides it (a click on the plan). False when there is none.
    bool MostraSorgente(const QString& descrizione);

    ModelloElenco* modello() const { return modello_; }
    FiltroElenco* filtro() const { return filtro_; }
    QTableView* griglia() const { return griglia_; }
    DialoghiElenco& dialoghi() { return dialoghi_; }
    EditoreLocali* locali() const { return locali_; }

signals:
    // An outline was stored or removed in the working copy.
    void localiModificati();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void aggiornaZone();
    void aggiornaConteggio();
    void modificato(bool descrizioni);
    void avviso(const QString& testo);
    bool anteprimaPredefinita(const AnteprimaImportazione& a);
    QString sceltaPredefinita(bool salva);

    DipendenzeElenco dipendenze_;
    DialoghiElenco dialoghi_;
    ModelloElenco* modello_ = nullptr;
    FiltroElenco* filtro_ = nullptr;
    QTableView* griglia_ = nullptr;
    QLineEdit* cerca_ = nullptr;
    QComboBox* zona_ = nullptr;
    QLabel* conteggio_ = nullptr;
    EditoreLocali* locali_ = nullptr;
};

}  // namespace zepa
