#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zepa::bench {

// A copy of the template at destinazione holding `sorgenti` stored sources:
// the template's own, then the same rows again with " #n" appended to their
// descriptions, as a user copying sources to make a large plant would. The
// file is made at run time so that no large database is kept in the
// repository. False, with nothing left behind, when it cannot be made.
bool CreaProgettoGrande(const QString& modello, const QString& destinazione, int sorgenti);

// Such a project made from the shipped example project (the template holds no
// source) in a temporary folder of its own; `pronto` false when it could not
// be made.
struct FileGrande {
    explicit FileGrande(int sorgenti);
    QTemporaryDir dir;
    QString file;
    bool pronto = false;
};

}  // namespace zepa::bench
