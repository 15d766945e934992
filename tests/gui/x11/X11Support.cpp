#include "X11Support.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "GuiTestApplication.hpp"
#include "GuiTestSupport.hpp"
#include "../TestResources.hpp"
#include "QtAccess.hpp"

namespace x11test {

std::string display;

namespace {

// A program this test process started, ended by its pid.
struct Child {
    pid_t pid = -1;
    void end()
    {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
};

bool onPath(const char* program)
{
    std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Starts Xvfb on a display number it picks itself and returns that display.
std::string startXvfb(Child& server)
{
    if (!onPath("Xvfb")) return {};
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x960x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        if (pid > 0) waitpid(pid, nullptr, 0);
        return {};
    }
    server.pid = pid;
    return ":" + number;
}

// Starts openbox and waits until it has started up: it names its theme on the root
// window once it has read its configuration, after it took over the screen.
bool startOpenbox(Child& windowManager)
{
    if (!onPath("openbox")) return false;
    windowManager.pid = fork();
    if (windowManager.pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    XView x;
    for (int i = 0; i < 200; ++i) {
        if (x.property(x.root(), "_NET_SUPPORTING_WM_CHECK") && x.property(x.root(), "_OB_THEME"))
            return true;
        usleep(50000);
    }
    return false;
}

} // namespace

int runTests(int argc, char** argv, bool withWindowManager)
{
    ::testing::InitGoogleTest(&argc, argv);
    Child server, windowManager;
    // Listing the tests needs no server.
    if (!::testing::GTEST_FLAG(list_tests)) display = startXvfb(server);
    if (!display.empty() && withWindowManager && !startOpenbox(windowManager)) {
        std::fprintf(stderr, "openbox could not be started: the tests skip\n");
        windowManager.end();
        server.end();
        display.clear();
    }
    if (display.empty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", display.c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    const int result = guitest::runWithApplication(argc, argv);
    windowManager.end();
    server.end();
    return result;
}

xcb_window_t xWindowOf(const IWindow& window)
{
    return static_cast<xcb_window_t>(qt::widgetOf(window)->winId());
}

void waitForServer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) throw std::runtime_error("the window layer has no X connection");
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

XView::XView() : connection_(xcb_connect(display.empty() ? ":none" : display.c_str(), nullptr)), root_(0)
{
    // Without a server the tests skip before they read anything.
    if (!xcb_connection_has_error(connection_))
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XView::~XView()
{
    xcb_disconnect(connection_);
}

xcb_atom_t XView::atom(const char* name)
{
    auto* reply =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
    xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::unique_ptr<std::string> XView::property(xcb_window_t window, const char* name)
{
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr);
    std::unique_ptr<std::string> value;
    if (reply && reply->type != XCB_ATOM_NONE)
        value = std::make_unique<std::string>(static_cast<const char*>(xcb_get_property_value(reply)),
                                              xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

std::vector<xcb_window_t> XView::children(xcb_window_t window, xcb_window_t* parent)
{
    auto* reply = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
    std::vector<xcb_window_t> result;
    if (!reply) return result;
    xcb_window_t* list = xcb_query_tree_children(reply);
    result.assign(list, list + xcb_query_tree_children_length(reply));
    if (parent) *parent = reply->parent;
    std::free(reply);
    return result;
}

xcb_window_t XView::topLevelOf(xcb_window_t window)
{
    for (;;) {
        xcb_window_t parent = XCB_WINDOW_NONE;
        children(window, &parent);
        if (parent == root_ || parent == XCB_WINDOW_NONE) return window;
        window = parent;
    }
}

QPoint XView::screenPosition(xcb_window_t window)
{
    auto* reply = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    QPoint position = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    std::free(reply);
    return position;
}

void X11Test::SetUp()
{
    if (display.empty())
        GTEST_SKIP() << "no X server (Xvfb, or openbox for the window manager's tests, is missing)";
    testres::install();
}

void X11Test::TearDown()
{
    guitest::processEvents();
}

} // namespace x11test
