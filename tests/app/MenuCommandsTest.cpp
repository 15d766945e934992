// Every command item of the two windows' menus, chosen on the real windows, does what
// its item says: one row per item of menu 1000 (query window) and menu 1400 (results
// window). The rows are checked against the menu resources, so an item without a row,
// and a command that no handler answers any more, both fail here.
#include <QApplication>
#include <QFontDialog>
#include <QMenu>

#include <map>
#include <set>
#include <utility>

#include "ApplicationResources.hpp"
#include "IClipboard.hpp"
#include "IFont.hpp"
#include "IResourceLibrary.hpp"
#include "ParameterRows.hpp"
#include "QueryWindowFixture.hpp"
#include "ResourceIds.hpp"
#include "SystemMonospacedFont.hpp"

namespace {

// Names the window a row acts on. Both tables in this file use it, and window() in the two
// fixtures turns it into the real frame.
enum class Window { query, results };

// Declared ahead because the types refer to each other in a circle: a row holds steps, a step
// takes the fixture, and the fixture is parameterized on the row.
class MenuCommandsTest;
using Step = void (*)(MenuCommandsTest&);

// One row of the table below, filled by position, so the order of the fields is the order of the
// values in a row. The leading string of a row goes to the NamedRow base.
struct MenuCommand : testsupport::NamedRow {
    Window window;
    unsigned long command;
    int occurrence; // which item of that id: Exit stands in the File menu and on the bar
    Step arrange;   // before the item is chosen; may be null
    Step expect;    // after it was chosen
};

// The same title is expected from the font item of both windows; expectTheChosenFont compares it
// with what the dialog showed.
const QString fontDialogTitle = "Please select a Font for the current Window";

// Prepares the window that the row names and keeps what the arrange step has to hand on to the
// expect step. The steps are free functions, so whatever they touch, including the names taken
// over from the base fixture by the using-declarations, has to be public here.
class MenuCommandsTest : public QueryWindowFixture, public ::testing::WithParamInterface<MenuCommand> {
public:
    void SetUp() override
    {
        // The base fixture comes first, since the lines after it use the windows. An ASSERT that
        // fails in there ends just that function, so the failure has to be asked for before going
        // on.
        QueryWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        if (GetParam().window == Window::results) {
            // The results window as a run leaves it: shown, with the focus.
            results().show();
            // Focus may arrive some events after the request, so the test waits for it; without
            // the wait the row could start with the focus still elsewhere.
            results().setFocus();
            ASSERT_TRUE(guitest::waitUntil([this] { return hasFocus(resultsEdit()); }));
        }
        // Goes to the window of the row, so results rows work on this text too, without a query
        // run. The line break matters: the save rows expect it as CR LF in the file, the clipboard
        // rows as a single LF.
        edit().setText("SELECT DEPTNO\nFROM DEPARTMENT");
    }

    // The window whose menu item the row chooses, and its edit control.
    MLEFrame& window()
    {
        // Two return statements and not a conditional expression: the two frames are converted to
        // their common base separately. AltChordTest::window() gets the same result with a cast on
        // one branch.
        if (GetParam().window == Window::query) return query();
        return results();
    }
    IMultiLineEdit& edit() { return window().mle(); }
    std::string text() { return edit().text().str(); }
    std::filesystem::path file(const char* name) const { return folder() / name; }

