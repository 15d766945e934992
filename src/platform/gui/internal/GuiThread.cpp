/*
 * Carries window work from other threads to the GUI thread and brings results and exceptions back.
 * A worker's call is entered in the registry, queued through Qt and waited for; a modal dialog
 * waits in a local event loop on the GUI thread, or on a condition variable in a worker.
 * Exceptions from Qt callbacks are caught by guarded and handed to the waiting worker or to the
 * innermost LoopScope. endWorkerWindowCalls closes the registry and releases the waiting workers,
 * so that none is left blocked when the message loop ends.
 */
#include "GuiThread.hpp"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

#include "EmptyTitles.hpp"
#include "IException.hpp"
#include "IThread.hpp"

namespace gui {

const char* const loopEndedText = "The message loop has ended: windows can no longer be used";

// Shared by the session object, the registry and queued functions, so it lives until the last of
// them lets go. The mutex guards finished, result and error; cancelResult is set once by the
// ModalSession constructor and is read without it.
struct ModalSession::State {
    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;
    unsigned long result = 0;
    unsigned long cancelResult = 0;
    std::exception_ptr error;
    // GUI thread only:
    QEventLoop* loop = nullptr;
    QPointer<QWidget> window;
    std::function<void()> closer;
};

namespace {

// A worker's call waiting for the GUI thread.
struct PendingCall {
    // A call goes from queued to running to done, or from queued straight to failed at the
    // shut-down. A running call cannot fail that way, because its function may still be using the
    // waiting caller's variables.
    enum Stage { queued, running, done, failed };
    std::function<void()> function;
    std::mutex mutex;
    std::condition_variable changed;
    Stage stage = queued;
    std::exception_ptr error;
};

// One mutex guards the flag and both sets, so checking accepting and adding an entry can be a
// single step.
struct Registry {
    std::mutex mutex;
    bool accepting = true;
    std::set<std::shared_ptr<PendingCall>> pending;
    std::set<std::shared_ptr<ModalSession::State>> workerSessions;
};

Registry& registry()
{
    // Never destroyed: workers may still call in when static objects are destroyed (the
    // process may end with workers left running).
    static Registry* instance = new Registry;
    return *instance;
}

// GUI thread only.
std::vector<LoopScope*> loops;
// Holds the first exception that escaped with no loop active, until takeEscapedOutsideLoops
// fetches it.
std::exception_ptr escapedOutside;

// Claims the call under its lock, then runs the function without the lock, so the shut-down can
// look at the stage without waiting for the function to end. The queued lambda's shared pointer
// keeps the call alive through the final notify, even if the worker has already returned.
void runPending(const std::shared_ptr<PendingCall>& call)
{
    {
        std::lock_guard<std::mutex> guard(call->mutex);
        if (call->stage != PendingCall::queued) return; // failed by the shut-down
        call->stage = PendingCall::running;
    }
    std::exception_ptr error;
    try {
        call->function();
    } catch (...) {
        error = std::current_exception();
    }
    {
        std::lock_guard<std::mutex> guard(call->mutex);
        call->error = error;
        call->stage = PendingCall::done;
    }
    call->changed.notify_all();
}

[[noreturn]] void throwLoopEnded()
{
    throwAt(IInvalidRequest(loopEndedText), IEXCEPTION_LOCATION());
}

void finishState(const std::shared_ptr<ModalSession::State>& state, unsigned long result,
                 std::exception_ptr error)
{
    {
        std::lock_guard<std::mutex> guard(state->mutex);
        // The first result stands; later ones are dropped without a notice.
        if (state->finished) return;
        state->finished = true;
        state->result = result;
        state->error = error;
    }
    state->changed.notify_all();
    if (state->loop && isGuiThread()) state->loop->quit();
}

void closeSessionWindow(const std::shared_ptr<ModalSession::State>& state)
{
    // Taken out before it is called, so a closer that leads back here finds nothing to run and is
    // not called twice.
    auto closer = std::move(state->closer);
    state->closer = nullptr;
    if (closer) {
        try {
            closer();
        } catch (...) {
            // closing what is already being closed: nothing more to do
        }
    }
}

// Threads that end with an exception after the shut-down (their window calls throw)
// end quietly; any other is reported as the class library does by default.
void reportUncaughtThreadException(std::exception_ptr error)
{
    // Only an IException after the shut-down is swallowed. Other exception types fall out of the
    // inner catch and are reported, as is everything while worker calls are accepted.
    if (!acceptsWorkerWindowCalls()) {
        try {
            std::rethrow_exception(error);
        } catch (const IException&) {
            return;
        } catch (...) {
        }
    }
    ICurrentThread::reportUncaughtOnErrorStream(error);
}

} // namespace

// False on each thread while no application exists; invokeBlocking then throws instead of running
// the function.
bool isGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void ensureApplication()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!QCoreApplication::instance()) {
            // The program reads no command line: the application gets a name only.
            static int argc = 1;
            static char name[] = "talmoran";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
        ICurrentThread::setUncaughtHandler(reportUncaughtThreadException);
        // Frames end the loop themselves (ICurrentApplication::run).
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // The filter it installs belongs to the GUI thread.
        if (isGuiThread())
            keepEmptyTitlesEmpty();
        else
            QMetaObject::invokeMethod(
                qApp, [] { keepEmptyTitlesEmpty(); }, Qt::QueuedConnection);
    });
    // Checked on each call, outside call_once: a program may have created a QCoreApplication or
    // QGuiApplication of its own, which cannot show widgets.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throwAt(IInvalidRequest("The application has no window system"), IEXCEPTION_LOCATION());
}

