// The application's frames over its own resources: a menu frame with resource id N
// gets menu N, title N and accelerator table N; commands from menus and keys reach
// the handlers in the right order; dialog frames end with 1 or 2.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <type_traits>

#include <gtest/gtest.h>

#include "ApplicationResources.hpp"
#include "DialogFrame.hpp"
#include "GuiTestSupport.hpp"
#include "IApplication.hpp"
#include "IMultiLineEdit.hpp"
#include "MenuFrame.hpp"
#include "ParameterRows.hpp"
#include "QtAccess.hpp"
#include "SystemMonospacedFont.hpp"

// CommandFrame and MenuFrame can only be base classes, as TestWindow shows by deriving and
// supplying command. DialogFrame must stay usable by itself, since the tests below create it
// directly.
static_assert(std::is_abstract_v<CommandFrame>);
static_assert(std::is_abstract_v<MenuFrame>);
static_assert(!std::is_abstract_v<DialogFrame>);

namespace {

using Log = std::vector<std::string>;

// An editor-like handler that a derived window attaches after the frame's own.
class LaterHandler : public ICommandHandler {
public:
    // takes holds the ids for which command returns true. The log is held by reference and must
    // outlive the handler.
    LaterHandler(Log& log, std::set<unsigned long> takes) : log_(log), takes_(std::move(takes)) {}

protected:
    bool command(ICommandEvent& event) override
    {
        // Logged before the decision, so the log also shows the commands that this handler passes
        // on.
        log_.push_back("later:" + std::to_string(event.commandId()));
        return takes_.count(event.commandId()) != 0;
    }

private:
    Log& log_;
    std::set<unsigned long> takes_;
};

// A window like the application's editor windows: a menu frame with an edit control,
// answering the ids it is given in command, with a second handler attached later.
class TestWindow : public MenuFrame {
public:
    // The base class is built first, so its own handler is in place before later_ is attached in
    // the body. The members are set up in the order of their declaration, with editor ahead of
    // later_.
    TestWindow(unsigned long id, Log& log, std::set<unsigned long> own, std::set<unsigned long> later)
        : MenuFrame(IWindow::desktopWindow(), IResourceId(id), IWindow::desktopWindow(),
                    IFrameWindow::classDefaultStyle | IFrameWindow::accelerator,
                    IFrameWindow::nextShellRect()),
          log_(log), own_(std::move(own)), editor(id + 500, this, this), later_(log, std::move(later))
    {
        later_.handleEventsFor(this);
        setClient(&editor);
        show();
        editor.setFocus();
    }
    // Members are destroyed before the base class, so later_ would be gone while the frame still
    // had it registered. It is detached here, when both still exist.
    ~TestWindow() override { later_.stopHandlingEventsFor(this); }

    bool command(ICommandEvent& event) override
    {
        // The frame's line appears only if the later handler returned false for the same command,
        // which makes the log a record of the order and of who took what.
        log_.push_back("frame:" + std::to_string(event.commandId()));
        return own_.count(event.commandId()) != 0;
    }

private:
    Log& log_;
    std::set<unsigned long> own_;

public:
    IMultiLineEdit editor;

private:
    LaterHandler later_;
};

class FramesTest : public ::testing::Test {
protected:
    void SetUp() override { registerApplicationResources(); }
    // Events still pending are run first, so that an exception thrown while handling one of them
    // also fails the test.
    void TearDown() override
    {
        guitest::processEvents();
        EXPECT_FALSE(ICurrentApplication::current().takeEscapedException());
    }
    // The key goes to the edit control and not to the frame, so an accelerator must work while the
    // focus is in the child window.
    void press(TestWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(qt::widgetOf(window.editor), key, modifiers);
        guitest::processEvents();
    }
    // Triggers the first action with this id, so the item must be in the window's menu. SC_CLOSE
    // has a second one, which the exit test reaches by itself.
    void choose(TestWindow& window, unsigned long item)
    {
        qt::actionsOf(window.menuBar(), item).value(0)->trigger();
        guitest::processEvents();
    }
    // Belongs to the fixture and so outlives the windows in the test bodies, which keep a
    // reference to it.
    Log log;
};

} // namespace