    // The editor commands end with the focus in the window's edit control, and the
    // commands that work show no message.
    void expectFocusAndNoBox()
    {
        // The wait comes first, so the count after it also takes in a box that appeared while the
        // focus was on its way.
        EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(edit()); }));
        EXPECT_EQ(boxes_->count(), 0u);
    }

    // Leaves the application connected, with the results window visible and no boxes on record. A
    // failed ASSERT returns from this method alone, so the calling step has to check
    // HasFatalFailure() before it goes on.
    void connectAndRun()
    {
        ASSERT_EQ(connectWithKeys("SAMPLE"), "Successfully connected to Database : SAMPLE");
        runWithKeys("SELECT DEPTNO FROM DEPARTMENT WHERE DEPTNO = 10");
        ASSERT_TRUE(results().isVisible());
        // Connecting reports success in a message; dropping what was recorded so far lets a later
        // count of zero speak for the chosen command alone.
        boxes_->clear();
    }

    // What the dialogs that the rows answer showed.
    std::shared_ptr<apptest::FileDialogSeen> fileDialog;
    // Filled by the arrange steps that wait for a dialog, and polled by their expect steps. It
    // stays empty in the other rows, so an expect step that reads it needs an arrange step that
    // sets it.
    std::shared_ptr<bool> dialogAnswered;
    QString dialogTitle;
    // Where the cursor stood after selecting everything; deselecting has to leave it there.
    unsigned long cursorBefore = 0;

    using QueryWindowFixture::boxes_;
    using QueryWindowFixture::connectWithKeys;
    using QueryWindowFixture::database_;
    using QueryWindowFixture::hasFocus;
    using QueryWindowFixture::query;
    using QueryWindowFixture::queryEdit;
    using QueryWindowFixture::results;
    using QueryWindowFixture::resultsEdit;
    using QueryWindowFixture::resultsText;
    using QueryWindowFixture::waitForCommandsToEnd;
    using QueryWindowFixture::waitForWorkers;
};

// The arrange step runs before the item is chosen because the answers to dialogs must be waiting
// when the command opens them. If that step fails fatally the command is not chosen at all, so the
// expect step never judges a half-prepared window.
TEST_P(MenuCommandsTest, DoesWhatItsItemSays)
{
    const MenuCommand& row = GetParam();
    if (row.arrange) row.arrange(*this);
    if (HasFatalFailure()) return;
    apptest::chooseMenuItem(window().menuBar(), row.command, row.occurrence);
    row.expect(*this);
}

// The steps of the rows, each shared by the items of both windows that do the same.

void answerConnectWithCancel(MenuCommandsTest& t)
{
    t.dialogAnswered = apptest::whenFound(apptest::databaseListDialog,
                                          [](QWidget* dialog) { guitest::pressButton(dialog, "Cancel"); });
}
void expectDatabaseListShownAndCancelled(MenuCommandsTest& t)
{
    // Once the dialog was answered, the workers are waited for as well: a connection wrongly
    // started by Cancel would have ended by the time isConnected() is read.
    ASSERT_TRUE(guitest::waitUntil([&] { return *t.dialogAnswered; }));
    ASSERT_TRUE(t.waitForWorkers());
    EXPECT_FALSE(t.database_->isConnected());
    EXPECT_EQ(t.query().titleText().str(), "Query Window");
    EXPECT_EQ(t.boxes_->count(), 0u);
}

// Replaces the fixture's two-line text with a query for a single department, which is why the
// expect step can look for "1 rows returned".
void connectAndTypeAQuery(MenuCommandsTest& t)
{
    ASSERT_EQ(t.connectWithKeys("SAMPLE"), "Successfully connected to Database : SAMPLE");
    t.boxes_->clear();
    t.queryEdit().setText("SELECT DEPTNO FROM DEPARTMENT WHERE DEPTNO = 10");
    t.query().setFocus();
}
void expectTheResultsShown(MenuCommandsTest& t)
{
    // Order matters here: the window becomes visible, then the workers end, and after that the
    // text and the file are compared. Read earlier, either of them could be incomplete.
    ASSERT_TRUE(guitest::waitUntil([&] { return t.results().isVisible(); }));
    ASSERT_TRUE(t.waitForWorkers());
    const std::string shown = t.resultsText();
    EXPECT_NE(shown.find("DEPTNO"), std::string::npos);
    EXPECT_NE(shown.find("1 rows returned"), std::string::npos);
    // The file has carriage returns that the window's text lacks, so they are taken out before the
    // two are compared in full.
    EXPECT_EQ(shown, apptest::withoutCarriageReturns(testsupport::readFile(t.file("QRESULTS.TXT"))));
    EXPECT_EQ(t.boxes_->count(), 0u);
}