void invokeBlocking(const std::function<void()>& function)
{
    // Queuing to the own thread and then waiting would block for good, so the GUI thread calls the
    // function directly.
    if (isGuiThread()) {
        function();
        return;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) throwAt(IInvalidRequest("The window system is not set up"), IEXCEPTION_LOCATION());
    auto call = std::make_shared<PendingCall>();
    call->function = function;
    {
        // Check and insertion share one lock. Either the shut-down finds this call in pending and
        // fails it, or the call sees accepting as false; without that a worker could wait for a
        // loop that no longer runs.
        std::lock_guard<std::mutex> guard(registry().mutex);
        if (!registry().accepting) throwLoopEnded();
        registry().pending.insert(call);
    }
    // If the shut-down fails the call before this is served, runPending sees the stage and leaves
    // the function alone.
    QMetaObject::invokeMethod(
        app, [call] { runPending(call); }, Qt::QueuedConnection);
    PendingCall::Stage stage;
    {
        std::unique_lock<std::mutex> lock(call->mutex);
        call->changed.wait(
            lock, [&] { return call->stage == PendingCall::done || call->stage == PendingCall::failed; });
        stage = call->stage;
    }
    {
        std::lock_guard<std::mutex> guard(registry().mutex);
        registry().pending.erase(call);
    }
    if (stage == PendingCall::failed) throwLoopEnded();
    // No lock is needed here: done was read under the lock, and runPending writes nothing to the
    // call after that.
    if (call->error) std::rethrow_exception(call->error);
}

// The function may run after the destructor has returned, so it must own what it uses and not
// refer to the object being destroyed.
void invokeFromDestructor(std::function<void()> function) noexcept
{
    try {
        if (isGuiThread()) {
            function();
            return;
        }
        if (acceptsWorkerWindowCalls()) {
            try {
                invokeBlocking(function);
                return;
            } catch (const IInvalidRequest&) {
                // An IInvalidRequest can come from the function itself or from the shut-down
                // refusing the call. If calls are still accepted, it is taken as the function's
                // own; otherwise the function is queued below.
                if (acceptsWorkerWindowCalls()) return; // it ran and failed: nothing to undo
            }
        }
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [function] { guarded(nullptr, function); }, Qt::QueuedConnection);
    } catch (...) {
        // a destructor reports nothing
    }
}

void post(std::function<void()> function)
{
    // Without an application the function is dropped.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [function] { guarded(nullptr, function); }, Qt::QueuedConnection);
}

void guarded(QWidget* window, const std::function<void()>& function) noexcept
{
    try {
        function();
        return;
    } catch (...) {
        std::exception_ptr error = std::current_exception();
        // A worker's modal dialog: the exception goes to the worker that waits for it.
        if (window) {
            QWidget* top = window->window();
            std::shared_ptr<ModalSession::State> session;
            {
                // Only the lookup runs under the lock. Closing the window runs foreign code, and
                // the worker that finishState wakes takes this same mutex to remove its session.
                std::lock_guard<std::mutex> guard(registry().mutex);
                for (const auto& state : registry().workerSessions)
                    if (state->window == top) session = state;
            }
            if (session) {
                closeSessionWindow(session);
                finishState(session, session->cancelResult, error);
                return;
            }
        }
        if (!loops.empty()) {
            LoopScope* innermost = loops.back();
            // Keeps the first exception of a loop but asks it to quit each time. If a handler
            // throws in a dialog opened from another handler, the dialog's scope gets the error,
            // runModal rethrows it to the outer handler, and if it passes that one too, the next
            // scope outwards receives it.
            if (!innermost->escaped_) innermost->escaped_ = error;
            if (innermost->quit_) innermost->quit_();
            return;
        }
        if (!escapedOutside) escapedOutside = error;
    }
}

std::exception_ptr takeEscapedOutsideLoops()
{
    std::exception_ptr error = escapedOutside;
    escapedOutside = nullptr;
    return error;
}

LoopScope::LoopScope(std::function<void()> quit) : quit_(std::move(quit))
{
    // The list holds plain pointers and has no lock, so scopes must be created and destroyed on
    // the GUI thread, the inner one first.
    loops.push_back(this);
}

LoopScope::~LoopScope()
{
    if (!loops.empty() && loops.back() == this) loops.pop_back();
}

ModalSession::ModalSession(unsigned long cancelResult) : state_(std::make_shared<State>())
{
    state_->cancelResult = cancelResult;
    // The result starts as the cancel value, so a session has a sensible result before it is
    // finished.
    state_->result = cancelResult;
}

