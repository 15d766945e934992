// Test main of the viewer tests: one QApplication for every test, on the platform the
// test environment names (offscreen under CTest). Listing the tests, as the build does to
// discover them, needs no application and so no display.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
