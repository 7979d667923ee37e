#include <QCoreApplication>
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <string_view>
#include <unistd.h>

#include "StrumentoCalcola.h"

int main(int argc, char* argv[]) {
    // The note, the drawings and the report need fonts, hence a GUI
    // application; a tool for scripts needs no display for them.
    bool disegna = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view x(argv[i]);
        disegna = disegna || x == "--nota" || x == "--schema" || x == "--planimetria" || x == "--relazione";
    }
    std::unique_ptr<QCoreApplication> app;
    if (disegna) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    // Progress only where someone watches standard error and the rows go elsewhere.
    const bool avanzamento = isatty(STDERR_FILENO) == 1 && isatty(STDOUT_FILENO) == 0;
    return zepa::ZepaCalcola(args, std::cin, std::cout, std::cerr, avanzamento);
}
