#pragma once

// A file's whole content read and written in one call, for the tests that
// prepare a file or check what a write left in it. Header only.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <stdexcept>

namespace zepa::test {

// Empty when the file cannot be read.
inline QByteArray Contenuto(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The file made to hold exactly dati; throws when it cannot be written, so
// that a test never goes on from a set-up that did not happen.
inline void ScriviContenuto(const QString& file, const QByteArray& dati) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size()) {
        throw std::runtime_error("scrittura non riuscita");
    }
}

}  // namespace zepa::test
