#pragma once

// What a file looked like when the program last read or wrote it, so that a
// change made by someone else since (another program storing a source, a copy
// from elsewhere) is noticed before the file is replaced.
//
// And the record, beside the working copy, of the project file it belongs to:
// the start after an interrupted run names that file and saves the work there
// (never into the template), and only if the file has not changed since.

#include <QByteArray>
#include <QString>
#include <optional>

namespace zepa {

struct ImprontaFile {
    qint64 dimensione = -1;  // -1: no such file
    qint64 modificato = 0;   // time of the last change, ms since the epoch
    QByteArray contenuto;    // SHA-256 of the bytes

    bool esiste() const { return dimensione >= 0; }
    friend bool operator==(const ImprontaFile&, const ImprontaFile&) = default;
};

// Size, time and content hash of a file; a missing or unreadable file gives
// an impronta with dimensione -1.
ImprontaFile ImprontaDi(const QString& file);

struct OrigineCopia {
    QString progetto;       // absolute path of the project file
    ImprontaFile impronta;  // of that file, as last read or written by the program
};

// Writes the record whole or not at all. False when it cannot be written.
bool ScriviOrigine(const QString& registro, const OrigineCopia& origine);
// Nothing when there is no record or it cannot be read.
std::optional<OrigineCopia> LeggiOrigine(const QString& registro);

}  // namespace zepa
