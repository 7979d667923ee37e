#pragma once

// One writer at a time per project file, for the window and `zepa-calcola`
// alike: a lock file beside the project (`<file>.lck`). The tool holds it
// while it stores a source; the window while it holds the project open and
// while it saves. A second writer waits a little for the first to finish,
// then gives up and says who holds the file (host, process, program). A lock
// left by a program that no longer runs (killed, crashed, power cut) is taken
// over.

#include <QLockFile>
#include <QString>
#include <memory>

namespace zepa {

class BloccoProgetto {
public:
    // How long a second writer waits before it gives up, in milliseconds.
    static constexpr int attesaPredefinita = 5000;

    explicit BloccoProgetto(const QString& file);
    ~BloccoProgetto();
    BloccoProgetto(const BloccoProgetto&) = delete;
    BloccoProgetto& operator=(const BloccoProgetto&) = delete;

    // Takes the lock, waiting at most attesaMs for its holder. False when
    // another live program holds it or no lock file can be made; errore()
    // then says which, in words for the user.
    bool Prendi(int attesaMs = attesaPredefinita);
    bool preso() const { return lock_.isLocked(); }
    const QString& file() const { return file_; }
    const QString& errore() const { return errore_; }

    // The lock file of a project file: beside the file itself, a symbolic
    // link followed, so that every path to one file finds one lock.
    static QString FileBlocco(const QString& file);

private:
    QString file_;
    QLockFile lock_;
    QString errore_;
};

}  // namespace zepa
