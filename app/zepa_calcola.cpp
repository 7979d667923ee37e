#include <QCoreApplication>
#include <iostream>

#include "StrumentoCalcola.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return zepa::ZepaCalcola(args, std::cin, std::cout, std::cerr);
}
