// The please-wait dialog: a hidden child of its parent frame until shown, placed at
// its template's position, showing the progress text it is given; and the scope that
// shows it while a worker waits.

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

#include "ApplicationResources.hpp"
#include "DialogUnits.hpp"
#include "GuiTestSupport.hpp"
#include "IException.hpp"
#include "IFrameWindow.hpp"
#include "PleaseWaitDialog.hpp"
#include "PleaseWaitScope.hpp"
#include "QtAccess.hpp"

namespace {

// Tests build their dialogs as locals on top of this frame, and TearDown runs after a test's body,
// so a dialog object is gone before its parent frame is released. One test releases the frame
// itself, which leaves the pointer null.
class PleaseWaitDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the frame because the frame and the dialogs are built from resource ids. It
        // runs again for each test, so registering has to stay repeatable.
        registerApplicationResources();
        frame = std::make_unique<IFrameWindow>(IResourceId(WND_QUERY), IWindow::desktopWindow(), nullptr,
                                               IRectangle(0, 0, 640, 480), IFrameWindow::classDefaultStyle);
    }
    void TearDown() override
    {
        // Harmless when the test has already reset the pointer. The events are processed
        // afterwards so that work queued while the window was closing does not run into the next
        // test.
        frame.reset();
        guitest::processEvents();
    }
    std::unique_ptr<IFrameWindow> frame;
};

} // namespace

TEST_F(PleaseWaitDialogTest, HiddenChildOfTheFrameUntilShown)
{
    PleaseWaitDialog dialog(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get());
    frame->show(); // as the query window shows itself after building its dialog
    QWidget* widget = qt::widgetOf(dialog);
    QWidget* frameWidget = qt::widgetOf(*frame);
    EXPECT_EQ(widget->parentWidget(), frameWidget);
    EXPECT_FALSE(widget->isWindow());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.titleText(), "Please Wait");
    EXPECT_EQ(dialog.text(), "");
    // At (70, 70) dialog units from the frame's lower left.
    gui::DialogUnits units = gui::DialogUnits::current();
    EXPECT_EQ(widget->x(), units.toPixelsX(70));
    // The template counts y upwards from the lower edge, Qt downwards from the top, so the gap
    // below the dialog is compared. In a frame 480 high, a dialog at y 300 and 100 high leaves a
    // gap of 80.
    EXPECT_EQ(frameWidget->height() - widget->y() - widget->height(), units.toPixelsY(70));
    // Its text lies 10 units above the bottom of the area below the title bar, 182 by 40 units.
    QLabel* label = nullptr;
    // The label is found by the id in its windowId property, since its text is still empty and
    // could not identify it.
    for (QLabel* each : widget->findChildren<QLabel*>())
        if (each->property("windowId").toULongLong() == 101) label = each;
    ASSERT_NE(label, nullptr);
    QWidget* area = label->parentWidget();
    // The template's 195 by 60 units are the size of the label's parent, the area without the
    // title bar, so they are not compared with the dialog widget.
    EXPECT_EQ(area->width(), units.toPixelsX(195));
    EXPECT_EQ(area->height(), units.toPixelsY(60));
    EXPECT_EQ(label->x(), units.toPixelsX(5));
    // With 60 units of height, 10 below the label and 40 for the label itself, 10 remain above it.
    EXPECT_EQ(area->height() - label->y() - label->height(), units.toPixelsY(10));
    EXPECT_EQ(label->size(), QSize(units.toPixelsX(182), units.toPixelsY(40)));
    EXPECT_TRUE(label->wordWrap());
    dialog.show();
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PleaseWaitDialogTest, InitialTextOnlyWhenItHasText)
{
    PleaseWaitDialog none(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get(), nullptr);
    EXPECT_EQ(none.text(), "");
    // Null and the empty string must end in the same state, a dialog without text.
    PleaseWaitDialog empty(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get(), "");
    EXPECT_EQ(empty.text(), "");
    PleaseWaitDialog running(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get(), "Running Query");
    EXPECT_EQ(running.text(), "Running Query");
    EXPECT_EQ(running.staticText().id(), 101u);
}

