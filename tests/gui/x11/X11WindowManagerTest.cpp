// Frames under a window manager (openbox on Xvfb): where the frames, with the title
// bars the window manager adds, lie on the screen, and how minimised frames, dialogs
// and message boxes come back.

#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

#include "../TestResources.hpp"
#include "GuiTestSupport.hpp"
#include "IFileDialog.hpp"
#include "IFont.hpp"
#include "IFontDialog.hpp"
#include "IFrameWindow.hpp"
#include "IMessageBox.hpp"
#include "ParameterRows.hpp"
#include "QtAccess.hpp"
#include "../TestHandlers.hpp"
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

namespace {

constexpr std::uint32_t normalState = 1, iconicState = 3;

bool has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isActive(XView& x, xcb_window_t window)
{
    std::vector<std::uint32_t> active = x.items(x.root(), "_NET_ACTIVE_WINDOW");
    return !active.empty() && active.front() == window;
}

// Shown as the window manager shows it: managed, normal, not hidden.
bool shownByTheWindowManager(XView& x, xcb_window_t window)
{
    return x.wmState(window) == normalState &&
           !has(x.atomNames(window, "_NET_WM_STATE"), "_NET_WM_STATE_HIDDEN") && x.isViewable(window);
}

// Notes whether the window was ever minimised, as Qt learns it from the window manager.
class MinimisedSeen : public QObject {
public:
    explicit MinimisedSeen(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && window_->isMinimized()) seen = true;
        return false;
    }

private:
    QWidget* window_;
};

struct BringBack : testsupport::NamedRow {
    void (*bringBack)(IFrameWindow&);
    bool activates; // the frame takes the keyboard as well
};

class MinimisedFrameTest : public WindowManagerTest, public ::testing::WithParamInterface<BringBack> {};

// Minimises the dialog window that is open as a user would and expects it back, with
// the owner frame the window manager minimised with it. A dialog of a fixed size is
// offered no maximise either.
void expectTheDialogBack(XView& x, QWidget* dialog, IFrameWindow& owner, bool fixedSize = true)
{
    const auto window = static_cast<xcb_window_t>(dialog->winId());
    ASSERT_TRUE(guitest::waitUntil([&] { return shownByTheWindowManager(x, window); }, 10000))
        << "the window manager did not show the dialog";
    const std::vector<std::string> actions = x.atomNames(window, "_NET_WM_ALLOWED_ACTIONS");
    if (fixedSize) {
        EXPECT_FALSE(has(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ") ||
                     has(actions, "_NET_WM_ACTION_MAXIMIZE_VERT"))
            << "the window manager offers to maximise the dialog";
    }
    // openbox offers every dialog its minimise button, whatever the window's hints say.
    // Minimised once it is active: the activation that showing it asked for would bring
    // it back by itself.
    ASSERT_TRUE(guitest::waitUntil([&] { return isActive(x, window); }, 10000)) << "the dialog is not active";
    MinimisedSeen minimised(dialog);
    // The window manager may pass over a request that comes while the dialog still
    // settles after being shown (openbox does so now and then with the font dialog): ask again.
    for (int ask = 0; ask < 20 && !minimised.seen; ++ask) {
        x.askToMinimise(window);
        guitest::waitUntil([&] { return minimised.seen; }, 500);
    }
    ASSERT_TRUE(minimised.seen) << "the dialog was not minimised";
    EXPECT_TRUE(guitest::waitUntil(
        [&] { return shownByTheWindowManager(x, window) && shownByTheWindowManager(x, xWindowOf(owner)); },
        10000))
        << "dialog: state " << x.wmState(window) << ", owner: state " << x.wmState(xWindowOf(owner));
}

} // namespace

