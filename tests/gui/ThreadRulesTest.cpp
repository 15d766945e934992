// The thread rules of the window layer, with real worker threads: their window calls
// run on the GUI thread while they wait, their modal dialogs block only them, and once
// the message loop has ended (or worker calls were ended) their calls throw instead
// of waiting for ever.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "GuiTestSupport.hpp"
#include "IApplication.hpp"
#include "IException.hpp"
#include "IFrameWindow.hpp"
#include "IListBox.hpp"
#include "IMessageBox.hpp"
#include "IStaticText.hpp"
#include "IThread.hpp"
#include "QtAccess.hpp"
#include "TestHandlers.hpp"
#include "TestResources.hpp"
#include "ThreadWaiting.hpp"

using namespace testres;

namespace {

// Lets a plain lambda serve as the body of an IThread.
class FunctionThread : public IThreadFn {
public:
    explicit FunctionThread(std::function<void()> function) : function_(std::move(function)) {}
    void run() override { function_(); }

private:
    std::function<void()> function_;
};

// The IThread object is gone when this returns, while the function may still be running, so there
// is nothing to join. Callers that capture locals by reference have to wait for a flag that the
// function sets last, or for runningCount to reach 0.
void startThread(std::function<void()> function)
{
    IThread thread(IReference<IThreadFn>(new FunctionThread(std::move(function))), true);
}

class ThreadRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install();
        ICurrentApplication::current().acceptWorkerWindowCalls();
    }
    // The wait spins events, so a worker that still needs the GUI thread for a window call can
    // finish; a plain blocking wait would hold both.
    void TearDown() override
    {
        // Every worker of the test has ended, and later tests may use windows again.
        EXPECT_TRUE(guitest::waitUntil([] { return IThread::runningCount() == 0; }));
        ICurrentApplication::current().acceptWorkerWindowCalls();
        // Runs what is still queued, deferred deletions included, so that it does not spill into
        // the next test.
        guitest::processEvents();
    }
    std::unique_ptr<IFrameWindow> plainFrame()
    {
        return std::make_unique<IFrameWindow>(IResourceId(plainFrameId), IWindow::desktopWindow(), nullptr,
                                              IFrameWindow::noDialogResource, plainStyle);
    }
};

// A dialog that ends with DID_OK and DID_CANCEL, built and shown by the thread that calls run.
struct WorkerDialog {
    // The recorder keeps a reference to this log, so the log is declared first and is destroyed
    // last.
    std::vector<std::string> log;
    std::unique_ptr<IFrameWindow> frame;
    std::unique_ptr<CommandRecorder> recorder;
    // The recorder is attached last, when its frame pointer and its dismiss flag are already set,
    // so the first command it sees finds it complete.
    void build()
    {
        frame = std::make_unique<IFrameWindow>(IResourceId(dialogId), IWindow::desktopWindow(), nullptr);
        recorder = std::make_unique<CommandRecorder>(log, "dialog");
        recorder->dismissOnOkCancel = true;
        recorder->frame = frame.get();
        recorder->handleEventsFor(frame.get());
    }
    // The recorder goes first because it holds a plain pointer to the frame.
    void destroy()
    {
        recorder.reset();
        frame.reset();
    }
};

} // namespace

TEST_F(ThreadRulesTest, WorkerCallsRunOnTheGuiThreadWhileTheWorkerWaits)
{
    auto frame = plainFrame();
    IFrameWindow child(IResourceId(childDialogId), frame.get(), frame.get());
    IStaticText text(101, &child);
    struct ThreadOfDispatch : IHandler {
        // Atomic because it is written during dispatch and read by the test body, which would be
        // different threads if the rule were broken.
        std::atomic<bool> onGuiThread{false};
        bool dispatchHandlerEvent(IEvent& event) override
        {
            // Other events also pass through here; only the test's own id may set the flag.
            if (event.eventId() != 0x4321) return false;
            onGuiThread = QThread::currentThread() == qApp->thread();
            return true;
        }
    } handler;
    handler.handleEventsFor(frame.get());

    std::atomic<bool> done{false};
    IString seen;
    // Three kinds of call are made from the worker: one that changes a window, one that returns a
    // value, and one that dispatches an event to a handler.
    std::thread worker([&] {
        text.setText("set by a worker");
        seen = text.text(); // the call above has finished when it returned
        frame->sendEvent(0x4321);
        done = true;
    });
    // Events have to be spun before the join. Joining first would block the GUI thread that the
    // worker's calls are waiting for.
    EXPECT_TRUE(guitest::waitUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(seen, "set by a worker");
    EXPECT_TRUE(handler.onGuiThread);
}

TEST_F(ThreadRulesTest, FailureOnTheGuiThreadReachesTheWorker)
{
    IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), nullptr);
    IListBox list(201, &dialog);
    std::atomic<bool> done{false};
    // A plain bool is enough here, as it is read only after the join.
    bool caught = false;
    std::thread worker([&] {
        try {
            // The selection fails on the GUI thread, yet the exception has to come out of this
            // call. It is caught inside the lambda because an exception that leaves a std::thread
            // function terminates the program.
            list.select(0); // the list is empty
        } catch (const IAccessError&) {
            caught = true;
        }
        done = true;
    });
    EXPECT_TRUE(guitest::waitUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_TRUE(caught);
}

