// The application's message boxes: exception reports and its own messages, with
// their icons, buttons, texts and titles.

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "ApplicationResources.hpp"
#include "ExceptionText.hpp"
#include "GuiTestSupport.hpp"
#include "IFrameWindow.hpp"
#include "ITitle.hpp"
#include "MessageBoxes.hpp"
#include "ParameterRows.hpp"

namespace {

// seen tells a box that never came up from one whose values happen to equal the defaults.
struct Shown {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString text;
    QString title;
    bool seen = false;
};

// Reads the next box, then closes it as the user would (Escape or its button).
void readAndClose(Shown& shown, bool byEscape = false)
{
    // Call this before the code that opens the box, because that code returns only after the box
    // is closed. shown is captured by reference and must live until then; byEscape is copied, as
    // the parameter is gone by the time the lambda runs.
    guitest::answerNextModal([&shown, byEscape](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed ASSERT leaves only the lambda; seen then stays false for the caller to check.
        ASSERT_NE(box, nullptr);
        shown.seen = true;
        shown.icon = box->icon();
        shown.text = box->text();
        shown.title = box->windowTitle();
        // Lets one Shown serve several boxes in a row without keeping the buttons of the one
        // before.
        shown.buttons.clear();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        if (byEscape)
            box->reject();
        else
            box->buttons().first()->click();
    });
}

// The owner is a real frame with the query window's title, so the tests can tell a title taken
// from the owner from one passed in.
class MessageBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerApplicationResources();
        owner =
            std::make_unique<IFrameWindow>(IResourceId(WND_QUERY), IWindow::desktopWindow(), nullptr,
                                           IFrameWindow::noDialogResource, IFrameWindow::classDefaultStyle);
        title = std::make_unique<ITitle>(owner.get(), IResourceId(STR_QUERY_TITLE));
        owner->show();
    }
    void TearDown() override
    {
        // The title was built on the owner, so it goes first; pending events are run once both are
        // gone.
        title.reset();
        owner.reset();
        guitest::processEvents();
    }
    std::unique_ptr<IFrameWindow> owner;
    std::unique_ptr<ITitle> title;
    Shown shown;
};

// A factory instead of a stored exception, so the exception is made inside the running test and
// not while the rows are set up.
struct ReportCase : testsupport::NamedRow {
    std::function<IException()> make;
};

class ExceptionBoxTest : public MessageBoxesTest, public ::testing::WithParamInterface<ReportCase> {};

} // namespace

// The expected text is built by a separate call of exceptionText and compared whole, so nothing
// may be cut or reformatted on the way to the box. This is the test that closes its box with
// Escape, and the error id must come back all the same.
TEST_P(ExceptionBoxTest, ShowsTheWholeReportWithErrorIconOkAndNoTitle)
{
    IException exception = GetParam().make();
    IString report;
    exceptionText(report, exception);
    readAndClose(shown, true);
    EXPECT_EQ(showException(exception), exception.errorId());
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(shown.title, QString());
    EXPECT_EQ(shown.text.toStdString(), report.str());
}

// The first row has a null text and no location, the barest report. The second has a line break in
// its text, two locations and an id with all 32 bits set; its IAccessError is returned as a plain
// IException.
INSTANTIATE_TEST_SUITE_P(
    Reports, ExceptionBoxTest,
    ::testing::Values(ReportCase{"WithoutTextsOrLocations", [] { return IException(nullptr, 42); }},
                      ReportCase{"SeveralLocationsAndLineBreaks",
                                 [] {
                                     IAccessError e("first line\nsecond line", 0xFFFFFFFFul);
                                     e.addLocation(IExceptionLocation("APP\\CLI\\ONE", "one()", 10));
                                     e.addLocation(IExceptionLocation("APP\\CLI\\TWO", "two()", 20));
                                     return IException(e);
                                 }}),
    testsupport::rowName);

TEST_F(MessageBoxesTest, ShowExceptionTextKeepsTheBoxsTitleAndOwner)
{
    IMessageBox box(owner.get());
    box.setTitle("Own title");
    readAndClose(shown);
    // Comparing addresses checks that the caller gets its own box back and not a copy.
    EXPECT_EQ(&showExceptionText(box, IException("text", 1)), &box);
    EXPECT_EQ(shown.title, QStringLiteral("Own title"));
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
}

// With a null title the box takes "Query Window", the text that SetUp gave the owner's title bar.
TEST_F(MessageBoxesTest, NullTitleShowsTheOwnersTitleBarText)
{
    readAndClose(shown);
    showMessage(owner.get(), "Successfully connected to Database : SAMPLE", nullptr,
                IMessageBox::information);
    EXPECT_EQ(shown.title, QStringLiteral("Query Window"));
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    EXPECT_EQ(shown.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(shown.text, QStringLiteral("Successfully connected to Database : SAMPLE"));
}

// Id 0 is not looked up as a string; it gives the same title as a null pointer.
TEST_F(MessageBoxesTest, TitleIdZeroIsNoTitle)
{
    readAndClose(shown);
    showMessage(owner.get(), "text", IResourceId(0), IMessageBox::information);
    EXPECT_EQ(shown.title, QStringLiteral("Query Window"));
}

// The first call takes both strings from the resources, the second a literal text with a title id.
// In both the title id decides, whatever the owner is.
TEST_F(MessageBoxesTest, StringIdsGiveTextAndTitle)
{
    readAndClose(shown);
    showMessage(owner.get(), IResourceId(STR_CANNOT_PASTE), IResourceId(STR_ERROR_TITLE),
                IMessageBox::information);
    EXPECT_EQ(shown.title, QStringLiteral("Error!"));
    EXPECT_EQ(shown.text, QStringLiteral("Cannot paste from Clipboard, Clipboard is probably empty"));
    EXPECT_EQ(shown.icon, QMessageBox::Information);

    // Each call answers one box only, so the second message needs its own.
    readAndClose(shown);
    showMessage(IWindow::desktopWindow(), "Cannot open file /tmp/x.sql", IResourceId(STR_ERROR_TITLE),
                IMessageBox::information);
    EXPECT_EQ(shown.title, QStringLiteral("Error!"));
    EXPECT_EQ(shown.text, QStringLiteral("Cannot open file /tmp/x.sql"));
}
