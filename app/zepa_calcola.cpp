#include <QCoreApplication>
#include <iostream>
#include <unistd.h>

#include "StrumentoCalcola.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    // Progress only where someone watches standard error and the rows go elsewhere.
    const bool avanzamento = isatty(STDERR_FILENO) == 1 && isatty(STDOUT_FILENO) == 0;
    return zepa::ZepaCalcola(args, std::cin, std::cout, std::cerr, avanzamento);
}