TEST_F(ThreadRulesTest, WorkersModalDialogBlocksOnlyThatWorker)
{
    WorkerDialog dialog;
    std::atomic<unsigned long> result{0};
    std::atomic<bool> done{false};
    startThread([&] {
        dialog.build();
        result = dialog.frame->showModally();
        dialog.destroy();
        done = true;
    });
    // The GUI thread goes on working while the worker waits: a frame of its own
    // takes commands meanwhile.
    EXPECT_TRUE(guitest::waitUntil([] { return QApplication::activeModalWidget() != nullptr; }));
    auto frame = plainFrame();
    std::vector<std::string> log;
    CommandRecorder recorder(log, "main");
    recorder.handleEventsFor(frame.get());
    // Posted rather than sent, so the command is delivered by the event spinning below, while the
    // worker's dialog is still open.
    frame->postEvent(WM_COMMAND, 9);
    EXPECT_TRUE(guitest::waitUntil([&] { return !log.empty(); }));
    // Command 9 has arrived by now and the worker is still inside showModally, which shows that
    // only the worker is blocked.
    EXPECT_FALSE(done);
    // The press arrives as command DID_OK at the dialog's recorder, which dismisses the frame with
    // that id; showModally then returns it to the worker.
    guitest::pressButton(QApplication::activeModalWidget(), QStringLiteral("OK"));
    EXPECT_TRUE(guitest::waitUntil([&] { return done.load(); }));
    EXPECT_EQ(result, DID_OK);
}

TEST_F(ThreadRulesTest, ExceptionFromTheHandlerOfAWorkersDialogReachesThatWorker)
{
    struct Throwing : ICommandHandler {
        bool command(ICommandEvent& event) override
        {
            // Only command 5 throws, so other commands that reach the dialog leave it alone.
            if (event.commandId() == 5)
                throwAt(IInvalidParameter("from the dialog's handler"), IEXCEPTION_LOCATION());
            return false;
        }
    };
    // Points to a dialog on the worker's stack. It can be used from here because the worker stays
    // in showModally until the command posted below ends it.
    std::atomic<IFrameWindow*> shown{nullptr};
    std::atomic<bool> caught{false};
    std::atomic<bool> done{false};
    startThread([&] {
        IFrameWindow dialog(IResourceId(dialogId), IWindow::desktopWindow(), nullptr);
        Throwing throwing;
        throwing.handleEventsFor(&dialog);
        // Published before showModally, which does not return until the dialog ends. The pointer
        // alone therefore does not prove that the dialog is up, and the test also waits for an
        // active modal widget.
        shown = &dialog;
        try {
            dialog.showModally();
        } catch (const IInvalidParameter&) {
            caught = true;
        }
        throwing.stopHandlingEventsFor(&dialog);
        done = true;
    });
    ASSERT_TRUE(guitest::waitUntil([&] { return shown.load() && QApplication::activeModalWidget(); }));
    shown.load()->postEvent(WM_COMMAND, 5);
    EXPECT_TRUE(guitest::waitUntil([&] { return done.load(); }));
    EXPECT_TRUE(caught);
    // The GUI thread's own loops did not get it.
    EXPECT_FALSE(ICurrentApplication::current().takeEscapedException());
}

TEST_F(ThreadRulesTest, WorkersMessageBoxIsAnsweredOnTheGuiThread)
{
    // -1 stands for no answer yet and ends the wait below once it is replaced.
    std::atomic<int> response{-1};
    startThread([&] {
        IMessageBox box(IWindow::desktopWindow());
        response = box.show("from a worker", IMessageBox::information);
    });
    QString text;
    // The answer runs on the GUI thread while waitUntil spins events, so text needs no lock. It is
    // read before the press, while the box is still open.
    guitest::answerNextModal([&text](QWidget* modal) {
        text = static_cast<QMessageBox*>(modal)->text();
        guitest::pressButton(modal, QStringLiteral("OK"));
    });
    EXPECT_TRUE(guitest::waitUntil([&] { return response.load() != -1; }));
    EXPECT_EQ(response, IMessageBox::ok);
    EXPECT_EQ(text, QStringLiteral("from a worker"));
}

