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
// The lock is the kernel's (flock) on the open file ZEPA.LCK: the kernel
// gives it to one open file at a time and drops it when its holder ends, in
// whatever way, so no file left behind can keep the folder taken and no age
// or process check decides whether a lock is stale. So nothing of the file
// needs to reach the disk, and it is never flushed: QLockFile's flush held
// back every start by 1-30 ms, and after a power cut the kernel holds no lock
// whatever the file says. The file also tells who holds it (pid, program,
// host) in the form QLockFile writes, and QLockFile takes the same kernel
// lock on it, so an earlier release of the program running on the same folder
// and this one still exclude each other both ways. The program and zepa-calcola share no
// lock here: each project file has its own (BloccoProgetto).
//
// Window side: keep the object alive for the whole run (the start sequence
// gives it to the main window as a child), and the lock is released with it.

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
    bool preso() const { return fd_ >= 0; }

    // What the user reads when another program holds the folder.
    static std::string MessaggioGiaInUso(const Installazione& installazione);

private:
    QString file_;
    int fd_ = -1;
};

}  // namespace zepa
