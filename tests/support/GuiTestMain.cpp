// The main of the window-layer and application tests. A binary that must start
// something before the application (an X server) has a main of its own that ends in
// guitest::runWithApplication as this one does.
#include <gtest/gtest.h>

#include "GuiTestApplication.hpp"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return guitest::runWithApplication(argc, argv);
}
