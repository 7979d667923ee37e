#pragma once

// The shared implementation of the two reference-table editors,
// `AggiornaSostanze` and `AggiornaSorgenti`: an editable grid on one table of
// the open project's working copy, the confirmations before anything is
// written, sorting by a header click, the unit converter caption and the
// "&Fine" that attaches the main window again. What differs between the two is
// data (`DescrizioneEditore`).

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "Ambiente.h"
#include "TabellaRiferimento.h"

class QHeaderView;
class QPushButton;
class QTableView;

namespace zepa {

class Progetto;

struct DescrizioneEditore {
    const char* nomeFinestra;  // objectName of the window
    QString tabella;
    int larghezzaTwips;
    int altezzaTwips;
    QString titolo;             // window title once loaded
    QString didascaliaGriglia;  // grid caption
    int altezzaGrigliaTwips;
    std::vector<ColonnaTabella> colonne;
    // The legend's columns, top to bottom; the first label is "Legenda:".
    std::vector<QStringList> legenda;
    const char* nomePulsanteFine;
    QString primaParolaErrore;   // "Errore:" or "Error:" before a loading failure
    const char* codiceApertura;  // the main window's command failed
    const char* codiceCaricamento;
    const char* codiceChiusura;
    QString avvisoApertura;  // warning when the window cannot be opened
};

// What an editor works with. The main window's own state is reached through
// the project: its `T_FileDiProgetto` and its `CollegaDatiProgetto`.
struct DipendenzeEditore {
    Progetto& progetto;
    Ambiente& ambiente;
    char separatore;
    // Shows the unit converter without blocking, or brings it to the front.
    std::function<void()> convertitore;
};

class EditoreTabella : public QWidget {
    Q_OBJECT
public:
    // parent: the main window, which the editor stays in front of and which
    // comes to the front when loading fails.
    EditoreTabella(DescrizioneEditore descrizione, DipendenzeEditore dipendenze, QWidget* parent);

    // The window's loading: the table of `T_FileDiProgetto` in the table's
    // order, then the title. On failure the message, the code, the window
    // closed and the main window in front; false.
    bool Carica();

    // "&Fine": a pending row concluded (asked), the editor closed, the main
    // window attached again with find-again. A row the user wants written but
    // that cannot be stays on screen and the editor open.
    void C_Fine_Click();
    // Leaving the current row: asks "Salvare le modifiche?" when it has edits;
    // Yes writes it (a refusal is reported and the edits stay), anything else
    // puts the table's values back. False while edits remain pending.
    bool ConcludiRiga();
    // Asks "Cancellare la riga?" and deletes the selected rows (the current
    // one when no whole row is selected).
    void CancellaRighe();
    // A header click: ascending, or descending when Shift was held at the
    // last mouse release over the grid.
    void OrdinaPerColonna(int colonna);

    // Closes without attaching the main window again: a new project replaces
    // the working copy, or the program ends. Pending edits are dropped.
    void ChiudiSenzaRicollegare();

    const DescrizioneEditore& descrizione() const { return descrizione_; }
    TabellaRiferimento* modello() const { return modello_; }
    QTableView* griglia() const { return griglia_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void rigaCambiata(int corrente, int precedente);
    void confermaCellaAperta();
    // Names the stored sources that use these keys and asks the question
    // after them; true for Yes. With no such source: true at once, or, when
    // chiediSempre, the plain "Cancellare la riga?".
    bool chiediSeUsate(const QStringList& chiavi, const QString& domanda, bool chiediSempre = false);
    void dimensionaColonne();
    void riportaErrore(const QString& primaParola, const ErroreTabella& e);

    DescrizioneEditore descrizione_;
    DipendenzeEditore dipendenze_;
    QPointer<QWidget> principale_;
    TabellaRiferimento* modello_ = nullptr;
    QTableView* griglia_ = nullptr;
    bool shiftPremuto_ = false;
    bool chiusuraConsentita_ = false;
    bool inConclusione_ = false;
};

}  // namespace zepa
