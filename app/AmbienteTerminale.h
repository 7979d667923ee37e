#pragma once

#include <iosfwd>
#include <memory>

#include "Ambiente.h"
#include "FileErrori.h"

namespace zepa {

// Messages go to standard error, each preceded by the kind of its icon, since
// a script has nobody to click OK; codes go to an error file only when asked.
class AmbienteTerminale : public Ambiente {
public:
    explicit AmbienteTerminale(std::ostream& err) : err_(err) {}

    // Appends codes to this file from now on, creating it with its header
    // when it does not exist.
    void usaFileErrori(const QString& percorso);

    Risposta messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti) override;
    void beep() override {}
    void ScriviErrore(const std::string& codice) override;

private:
    std::ostream& err_;
    std::unique_ptr<FileErrori> file_;
};

}  // namespace zepa
