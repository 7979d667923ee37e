#pragma once

#include <QStringList>
#include <iosfwd>

namespace zepa {

// The command-line tool as a function, so that tests run it in-process.
// args excludes the program name. Exit status: 0 when the run reached its end,
// 1 when the substance check or a failure stopped it, 2 for bad usage or input,
// 3 when a note (--nota), drawing (--schema, --planimetria) or report (--relazione) asked for
// could not be written.
// Writing a note or a drawing needs a QGuiApplication.
// avanzamento: err is a terminal on which nobody reads out, so a long --tutte
// shows its progress there.
int ZepaCalcola(const QStringList& args, std::istream& in, std::ostream& out, std::ostream& err,
                bool avanzamento = false);

}  // namespace zepa
