// Run Query (F10) against the SQLite sample after a connect through the dialog: a query,
// the please-wait dialog hidden before the results window shows, an insert, a statement
// with an error, empty texts, a trailing ";", a statement with a NUL character, a results
// file that cannot be created, overlapping runs, the switch command 413 and closing the
// windows.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <system_error>
#include <sys/stat.h>

#include <QEvent>

#include "IThread.hpp"
#include "ParameterRows.hpp"
#include "QueryWindowFixture.hpp"
#include "ResourceIds.hpp"

namespace {

const char* const noQueryText =
    "Cannot run Query because no Query Text was entered!  Please load or type a query into the Query Window";

class RunQueryTest : public ConnectedQueryWindowFixture {
protected:
    std::filesystem::path resultsFile() const { return folder() / "QRESULTS.TXT"; }
    std::string resultsFileText() const
    {
        return apptest::withoutCarriageReturns(testsupport::readFile(resultsFile()));
    }

    // The results window shows the whole results file, from its first line, and has the focus.
    void expectResultsShown()
    {
        EXPECT_TRUE(results().isVisible());
        EXPECT_EQ(resultsText(), resultsFileText());
        EXPECT_EQ(resultsEdit().top(), 0u);
        EXPECT_TRUE(query().menuBar().isItemEnabled(MI_SWITCHWINDOW));
        EXPECT_FALSE(query().pleaseWait().isVisible());
        EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(resultsEdit()); }));
    }
};

// Calls back when the watched widget is shown, on the GUI thread that shows it.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(std::function<void()> shown) : shown_(std::move(shown)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) shown_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> shown_;
};

