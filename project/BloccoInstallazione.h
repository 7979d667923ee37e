#pragma once

// One running program per installation folder.
//
// Two programs on one folder would share the working copy and the template:
// one's new project replaces the other's working copy, one's "&Fine" deletes
// it. At start, before anything in the folder is touched (the error file
// included), take the lock; when another live program holds it, tell the user
// and end. A lock left by a program that no longer runs (killed, crashed,
// power cut) is taken over.
//
// Window side: keep the object alive for the whole run (the start sequence
// gives it to the main window as a child), and the lock is released with it.

#include <QLockFile>
#include <QObject>
#include <QString>

#include "Installazione.h"

namespace zepa {

class BloccoInstallazione : public QObject {
    Q_OBJECT
public:
    enum class Esito {
        Preso,       // this program holds the folder
        GiaInUso,    // another running program holds it
        Impossibile  // no lock file can be made (folder read-only, missing)
    };

    explicit BloccoInstallazione(const Installazione& installazione, QObject* parent = nullptr);
    ~BloccoInstallazione() override;

    // Tries once, without waiting.
    Esito Prendi();
    bool preso() const { return lock_.isLocked(); }

    // What the user reads when another program holds the folder.
    static std::string MessaggioGiaInUso(const Installazione& installazione);

private:
    QLockFile lock_;
};

}  // namespace zepa