TEST_F(FramesTest, MenuFrameHasMenuTitleAndKeysOfItsResourceId)
{
    TestWindow query(WND_QUERY, log, {}, {});
    EXPECT_EQ(query.titleBar().text(), "Query Window");
    EXPECT_EQ(query.titleText(), "Query Window");
    EXPECT_TRUE(query.menuBar().containsItem(MI_CONNECT));
    EXPECT_FALSE(query.menuBar().isItemEnabled(MI_RUNQUERY));
    press(query, Qt::Key_C, Qt::ControlModifier);
    // Both id sets are empty, so neither handler takes 401 and it is logged twice, by the later
    // handler first.
    EXPECT_EQ(log, (Log{"later:401", "frame:401"}));

    TestWindow results(WND_RESULTS, log, {}, {});
    EXPECT_EQ(results.titleText(), "Results Window");
    EXPECT_FALSE(results.menuBar().containsItem(MI_CONNECT));
    // Drops the query window's two entries; otherwise the check for an empty log below would fail
    // on them.
    log.clear();
    press(results, Qt::Key_C, Qt::ControlModifier); // not in the results window's table
    EXPECT_TRUE(log.empty());
}

TEST_F(FramesTest, HandlerAttachedLaterSeesCommandsFirstAndTakesItsOwn)
{
    TestWindow window(WND_QUERY, log, {MI_CONNECT}, {MI_FILESAVE, MI_OPTIONSWORDWRAP});
    press(window, Qt::Key_W, Qt::ControlModifier); // Ctrl+W saves...
    press(window, Qt::Key_W, Qt::AltModifier);     // ...Alt+W switches word wrap
    choose(window, MI_CONNECT);
    choose(window, MI_ABOUT); // nobody takes About
    // 603 and 612 are in the later handler's set and do not get to the frame. 401 is passed on and
    // taken by the frame, and 415 is seen by both and taken by neither.
    EXPECT_EQ(log, (Log{"later:603", "later:612", "later:401", "frame:401", "later:415", "frame:415"}));
}

TEST_F(FramesTest, ExitItemsAndF3CloseTheWindowThroughTheSystemCommand)
{
    // Each way closes its window, so each round needs a new one.
    for (int way = 0; way < 3; ++way) {
        TestWindow window(WND_QUERY, log, {}, {});
        if (way == 0) press(window, Qt::Key_F3);
        if (way == 1) choose(window, SC_CLOSE); // File > Exit
        if (way == 2) {
            qt::actionsOf(window.menuBar(), SC_CLOSE).value(1)->trigger(); // Exit on the action bar
            guitest::processEvents();
        }
        // The C++ object is still alive here; isValid tells whether the window behind it is.
        EXPECT_FALSE(window.isValid()) << "way " << way;
    }
    EXPECT_TRUE(log.empty()); // no WM_COMMAND on the way
}

// In a Qt action text the ampersand marks the mnemonic, and what follows the tab is shown as the
// shortcut.
TEST_F(FramesTest, MenuTextsShowTheirKeys)
{
    TestWindow window(WND_QUERY, log, {}, {});
    EXPECT_EQ(qt::actionsOf(window.menuBar(), MI_OPTIONSWORDWRAP).value(0)->text(),
              QStringLiteral("&Word Wrap\tCtrl+W"));
    EXPECT_EQ(qt::actionsOf(window.menuBar(), MI_EDITDESELECTALL).value(0)->text(),
              QStringLiteral("&Deselect All\tCtrl+\\"));
    window.menuBar().checkItem(MI_OPTIONSWORDWRAP);
    EXPECT_TRUE(qt::actionsOf(window.menuBar(), MI_OPTIONSWORDWRAP).value(0)->isChecked());
}

