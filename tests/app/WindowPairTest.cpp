// The query window and its results window as main builds them: titles, menus, styles,
// fonts, the hidden results window, closing one window closing the other, and a
// minimised partner coming back.
#include "IFont.hpp"
#include "ParameterRows.hpp"
#include "QueryWindowFixture.hpp"
#include "ResourceIds.hpp"
#include "SystemMonospacedFont.hpp"

namespace {

using WindowPairTest = QueryWindowFixture;

// Checks the state before any connect: Run Query and the switch to the results are disabled in the
// query window, while the results window's way back is enabled from the start. The tilde in the
// item texts marks the mnemonic.
TEST_F(WindowPairTest, QueryWindowIsShownAndTheResultsWindowHidden)
{
    EXPECT_TRUE(query().isVisible());
    EXPECT_FALSE(results().isVisible());
    EXPECT_EQ(query().titleText().str(), "Query Window");
    EXPECT_EQ(results().titleText().str(), "Results Window");
    EXPECT_FALSE(query().menuBar().isItemEnabled(MI_RUNQUERY));
    EXPECT_FALSE(query().menuBar().isItemEnabled(MI_SWITCHWINDOW));
    EXPECT_TRUE(results().menuBar().isItemEnabled(MI_SWITCHWINDOW));
    EXPECT_EQ(query().menuBar().itemText(MI_SWITCHWINDOW).str(), "~Results");
    EXPECT_EQ(results().menuBar().itemText(MI_SWITCHWINDOW).str(), "~Query");
    EXPECT_FALSE(results().menuBar().containsItem(MI_CONNECT));
    EXPECT_FALSE(query().pleaseWait().isVisible());
    EXPECT_EQ(queryEdit().id(), WND_QUERY_MLE);
    EXPECT_EQ(resultsEdit().id(), WND_RESULTS_MLE);
    EXPECT_TRUE(queryEdit().isWriteable());
    EXPECT_TRUE(resultsEdit().isReadOnly());
}

// The first style words, 0x880A and 0x8802, differ in the single bit 0x0008; the second words are
// equal. The results window is also compared with the constant resultsFrameStyle, so a change to
// that constant alone fails here too.
TEST_F(WindowPairTest, ResultsWindowHasTheQueryWindowsStyleWithoutAWindowListEntry)
{
    EXPECT_TRUE(query().style() == IFrameWindow::Style(0x880A, 0x33));
    EXPECT_TRUE(results().style() == IFrameWindow::Style(0x8802, 0x33));
    EXPECT_TRUE(results().style() == resultsFrameStyle);
    EXPECT_TRUE(IMultiLineEdit::defaultStyle() == IMultiLineEdit::Style(0x8000000F));
}

TEST_F(WindowPairTest, BothEditControlsStartInSystemMonospacedWithoutWordWrap)
{
    for (IMultiLineEdit* edit : {&queryEdit(), &resultsEdit()}) {
        // Built from the control, so it holds the font that the control really uses and not the
        // one it was meant to get.
        const IFont font(edit);
        EXPECT_EQ(font.name().str(), "System Monospaced");
        EXPECT_EQ(font.pointSize(), 10u);
        EXPECT_FALSE(edit->isWordWrap());
    }
}

TEST_F(WindowPairTest, F3InTheQueryWindowClosesBothWindows)
{
    apptest::pressKey(Qt::Key_F3);
    // Polls until both windows are gone instead of checking once, because closing the partner may
    // take further events.
    EXPECT_TRUE(guitest::waitUntil([this] { return !query().isValid() && !results().isValid(); }));
}

TEST_F(WindowPairTest, ExitMenuItemClosesBothWindows)
{
    apptest::chooseMenuItem(query().menuBar(), SC_CLOSE);
    EXPECT_TRUE(guitest::waitUntil([this] { return !query().isValid() && !results().isValid(); }));
}

// The close starts from the window that was not shown yet, so the link between the two must not
// depend on visibility.
TEST_F(WindowPairTest, ClosingTheHiddenResultsWindowClosesTheQueryWindow)
{
    results().close();
    EXPECT_TRUE(guitest::waitUntil([this] { return !query().isValid() && !results().isValid(); }));
}

TEST_F(WindowPairTest, HelpAboutDoesNothing)
{
    apptest::chooseMenuItem(query().menuBar(), MI_ABOUT);
    // Without this wait the box count could be read before the command had run, and 0 would prove
    // nothing.
    ASSERT_TRUE(waitForCommandsToEnd());
    EXPECT_EQ(boxes_->count(), 0u);
    EXPECT_TRUE(query().isValid());
    EXPECT_TRUE(hasFocus(queryEdit()));
}

// A partner that the user minimised comes back when the tool moves the focus to it.
class MinimisedPartnerTest;

// act is a plain function pointer, so the rows' lambdas cannot capture and get the running test as
// an argument. That is why the test class is declared ahead of this struct, which it needs in turn
// as its parameter type.
struct PartnerCase : testsupport::NamedRow {
    bool resultsMinimised; // else the query window is
    void (*act)(MinimisedPartnerTest&);
    bool focusInResults; // where the focus is afterwards
};

// The using declarations make query and results public here, as the rows' lambdas call them from
// outside the class.
class MinimisedPartnerTest : public WindowPairTest, public ::testing::WithParamInterface<PartnerCase> {
public:
    using WindowPairTest::query;
    using WindowPairTest::results;
};

// Runs a query first so that the results window is up, minimises one window, puts the focus in the
// other, and then lets the row's action bring the minimised one back.
TEST_P(MinimisedPartnerTest, ComesBackWithTheFocus)
{
    const PartnerCase& row = GetParam();
    ASSERT_EQ(connectWithKeys("SAMPLE"), "Successfully connected to Database : SAMPLE");
    runWithKeys("SELECT DEPTNO FROM DEPARTMENT WHERE DEPTNO = 10");
    ASSERT_TRUE(guitest::waitUntil([this] { return hasFocus(resultsEdit()); }));
    // The casts give both arms a common type, so one pair of references serves either direction.
    // With resultsMinimised true, minimised is the results window and working the query window.
    MLEFrame& minimised = row.resultsMinimised ? results() : static_cast<MLEFrame&>(query());
    MLEFrame& working = row.resultsMinimised ? static_cast<MLEFrame&>(query()) : results();
    apptest::widgetOf(minimised)->showMinimized();
    working.setFocus();
    // The focus must have arrived before act runs, because the F10 row sends its key without
    // naming a window.
    ASSERT_TRUE(guitest::waitUntil([&] { return hasFocus(working.mle()); }));
    row.act(*this);
    EXPECT_TRUE(guitest::waitUntil([&] { return !apptest::widgetOf(minimised)->isMinimized(); }))
        << "the window stayed minimised";
    EXPECT_TRUE(
        guitest::waitUntil([&] { return hasFocus(row.focusInResults ? resultsEdit() : queryEdit()); }));
    // The Run Query row starts a worker again, which must end before the fixture is taken down.
    EXPECT_TRUE(waitForWorkers());
}

// In each row the focus ends in the window that was minimised, so focusInResults equals
// resultsMinimised. The first and third rows use the same item id, each from the other window's
// menu bar; the second gets there by running a query.
INSTANTIATE_TEST_SUITE_P(
    Ways, MinimisedPartnerTest,
    ::testing::Values(PartnerCase{"ResultsItemInTheQueryWindow", true,
                                  [](MinimisedPartnerTest& test) {
                                      apptest::chooseMenuItem(test.query().menuBar(), MI_SWITCHWINDOW);
                                  },
                                  true},
                      PartnerCase{"RunQueryInTheQueryWindow", true,
                                  [](MinimisedPartnerTest&) { apptest::pressKey(Qt::Key_F10); }, true},
                      PartnerCase{"QueryItemInTheResultsWindow", false,
                                  [](MinimisedPartnerTest& test) {
                                      apptest::chooseMenuItem(test.results().menuBar(), MI_SWITCHWINDOW);
                                  },
                                  false}),
    testsupport::rowName);

} // namespace
