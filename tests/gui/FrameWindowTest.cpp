// Frames and the handler chain: the order handlers see events, close and destroy,
// modal and modeless dialogs, and where dialog templates put their windows.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include "DialogUnits.hpp"
#include "GuiTestSupport.hpp"
#include "IApplication.hpp"
#include "IException.hpp"
#include "IFrameHandler.hpp"
#include "IFrameWindow.hpp"
#include "IStaticText.hpp"
#include "ParameterRows.hpp"
#include "QtAccess.hpp"
#include "TestHandlers.hpp"
#include "TestResources.hpp"

using namespace testres;

namespace {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { install(); }
    void TearDown() override
    {
        // Delivers what is still posted before looking for an exception, so one raised by a late
        // event fails the test that caused it and not the one after.
        guitest::processEvents();
        ASSERT_FALSE(ICurrentApplication::current().takeEscapedException());
    }
};

// Built without looking for a dialog template, so the tests get an ordinary frame whatever the
// resources hold under this id.
std::unique_ptr<IFrameWindow> plainFrame()
{
    return std::make_unique<IFrameWindow>(IResourceId(plainFrameId), IWindow::desktopWindow(), nullptr,
                                          IFrameWindow::noDialogResource, plainStyle);
}

// The id travels in the low half of the first parameter and is cut to 16 bits. The event is only
// queued: callers run processEvents before they look at the result. Passing WM_SYSCOMMAND sends a
// system command in the same form.
void postCommand(IWindow& window, unsigned long id, unsigned long eventId = WM_COMMAND)
{
    window.postEvent(eventId, IEventParameter1(static_cast<unsigned short>(id), 0),
                     IEventParameter2(CMDSRC_OTHER, 0));
}

} // namespace

TEST_F(FrameTest, HandlerAttachedLastSeesCommandFirstAndHandlingEndsTheWalk)
{
    auto frame = plainFrame();
    std::vector<std::string> log;
    // The true makes second report the command as handled, which ends the walk. Handlers are asked
    // from the last attached to the first, so first sees nothing until second is detached.
    CommandRecorder first(log, "first"), second(log, "second", true), third(log, "third");
    first.handleEventsFor(frame.get());
    second.handleEventsFor(frame.get());
    third.handleEventsFor(frame.get());

    postCommand(*frame, 7);
    guitest::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"third:7", "second:7"}));

    log.clear();
    // With second gone the walk goes on from third to first, neither of which ends it.
    second.stopHandlingEventsFor(frame.get());
    postCommand(*frame, 8);
    guitest::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"third:8", "first:8"}));
}

TEST_F(FrameTest, HandlerDestroyedWhileAttachedIsNoLongerAsked)
{
    auto frame = plainFrame();
    std::vector<std::string> log;
    CommandRecorder kept(log, "kept");
    kept.handleEventsFor(frame.get());
    {
        // Goes out of scope while still attached. Its destruction has to take it off the frame's
        // chain, or the next command would be passed to a dead object.
        CommandRecorder gone(log, "gone");
        gone.handleEventsFor(frame.get());
    }
    postCommand(*frame, 3);
    guitest::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"kept:3"}));
}

TEST_F(FrameTest, SendEventReturnsTheHandlersResult)
{
    struct Answering : IHandler {
        bool dispatchHandlerEvent(IEvent& event) override
        {
            // Returning false hands every other event on, so the frame's ordinary events are not
            // disturbed.
            if (event.eventId() != 0x1234) return false;
            event.setResult(IEventResult(static_cast<unsigned short>(event.parameter1().lowNumber() + 1), 0));
            return true;
        }
    } answering;
    auto frame = plainFrame();
    answering.handleEventsFor(frame.get());
    // sendEvent runs the handlers before it returns, so no event processing is needed. 41 goes in,
    // the handler puts 41 + 1 in the low half and 0 in the high half, and 42 comes back.
    EXPECT_EQ(frame->sendEvent(0x1234, 41).asUnsignedLong(), 42u);
}