TEST_F(PleaseWaitDialogTest, SetTextReplacesTheTextAndLeavesTheVisibility)
{
    PleaseWaitDialog dialog(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get());
    frame->show();
    // The value returned is compared with the text just set, not with the one it replaced.
    EXPECT_EQ(dialog.setText("Attempting to connect to Database : SAMPLE"),
              "Attempting to connect to Database : SAMPLE");
    dialog.show();
    dialog.setFocus();
    // Emptying the text of a visible dialog must not hide it; the check after this line depends on
    // the earlier show().
    EXPECT_EQ(dialog.setText(""), "");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PleaseWaitDialogTest, OkAndCancelHideIt)
{
    PleaseWaitDialog dialog(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get());
    frame->show();
    for (unsigned long id : {DID_OK, DID_CANCEL}) {
        // Needed in both rounds, because the command of the round before has hidden the dialog.
        dialog.show();
        // The command is posted, so nothing has happened to the dialog until processEvents()
        // delivers it.
        dialog.postEvent(WM_COMMAND, id);
        guitest::processEvents();
        EXPECT_FALSE(dialog.isVisible());
        // Hidden but not destroyed: the second round shows the same object again.
        EXPECT_TRUE(dialog.isValid());
    }
}

TEST_F(PleaseWaitDialogTest, ScopeShowsTheTextUntilItEnds)
{
    PleaseWaitDialog dialog(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get());
    frame->show();
    {
        // The scope needs a name. An unnamed temporary would end at the semicolon and hide the
        // dialog before the checks.
        const PleaseWaitScope wait(dialog, "Running Query");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.text(), "Running Query");
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.text(), "Running Query"); // the text stays for the next show
}

TEST_F(PleaseWaitDialogTest, ScopeHidesItWhenAnExceptionPasses)
{
    PleaseWaitDialog dialog(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get());
    frame->show();
    try {
        const PleaseWaitScope wait(dialog, "Running Query");
        throw std::runtime_error("the statement failed");
    } catch (const std::runtime_error&) {
        EXPECT_FALSE(dialog.isVisible()); // hidden before the handler runs
    }
}

TEST_F(PleaseWaitDialogTest, ScopeEndedEarlyLeavesTheDialogAloneAtItsEnd)
{
    PleaseWaitDialog dialog(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get());
    frame->show();
    {
        PleaseWaitScope wait(dialog, "Running Query");
        wait.end();
        EXPECT_FALSE(dialog.isVisible());
        dialog.show(); // shown again by someone else: the scope's end must not hide it
    }
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PleaseWaitDialogTest, ScopeThatCannotHideThrowsUnlessAnotherExceptionPasses)
{
    {
        PleaseWaitDialog dialog(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get());
        frame->show();
        // The scope ends as the lambda returns, so its failure to hide leaves the lambda as an
        // exception that EXPECT_THROW can catch. Destructors are noexcept by default; one that
        // throws has to be declared otherwise, or the program terminates.
        auto scopeOverAGoneWindow = [&] {
            const PleaseWaitScope wait(dialog, "Running Query");
            frame.reset(); // the dialog's window goes with its parent, as at shut-down
        };
        EXPECT_THROW(scopeOverAGoneWindow(), IInvalidRequest);
    }
    // The first half destroyed the frame, so the second half needs a new one to build its dialog
    // on.
    frame = std::make_unique<IFrameWindow>(IResourceId(WND_QUERY), IWindow::desktopWindow(), nullptr,
                                           IRectangle(0, 0, 640, 480), IFrameWindow::classDefaultStyle);
    PleaseWaitDialog dialog(IResourceId(DLG_PLEASEWAIT), frame.get(), frame.get());
    frame->show();
    auto failingScopeOverAGoneWindow = [&] {
        // Here the scope ends during unwinding. A second exception leaving its destructor would
        // call std::terminate, so it must keep its own failure to itself and let the runtime_error
        // arrive.
        const PleaseWaitScope wait(dialog, "Running Query");
        frame.reset();
        throw std::runtime_error("the statement failed");
    };
    EXPECT_THROW(failingScopeOverAGoneWindow(), std::runtime_error);
}
