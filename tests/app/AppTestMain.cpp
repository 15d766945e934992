// Test main of the application's in-process tests: the QApplication first (on the
// offscreen platform that the build sets), then the process's ODBC files, then the tests.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "OdbcTestFiles.hpp"

int main(int argc, char** argv)
{
    // The build sets the platform for the tests; listing them at build time needs it too.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    OdbcTestFiles::instance(); // sets ODBCINI and ODBCSYSINI before the first ODBC call
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
