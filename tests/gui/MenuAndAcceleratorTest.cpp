// Menus from menu templates and accelerator tables: texts, states, what choosing an
// item sends, and keys that the frame's table turns into commands before the focused
// window sees them.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "GuiTestSupport.hpp"
#include "IApplication.hpp"
#include "IException.hpp"
#include "IMenu.hpp"
#include "IMultiLineEdit.hpp"
#include "ParameterRows.hpp"
#include "QtAccess.hpp"
#include "TestHandlers.hpp"
#include "TestResources.hpp"

using namespace testres;

namespace {

// Fixture with a frame that has an accelerator table, the menu bar on it, and two handlers: one
// logs commands as text such as "frame:21", the other records events. Tests act on the QActions
// behind the menu and then read the log or the menu's own answers.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install();
        frame = std::make_unique<IFrameWindow>(IResourceId(frameId), IWindow::desktopWindow(), nullptr,
                                               IFrameWindow::noDialogResource, acceleratorStyle);
        menu = std::make_unique<IMenuBar>(IResourceId(frameId), frame.get());
        recorder = std::make_unique<CommandRecorder>(log, "frame");
        recorder->handleEventsFor(frame.get());
        events.handleEventsFor(frame.get());
    }
    void TearDown() override
    {
        // What is attached to the frame goes before the frame. The events are served last, so that
        // an exception from a late handler is still seen by the check below.
        recorder.reset();
        menu.reset();
        frame.reset();
        guitest::processEvents();
        ASSERT_FALSE(ICurrentApplication::current().takeEscapedException());
    }
    // Gives the first action with that id, or null if there is none, since value(0) of an empty
    // list is a default value. Where two items share an id, use qt::actionsOf directly.
    QAction* action(unsigned long id) { return qt::actionsOf(*menu, id).value(0); }

    // Declared before the recorder, which writes into it, so that it is destroyed later. The event
    // recorder likewise outlives the frame it handles.
    std::vector<std::string> log;
    EventRecorder events;
    std::unique_ptr<IFrameWindow> frame;
    std::unique_ptr<IMenuBar> menu;
    std::unique_ptr<CommandRecorder> recorder;
};

} // namespace

TEST_F(MenuTest, TextsShowMnemonicAndKeyTextButBindNoKey)
{
    ASSERT_NE(action(cmdOpen), nullptr);
    // The template's '~' becomes Qt's '&'. The key text after the tab is mere display: the
    // shortcut stays empty, so that a key has one route to a command, the accelerator table.
    EXPECT_EQ(action(cmdOpen)->text(), QStringLiteral("&Open\tCtrl+O"));
    EXPECT_TRUE(action(cmdOpen)->shortcut().isEmpty());
    // Qt takes a single '&' as the mnemonic mark, so a literal one must be doubled.
    EXPECT_EQ(action(cmdAmpersand)->text(), QStringLiteral("Tom && &Jerry"));
    EXPECT_EQ(action(cmdFile)->text(), QStringLiteral("&File"));
    // The menu's own text keeps the template's notation, with the tilde, not Qt's.
    EXPECT_EQ(menu->itemText(cmdOpen), "~Open\tCtrl+O");
    // The File submenu holds its items in the template's order, separator included.
    QMenu* file = action(cmdFile)->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 6);
    EXPECT_TRUE(file->actions()[1]->isSeparator());
    // Action-bar items without a submenu lie on the bar itself.
    EXPECT_EQ(action(cmdSwitch)->parent(), qt::widgetOf(*frame)->findChild<QMenuBar*>());
}

TEST_F(MenuTest, TemplateAttributesGiveInitialStates)
{
    EXPECT_TRUE(menu->isItemChecked(cmdChecked));
    EXPECT_TRUE(action(cmdChecked)->isChecked());
    EXPECT_FALSE(menu->isItemEnabled(cmdDisabled));
    EXPECT_TRUE(menu->isItemEnabled(cmdOpen));
    EXPECT_FALSE(menu->isItemChecked(cmdOpen));
}