TEST_F(RunQueryTest, QueryShowsItsResultTableInTheResultsWindow)
{
    EXPECT_FALSE(results().isVisible());
    EXPECT_FALSE(query().menuBar().isItemEnabled(MI_SWITCHWINDOW));
    runWithKeys("SELECT DEPTNO, DEPTNAME FROM DEPARTMENT\nWHERE DEPTNO < 30 ORDER BY DEPTNO");
    expectResultsShown();
    const std::string text = resultsText();
    EXPECT_NE(text.find("DEPTNO"), std::string::npos);
    EXPECT_NE(text.find("Administration"), std::string::npos);
    EXPECT_NE(text.find("Development"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - std::string("\n\n2 rows returned\n\n").size()),
              "\n\n2 rows returned\n\n");
    // Every line of the file ends in CR LF: dropping the CR of each CR LF takes one byte per
    // line feed (a count, never negative).
    const std::string raw = testsupport::readFile(resultsFile());
    const auto lineFeeds = static_cast<std::size_t>(std::count(raw.begin(), raw.end(), '\n'));
    EXPECT_EQ(raw.size() - apptest::withoutCarriageReturns(raw).size(), lineFeeds);
    EXPECT_EQ(query().pleaseWait().text().str(), "Running Query");
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(RunQueryTest, TheResultsWindowIsReadOnly)
{
    runWithKeys("SELECT 1 AS ONE");
    expectResultsShown();
    const std::string before = resultsText();
    apptest::typeText("typed");
    apptest::pressKey(Qt::Key_Delete);
    EXPECT_EQ(resultsText(), before);
}

TEST_F(RunQueryTest, ThePleaseWaitDialogIsHiddenBeforeTheResultsWindowIsShown)
{
    bool shown = false;
    bool pleaseWaitShownThen = true;
    ShowWatcher watcher([&] {
        shown = true;
        pleaseWaitShownThen = query().pleaseWait().isVisible();
    });
    apptest::widgetOf(results())->installEventFilter(&watcher);
    runWithKeys("SELECT 1 AS ONE");
    expectResultsShown();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(pleaseWaitShownThen);
}

TEST_F(RunQueryTest, InsertShowsTheAffectedRows)
{
    runWithKeys("INSERT INTO DEPARTMENT VALUES (50, 'Support', 'Graz', 1.00)");
    expectResultsShown();
    EXPECT_EQ(resultsText(), "SQL Statement completed successfully\n1 rows were affected.\n\n");
}

TEST_F(RunQueryTest, StatementErrorIsShownInTheResultsWindowNotInABox)
{
    runWithKeys("SELECT * FROM NO_SUCH_TABLE");
    expectResultsShown();
    EXPECT_EQ(resultsText().rfind("Exception Type : ", 0), 0u) << resultsText();
    EXPECT_NE(resultsText().find("Can't Execute Statement Handle  "), std::string::npos);
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(RunQueryTest, TrailingSemicolonAndLineEndsAreDropped)
{
    runWithKeys("SELECT COUNT(*) AS N FROM EMPLOYEE;\n\n");
    expectResultsShown();
    EXPECT_NE(resultsText().find("\n\n1 rows returned\n\n"), std::string::npos) << resultsText();
}

struct EmptyText : testsupport::NamedRow {
    const char* text;
};
class EmptyQueryTest : public RunQueryTest, public ::testing::WithParamInterface<EmptyText> {};

TEST_P(EmptyQueryTest, WarnsAndRunsNothing)
{
    runWithKeys(GetParam().text);
    ASSERT_EQ(boxes_->count(), 1u);
    const apptest::BoxRecord& box = boxes_->boxes()[0];
    EXPECT_EQ(box.title, "Warning!");
    EXPECT_EQ(box.text, noQueryText);
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_FALSE(std::filesystem::exists(resultsFile()));
    EXPECT_FALSE(results().isVisible());
    EXPECT_FALSE(query().menuBar().isItemEnabled(MI_SWITCHWINDOW));
}

const EmptyText emptyTexts[] = {
    {"Nothing", ""},
    {"WhiteSpace", "   \n\t \n"},
    {"OneSemicolonAmongBlanks", "  \n ;  \n"},
};

INSTANTIATE_TEST_SUITE_P(Texts, EmptyQueryTest, ::testing::ValuesIn(emptyTexts), testsupport::rowName);

TEST_F(RunQueryTest, AResultsFileThatCannotBeCreatedShowsTheReport)
{
    // A folder where the file should be: it cannot be opened for writing, even by root.
    std::filesystem::create_directory(resultsFile());
    runWithKeys("SELECT 1 AS ONE");
    ASSERT_TRUE(boxes_->waitForCount(1));
    const apptest::BoxRecord& box = boxes_->boxes()[0];
    EXPECT_TRUE(box.text.startsWith("Exception Type : FStreamError")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("QRESULTS.TXT"));
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(box.pleaseWaitShown); // hidden before the report is shown
    EXPECT_FALSE(query().pleaseWait().isVisible());
    EXPECT_FALSE(results().isVisible());
    EXPECT_FALSE(query().menuBar().isItemEnabled(MI_SWITCHWINDOW));
}

TEST_F(RunQueryTest, AResultsFileThatIsAFifoShowsTheReportWithoutWaiting)
{
    // Nobody reads the FIFO: a blocking open of it would wait for ever.
    ASSERT_EQ(::mkfifo(resultsFile().c_str(), 0600), 0) << std::generic_category().message(errno);
    runWithKeys("SELECT 1 AS ONE");
    if (!boxes_->waitForCount(1, 120000)) { // a hang check, not a timing
        ADD_FAILURE() << "the run blocked in opening the FIFO";
        // The worker waits in open() for good: end the process rather than wait with it.
        std::fflush(stdout);
        std::_Exit(1);
    }
    const apptest::BoxRecord& box = boxes_->boxes()[0];
    EXPECT_TRUE(
        box.text.startsWith("Exception Type : FStreamError, Error ID = 2 QRESULTS.TXT Not a regular file "
                            "Exception was thrown"))
        << box.text.toStdString();
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(query().pleaseWait().isVisible());
    EXPECT_FALSE(results().isVisible());
    EXPECT_TRUE(std::filesystem::is_fifo(resultsFile()));
}

// A statement whose text holds a NUL character never runs: the CLI takes the statement as
// zero-terminated text, so this DELETE would run without its WHERE and empty the table.
// The text comes from a file opened with Ctrl+O; F10 shows the refusal in the error box,
// and the table, the results file and the windows stay as they were.
TEST_F(RunQueryTest, AStatementWithANulCharacterIsRefusedAndChangesNothing)
{
    const auto departments = [this] {
        const std::filesystem::path counted = folder() / "counted.txt";
        database_->runQueryToFile("SELECT COUNT(*) AS N FROM DEPARTMENT", counted.c_str());
        return testsupport::readFile(counted);
    };
    const std::string before = departments();
    ASSERT_NE(before.find("\r\n\r\n1 rows returned"), std::string::npos) << before;

    const std::string text("DELETE FROM DEPARTMENT\0 WHERE DEPTNO = 10", 41);
    const std::filesystem::path file = folder() / "delete.sql";
    testsupport::writeFile(file, text);
    apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(guitest::waitUntil([this, &text] { return queryEdit().text().str() == text; }));
    ASSERT_TRUE(waitForWorkers());

    query().setFocus();
    ASSERT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    // A run that is not refused replaces this text.
    const char* const untouched = "<the results window's text before the run>";
    resultsEdit().setText(untouched);
    apptest::pressKey(Qt::Key_F10);
    ASSERT_TRUE(guitest::waitUntil([&] { return boxes_->count() > 0 || resultsText() != untouched; }));
    ASSERT_TRUE(waitForWorkers());
    EXPECT_EQ(departments(), before);
    EXPECT_EQ(resultsText(), untouched);
    ASSERT_EQ(boxes_->count(), 1u);
    const apptest::BoxRecord& box = boxes_->boxes()[0];
    EXPECT_TRUE(
        box.text.startsWith("Exception Type : IInvalidParameter, Error ID = 0 The statement holds a NUL "
                            "character at line 1, column 23 and was not run: the database would run "
                            "only the text before it. Exception was thrown"))
        << box.text.toStdString();
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_FALSE(box.pleaseWaitShown);
    EXPECT_FALSE(query().pleaseWait().isVisible());
    EXPECT_FALSE(results().isVisible());
    EXPECT_FALSE(query().menuBar().isItemEnabled(MI_SWITCHWINDOW));
    EXPECT_FALSE(std::filesystem::exists(resultsFile()));
}

TEST_F(RunQueryTest, OverlappingRunsEachLoadAWholeResultsFile)
{
    // Each run rewrites the one results file; a run must not empty it while another
    // still writes or loads it.
    runWithKeys("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 20000)\n"
                "SELECT I, 'row ' || I AS LABEL FROM N");
    expectResultsShown();
    const std::string single = resultsText();
    ASSERT_NE(single.find("\n\n20000 rows returned\n\n"), std::string::npos);

    query().setFocus();
    ASSERT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    for (int i = 0; i < 3; ++i)
        apptest::pressKey(Qt::Key_F10);
    ASSERT_TRUE(guitest::waitUntil([] { return IThread::runningCount() > 0; }));
    ASSERT_TRUE(waitForWorkers(60000));
    EXPECT_EQ(resultsText(), single);
    EXPECT_EQ(resultsFileText(), single);
    EXPECT_EQ(boxes_->count(), 0u);
}

TEST_F(RunQueryTest, SwitchCommandMovesTheFocusBetweenTheWindows)
{
    // Before the first run the results window is hidden: 413 does nothing.
    query().postEvent(WM_COMMAND, IEventParameter1(static_cast<unsigned short>(MI_SWITCHWINDOW), 0));
    ASSERT_TRUE(waitForCommandsToEnd());
    EXPECT_FALSE(results().isVisible());
    EXPECT_TRUE(hasFocus(queryEdit()));

    runWithKeys("SELECT 1 AS ONE");
    expectResultsShown();
    apptest::chooseMenuItem(results().menuBar(), MI_SWITCHWINDOW); // "~Query"
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(queryEdit()); }));
    apptest::chooseMenuItem(query().menuBar(), MI_SWITCHWINDOW); // "~Results"
    EXPECT_TRUE(guitest::waitUntil([this] { return hasFocus(resultsEdit()); }));
}

TEST_F(RunQueryTest, F3InTheResultsWindowClosesBothWindows)
{
    runWithKeys("SELECT 1 AS ONE");
    expectResultsShown();
    apptest::pressKey(Qt::Key_F3);
    EXPECT_TRUE(guitest::waitUntil([this] { return !results().isValid() && !query().isValid(); }));
}

TEST_F(RunQueryTest, ResultsWindowSavesItsText)
{
    runWithKeys("SELECT 1 AS ONE");
    expectResultsShown();
    const std::filesystem::path file = folder() / "saved-results.txt";
    apptest::answerFileDialog(QString::fromStdString(file.string()));
    apptest::pressKey(Qt::Key_W, Qt::ControlModifier); // Save: no name yet, so Save as
    ASSERT_TRUE(guitest::waitUntil([&] { return std::filesystem::exists(file); }));
    EXPECT_EQ(testsupport::readFile(file), testsupport::readFile(resultsFile()));
}

} // namespace