void answerOpenWithAFile(MenuCommandsTest& t)
{
    // Written with CR LF, while expectTheFileLoaded looks for a single LF: "SELECT 5\r\nFROM T"
    // has to become "SELECT 5\nFROM T" in the edit control. The last line has no line end, and
    // none may be added.
    testsupport::writeFile(t.file("opened.sql"), "SELECT 5\r\nFROM T");
    t.fileDialog = apptest::answerFileDialog(QString::fromStdString(t.file("opened.sql").string()));
}
void expectTheFileLoaded(MenuCommandsTest& t)
{
    // The wait is also the check of the text. It cannot succeed too early, because the fixture put
    // a different text into the control.
    ASSERT_TRUE(guitest::waitUntil([&] { return t.text() == "SELECT 5\nFROM T"; }));
    ASSERT_TRUE(t.waitForWorkers());
    EXPECT_FALSE(t.fileDialog->saving);
    EXPECT_EQ(t.window().fileName().str(), t.file("opened.sql").string());
    t.expectFocusAndNoBox();
}

// Shared by New and Save. For New the name is something that has to be emptied; for Save it is the
// target, so no file dialog is prepared.
void nameTheFile(MenuCommandsTest& t)
{
    t.window().setFileName(t.file("named.sql").c_str());
}
void expectTextAndNameEmptied(MenuCommandsTest& t)
{
    EXPECT_EQ(t.text(), "");
    EXPECT_EQ(t.window().fileName().str(), "");
    t.expectFocusAndNoBox();
}
void expectSavedUnderItsName(MenuCommandsTest& t)
{
    // Polled, since the file may be written after the command returns. Existence is tested before
    // reading, and a file that is still incomplete fails the comparison and is looked at again in
    // the next round.
    EXPECT_TRUE(guitest::waitUntil([&] {
        return std::filesystem::exists(t.file("named.sql")) &&
               testsupport::readFile(t.file("named.sql")) == "SELECT DEPTNO\r\nFROM DEPARTMENT";
    }));
    t.expectFocusAndNoBox();
}

void answerSaveAsWithAName(MenuCommandsTest& t)
{
    t.fileDialog = apptest::answerFileDialog(QString::fromStdString(t.file("saved-as.sql").string()));
}
// Besides the contents, this checks that the dialog was one for saving and that the window took
// the chosen path as its own file name.
void expectSavedUnderTheChosenName(MenuCommandsTest& t)
{
    EXPECT_TRUE(guitest::waitUntil([&] {
        return std::filesystem::exists(t.file("saved-as.sql")) &&
               testsupport::readFile(t.file("saved-as.sql")) == "SELECT DEPTNO\r\nFROM DEPARTMENT";
    }));
    EXPECT_TRUE(t.fileDialog->saving);
    EXPECT_EQ(t.window().fileName().str(), t.file("saved-as.sql").string());
    t.expectFocusAndNoBox();
}

// Exit in either window ends both, so the rows of the two menus share this step. It waits because
// the windows may go away after the command has returned.
void expectBothWindowsClosed(MenuCommandsTest& t)
{
    EXPECT_TRUE(guitest::waitUntil([&] { return !t.query().isValid() && !t.results().isValid(); }));
}

void selectAllOnAnEmptyClipboard(MenuCommandsTest& t)
{
    // Emptied first, so that text found on the clipboard afterwards must have been put there by
    // the command and not by an earlier row.
    IClipboard::empty();
    t.edit().selectRange();
}
void expectCutToTheClipboard(MenuCommandsTest& t)
{
    EXPECT_EQ(t.text(), "");
    EXPECT_EQ(IClipboard::text().str(), "SELECT DEPTNO\nFROM DEPARTMENT");
    t.expectFocusAndNoBox();
}
void expectCopiedToTheClipboard(MenuCommandsTest& t)
{
    // Copy must leave the text alone; this is where it differs from Cut, which has the same
    // arrange step.
    EXPECT_EQ(t.text(), "SELECT DEPTNO\nFROM DEPARTMENT");
    EXPECT_EQ(IClipboard::text().str(), "SELECT DEPTNO\nFROM DEPARTMENT");
    t.expectFocusAndNoBox();
}

void clipboardTextAndCursorAtTheEnd(MenuCommandsTest& t)
{
    IClipboard::setText(" WHERE 1 = 1");
    // With the cursor at the end the pasted text follows DEPARTMENT directly, and the blank at its
    // start keeps the words apart: "FROM DEPARTMENT" becomes "FROM DEPARTMENT WHERE 1 = 1".
    t.edit().setCursorPosition(t.edit().textLength());
}
void expectPastedAtTheCursor(MenuCommandsTest& t)
{
    EXPECT_EQ(t.text(), "SELECT DEPTNO\nFROM DEPARTMENT WHERE 1 = 1");
    t.expectFocusAndNoBox();
}

