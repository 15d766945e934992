// Frames on a bare X server (no window manager), where what the user sees is the
// server's own state: which window is on top and the name a title bar would show.

#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include "../TestResources.hpp"
#include "GuiTestSupport.hpp"
#include "IFrameWindow.hpp"
#include "IMessageBox.hpp"
#include "IMultiLineEdit.hpp"
#include "QtAccess.hpp"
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
    auto stackIndex = [&](const IWindow& window) { return x.stackIndex(xWindowOf(window)); };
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

namespace {

// The modifier bits of X11 core events: Mod1 is Alt, Mod5 the key that shifts to the
// third level (AltGr).
constexpr std::uint16_t altKey = XCB_MOD_MASK_1;
constexpr std::uint16_t altGrKey = XCB_MOD_MASK_5;

// Parts of _MOTIF_WM_HINTS (flags, functions, decorations).
constexpr std::uint32_t mwmFunctionsGiven = 1, mwmDecorationsGiven = 2;
constexpr std::uint32_t mwmFunctionAll = 1, mwmFunctionMinimise = 8, mwmFunctionMaximise = 16;
constexpr std::uint32_t mwmDecorationAll = 1, mwmDecorationMenu = 16, mwmDecorationMinimise = 32,
                        mwmDecorationMaximise = 64;

// What the window's _MOTIF_WM_HINTS let a window manager offer beyond moving it.
void expectNoMinimiseMaximiseOrWindowMenu(XView& x, xcb_window_t window, const char* what)
{
    std::vector<std::uint32_t> hints = x.items(window, "_MOTIF_WM_HINTS");
    ASSERT_GE(hints.size(), 3u) << what << " has no _MOTIF_WM_HINTS: every function is allowed";
    ASSERT_TRUE(hints[0] & mwmFunctionsGiven) << what << " allows every function";
    EXPECT_FALSE(hints[1] & (mwmFunctionAll | mwmFunctionMinimise | mwmFunctionMaximise))
        << what << "'s functions: " << hints[1];
    if (hints[0] & mwmDecorationsGiven) {
        EXPECT_FALSE(hints[2] &
                     (mwmDecorationAll | mwmDecorationMenu | mwmDecorationMinimise | mwmDecorationMaximise))
            << what << "'s decorations: " << hints[2];
    }
}

} // namespace

TEST_F(BareX11Test, TheListDialogAndTheBoxesAskForNoMinimiseMaximiseOrWindowMenu)
{
    IFrameWindow owner("Owner", IResourceId(plainFrameId));
    owner.show();
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), &owner);
    dialog.show();
    ASSERT_TRUE(guitest::waitUntil([&] { return x.isViewable(xWindowOf(dialog)); }));
    expectNoMinimiseMaximiseOrWindowMenu(x, xWindowOf(dialog), "the dialog frame");
    dialog.hide();

    for (IWindow* boxOwner : {static_cast<IWindow*>(&owner), IWindow::desktopWindow()}) {
        IMessageBox box(boxOwner);
        guitest::answerNextModal([&](QWidget* modal) {
            auto window = static_cast<xcb_window_t>(modal->winId());
            if (guitest::waitUntil([&] { return x.isViewable(window); }))
                expectNoMinimiseMaximiseOrWindowMenu(x, window, "the message box");
            else
                ADD_FAILURE() << "the box was never mapped";
            guitest::pressButton(modal, QStringLiteral("OK"));
        });
        box.show("The text", IMessageBox::information);
    }
}

TEST_F(BareX11Test, AMinimisedFrameGivenTheFocusIsMappedAgainOnTop)
{
    IFrameWindow first("First", IResourceId(plainFrameId));
    IFrameWindow second("Second", IResourceId(plainFrameId));
    first.show();
    second.show();
    const xcb_window_t window = xWindowOf(first);
    ASSERT_TRUE(guitest::waitUntil([&] { return x.isViewable(window) && x.isViewable(xWindowOf(second)); }));
    // Without a window manager the test minimises the frame itself, as one would.
    x.minimiseAsAWindowManager(window);
    ASSERT_TRUE(guitest::waitUntil([&] { return qt::widgetOf(first)->isMinimized(); }))
        << "Qt did not see the frame minimised";
    ASSERT_FALSE(x.isViewable(window));
    first.setFocus();
    EXPECT_TRUE(guitest::waitUntil([&] { return x.isViewable(window); }, 10000))
        << "the frame stayed unmapped";
    EXPECT_TRUE(
        guitest::waitUntil([&] { return x.stackIndex(window) > x.stackIndex(xWindowOf(second)); }, 10000))
        << "the frame is not on top";
}

TEST_F(BareX11Test, AltChordsTypeNothingWhileAltGrTypes)
{
    IFrameWindow frame("Editor", IResourceId(plainFrameId));
    IMultiLineEdit editor(5, &frame, &frame);
    frame.setClient(&editor);
    frame.show();
    frame.setFocus();
    editor.setFocus();
    QWidget* editorWidget = qt::widgetOf(editor);
    ASSERT_TRUE(guitest::waitUntil([&] { return editorWidget->hasFocus(); }));
    // What Qt's X11 platform makes of the keys, as the editor gets them.
    Qt::KeyboardModifiers altGrModifiers;
    struct ModifiersSeen : QObject {
        Qt::KeyboardModifiers* seen;
        explicit ModifiersSeen(Qt::KeyboardModifiers* into) : seen(into) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->nativeModifiers() & altGrKey) *seen = key->modifiers();
            }
            return false;
        }
    } filter(&altGrModifiers);
    editorWidget->installEventFilter(&filter);

    const xcb_keycode_t q = x.keycodeOf('q'), one = x.keycodeOf('1'), a = x.keycodeOf('a');
    ASSERT_TRUE(q && one && a) << "the server's keyboard has no q, 1 or a key";
    const xcb_window_t window = xWindowOf(frame);
    x.sendKey(window, q, altKey);
    x.sendKey(window, one, altKey);
    x.sendKey(window, q, altGrKey);
    x.sendKey(window, a, 0); // the last key: once it is typed, the others have arrived
    ASSERT_TRUE(guitest::waitUntil([&] { return editor.text().str().ends_with('a'); }))
        << "the keys did not arrive: \"" << editor.text().str() << '"';
    EXPECT_EQ(editor.text().str(), "qa") << "only AltGr and the plain key type";
    EXPECT_EQ(altGrModifiers, Qt::GroupSwitchModifier) << "Qt's X11 platform reports AltGr so";
}

int main(int argc, char** argv)
{
    return runTests(argc, argv, false);
}
