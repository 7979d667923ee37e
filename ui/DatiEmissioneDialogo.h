#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "DatiEmissione.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zepa::emissione {

// What the gas and the liquid dialog share: a fixed window without close box
// that does not block the main window and is gone once confirmed or
// cancelled, captions that open help topics, entry fields that take only
// number keys and turn their caption dark grey when edited.
class DialogoDatiEmissione : public QDialog {
    Q_OBJECT
protected:
    // A number entry: its caption, its field and its unit (none for a pure
    // number).
    struct Voce {
        QLabel* didascalia = nullptr;
        QLineEdit* casella = nullptr;
        QLabel* misura = nullptr;
    };

    // Builds what both dialogs have: the introduction, the rate of
    // alternative 1 with its note, and the hole data of the source type
    // (whose area caption opens its help topic with codiceArea).
    DialogoDatiEmissione(DipendenzeDatiEmissione dipendenze, QWidget* parent, int larghezzaTwip, int altezzaTwip,
                         const char* argomentoPortata, const char* codicePortata, const char* codiceArea);

    char separatore() const { return dipendenze_.separatore ? dipendenze_.separatore() : ','; }

    // A caption with a help topic opens it when clicked.
    QLabel* didascalia(const char* nome, const char* argomento = nullptr, const char* codiceErrore = nullptr);
    QLabel* unita(const char* nome);
    QLabel* testoLibero(const char* nome);  // word-wrapped, over the whole width
    QLabel* nota(const char* nome, const QString& testo);
    QLabel* segnoInfo(const char* nome);
    QWidget* intestazione(const char* nome, const QString& testo);  // magenta heading above a rule
    QLineEdit* campo(const char* nome, QLabel* suaDidascalia);
    QPushButton* pulsante(const char* nome, const QString& testo);
    // Caption (with its help topic, if any), field and unit (if named).
    Voce voce(const char* didascalia, const char* casella, const char* misura, const char* argomento = nullptr,
              const char* codiceErrore = nullptr);
    static void scrivi(const Voce& v, const QString& didascalia, const QString& misura = {});
    // The required-number check of one entry (orange caption and message
    // when it fails).
    bool verifica(const Voce& v, const std::string& messaggio, char sep);

    // The grid of the fields. Columns: "i", caption, field, unit, then the
    // same again for the right half; the captions take the extra width.
    static QGridLayout* griglia();
    // One field at row r from column colonna (0 or 4); info and misura may be
    // missing.
    static void riga(QGridLayout* g, int r, int colonna, QWidget* info, const Voce& v);
    // The rate of alternative 1 at row r, its note beside it.
    void disponiPortata(QGridLayout* g, int r, QWidget* info);
    // The hole data: the sentence on the source type over the whole width,
    // then area and coefficient of flow side by side; r moves past them.
    void disponiForo(QGridLayout* g, int& r);
    // The grid above, the confirming button and "&Annulla" at the bottom
    // right, the tab order in reading order; "&Annulla" closes the dialog.
    // The confirming button checks the entries (accettabili: every field
    // checked, each wrong one shown) and only when they pass copies them
    // into the case, closes the dialog and runs the main window's
    // calculation.
    void disponi(QGridLayout* g, QPushButton* conferma, std::function<bool()> accettabili, std::function<void()> copia);

    // What the parts built here say of one dialog's release.
    struct TestiComuni {
        const char* introduzione;
        const char* didascaliaPortata;
        const char* emissione;  // what the hole lets out ("gas infiammabili")
        const char* fluido;     // in the area's caption ("gas")
        const char* modifica;   // after "modificarli": how the proposed hole data are changed
    };
    // The texts of the parts built here, the hole data's premise naming the
    // source type picked, and the hole data proposed by the source type's row.
    void preparaComuni(const TestiComuni& testi, const std::string& tipoSorgente, const std::string& areaForo,
                       const std::string& coefficienteFlusso);
    // The hole data, as confirmed: an empty field leaves the case's value.
    void copiaForo();

    // A field of the dialog and the text of the case it stands for. Each
    // dialog names its pairs once, in its constructor: the same list shows
    // the case in the fields and writes the confirmed fields back, so that
    // no field can be shown from one text and written to another.
    struct Legame {
        const Voce* voce;
        TestoCampo CasoCalcolo::*campo;
    };
    void lega(std::initializer_list<Legame> legami) { legami_.assign(legami); }
    // The case's texts into their fields.
    void mostraCaso();
    // Every bound field into the case, empty or not, so that the case never
    // keeps the other alternative of an earlier confirmation.
    void copiaNelCaso();

    QLabel* introduzione_ = nullptr;
    Voce portata_;
    Voce area_;
    Voce coefficiente_;

    // Writes the title and puts the window in front; centred only the first
    // time, so that a dialog the user moved stays where it is.
    void porta();

    DipendenzeDatiEmissione dipendenze_;

private:
    // The confirmation's last steps: close the dialog, then run the main
    // window's calculation with the case as it now stands.
    void chiudiEdEsegui();

    QLabel* notaPortata_ = nullptr;
    QLabel* premessaForo_ = nullptr;
    bool centrato_ = false;
    std::vector<Legame> legami_;
};

}  // namespace zepa::emissione
