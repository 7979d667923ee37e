#pragma once

// The places' outlines of the open project, edited beside the source list
// ("Elenco sorgenti"): an area (the value of the sources' column "Area", or a
// new name), its outline as "X;Y" pairs in plant metres, one per line, or a
// rectangle by two opposite corners, and the place's height. "Memorizza"
// writes it to the working copy in one transaction after checking that it is
// a polygon; "Elimina" removes it. A refusal is said in a message box and
// nothing is written. The drawing shows each outline, and a zone that fills
// its closed place as that place.

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <functional>

#include "Ambiente.h"
#include "LocaliProgetto.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace zepa {

class EditoreLocali : public QGroupBox {
    Q_OBJECT
public:
    // file: the working copy, asked at each reading and writing.
    EditoreLocali(std::function<QString()> file, char separatore, Ambiente& ambiente, QWidget* parent);

    // The areas the sources name, offered first in the area's list.
    void ImpostaAree(const QStringList& aree);
    // Reads the stored outlines again; false (and a message) when the file
    // cannot be read.
    bool Ricarica();
    // Shows the area's stored outline, or empty fields for a new one.
    void MostraArea(const QString& area);
    // The area the editor shows now, as typed.
    QString area() const;

    // "Memorizza" and "Elimina": true when the file was written.
    bool Memorizza();
    bool Elimina();

    const std::vector<LocaleProgetto>& locali() const { return locali_; }

signals:
    // The stored outlines changed.
    void localiModificati();

private:
    void aggiornaAree();
    void avviso(const QString& testo);

    std::function<QString()> file_;
    char separatore_;
    Ambiente& ambiente_;
    QStringList areeSorgenti_;
    std::vector<LocaleProgetto> locali_;
    QListWidget* lista_ = nullptr;
    QComboBox* area_ = nullptr;
    QComboBox* forma_ = nullptr;
    QPlainTextEdit* vertici_ = nullptr;
    QLineEdit* altezza_ = nullptr;
};

}  // namespace zepa