void ModalSession::finish(unsigned long result)
{
    finishState(state_, result, nullptr);
}

void ModalSession::fail(std::exception_ptr error)
{
    finishState(state_, state_->cancelResult, error);
}

bool ModalSession::isFinished() const
{
    std::lock_guard<std::mutex> guard(state_->mutex);
    return state_->finished;
}

unsigned long ModalSession::cancelResult() const
{
    return state_->cancelResult;
}

void ModalSession::setCloser(std::function<void()> closer)
{
    state_->closer = std::move(closer);
}

void ModalSession::setWindow(QWidget* window)
{
    state_->window = window;
}

// On the GUI thread an exception from open goes straight to the caller, as no loop has started. In
// a worker it first takes the session out of the registry.
unsigned long runModal(const std::function<void(const std::shared_ptr<ModalSession>&)>& open,
                       unsigned long cancelResult)
{
    auto session = std::make_shared<ModalSession>(cancelResult);
    const std::shared_ptr<ModalSession::State>& state = session->state();
    if (isGuiThread()) {
        open(session);
        // open may already have finished the session. Quitting a loop that has not started has no
        // effect, so entering it then would wait for an end that has already happened.
        if (!session->isFinished()) {
            QEventLoop loop;
            LoopScope scope([&loop] { loop.quit(); });
            // Lets finishState end the loop. The pointer is cleared right after exec, because the
            // loop is a local object.
            state->loop = &loop;
            loop.exec(QEventLoop::DialogExec);
            state->loop = nullptr;
            // The loop can also end without an exception, for example when the application quits.
            // escaped is null then, and the caller gets cancelResult.
            if (!session->isFinished()) {
                // An exception ended the loop: close the dialog and pass it on.
                closeSessionWindow(state);
                finishState(state, cancelResult, scope.escaped());
            }
        }
        // Releases whatever the closer holds, now that the dialog is over.
        state->closer = nullptr;
    } else {
        {
            std::lock_guard<std::mutex> guard(registry().mutex);
            if (!registry().accepting) throwLoopEnded();
            // Registered before the dialog opens, so that both guarded and the shut-down can find
            // the session from the moment its window exists.
            registry().workerSessions.insert(state);
        }
        try {
            invokeBlocking([&] { open(session); });
        } catch (...) {
            std::lock_guard<std::mutex> guard(registry().mutex);
            registry().workerSessions.erase(state);
            throw;
        }
        {
            std::unique_lock<std::mutex> lock(state->mutex);
            // The condition is tested before sleeping, so a dialog that finished before the worker
            // got here is not missed.
            state->changed.wait(lock, [&] { return state->finished; });
        }
        std::lock_guard<std::mutex> guard(registry().mutex);
        registry().workerSessions.erase(state);
    }
    std::lock_guard<std::mutex> guard(state->mutex);
    if (state->error) std::rethrow_exception(state->error);
    return state->result;
}

void endWorkerWindowCalls()
{
    std::vector<std::shared_ptr<PendingCall>> calls;
    std::vector<std::shared_ptr<ModalSession::State>> sessions;
    {
        std::lock_guard<std::mutex> guard(registry().mutex);
        // The flag and the copies are made under one lock, so no call or session can slip in
        // between. The rest runs without it, because released workers need the mutex to erase
        // their entries.
        registry().accepting = false;
        calls.assign(registry().pending.begin(), registry().pending.end());
        sessions.assign(registry().workerSessions.begin(), registry().workerSessions.end());
    }
    for (const auto& call : calls) {
        {
            std::lock_guard<std::mutex> guard(call->mutex);
            // Calls already running or done are left to complete, and their workers get the normal
            // outcome.
            if (call->stage != PendingCall::queued) continue;
            call->stage = PendingCall::failed;
        }
        call->changed.notify_all();
    }
    // Each window is closed while its worker still waits: once the session is finished the
    // worker may destroy the frame at any moment, so the GUI thread must be done with it.
    const auto closeThenFinish = [](const std::shared_ptr<ModalSession::State>& state) {
        closeSessionWindow(state);
        finishState(state, state->cancelResult, nullptr);
    };
    // Closers must run on the GUI thread, so from another thread the work is queued there. With no
    // application left no window can be closed, and the session is only finished to release its
    // worker.
    for (const auto& state : sessions) {
        if (isGuiThread())
            closeThenFinish(state);
        else if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [state, closeThenFinish] { closeThenFinish(state); }, Qt::QueuedConnection);
        else
            finishState(state, state->cancelResult, nullptr);
    }
}

void acceptWorkerWindowCalls()
{
    std::lock_guard<std::mutex> guard(registry().mutex);
    // Affects new calls only; those already failed by the shut-down stay failed.
    registry().accepting = true;
}

// The answer can be out of date as soon as it is returned, which is why invokeBlocking and
// runModal test the flag again under the lock.
bool acceptsWorkerWindowCalls()
{
    std::lock_guard<std::mutex> guard(registry().mutex);
    return registry().accepting;
}

} // namespace gui