TEST_F(FrameTest, CloseSendsCloseThenDestroyThroughTheHandlers)
{
    auto frame = plainFrame();
    EventRecorder recorder;
    recorder.handleEventsFor(frame.get());
    frame->show();
    frame->close();
    EXPECT_TRUE(recorder.saw(WM_CLOSE));
    EXPECT_TRUE(recorder.saw(WM_DESTROY));
    EXPECT_FALSE(frame->isValid());
    // Closing what is gone does nothing.
    frame->close();
    // The object outlives its window: a second close is harmless, but showing it raises.
    EXPECT_THROW(frame->show(), IInvalidRequest);
}

TEST_F(FrameTest, HandlerThatTakesCloseKeepsTheFrame)
{
    struct KeepOpen : IFrameHandler {
        // Returning true marks the close as handled, so the default step that destroys the window
        // does not follow.
        bool closed(IFrameEvent&) override { return true; }
    } keepOpen;
    auto frame = plainFrame();
    keepOpen.handleEventsFor(frame.get());
    frame->close();
    EXPECT_TRUE(frame->isValid());
}

TEST_F(FrameTest, SystemCommandCloseClosesTheFrame)
{
    auto frame = plainFrame();
    EventRecorder recorder;
    recorder.handleEventsFor(frame.get());
    // Posted as a system command, with SC_CLOSE in the place of the command id. The handlers see
    // it first, and the frame's default handling then closes the window.
    postCommand(*frame, SC_CLOSE, WM_SYSCOMMAND);
    guitest::processEvents();
    EXPECT_TRUE(recorder.saw(WM_SYSCOMMAND));
    EXPECT_TRUE(recorder.saw(WM_DESTROY));
    EXPECT_FALSE(frame->isValid());
}

TEST_F(FrameTest, WindowSystemCloseRequestGoesThroughTheHandlers)
{
    auto frame = plainFrame();
    EventRecorder recorder;
    recorder.handleEventsFor(frame.get());
    frame->show();
    // Closes the Qt widget directly instead of calling the frame's close(), much as a click on the
    // title bar's close button would. The request still has to reach the handlers as WM_CLOSE
    // before the window goes.
    qt::widgetOf(*frame)->close();
    EXPECT_TRUE(recorder.saw(WM_CLOSE));
    EXPECT_FALSE(frame->isValid());
}

TEST_F(FrameTest, ClosingADialogTemplateFrameIsCancel)
{
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), nullptr);
    std::vector<std::string> log;
    CommandRecorder recorder(log, "dialog");
    recorder.handleEventsFor(&dialog);
    // For a frame made from a dialog template, close() turns into command 2. This recorder only
    // logs it and nothing dismisses the dialog, so the window is still valid afterwards.
    dialog.close();
    EXPECT_EQ(log, (std::vector<std::string>{"dialog:2"}));
    EXPECT_TRUE(dialog.isValid());
}

struct ModalEnding : testsupport::NamedRow {
    // Gets both the Qt widget and the frame, because some endings press keys or buttons and others
    // go through the frame's own calls.
    std::function<void(QWidget*, IFrameWindow&)> end;
    unsigned long expected;
};

class ModalFrameTest : public FrameTest, public ::testing::WithParamInterface<ModalEnding> {};

TEST_P(ModalFrameTest, ShowModallyReturnsTheDismissResult)
{
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), nullptr);
    std::vector<std::string> log;
    CommandRecorder recorder(log, "dialog");
    // Makes the recorder dismiss the frame given on the next line when an OK or Cancel command
    // arrives. The rows that end by a command rely on it to get showModally to return.
    recorder.dismissOnOkCancel = true;
    recorder.frame = &dialog;
    recorder.handleEventsFor(&dialog);
    EXPECT_FALSE(dialog.isVisible());
    auto ending = GetParam().end;
    // Arranged first, because showModally returns only after the dialog has been dismissed.
    guitest::answerNextModal([&](QWidget* modal) { ending(modal, dialog); });
    unsigned long result = dialog.showModally();
    EXPECT_EQ(result, GetParam().expected);
    // The result stays readable from the frame after the modal loop has ended.
    EXPECT_EQ(dialog.result(), GetParam().expected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
}

