#pragma once

// The shipped example project on a file of the test's own, for the tests that
// change its rows (positions, a broken source) before a whole-project output.
// Header only: the targets that include it define ZEPA_SHARE_DIR.
#include <QFile>
#include <QString>

#include "SqlProva.h"

#ifndef ZEPA_SHARE_DIR
#error "ZEPA_SHARE_DIR names the folder of the shipped files"
#endif

namespace zepa::test {

// A writable copy of the example project at `file`; false when it cannot be
// made.
inline bool CopiaDellEsempio(const QString& file) {
    if (!QFile::copy(QStringLiteral(ZEPA_SHARE_DIR "/esempio.zpr"), file)) return false;
    return QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace zepa::test
