#pragma once

#include <QString>
#include <string>

#include "Ambiente.h"

namespace zepa {

// The error file: one coded line per failure of the current run, after a short
// header written anew at every start. The file is opened and closed for each
// line, so nothing holds it open while the program runs. Writing it never
// fails towards the caller: a failure shows a warning (at most twice per call)
// and the operation that wanted to record goes on as it would have.
class FileErrori {
public:
    // avvisi shows the warnings and sounds the beeps; its own ScriviErrore is
    // never called from here.
    FileErrori(QString percorso, Ambiente& avvisi);

    void CreaFileErrori();
    void ScriviErrore(const std::string& codice);

    const QString& percorso() const { return percorso_; }

private:
    bool aggiungiRiga(const std::string& codice);
    void avvisaScritturaImpossibile();

    QString percorso_;
    Ambiente& avvisi_;
};

// Date and time as the user's regional settings show them, decided here once
// for every file the program writes.
QString DataBreve();
QString OraCorrente();

}  // namespace zepa
