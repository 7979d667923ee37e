#pragma once

#include <QString>
#include <string>

namespace zepa {

// Why a database file cannot serve as the project template, in words for the
// user ("il file è vuoto", "il file non è un database", "la tabella SOSTANZE è
// vuota"); empty when it can. The check of every project file
// (`DifettoDelProgetto`). A missing file is not judged here: the copy that
// needs it reports it.
QString DifettoDelModello(const QString& file);

// The lines that follow the new-project failure message when the template is
// damaged: the file, what is wrong with it, and how to get a working one back.
std::string SpiegazioneModelloDanneggiato(const QString& file, const QString& difetto);

}  // namespace zepa