void cursorAtTheStartNothingSelected(MenuCommandsTest& t)
{
    t.edit().setCursorPosition(0);
    // Without this check a selection left over from the setup could pass for the work of Select
    // All.
    ASSERT_FALSE(t.edit().hasSelectedText());
}
void expectTheWholeTextSelected(MenuCommandsTest& t)
{
    EXPECT_EQ(t.edit().selectedText().str(), "SELECT DEPTNO\nFROM DEPARTMENT");
    t.expectFocusAndNoBox();
}

void selectAllAndNoteTheCursor(MenuCommandsTest& t)
{
    t.edit().selectRange();
    ASSERT_TRUE(t.edit().hasSelectedText());
    // The position is noted and not assumed, so the row does not depend on which end of the
    // selection the cursor takes.
    t.cursorBefore = t.edit().cursorPosition();
}
void expectNothingSelectedCursorKept(MenuCommandsTest& t)
{
    EXPECT_FALSE(t.edit().hasSelectedText());
    EXPECT_EQ(t.edit().cursorPosition(), t.cursorBefore);
    t.expectFocusAndNoBox();
}

void answerFontWithALargerSize(MenuCommandsTest& t)
{
    // The starting font is checked first, so the size found later is known to be a change.
    ASSERT_TRUE(IFont(&t.edit()) == systemMonospacedFont);
    t.dialogAnswered = apptest::whenFound([] { return static_cast<QWidget*>(apptest::visibleFontDialog()); },
                                          [&t](QWidget* widget) {
                                              // The finder above returns nothing but what
                                              // visibleFontDialog() gives, converted to QWidget*,
                                              // which is what makes this static_cast back to
                                              // QFontDialog valid.
                                              auto* dialog = static_cast<QFontDialog*>(widget);
                                              t.dialogTitle = dialog->windowTitle();
                                              // Starts from the dialog's own font and changes the
                                              // size alone; 17 is the value that
                                              // expectTheChosenFont looks for in the edit control.
                                              QFont font = dialog->currentFont();
                                              font.setPointSize(17);
                                              dialog->setCurrentFont(font);
                                              dialog->accept();
                                          });
}
void expectTheChosenFont(MenuCommandsTest& t)
{
    // Has to come before the title is compared, because dialogTitle is filled in while the dialog
    // is being answered.
    ASSERT_TRUE(guitest::waitUntil([&] { return *t.dialogAnswered; }));
    EXPECT_EQ(t.dialogTitle, fontDialogTitle);
    EXPECT_TRUE(guitest::waitUntil([&] { return IFont(&t.edit()).pointSize() == 17; }));
    t.expectFocusAndNoBox();
}

void expectWordWrapOnAndChecked(MenuCommandsTest& t)
{
    // The state of the control and the check mark in the menu are tested separately, as one could
    // change without the other. The rows have no arrange step: wrapping has to be off in a new
    // window for one choice to switch it on.
    EXPECT_TRUE(t.edit().isWordWrap());
    EXPECT_TRUE(t.window().menuBar().isItemChecked(MI_OPTIONSWORDWRAP));
    t.expectFocusAndNoBox();
}

void runAQueryAndComeBack(MenuCommandsTest& t)
{
    // The Results item is disabled until a query has run, hence the run. It leaves the focus in
    // the results window, so the focus is moved back to the query window; otherwise the expect
    // step would pass without the command doing anything.
    t.connectAndRun();
    if (::testing::Test::HasFatalFailure()) return;
    t.query().setFocus();
    ASSERT_TRUE(guitest::waitUntil([&] { return t.hasFocus(t.queryEdit()); }));
}
void expectTheFocusInTheResultsWindow(MenuCommandsTest& t)
{
    EXPECT_TRUE(guitest::waitUntil([&] { return t.hasFocus(t.resultsEdit()); }));
}
void expectTheFocusInTheQueryWindow(MenuCommandsTest& t)
{
    EXPECT_TRUE(guitest::waitUntil([&] { return t.hasFocus(t.queryEdit()); }));
}

