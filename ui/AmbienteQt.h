#pragma once

#include <QString>
#include <memory>

#include "Ambiente.h"
#include "FileErrori.h"

namespace zepa {

// The desktop program's world: message boxes titled "ZEPA", the system beep,
// and the error file in the installation folder.
class AmbienteQt : public Ambiente {
public:
    AmbienteQt();
    ~AmbienteQt() override;

    // From here on ScriviErrore appends to this file; before, codes are lost
    // (there is no file to write them to yet).
    void usaFileErrori(const QString& percorso);
    FileErrori* fileErrori() { return file_.get(); }

    Risposta messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti = Pulsanti::Ok) override;
    void beep() override;
    void ScriviErrore(const std::string& codice) override;

private:
    std::unique_ptr<FileErrori> file_;
};

}  // namespace zepa
