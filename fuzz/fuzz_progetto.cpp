// A project database as zepa-calcola --tutte reads it: the bytes become the
// file, which goes through the project lifecycle (template copy, record
// cursors, stored-source list, each source loaded and classified). A damaged
// file must end in a message and an exit status, never in a crash.

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "StrumentoCalcola.h"

namespace {

std::string cartella;
QString file;

void togliCartella() {
    std::error_code e;
    std::filesystem::remove_all(cartella, e);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt SQL finds its drivers through the application object. It is never
    // destroyed: at exit Qt's own globals may already be gone.
    new QCoreApplication(*argc, *argv);
    std::string modello = (std::filesystem::temp_directory_path() / "zepa-fuzz-XXXXXX").string();
    if (!mkdtemp(modello.data())) std::abort();
    cartella = modello;
    std::atexit(togliCartella);
    file = QString::fromStdString(cartella + "/progetto.zpr");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        if (f.write(reinterpret_cast<const char*>(dati), static_cast<qint64>(n)) != static_cast<qint64>(n))
            std::abort();
    }
    std::istringstream in;
    std::ostringstream out, err;
    const int stato = zepa::ZepaCalcola({QStringLiteral("--separatore"), QStringLiteral(","),
                                         QStringLiteral("--progetto"), file, QStringLiteral("--tutte")},
                                        in, out, err);
    if (stato < 0 || stato > 2) std::abort();
    return 0;
}