void expectNothingDone(MenuCommandsTest& t)
{
    // Proving that nothing happened needs a point in time to look at, so the commands are left to
    // finish before the state is read.
    ASSERT_TRUE(t.waitForCommandsToEnd()); // a box or a closing window would have shown by then
    EXPECT_EQ(t.boxes_->count(), 0u);
    EXPECT_TRUE(t.query().isValid());
    EXPECT_EQ(t.text(), "SELECT DEPTNO\nFROM DEPARTMENT");
    EXPECT_TRUE(t.hasFocus(t.queryEdit()));
}

// Short forms that keep a row of the two tables on a line.
constexpr Window Q = Window::query;
constexpr Window R = Window::results;

// Occurrence counts the items with the same id in resource order, from 0: SC_CLOSE with 0 is Exit
// in the File menu, SC_CLOSE with 1 the one on the bar. A command item added to either menu needs
// a row here, or the test of both menus at the end of this suite fails.
const MenuCommand menuCommands[] = {
    // Menu 1000, in the order of its items.
    {"QueryConnect", Q, MI_CONNECT, 0, answerConnectWithCancel, expectDatabaseListShownAndCancelled},
    {"QueryRunQuery", Q, MI_RUNQUERY, 0, connectAndTypeAQuery, expectTheResultsShown},
    {"QueryOpen", Q, MI_FILEOPEN, 0, answerOpenWithAFile, expectTheFileLoaded},
    {"QueryNew", Q, MI_FILENEW, 0, nameTheFile, expectTextAndNameEmptied},
    {"QuerySave", Q, MI_FILESAVE, 0, nameTheFile, expectSavedUnderItsName},
    {"QuerySaveAs", Q, MI_FILESAVEAS, 0, answerSaveAsWithAName, expectSavedUnderTheChosenName},
    {"QueryFileExit", Q, SC_CLOSE, 0, nullptr, expectBothWindowsClosed},
    {"QueryCut", Q, MI_EDITCUT, 0, selectAllOnAnEmptyClipboard, expectCutToTheClipboard},
    {"QueryCopy", Q, MI_EDITCOPY, 0, selectAllOnAnEmptyClipboard, expectCopiedToTheClipboard},
    {"QueryPaste", Q, MI_EDITPASTE, 0, clipboardTextAndCursorAtTheEnd, expectPastedAtTheCursor},
    {"QuerySelectAll", Q, MI_EDITSELECTALL, 0, cursorAtTheStartNothingSelected, expectTheWholeTextSelected},
    {"QueryDeselectAll", Q, MI_EDITDESELECTALL, 0, selectAllAndNoteTheCursor,
     expectNothingSelectedCursorKept},
    {"QueryFont", Q, MI_OPTIONSFONT, 0, answerFontWithALargerSize, expectTheChosenFont},
    {"QueryWordWrap", Q, MI_OPTIONSWORDWRAP, 0, nullptr, expectWordWrapOnAndChecked},
    {"QueryResults", Q, MI_SWITCHWINDOW, 0, runAQueryAndComeBack, expectTheFocusInTheResultsWindow},
    {"QueryBarExit", Q, SC_CLOSE, 1, nullptr, expectBothWindowsClosed},
    {"QueryHelpAbout", Q, MI_ABOUT, 0, nullptr, expectNothingDone},
    // Menu 1400.
    {"ResultsSave", R, MI_FILESAVE, 0, nameTheFile, expectSavedUnderItsName},
    {"ResultsSaveAs", R, MI_FILESAVEAS, 0, answerSaveAsWithAName, expectSavedUnderTheChosenName},
    {"ResultsFileExit", R, SC_CLOSE, 0, nullptr, expectBothWindowsClosed},
    {"ResultsCopy", R, MI_EDITCOPY, 0, selectAllOnAnEmptyClipboard, expectCopiedToTheClipboard},
    {"ResultsSelectAll", R, MI_EDITSELECTALL, 0, cursorAtTheStartNothingSelected, expectTheWholeTextSelected},
    {"ResultsDeselectAll", R, MI_EDITDESELECTALL, 0, selectAllAndNoteTheCursor,
     expectNothingSelectedCursorKept},
    {"ResultsFont", R, MI_OPTIONSFONT, 0, answerFontWithALargerSize, expectTheChosenFont},
    {"ResultsWordWrap", R, MI_OPTIONSWORDWRAP, 0, nullptr, expectWordWrapOnAndChecked},
    {"ResultsQuery", R, MI_SWITCHWINDOW, 0, nullptr, expectTheFocusInTheQueryWindow},
    {"ResultsBarExit", R, SC_CLOSE, 1, nullptr, expectBothWindowsClosed},
};