TEST_P(MinimisedFrameTest, AMinimisedFrameComesBackOnTop)
{
    IFrameWindow first("First", IResourceId(plainFrameId));
    IFrameWindow second("Second", IResourceId(plainFrameId));
    first.show();
    second.show();
    const xcb_window_t window = xWindowOf(first);
    ASSERT_TRUE(guitest::waitUntil(
        [&] { return shownByTheWindowManager(x, window) && shownByTheWindowManager(x, xWindowOf(second)); },
        10000))
        << "the window manager did not show the frames";
    x.askToMinimise(window);
    ASSERT_TRUE(guitest::waitUntil([&] { return x.wmState(window) == iconicState; }, 10000))
        << "the window manager did not minimise the frame";
    ASSERT_TRUE(guitest::waitUntil([&] { return qt::widgetOf(first)->isMinimized(); }));
    second.setFocus();
    GetParam().bringBack(first);
    EXPECT_TRUE(guitest::waitUntil([&] { return shownByTheWindowManager(x, window); }, 10000))
        << "state " << x.wmState(window);
    EXPECT_TRUE(
        guitest::waitUntil([&] { return x.stackIndex(window) > x.stackIndex(xWindowOf(second)); }, 10000))
        << "the frame is not on top";
    if (GetParam().activates) {
        EXPECT_TRUE(guitest::waitUntil([&] { return isActive(x, window); }, 10000))
            << "the frame is not active";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, MinimisedFrameTest,
                         ::testing::Values(BringBack{"Shown", [](IFrameWindow& f) { f.show(); }, false},
                                           BringBack{"GivenTheFocus", [](IFrameWindow& f) { f.setFocus(); },
                                                     true}),
                         testsupport::rowName);

// A modal window that a frame owns: how to open it (it returns when the window has
// ended), the button that ends it, and whether it has a fixed size.
struct ModalWindow : testsupport::NamedRow {
    void (*open)(IFrameWindow& owner);
    const char* button;
    bool fixedSize;
};
class MinimisedModalTest : public WindowManagerTest, public ::testing::WithParamInterface<ModalWindow> {};

TEST_P(MinimisedModalTest, ComesBackWithItsOwner)
{
    IFrameWindow owner("Owner", IResourceId(plainFrameId));
    owner.show();
    guitest::answerNextModal(
        [&](QWidget* modal) {
            expectTheDialogBack(x, modal, owner, GetParam().fixedSize);
            guitest::pressButton(modal, QString::fromLatin1(GetParam().button));
        },
        10000);
    GetParam().open(owner);
}

void openDialogFrame(IFrameWindow& owner)
{
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), &owner);
    std::vector<std::string> log;
    CommandRecorder recorder(log, "dialog");
    recorder.dismissOnOkCancel = true;
    recorder.frame = &dialog;
    recorder.handleEventsFor(&dialog);
    EXPECT_EQ(dialog.showModally(), DID_CANCEL);
}

void openMessageBox(IFrameWindow& owner)
{
    IMessageBox box(&owner);
    box.show("The text", IMessageBox::information);
}

void openFileDialog(IFrameWindow& owner)
{
    IFileDialog::Settings settings;
    settings.setOpenDialog().setFileName("*.*");
    const IFileDialog dialog(IWindow::desktopWindow(), &owner, settings);
    EXPECT_FALSE(dialog.pressedOK());
}

void openFontDialog(IFrameWindow& owner)
{
    IFont font("System Monospaced", 10);
    const IFontDialog dialog(IWindow::desktopWindow(), &owner, IFontDialog::Settings(&font));
    EXPECT_FALSE(dialog.pressedOK());
}

// The file and font dialogs can be sized, so only their minimising matters.
INSTANTIATE_TEST_SUITE_P(Windows, MinimisedModalTest,
                         ::testing::Values(ModalWindow{"DialogFrame", openDialogFrame, "Cancel", true},
                                           ModalWindow{"MessageBox", openMessageBox, "OK", true},
                                           ModalWindow{"FileDialog", openFileDialog, "Cancel", false},
                                           ModalWindow{"FontDialog", openFontDialog, "Cancel", false}),
                         testsupport::rowName);

int main(int argc, char** argv)
{
    return runTests(argc, argv, true);
}