// end gets both views of the dialog: the button rows press buttons in the Qt widget, the others
// post commands to the frame.
struct DialogEnding : testsupport::NamedRow {
    std::function<void(QWidget*, DialogFrame&)> end;
    unsigned long expected;
};

class DialogFrameTest : public FramesTest, public ::testing::WithParamInterface<DialogEnding> {};

TEST_P(DialogFrameTest, ModalDialogFrameEndsWithTheCommand)
{
    DialogFrame dialog(IResourceId(DLG_DATABASELIST), IWindow::desktopWindow(), nullptr);
    EXPECT_FALSE(dialog.isVisible());
    auto end = GetParam().end;
    // Must be set up before showModally, which does not return until the dialog has ended.
    guitest::answerNextModal([&](QWidget* modal) { end(modal, dialog); });
    EXPECT_EQ(dialog.showModally(), GetParam().expected);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DialogFrameTest,
    ::testing::Values(
        DialogEnding{"OkButton",
                     [](QWidget* m, DialogFrame&) { guitest::pressButton(m, QStringLiteral("OK")); }, 1},
        DialogEnding{"CancelButton",
                     [](QWidget* m, DialogFrame&) { guitest::pressButton(m, QStringLiteral("Cancel")); }, 2},
        DialogEnding{"PostedOk", [](QWidget*, DialogFrame& d) { d.postEvent(WM_COMMAND, 1); }, 1},
        DialogEnding{"PostedCancel", [](QWidget*, DialogFrame& d) { d.postEvent(WM_COMMAND, 2); }, 2},
        DialogEnding{"OtherCommandsPassThenOk",
                     [](QWidget*, DialogFrame& d) {
                         // The expected result of 1 shows that 5 neither ended the dialog nor
                         // became its result.
                         d.postEvent(WM_COMMAND, 5); // not the dialog's: it stays open
                         d.postEvent(WM_COMMAND, 1);
                     },
                     1}),
    testsupport::rowName);

// Calls command directly, without the event queue; false is what lets the next handler see the
// event.
TEST_F(FramesTest, OtherCommandsAreLeftToTheNextHandler)
{
    DialogFrame dialog(IResourceId(DLG_DATABASELIST), IWindow::desktopWindow(), nullptr);
    ICommandEvent other(IEvent(&dialog, WM_COMMAND, 5));
    EXPECT_FALSE(dialog.command(other));
}

// The same dialog goes through both rounds, so the second show also proves that a dialog hidden by
// OK can be shown again. The command is posted and takes effect only once events are processed.
TEST_F(FramesTest, ModelessDialogFrameIsHiddenByOkAndCancelNotDestroyed)
{
    DialogFrame dialog(IResourceId(DLG_DATABASELIST), IWindow::desktopWindow(), nullptr);
    for (unsigned long id : {DID_OK, DID_CANCEL}) {
        dialog.show();
        EXPECT_TRUE(dialog.isVisible());
        dialog.postEvent(WM_COMMAND, id);
        guitest::processEvents();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.isValid());
    }
}

TEST_F(FramesTest, DialogFrameWithoutTemplateIsAnOrdinaryFrame)
{
    DialogFrame dialog(IResourceId(4711), IWindow::desktopWindow(), nullptr);
    EXPECT_TRUE(dialog.isValid());
    EXPECT_FALSE(dialog.isFromDialogTemplate());
    dialog.show();
    EXPECT_TRUE(dialog.isVisible());
}

// Uses no fixture, so this test does not register the application's resources before it reads the
// font.
TEST(SystemMonospacedFont, IsTenPointFixedSizeSystemMonospaced)
{
    EXPECT_EQ(systemMonospacedFont.name(), "System Monospaced");
    EXPECT_EQ(systemMonospacedFont.pointSize(), 10u);
    EXPECT_TRUE(systemMonospacedFont.isFixedSize());
    EXPECT_FALSE(systemMonospacedFont.isVectorOnly());
}