INSTANTIATE_TEST_SUITE_P(Items, MenuCommandsTest, ::testing::ValuesIn(menuCommands), testsupport::rowName);

// The command items (neither separators nor submenus) of a window's menu resource, each
// with its occurrence among the items of the same id.
std::set<std::pair<unsigned long, int>> commandItems(unsigned long menuId)
{
    std::set<std::pair<unsigned long, int>> items;
    // A missing id starts at 0 and is raised after use, so the first SC_CLOSE is entered as
    // (SC_CLOSE, 0) and the second as (SC_CLOSE, 1), the same numbering as in the rows.
    std::map<unsigned long, int> seen;
    for (const IMenuItemTemplate& item : IResourceLibrary(applicationResources()).findMenu(menuId)->items)
        if (!(item.style & (MIS_SEPARATOR | MIS_SUBMENU))) items.insert({item.id, seen[item.id]++});
    return items;
}

TEST(MenuCommands, EveryCommandItemOfBothMenusHasOneRow)
{
    // Index 0 collects the rows of the query window, index 1 those of the results window. A failed
    // insert reports two rows for the same item, and comparing whole sets finds an item without a
    // row as well as a row without an item.
    std::set<std::pair<unsigned long, int>> rows[2];
    for (const MenuCommand& row : menuCommands)
        EXPECT_TRUE(rows[row.window == Q ? 0 : 1].insert({row.command, row.occurrence}).second) << row.name;
    EXPECT_EQ(rows[0], commandItems(WND_QUERY));
    EXPECT_EQ(rows[1], commandItems(WND_RESULTS));
}

// Alt chords in the two windows: menu mnemonics and the Word Wrap accelerator take
// theirs; every other chord types nothing into either window's text, while AltGr types.

class AltChordTest;

// One key chord, the window that gets it, and the check special to it. The text is sent along with
// the key, as a keyboard does even while Alt is held, so an edit control that ignored the modifier
// would insert it.
struct AltChord : testsupport::NamedRow {
    Window window;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* keyText;           // what the keyboard reports the key types
    void (*expect)(AltChordTest&); // beyond: no box, the results window's text unchanged
};

// Gives both windows a known text before the chord is sent, whichever of them the row names, so
// that a character typed into the wrong window shows as well. The expect functions are free
// functions and reach the fixture through its public part.
class AltChordTest : public QueryWindowFixture, public ::testing::WithParamInterface<AltChord> {
public:
    static constexpr const char* queryText = "SELECT DEPTNO FROM DEPARTMENT";

    void SetUp() override
    {
        QueryWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        queryEdit().setText(queryText);
        // The cursor goes to the end so that a typed character is appended: the AltGr row expects
        // the query text followed by "@".
        queryEdit().setCursorPosition(queryEdit().textLength());
        resultsEdit().setText("DEPTNO\n------\n10");
        if (GetParam().window == Window::results) {
            results().show();
            results().setFocus();
            ASSERT_TRUE(guitest::waitUntil([this] { return hasFocus(resultsEdit()); }));
        }
    }

    MLEFrame& window()
    {
        // The cast gives the conditional expression the common base as its type; the other branch
        // then converts to it.
        return GetParam().window == Window::query ? static_cast<MLEFrame&>(query()) : results();
    }

    using QueryWindowFixture::boxes_;
    using QueryWindowFixture::hasFocus;
    using QueryWindowFixture::queryEdit;
    using QueryWindowFixture::results;
    using QueryWindowFixture::resultsEdit;
    using QueryWindowFixture::resultsText;
};

TEST_P(AltChordTest, OnlyMnemonicsAcceleratorsAndAltGrDoAnything)
{
    const AltChord& row = GetParam();
    // A click is a press and a release, sent to whatever widget has the focus, just as a user's
    // keys would arrive.
    QTest::sendKeyEvent(QTest::Click, focusWidget(), row.key, QString::fromUtf8(row.keyText), row.modifiers);
    guitest::processEvents();
    // The row's own check runs before the common ones, because it may still wait for the focus to
    // move or close an open menu.
    row.expect(*this);
    EXPECT_EQ(boxes_->count(), 0u);
    EXPECT_EQ(resultsText(), "DEPTNO\n------\n10");
}

