// Minimised windows: a frame that is shown or given the focus comes back from
// minimised, and a dialog frame, which offers no minimise, never stays minimised.

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include "GuiTestSupport.hpp"
#include "IApplication.hpp"
#include "IFrameWindow.hpp"
#include "ParameterRows.hpp"
#include "QtAccess.hpp"
#include "TestHandlers.hpp"
#include "TestResources.hpp"

using namespace testres;

namespace {

// Fixture with two visible plain frames: the one under test, and another that can take the focus
// away from it.
class MinimisedWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install();
        frame = std::make_unique<IFrameWindow>(IResourceId(plainFrameId), IWindow::desktopWindow(), nullptr,
                                               IFrameWindow::noDialogResource, plainStyle);
        other = std::make_unique<IFrameWindow>(IResourceId(plainFrameId), IWindow::desktopWindow(), nullptr,
                                               IFrameWindow::noDialogResource, plainStyle);
        frame->show();
        other->show();
    }
    void TearDown() override
    {
        other.reset();
        frame.reset();
        guitest::processEvents();
        ASSERT_FALSE(ICurrentApplication::current().takeEscapedException());
    }
    QWidget* frameWidget() { return qt::widgetOf(*frame); }

    std::unique_ptr<IFrameWindow> frame;
    std::unique_ptr<IFrameWindow> other;
};

// One way to bring a frame back. A plain function pointer is enough, since the lambdas in the rows
// capture nothing.
struct Return : testsupport::NamedRow {
    void (*bringBack)(IFrameWindow&);
};

class ReturnFromMinimisedTest : public MinimisedWindowsTest, public ::testing::WithParamInterface<Return> {};

} // namespace

TEST_P(ReturnFromMinimisedTest, TheFrameComesBackWithItsOtherStates)
{
    frameWidget()->showMaximized();
    // Adds minimised to the states the frame already has, so that it is maximised and minimised at
    // once and there is something to come back to.
    frameWidget()->setWindowState(frameWidget()->windowState() | Qt::WindowMinimized);
    // The other frame takes the focus, so that bringing the first one back is a real change of
    // focus.
    other->setFocus();
    ASSERT_TRUE(frameWidget()->isMinimized());
    GetParam().bringBack(*frame);
    EXPECT_FALSE(frameWidget()->isMinimized());
    // The whole state is compared: a frame that came back in its normal size, or with any further
    // state, would fail.
    EXPECT_EQ(frameWidget()->windowState(), Qt::WindowMaximized) << "the frame was maximised before";
    EXPECT_TRUE(frame->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, ReturnFromMinimisedTest,
                         ::testing::Values(Return{"Shown", [](IFrameWindow& f) { f.show(); }},
                                           Return{"GivenTheFocus", [](IFrameWindow& f) { f.setFocus(); }}),
                         testsupport::rowName);

TEST_F(MinimisedWindowsTest, AFrameGivenTheFocusIsTheActiveWindowAgain)
{
    frameWidget()->showMinimized();
    other->setFocus();
    // Activation comes from the window system some time after the request, hence the wait. Without
    // this step the final check could pass just because the frame had been active all along.
    ASSERT_TRUE(guitest::waitUntil([&] { return QApplication::activeWindow() == qt::widgetOf(*other); }));
    frame->setFocus();
    EXPECT_FALSE(frameWidget()->isMinimized());
    EXPECT_TRUE(guitest::waitUntil([&] { return QApplication::activeWindow() == frameWidget(); }));
}

TEST_F(MinimisedWindowsTest, HidingAMinimisedFrameLeavesItMinimised)
{
    frameWidget()->showMinimized();
    frame->hide();
    // Showing and focusing restore a frame; hiding must not, and must leave the minimised state in
    // place.
    EXPECT_TRUE(frameWidget()->isMinimized());
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MinimisedWindowsTest, ADialogFrameOffersNoMinimiseMaximiseOrWindowMenu)
{
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), frame.get());
    const Qt::WindowFlags flags = qt::widgetOf(dialog)->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    // The flag makes Qt take the buttons from the other hints alone, which the checks above rely
    // on.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "without it Qt adds every button to a dialog";
}

TEST_F(MinimisedWindowsTest, AModalDialogFrameAndItsOwnerDoNotStayMinimised)
{
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), frame.get());
    std::vector<std::string> log;
    CommandRecorder recorder(log, "dialog");
    // Has the recorder dismiss the dialog on its OK or Cancel command. That ends showModally and
    // makes it return the id of the button.
    recorder.dismissOnOkCancel = true;
    recorder.frame = &dialog;
    recorder.handleEventsFor(&dialog);
    bool cameBack = false;
    // Arranged before showModally, which does not return until the dialog is dismissed.
    guitest::answerNextModal([&](QWidget* modal) {
        // As a window manager does that minimises a dialog with the window it belongs to.
        frameWidget()->showMinimized();
        modal->showMinimized();
        // Both windows must be back at the same moment, while the dialog is still open. Cancel is
        // pressed in either case, so a failure does not leave the modal loop running.
        cameBack =
            guitest::waitUntil([&] { return !modal->isMinimized() && !frameWidget()->isMinimized(); }, 10000);
        guitest::pressButton(modal, "Cancel");
    });
    EXPECT_EQ(dialog.showModally(), DID_CANCEL);
    EXPECT_TRUE(cameBack) << "minimised: dialog " << qt::widgetOf(dialog)->isMinimized() << ", owner "
                          << frameWidget()->isMinimized();
    // A frame that is not a dialog may be minimised and stays so.
    frameWidget()->showMinimized();
    // Gives a restore that might still be queued its chance to run before the state is checked.
    guitest::processEvents();
    EXPECT_TRUE(frameWidget()->isMinimized());
}
