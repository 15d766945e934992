// Frames under a window manager (openbox on Xvfb): where the frames, with the title
// bars the window manager adds, lie on the screen.

#include <gtest/gtest.h>

#include "../TestResources.hpp"
#include "GuiTestSupport.hpp"
#include "IFrameWindow.hpp"
#include "X11Support.hpp"

using namespace testres;
using namespace x11test;

using WindowManagerTest = X11Test;

TEST_F(WindowManagerTest, FramesAtShellPositionsHaveTheirTitleBarsOnTheScreen)
{
    IFrameWindow first("First", IResourceId(plainFrameId));
    IFrameWindow second("Second", IResourceId(plainFrameId));
    first.show();
    second.show();
    auto decorated = [&](const IWindow& window) {
        return x.topLevelOf(xWindowOf(window)) != xWindowOf(window);
    };
    ASSERT_TRUE(guitest::waitUntil([&] { return decorated(first) && decorated(second); }, 10000))
        << "the window manager did not frame the windows";
    guitest::processEvents(300);
    for (const IFrameWindow* frame : {&first, &second}) {
        QPoint framePosition = x.screenPosition(x.topLevelOf(xWindowOf(*frame)));
        QPoint clientPosition = x.screenPosition(xWindowOf(*frame));
        EXPECT_GE(framePosition.x(), 0);
        EXPECT_GE(framePosition.y(), 0) << "the title bar lies above the screen";
        EXPECT_GT(clientPosition.y(), framePosition.y()) << "the frame has a title bar";
    }
    // The shell positions still cascade, one step right and down for each frame.
    QPoint step =
        x.screenPosition(x.topLevelOf(xWindowOf(second))) - x.screenPosition(x.topLevelOf(xWindowOf(first)));
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
}

int main(int argc, char** argv)
{
    return runTests(argc, argv, true);
}