// The rows reach the same two results by different ways: button, posted command and key. The last
// one calls dismiss itself with 17, a value that is neither OK nor Cancel, to show that the number
// is passed through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Endings, ModalFrameTest,
    ::testing::Values(
        ModalEnding{"OkButton", [](QWidget* modal, IFrameWindow&) { guitest::pressButton(modal, "OK"); },
                    DID_OK},
        ModalEnding{"CancelButton",
                    [](QWidget* modal, IFrameWindow&) { guitest::pressButton(modal, "Cancel"); }, DID_CANCEL},
        ModalEnding{"PostedOk", [](QWidget*, IFrameWindow& d) { postCommand(d, DID_OK); }, DID_OK},
        ModalEnding{"PostedCancel", [](QWidget*, IFrameWindow& d) { postCommand(d, DID_CANCEL); },
                    DID_CANCEL},
        ModalEnding{"EnterPressesTheDefaultButton",
                    [](QWidget* modal, IFrameWindow&) {
                        // Sent to the dialog and not to a button, so it is the dialog that has to
                        // find its default button. sendEvent does not take ownership, so the event
                        // may live on the stack.
                        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                        QApplication::sendEvent(modal, &enter);
                    },
                    DID_OK},
        ModalEnding{"EscapeIsCancel",
                    [](QWidget* modal, IFrameWindow&) {
                        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                        QApplication::sendEvent(modal, &escape);
                    },
                    DID_CANCEL},
        ModalEnding{"DismissWithOtherResult", [](QWidget*, IFrameWindow& d) { d.dismiss(17); }, 17}),
    testsupport::rowName);

TEST_F(FrameTest, ModelessDismissHidesWithoutDestroying)
{
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), nullptr);
    dialog.show();
    EXPECT_TRUE(dialog.isVisible());
    // Outside a modal loop, dismiss only hides the window, so the same object can be shown again
    // below.
    dialog.dismiss(DID_OK);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.isValid());
    dialog.show();
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(FrameTest, DialogTemplateControlsLieWhereTheTemplateSays)
{
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), nullptr);
    EXPECT_TRUE(dialog.isFromDialogTemplate());
    EXPECT_EQ(dialog.id(), 100u);
    EXPECT_EQ(dialog.titleText(), "Test Dialog");
    QWidget* widget = qt::widgetOf(dialog);
    auto* list = widget->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    // Template positions are in dialog units, whose pixel size varies with the font. The expected
    // values are converted with the current units, so the test does not depend on one font.
    gui::DialogUnits units = gui::DialogUnits::current();
    EXPECT_EQ(list->x(), units.toPixelsX(10));
    EXPECT_EQ(list->width(), units.toPixelsX(220));
    EXPECT_EQ(list->height(), units.toPixelsY(94));
    // Origin lower left: the list's bottom lies 29 units above the area's bottom.
    EXPECT_EQ(list->parentWidget()->height() - (list->y() + list->height()), units.toPixelsY(29));
    // Children come in the order they were created, so buttons[0] is the template's first button.
    auto buttons = widget->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons[0]->isDefault());
}

TEST_F(FrameTest, DialogWhoseParentIsAFrameIsAHiddenChildAnchoredAtItsLowerLeft)
{
    IFrameWindow frame(IResourceId(plainFrameId), IWindow::desktopWindow(), nullptr,
                       IRectangle(0, 0, 600, 400), plainStyle);
    // The frame is given as both parent and owner. Being the parent makes the dialog a child
    // widget inside the frame and not a window of its own.
    IFrameWindow child(IResourceId(childDialogId), &frame, &frame);
    frame.show(); // a hidden child stays hidden when its parent appears
    QWidget* childWidget = qt::widgetOf(child);
    QWidget* frameWidget = qt::widgetOf(frame);
    EXPECT_EQ(childWidget->parentWidget(), frameWidget);
    EXPECT_FALSE(childWidget->isWindow());
    EXPECT_FALSE(child.isVisible());
    gui::DialogUnits units = gui::DialogUnits::current();
    EXPECT_EQ(childWidget->x(), units.toPixelsX(70));
    // Qt measures y downwards from the top, the template upwards from the bottom, so the gap below
    // the child has to be worked out. In a parent 400 pixels high, a child at y 200 with height
    // 120 leaves 400 - (200 + 120) = 80 below it.
    EXPECT_EQ(frameWidget->height() - (childWidget->y() + childWidget->height()), units.toPixelsY(70));
    // Attaches to control 101, which the template has already made, and so finds the text that the
    // template gave it.
    IStaticText text(101, &child);
    EXPECT_EQ(text.text(), "initial");
    child.show();
    EXPECT_TRUE(child.isVisible());
    // It keeps its distance from the parent's lower left when the parent grows.
    frameWidget->resize(frameWidget->width(), frameWidget->height() + 80);
    guitest::processEvents();
    // The parent has grown by 80 pixels, so the child's y must have grown by 80 too for this gap
    // to stay the same.
    EXPECT_EQ(frameWidget->height() - (childWidget->y() + childWidget->height()), units.toPixelsY(70));
}

