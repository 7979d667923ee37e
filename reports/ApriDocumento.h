#pragma once

#include <QString>
#include <string>
#include <string_view>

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

// The kind of a written document: it names the programs that open it and
// its files' extension in the message below.
enum class FormatoDocumento { Xlsx, Pdf };
// The agreement of the document's name ("Il file Excel", "La nota di calcolo").
enum class GenereDocumento { Maschile, Femminile };

// What the user is told when a document was written but no program took it:
// where it is, and that it is to be opened by hand; with salvaConNome, the
// command that keeps it elsewhere ("Salva con nome"), for a document written
// where the user did not choose.
std::string ScrittoNonAperto(FormatoDocumento formato, GenereDocumento genere, std::string_view cosa,
                             const QString& percorso, std::string_view salvaConNome = {});

}  // namespace zepa
