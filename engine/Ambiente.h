#pragma once

#include <string>

namespace zepa {

enum class Icona { Nessuna, Avviso, Informazione, Errore, Domanda };
enum class Pulsanti { Ok, SiNo, OkAnnulla, SiNoAnnulla };
enum class Risposta { Ok, Si, No, Annulla };

// Everything the calculation and the operations above it need from the world
// outside: message boxes, the beep and the error file. The desktop program
// implements it with Qt and the error file, the command-line tool on standard
// error, the tests with a recorder.
class Ambiente {
public:
    virtual ~Ambiente() = default;

    // Shows a message box titled "ZEPA"; line breaks in testo are single '\n'.
    virtual Risposta messaggio(const std::string& testo, Icona icona, Pulsanti pulsanti = Pulsanti::Ok) = 0;
    virtual void beep() = 0;
    // Records one coded failure (NNN-CC-000). Never fails towards the caller.
    virtual void ScriviErrore(const std::string& codice) = 0;
};

}  // namespace zepa
