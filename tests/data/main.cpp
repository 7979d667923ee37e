#include <QCoreApplication>

#include <gtest/gtest.h>

// The SQLite driver is a plugin: loading it needs an application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