TEST_F(ThreadRulesTest, EndingWorkerCallsEndsTheirDialogsWithCancelAndLaterCallsThrow)
{
    WorkerDialog dialog;
    std::atomic<unsigned long> result{0};
    std::atomic<bool> laterCallThrew{false};
    std::atomic<bool> detachThrew{false};
    std::atomic<bool> done{false};
    startThread([&] {
        dialog.build();
        result = dialog.frame->showModally();
        try {
            // The dialog's wait has already ended with a result; a new window call from the same
            // worker must throw instead.
            dialog.frame->show();
        } catch (const IInvalidRequest&) {
            laterCallThrew = true;
        }
        // Detaching, as destructors do, must neither throw nor wait.
        try {
            dialog.recorder->stopHandlingEventsFor(dialog.frame.get());
        } catch (...) {
            detachThrew = true;
        }
        dialog.destroy();
        done = true;
    });
    ASSERT_TRUE(guitest::waitUntil([] { return QApplication::activeModalWidget() != nullptr; }));
    // A QPointer turns null when the widget is deleted, so the last check accepts both a deleted
    // and a hidden dialog.
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    // Nobody presses a button in this test: this call alone makes showModally return, with
    // DID_CANCEL.
    ICurrentApplication::current().endWorkerWindowCalls();
    EXPECT_TRUE(guitest::waitUntil([&] { return done.load(); }, 3000));
    EXPECT_EQ(result, DID_CANCEL);
    EXPECT_TRUE(laterCallThrew);
    EXPECT_FALSE(detachThrew);
    // The dialog is closed on the GUI thread, possibly after the worker has already moved on.
    EXPECT_TRUE(guitest::waitUntil([&] { return !modal || !modal->isVisible(); }));
}

TEST_F(ThreadRulesTest, CallWaitingForTheGuiThreadIsFailedNotLeftBlocking)
{
    auto frame = plainFrame();
    IFrameWindow child(IResourceId(childDialogId), frame.get(), frame.get());
    IStaticText text(101, &child);
    std::atomic<bool> threw{false};
    std::atomic<bool> done{false};
    // Lets the test watch from outside whether the worker has gone to sleep in its call.
    std::atomic<pid_t> workerId{0};
    std::thread worker([&] {
        workerId = testsupport::currentThreadId();
        try {
            text.setText("never shown");
        } catch (const IInvalidRequest&) {
            threw = true;
        }
        done = true;
    });
    // The GUI thread serves no events now, so the call can only wait (the worker sleeps
    // in the kernel for the answer)...
    EXPECT_TRUE(testsupport::pollUntil([&] { return done || testsupport::waitsInFutex(workerId); }));
    EXPECT_FALSE(done);
    // ...until worker calls are ended.
    ICurrentApplication::current().endWorkerWindowCalls();
    // Joining without spinning events works here, because the waiting call has been failed and
    // needs nothing more from the GUI thread.
    worker.join();
    EXPECT_TRUE(threw);
    // Calls are accepted again before events are spun, so the old request gets its chance to run.
    // The text must still be "initial", since the worker was already told that its call failed.
    ICurrentApplication::current().acceptWorkerWindowCalls();
    guitest::processEvents(); // the stale request does not run now
    EXPECT_EQ(text.text(), "initial");
}

TEST_F(ThreadRulesTest, RunEndsWithTheLastFrameAndWaitsForWorkersWhoseCallsThenThrow)
{
    auto frame = plainFrame();
    frame->show();
    std::atomic<int> response{-1};
    std::atomic<bool> laterCallThrew{false};
    startThread([&] {
        IMessageBox box(IWindow::desktopWindow());
        response = box.show("open while the loop ends", IMessageBox::information);
        try {
            IMessageBox again(IWindow::desktopWindow());
            again.show("too late", IMessageBox::information);
        } catch (const IInvalidRequest&) {
            laterCallThrew = true;
        }
    });
    // Once the worker's box is up, the last frame closes.
    auto* poll = new QTimer(qApp);
    // Ticks inside run. It does nothing until the worker's box is the active modal widget, then
    // closes the only frame. The timer is removed with deleteLater because this is its own slot.
    QObject::connect(poll, &QTimer::timeout, poll, [&frame, poll] {
        if (!QApplication::activeModalWidget()) return;
        poll->deleteLater();
        frame->close();
    });
    poll->start(5);
    ICurrentApplication::current().run();
    // Checked without waiting: run itself must not return before the workers have ended.
    EXPECT_EQ(IThread::runningCount(), 0);
    EXPECT_EQ(response, IMessageBox::ok); // the box's cancel result
    EXPECT_TRUE(laterCallThrew);
    EXPECT_FALSE(frame->isValid());
    EXPECT_FALSE(ICurrentApplication::current().acceptsWorkerWindowCalls());
}

TEST_F(ThreadRulesTest, RunRethrowsAnExceptionThatAHandlerLetPass)
{
    struct Throwing : ICommandHandler {
        bool command(ICommandEvent&) override
        {
            throwAt(IInvalidParameter("from a handler"), IEXCEPTION_LOCATION());
        }
    } throwing;
    auto frame = plainFrame();
    throwing.handleEventsFor(frame.get());
    // Queued before run starts, so the handler throws inside run's own loop. The exception ends
    // run while the frame is still open, as the last check confirms.
    frame->postEvent(WM_COMMAND, 1);
    EXPECT_THROW(ICurrentApplication::current().run(), IInvalidParameter);
    EXPECT_TRUE(frame->isValid());
}
