/*
 * Runs a test program against an X server of its own and lets the tests look at that server
 * directly. runTests starts the processes, records the server in display, points Qt at it through
 * the environment, runs the tests and ends the processes again. An empty display is the shared
 * sign that there is no server: Qt then runs offscreen and X11Test::SetUp skips. XView talks over
 * a second connection, apart from Qt's, so it reports what the server holds rather than what Qt
 * believes. Requests on the two connections have no fixed order between them, which is why
 * waitForServer exists.
 */
#include "X11Support.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "GuiTestApplication.hpp"
#include "GuiTestSupport.hpp"
#include "../TestResources.hpp"
#include "QtAccess.hpp"
#include "ShellCommand.hpp"

namespace x11test {

// Set by runTests before any fixture is built, since the XView in each fixture connects by it in
// its constructor.
std::string display;

namespace {

// A program this test process started, ended by its pid.
struct Child {
    pid_t pid = -1;
    // The guard matters because kill and waitpid give 0 and negative pids a wider meaning: process
    // groups, or every process. Waiting after the signal reaps the child, and resetting pid makes
    // a second call do nothing.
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
    // The name goes into a shell command unquoted, so it must be a plain word.
    std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return testsupport::runCommand(command).exitCode == 0;
}

// In a child before it runs a server: the child ends when the test program does, also
// when that is stopped by a failure (a sanitizer's, a signal) before it ends its
// children; a server left running would hold the test runner's output open for ever.
void endWithTheTestProgram(pid_t testProgram)
{
    // The order closes a race: a parent that dies after this call triggers the signal, and one
    // that died before it shows up as a changed parent pid below.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != testProgram) _exit(127); // it ended before the line above
}

// Starts Xvfb on a display number it picks itself and returns that display.
std::string startXvfb(Child& server)
{
    if (!onPath("Xvfb")) return {};
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t testProgram = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        endWithTheTestProgram(testProgram);
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x960x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its write end, or the read below would never see the end of the pipe if
    // the server dies without writing.
    close(fds[1]);
    std::string number;
    char c;
    // The server writes its number and a newline once it is ready: "99\n" gives number "99" and
    // the result ":99". An early exit ends the loop with nothing read.
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        // After a failed fork pid is -1, which waitpid would take to mean any child.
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
    const pid_t testProgram = getpid();
    windowManager.pid = fork();
    if (windowManager.pid == 0) {
        endWithTheTestProgram(testProgram);
        // The child of a process that has no other thread yet: the application starts later.
        setenv("DISPLAY", display.c_str(), 1); // NOLINT(concurrency-mt-unsafe)
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Connects by display, so runTests must have stored the server's name already. Opened after
    // the fork, so the child does not inherit this connection.
    XView x;
    // 200 tries with 50 ms between them: about 10 seconds before giving up.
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
        // The half-started window manager and the server both go, and the cleared display turns
        // the run into one that skips.
        windowManager.end();
        server.end();
        display.clear();
    }
    if (display.empty()) {
        // Qt still needs a platform it can start on, so that the tests get as far as skipping.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        // Qt reads both variables when the application object is created, so they must be set
        // before runWithApplication.
        qputenv("DISPLAY", display.c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    const int result = guitest::runWithApplication(argc, argv);
    // The window manager is a client of the server, so it ends first.
    windowManager.end();
    server.end();
    return result;
}

xcb_window_t xWindowOf(const IWindow& window)
{
    // winId makes Qt create the native window if the widget has none yet.
    return static_cast<xcb_window_t>(qt::widgetOf(window)->winId());
}

void waitForServer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) throw std::runtime_error("the window layer has no X connection");
    // The server handles one connection's requests in order, so the reply to this cheap query
    // shows that all earlier ones are done. The reply itself is not needed, only freed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// A null name would make xcb fall back on the DISPLAY variable and so perhaps on the user's own
// screen. ":none" is no valid display and yields a connection in the error state, which still has
// to be disconnected.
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
    // The names are the tests' own short constants; X takes a name's length in 16 bits.
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    // The 0 asks the server to create a missing atom, so a name nobody has used yet still gets a
    // valid atom.
    auto* reply = xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, length, name), nullptr);
    xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::unique_ptr<std::string> XView::property(xcb_window_t window, const char* name)
{
    // The length counts 32-bit units: at most 4096 * 4 = 16384 bytes are read, and a longer value
    // is cut there.
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr);
    std::unique_ptr<std::string> value;
    // A property that exists but is empty gives an empty string, not null; only a missing one has
    // type NONE.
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
    // On failure parent is left as it was, which topLevelOf relies on.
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
        // Reset on each round, so a failed query ends the climb at the last window reached instead
        // of looping. For client, frame, root the result is frame; without a window manager's
        // frame it is the window itself.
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

int XView::stackIndex(xcb_window_t window)
{
    const xcb_window_t topLevel = topLevelOf(window);
    const std::vector<xcb_window_t> stack = children(root_);
    for (std::size_t i = 0; i < stack.size(); ++i)
        if (stack[i] == topLevel) return static_cast<int>(i);
    // Lower than any real index, so a missing window compares as being below one that is there.
    return -1;
}

bool XView::isViewable(xcb_window_t window)
{
    auto* reply =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

std::vector<std::uint32_t> XView::items(xcb_window_t window, const char* name)
{
    std::unique_ptr<std::string> bytes = property(window, name);
    std::vector<std::uint32_t> result;
    if (!bytes) return result;
    // 12 bytes give 3 items; bytes that do not fill a whole item are dropped.
    result.resize(bytes->size() / sizeof(std::uint32_t));
    // An empty vector has no data, which memcpy may not be given even for no bytes.
    if (!result.empty()) std::memcpy(result.data(), bytes->data(), result.size() * sizeof(std::uint32_t));
    return result;
}

std::vector<std::string> XView::atomNames(xcb_window_t window, const char* name)
{
    std::vector<std::string> names;
    for (std::uint32_t item : items(window, name)) {
        auto* reply = xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, item), nullptr);
        // An item that is no valid atom is left out, so the result can be shorter than the
        // property.
        if (!reply) continue;
        names.emplace_back(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
    }
    return names;
}

std::uint32_t XView::wmState(xcb_window_t window)
{
    std::vector<std::uint32_t> state = items(window, "WM_STATE");
    // The state is the first item; the icon window follows it.
    return state.empty() ? 0 : state.front();
}

void XView::askToMinimise(xcb_window_t window)
{
    // ICCCM 4.1.4: WM_CHANGE_STATE with IconicState, sent to the root.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_CHANGE_STATE");
    message.data.data32[0] = 3;
    // This mask on the root delivers the event to the client that manages windows; without one
    // nobody acts on it.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

void XView::minimiseAsAWindowManager(xcb_window_t window)
{
    xcb_unmap_window(connection_, window);
    // The state, 3 for iconic, then the icon window, here none. The property's type is the
    // WM_STATE atom as well, hence that atom twice below.
    const std::uint32_t iconic[] = {3, XCB_WINDOW_NONE};
    const xcb_atom_t wmStateAtom = atom("WM_STATE");
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, wmStateAtom, wmStateAtom, 32, 2, iconic);
    xcb_flush(connection_);
}

xcb_keycode_t XView::keycodeOf(xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Keycodes run from min_keycode (8 at least) to max_keycode (255 at most): the count
    // fits in 8 bits.
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    auto* reply = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
    xcb_keycode_t found = 0;
    if (reply) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
        // The table holds keysyms_per_keycode entries per key, the unshifted one first. With 7 per
        // key and min_keycode 8, key 16 is looked up at index 112 and means keycode 24. The first
        // match wins.
        for (std::size_t key = 0; key < count && !found; ++key)
            if (symbols[key * reply->keysyms_per_keycode] == keysym)
                found = static_cast<xcb_keycode_t>(setup->min_keycode + key);
    }
    std::free(reply);
    return found;
}