TEST_F(MenuTest, EnableDisableCheckAndUncheckChangeTheItems)
{
    menu->enableItem(cmdDisabled);
    EXPECT_TRUE(action(cmdDisabled)->isEnabled());
    menu->disableItem(cmdOpen);
    EXPECT_FALSE(menu->isItemEnabled(cmdOpen));
    menu->checkItem(cmdOpen);
    EXPECT_TRUE(action(cmdOpen)->isChecked());
    menu->checkItem(cmdOpen, false);
    EXPECT_FALSE(menu->isItemChecked(cmdOpen));
    menu->uncheckItem(cmdChecked);
    EXPECT_FALSE(action(cmdChecked)->isChecked());
    // Both items with the close id change together.
    menu->disableItem(SC_CLOSE);
    for (QAction* each : qt::actionsOf(*menu, SC_CLOSE))
        EXPECT_FALSE(each->isEnabled());
    // The loop above would pass on an empty list, so the count is checked as well.
    EXPECT_EQ(qt::actionsOf(*menu, SC_CLOSE).size(), 2);
}

TEST_F(MenuTest, AnItemLooksTheSameInTheSameStateHoweverItGotThere)
{
    // Checked twice over: unchecked again, it draws no check box, as at the start.
    ASSERT_FALSE(action(cmdOpen)->isCheckable());
    menu->checkItem(cmdOpen);
    EXPECT_TRUE(action(cmdOpen)->isCheckable());
    menu->uncheckItem(cmdOpen);
    // Being unchecked is not enough: Qt may draw an empty box for an action that is still
    // checkable.
    EXPECT_FALSE(action(cmdOpen)->isCheckable());
    EXPECT_FALSE(action(cmdOpen)->isChecked());
    // An item checked by its template looks, once unchecked, like one never checked.
    menu->uncheckItem(cmdChecked);
    EXPECT_FALSE(action(cmdChecked)->isCheckable());
    menu->checkItem(cmdChecked);
    EXPECT_TRUE(action(cmdChecked)->isCheckable());
    EXPECT_TRUE(action(cmdChecked)->isChecked());
}

TEST_F(MenuTest, UnknownItemIsAnError)
{
    EXPECT_THROW(menu->enableItem(999), IInvalidParameter);
    EXPECT_THROW(menu->isItemChecked(999), IInvalidParameter);
    EXPECT_FALSE(menu->containsItem(999));
}

TEST_F(MenuTest, ChoosingAnItemSendsItsCommandAfterTheMenuClosed)
{
    action(cmdOpen)->trigger();
    EXPECT_TRUE(log.empty()); // posted, not sent
    guitest::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"frame:21"}));
    // A click does not change the check mark; the program sets it.
    action(cmdChecked)->trigger();
    // Qt flips the mark of a checkable action when it is triggered, so the mark must be kept
    // against Qt's own behaviour.
    EXPECT_TRUE(action(cmdChecked)->isChecked());
    guitest::processEvents();
    EXPECT_EQ(log.back(), "frame:23");
}

TEST_F(MenuTest, SystemCommandItemClosesTheFrame)
{
    action(SC_CLOSE)->trigger();
    guitest::processEvents();
    // The "sys" entry shows that the item arrived as a system command, not as an ordinary one like
    // "frame:21".
    EXPECT_EQ(log, (std::vector<std::string>{"frame:sys 32772"}));
    EXPECT_TRUE(events.saw(WM_DESTROY));
    // The window is gone but the C++ object remains, so TearDown still releases a frame that is no
    // longer valid.
    EXPECT_FALSE(frame->isValid());
}

TEST_F(MenuTest, MissingMenuAndDialogFramesAreErrors)
{
    // Two different errors: a resource id without a menu is an access error, while a dialog frame
    // is an invalid request even with an id whose menu exists.
    EXPECT_THROW(IMenuBar(IResourceId(plainFrameId), frame.get()), IAccessError);
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), nullptr);
    EXPECT_THROW(IMenuBar(IResourceId(frameId), &dialog), IInvalidRequest);
}

