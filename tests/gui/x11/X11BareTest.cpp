// Frames on a bare X server (no window manager), where what the user sees is the
// server's own state: which window is on top and the name a title bar would show.

#include <QWidget>

#include <gtest/gtest.h>

#include "../TestResources.hpp"
#include "GuiTestSupport.hpp"
#include "IFrameWindow.hpp"
#include "IMessageBox.hpp"
#include "X11Support.hpp"

using namespace testres;
using namespace x11test;

using BareX11Test = X11Test;

TEST_F(BareX11Test, GivingAFrameTheFocusRaisesIt)
{
    IFrameWindow first("First", IResourceId(plainFrameId));
    IFrameWindow second("Second", IResourceId(plainFrameId));
    first.show();
    second.show();
    auto stackIndex = [&](const IWindow& window) {
        std::vector<xcb_window_t> stack = x.children(x.root());
        for (std::size_t i = 0; i < stack.size(); ++i)
            if (stack[i] == x.topLevelOf(xWindowOf(window))) return static_cast<int>(i);
        return -1;
    };
    ASSERT_TRUE(guitest::waitUntil([&] { return stackIndex(second) > stackIndex(first); }));
    // Without a window manager to raise it on activation, the frame must raise itself.
    first.setFocus();
    EXPECT_TRUE(guitest::waitUntil([&] { return stackIndex(first) > stackIndex(second); }));
}

TEST_F(BareX11Test, AnUntitledBoxHasNoNameForTheWindowManagerToShow)
{
    IFrameWindow titled("Titled Frame", IResourceId(plainFrameId));
    titled.show();
    ASSERT_TRUE(guitest::waitUntil([&] { return x.property(xWindowOf(titled), "_NET_WM_NAME") != nullptr; }));
    EXPECT_EQ(*x.property(xWindowOf(titled), "_NET_WM_NAME"), "Titled Frame");

    // A box owned by the desktop has no owner whose title it could take.
    IMessageBox box(IWindow::desktopWindow());
    std::unique_ptr<std::string> netName, name;
    guitest::answerNextModal([&](QWidget* modal) {
        waitForServer();
        auto window = static_cast<xcb_window_t>(modal->winId());
        netName = x.property(window, "_NET_WM_NAME");
        name = x.property(window, "WM_NAME");
        guitest::pressButton(modal, QStringLiteral("OK"));
    });
    box.show("The text", IMessageBox::information);
    EXPECT_TRUE(!netName || netName->empty()) << "_NET_WM_NAME is \"" << *netName << '"';
    EXPECT_TRUE(!name || name->empty()) << "WM_NAME is \"" << *name << '"';
}

int main(int argc, char** argv)
{
    return runTests(argc, argv, false);
}