void XView::sendKey(xcb_window_t window, xcb_keycode_t key, std::uint16_t modifiers)
{
    // A release event has the same layout as a press, so one struct serves both.
    for (std::uint8_t type : {std::uint8_t{XCB_KEY_PRESS}, std::uint8_t{XCB_KEY_RELEASE}}) {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = key;
        event.time = XCB_CURRENT_TIME;
        event.root = root_;
        event.event = window;
        event.same_screen = 1;
        event.state = modifiers;
        const std::uint32_t mask =
            type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE;
        // The 1 lets the event pass up to an ancestor when no client selected it on the window
        // itself.
        xcb_send_event(connection_, 1, window, mask, reinterpret_cast<const char*>(&event));
    }
    // xcb only queues requests; without the flush the keys could stay in this process while the
    // test waits for them.
    xcb_flush(connection_);
}

void X11Test::SetUp()
{
    // The skip returns from SetUp at once, so the resources are not installed; gtest still calls
    // TearDown.
    if (display.empty())
        GTEST_SKIP() << "no X server (Xvfb, or openbox for the window manager's tests, is missing)";
    testres::install();
}

void X11Test::TearDown()
{
    // Handles what the test left in the event queue while the fixture's X connection is still
    // open.
    guitest::processEvents();
}

} // namespace x11test