// ---- Accelerators -----------------------------------------------------------------

namespace {

// One key press and what must come of it. The row's name becomes part of the test's name.
struct KeyCase : testsupport::NamedRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* command; // expected log entry, or null: none
    const char* text;    // the editor's text afterwards
};

// Adds an editor as the frame's client, with the focus, so that a key could go either to the table
// or to the editor. SetUp does not call GetParam, because the TEST_F cases below share this
// fixture and have no row.
class AcceleratorTest : public MenuTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        editor = std::make_unique<IMultiLineEdit>(5, frame.get(), frame.get());
        frame->setClient(editor.get());
        // Shown before the focus is asked for, since a widget in a hidden window cannot hold the
        // keyboard focus.
        frame->show();
        editor->setFocus();
    }
    void TearDown() override
    {
        // The editor is a child of the frame, so it goes before the base class releases the frame.
        editor.reset();
        MenuTest::TearDown();
    }
    QWidget* editorWidget() { return qt::widgetOf(*editor); }
    std::unique_ptr<IMultiLineEdit> editor;
};

} // namespace

TEST_P(AcceleratorTest, TableKeysBecomeCommandsOtherKeysReachTheEditor)
{
    // A marker: if the editor ran its own copy, the clipboard would hold "abc" instead.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    editor->setText("abc");
    // With everything selected, any key that the editor handles leaves a trace: a typed letter
    // replaces the whole text and a cut empties it.
    editor->selectRange(IRange(0, IMultiLineEdit::endOfText));
    QTest::keyClick(editorWidget(), GetParam().key, GetParam().modifiers);
    guitest::processEvents();
    if (GetParam().command) {
        // The whole log is compared, so a key that sent its command twice would fail too.
        EXPECT_EQ(log, (std::vector<std::string>{GetParam().command}));
        // No key that the table takes reaches the editor: its copy did not run either.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    } else {
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(editor->text(), GetParam().text);
}

// The first five rows are keys of the table: one command each, text still "abc". In the last two
// the editor acts on the selected "abc": a plain X replaces it with "x", and Ctrl+X cuts it,
// leaving "".
INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorTest,
    ::testing::Values(
        KeyCase{"CtrlLowerO", Qt::Key_O, Qt::ControlModifier, "frame:21", "abc"},
        KeyCase{"CtrlUpperO", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, "frame:21", "abc"},
        KeyCase{"AltW", Qt::Key_W, Qt::AltModifier, "frame:26", "abc"},
        KeyCase{"CtrlInsertIsTheTablesNotTheEditorsCopy", Qt::Key_Insert, Qt::ControlModifier, "frame:25",
                "abc"},
        KeyCase{"CtrlSlash", Qt::Key_Slash, Qt::ControlModifier, "frame:30", "abc"},
        KeyCase{"PlainLetterIsTyped", Qt::Key_X, Qt::NoModifier, nullptr, "x"},
        KeyCase{"UnboundCtrlKeyKeepsTheEditorsBehaviour", Qt::Key_X, Qt::ControlModifier, nullptr, ""}),
    testsupport::rowName);

TEST_F(AcceleratorTest, SystemCommandKeyClosesTheFrame)
{
    QTest::keyClick(editorWidget(), Qt::Key_F3);
    guitest::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"frame:sys 32772"}));
    EXPECT_FALSE(frame->isValid());
}

TEST_F(AcceleratorTest, DialogWindowOverTheFrameDoesNotUseItsTable)
{
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), frame.get());
    dialog.show();
    // Any child widget of the dialog will do as the target of the key.
    QWidget* list = qt::widgetOf(dialog)->findChild<QWidget*>(QString(), Qt::FindChildrenRecursively);
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_O, Qt::ControlModifier);
    guitest::processEvents();
    // The same Ctrl+O gives "frame:21" when pressed in the frame's editor, so an empty log means
    // the owner's table was not consulted for the dialog.
    EXPECT_TRUE(log.empty());
}