void expectNothingTyped(AltChordTest& t)
{
    EXPECT_EQ(t.queryEdit().text().str(), AltChordTest::queryText);
    // The text alone would not be enough: a chord could leave it unchanged and still take the
    // focus away from the edit control.
    EXPECT_TRUE(t.hasFocus(t.window().mle()));
}
void expectTheAtSignTyped(AltChordTest& t)
{
    EXPECT_EQ(t.queryEdit().text().str(), std::string(AltChordTest::queryText) + "@");
}
void expectWordWrapOn(AltChordTest& t)
{
    EXPECT_TRUE(t.window().mle().isWordWrap());
    EXPECT_TRUE(t.window().menuBar().isItemChecked(MI_OPTIONSWORDWRAP));
    // Switching the wrap on must also use the key up, so that no "w" lands in the text.
    expectNothingTyped(t);
}
void expectTheFileMenuOpen(AltChordTest& t)
{
    // The cast gives null when no popup is open and also when the popup is not a menu; the ASSERT
    // below stops in both cases before the pointer is used.
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr) << "no menu opened";
    EXPECT_EQ(popup->title(), QStringLiteral("&File"));
    // Closed here so that the open menu does not outlast the check.
    popup->close();
    EXPECT_EQ(t.queryEdit().text().str(), AltChordTest::queryText);
}
void expectTheFocusInTheQueryWindowTextUnchanged(AltChordTest& t)
{
    EXPECT_TRUE(guitest::waitUntil([&] { return t.hasFocus(t.queryEdit()); }));
    // The focus moves to the query window during this chord, so its text is checked for the "q"
    // that must not follow.
    EXPECT_EQ(t.queryEdit().text().str(), AltChordTest::queryText);
}

// The same chord can mean different things in the two windows: Alt+Q does nothing in the query
// window and switches to that window from the results. The setup runs no query, which is what
// keeps the Results item disabled for the Alt+R row.
const AltChord altChords[] = {
    // The keys that turned a statement into a syntax error; none is a mnemonic of menu 1000.
    {"QueryAltQ", Q, Qt::Key_Q, Qt::AltModifier, "q", expectNothingTyped},
    {"QueryAltA", Q, Qt::Key_A, Qt::AltModifier, "a", expectNothingTyped},
    {"QueryAlt1", Q, Qt::Key_1, Qt::AltModifier, "1", expectNothingTyped},
    {"QueryAltK", Q, Qt::Key_K, Qt::AltModifier, "k", expectNothingTyped},
    {"QueryAltS", Q, Qt::Key_S, Qt::AltModifier, "s", expectNothingTyped},
    // The mnemonic of "~Results", disabled before a query has run.
    {"QueryAltROfADisabledItem", Q, Qt::Key_R, Qt::AltModifier, "r", expectNothingTyped},
    {"QueryAltGrTypes", Q, Qt::Key_At, Qt::GroupSwitchModifier, "@", expectTheAtSignTyped},
    {"QueryAltWIsWordWrap", Q, Qt::Key_W, Qt::AltModifier, "w", expectWordWrapOn},
    {"QueryAltFOpensTheFileMenu", Q, Qt::Key_F, Qt::AltModifier, "f", expectTheFileMenuOpen},
    {"ResultsAltQSwitchesToTheQueryWindow", R, Qt::Key_Q, Qt::AltModifier, "q",
     expectTheFocusInTheQueryWindowTextUnchanged},
    {"ResultsAltA", R, Qt::Key_A, Qt::AltModifier, "a", expectNothingTyped},
    {"ResultsAltWIsWordWrap", R, Qt::Key_W, Qt::AltModifier, "w", expectWordWrapOn},
    {"ResultsAltFOpensTheFileMenu", R, Qt::Key_F, Qt::AltModifier, "f", expectTheFileMenuOpen},
};

INSTANTIATE_TEST_SUITE_P(Keys, AltChordTest, ::testing::ValuesIn(altChords), testsupport::rowName);

} // namespace
