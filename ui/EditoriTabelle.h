#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "EditoreTabella.h"

namespace zepa {

// The main window's two table editors: opened by its "&Modifica" commands,
// at most one of each, closed when a new project replaces the working copy
// or the program ends.
class EditoriTabelle : public QObject {
    Q_OBJECT
public:
    // principale: the main window, parent of the editors.
    EditoriTabelle(DipendenzeEditore dipendenze, QWidget* principale);

    // "Tabella delle sostanze &infiammabili" and "Tabella delle sorgenti di
    // &emissione": the editor shown without blocking, or brought to the front
    // when open. A failure warns and records the command's code.
    void ApriSostanze();
    void ApriSorgenti();

    // Before the program's "&Fine" copies the working copy back: a row still
    // being edited is asked about, so that a wanted edit is not lost.
    void ConcludiModifiche();
    // Closes the open editors without attaching the main window again.
    void ChiudiTutti();

    EditoreTabella* sostanze() const { return sostanze_; }
    EditoreTabella* sorgenti() const { return sorgenti_; }

private:
    void apri(QPointer<EditoreTabella>& aperto, const DescrizioneEditore& descrizione,
              const std::function<EditoreTabella*()>& crea);

    DipendenzeEditore dipendenze_;
    QWidget* principale_;
    QPointer<EditoreTabella> sostanze_;
    QPointer<EditoreTabella> sorgenti_;
};

}  // namespace zepa
