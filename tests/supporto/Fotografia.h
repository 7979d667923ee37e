#pragma once

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

namespace zepa::test {

// The screenshot tools: a widget as it is drawn, saved as PNG in the folder,
// the file named on standard output so the one looking knows where it is.
inline bool Salva(QWidget* w, const QDir& cartella, const char* nome) {
    const QString file = cartella.filePath(QString::fromLatin1(nome));
    const bool ok = w->grab().save(file);
    std::printf("%s %s\n", ok ? "salvata" : "NON salvata", qPrintable(file));
    return ok;
}

}  // namespace zepa::test
