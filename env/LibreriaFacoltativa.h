// A shared library the programs open on first need instead of linking it
// (LibreriaSvg.h and LibreriaZip.h say why for each), and the reasons it may
// not serve, worded alike for every such library.
#pragma once

#include <QString>

namespace zepa {

// One opening of the library: made once per process by its user (a static
// made on first call, from whichever thread), which looks up what it needs
// and keeps the pointers and the reason.
class LibreriaFacoltativa {
public:
    // Opens `file` (a path, or a name for the system's search) with every
    // symbol bound now and for this lookup only, so that nothing else in the
    // process starts resolving against the library or what it brings.
    // `nome` names it in the reasons ("la libreria libzip.so.4"), `compito`
    // says what it is for ("che legge e scrive ...").
    LibreriaFacoltativa(const QString& file, const QString& nome, const QString& compito);
    // Closes the library when it does not serve. One that serves stays to
    // the end of the process: what was looked up in it is used until then.
    ~LibreriaFacoltativa();
    LibreriaFacoltativa(const LibreriaFacoltativa&) = delete;
    LibreriaFacoltativa& operator=(const LibreriaFacoltativa&) = delete;

    // The address of `simbolo`; nullptr when the library does not serve,
    // and from a lookup that finds nothing on it no longer does.
    void* cerca(const char* simbolo);
    template <class Funzione>
    Funzione funzione(const char* simbolo) {
        return reinterpret_cast<Funzione>(cerca(simbolo));
    }
    // The library does not serve, for a reason its user found in it (the
    // first reason is the one kept).
    void rifiuta(const QString& motivo);

    bool serve() const { return motivo_.isEmpty(); }
    // Why it does not serve, to be said to the user; empty while it does.
    const QString& motivo() const { return motivo_; }

private:
    void* maniglia_ = nullptr;
    QString nome_;
    QString motivo_;
};

}  // namespace zepa
