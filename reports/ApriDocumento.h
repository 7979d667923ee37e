#pragma once

#include <QString>

namespace zepa {

// Opens a saved workbook for the user to read and print. The program uses the
// desktop's default program for the file's type; tests put a recorder in its
// place.
class ApriDocumento {
public:
    virtual ~ApriDocumento() = default;
    // False when the file could not be handed to a program.
    virtual bool Apri(const QString& percorso) = 0;
};

class ApriConProgrammaPredefinito : public ApriDocumento {
public:
    bool Apri(const QString& percorso) override;
};

}  // namespace zepa