TEST_F(FrameTest, MissingDialogTemplateGivesAnOrdinaryFrameUnlessTheTemplateIsRequired)
{
    // There is no template with this id. tryDialogResource then falls back to an ordinary frame,
    // while dialogResource, used below, insists on the template and raises.
    IFrameWindow frame(IResourceId(plainFrameId), IWindow::desktopWindow(), nullptr,
                       IFrameWindow::tryDialogResource, plainStyle);
    EXPECT_FALSE(frame.isFromDialogTemplate());
    EXPECT_TRUE(frame.isValid());
    EXPECT_THROW(IFrameWindow(IResourceId(plainFrameId), IWindow::desktopWindow(), nullptr,
                              IFrameWindow::dialogResource, plainStyle),
                 IAccessError);
}

TEST_F(FrameTest, NextShellRectCascades)
{
    // Each call moves the shared cascade on, so the result depends on the calls before it. The
    // test therefore compares two calls in a row and expects no fixed position.
    IRectangle first = IFrameWindow::nextShellRect();
    IRectangle second = IFrameWindow::nextShellRect();
    EXPECT_EQ(first.size(), second.size());
    EXPECT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
}

TEST_F(FrameTest, DefaultStyleIsClassWide)
{
    // The default style is shared by the whole class, so it is kept here and put back at the end;
    // otherwise later tests in the same process would make their frames with the accelerator
    // style.
    IFrameWindow::Style saved = IFrameWindow::defaultStyle();
    EXPECT_EQ(IFrameWindow::classDefaultStyle.asUnsignedLong(), 0x8808u);
    EXPECT_EQ(IFrameWindow::classDefaultStyle.asExtendedUnsignedLong(), 0x33u);
    IFrameWindow::setDefaultStyle(IFrameWindow::classDefaultStyle | IFrameWindow::accelerator);
    // 0x8808 with the accelerator bit 0x2 added gives 0x880A.
    EXPECT_EQ(IFrameWindow::defaultStyle().asUnsignedLong(), 0x880Au);
    // No style is passed, so the frame takes the default that was just set.
    IFrameWindow frame(IResourceId(frameId), IWindow::desktopWindow(), nullptr,
                       IFrameWindow::noDialogResource);
    EXPECT_TRUE(frame.style().contains(IFrameWindow::accelerator));
    IFrameWindow::setDefaultStyle(saved);
}

TEST_F(FrameTest, ExceptionFromAHandlerOutsideAnyLoopIsKept)
{
    // Raises while processEvents delivers the posted command, with no application loop running
    // that could hand the exception to a caller.
    struct Throwing : ICommandHandler {
        bool command(ICommandEvent&) override
        {
            throwAt(IInvalidParameter("thrown by the handler"), IEXCEPTION_LOCATION());
        }
    } throwing;
    auto frame = plainFrame();
    throwing.handleEventsFor(frame.get());
    postCommand(*frame, 5);
    guitest::processEvents();
    // Taking the exception also removes it from the application. That is needed here, because
    // TearDown fails the test if one is still kept.
    std::exception_ptr escaped = ICurrentApplication::current().takeEscapedException();
    ASSERT_TRUE(escaped);
    // Rethrowing shows that the exception kept its own type and was not replaced by a general one.
    EXPECT_THROW(std::rethrow_exception(escaped), IInvalidParameter);
}
