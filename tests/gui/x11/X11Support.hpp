// Test support for frames on a real X server: the test main starts Xvfb for its
// process (and openbox, for the tests that need a window manager), and XView reads
// the server's state through a connection of the test's own.
#pragma once

#include <QPoint>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <sys/types.h>

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

class IWindow;

namespace x11test {

// The display this process's X server has, or empty when none could be started.
extern std::string display;

// Starts the X server (and, with a window manager, openbox on it), runs the tests
// on Qt's X11 platform, then ends what it started. Without Xvfb the tests skip.
int runTests(int argc, char** argv, bool withWindowManager);

// The X window of a frame or control.
xcb_window_t xWindowOf(const IWindow& window);
// Waits until the X server has handled every request this process's windows have sent
// so far (a round trip on Qt's own connection): what they set is then there to read.
void waitForServer();

class XView {
public:
    XView();
    ~XView();
    XView(const XView&) = delete;
    XView& operator=(const XView&) = delete;

    xcb_window_t root() const { return root_; }
    xcb_atom_t atom(const char* name);
    // The property's bytes, or nothing when the window has no such property.
    std::unique_ptr<std::string> property(xcb_window_t window, const char* name);
    // The windows directly below that window, bottom of the stack first.
    std::vector<xcb_window_t> children(xcb_window_t window, xcb_window_t* parent = nullptr);
    // The window's ancestor that is a child of the root: a window manager's frame.
    xcb_window_t topLevelOf(xcb_window_t window);
    // Where the window's upper left corner lies on the screen.
    QPoint screenPosition(xcb_window_t window);
    // Where the window's top-level ancestor lies in the root's stack, bottom first; -1
    // when it is not there.
    int stackIndex(xcb_window_t window);
    // The window is mapped and all its ancestors are (the user can see it).
    bool isViewable(xcb_window_t window);

    // A property of 32-bit items (cardinals, atoms) as its items; empty when missing.
    std::vector<std::uint32_t> items(xcb_window_t window, const char* name);
    // A property of atoms as the atoms' names.
    std::vector<std::string> atomNames(xcb_window_t window, const char* name);
    // The ICCCM state the window manager gives the window (1 normal, 3 iconic), 0 when none.
    std::uint32_t wmState(xcb_window_t window);

    // Asks the window manager to minimise the window, as a minimise button does.
    void askToMinimise(xcb_window_t window);
    // Does what a window manager does when it minimises a window: unmaps it and sets its
    // ICCCM state to iconic (for a server without a window manager).
    void minimiseAsAWindowManager(xcb_window_t window);

    // The key code of the key that types keysym (unshifted), 0 when no key does.
    xcb_keycode_t keycodeOf(xcb_keysym_t keysym);
    // Sends a key press and release to the window with these modifier bits
    // (XCB_MOD_MASK_...) held, as the server sends keys that another program synthesises.
    void sendKey(xcb_window_t window, xcb_keycode_t key, std::uint16_t modifiers);

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
};

// A test of frames on this process's X server, with the window layer's test resources;
// it skips where no server could be started.
class X11Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    XView x;
};

} // namespace x11test
