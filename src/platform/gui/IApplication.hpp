#pragma once
// The running application: its message loop, its user resource library, and the
// rules for window calls from worker threads.
//
// Threads. The GUI thread is the thread that made the first window-layer call (it
// creates the QApplication unless the program, or a test's main, already made one;
// it must be the main thread). Every window operation called on another thread runs
// on the GUI thread while the caller waits. A modal dialog or message box that a
// worker opens runs on the GUI thread too, but only that worker waits for it; the
// GUI thread goes on serving its event loop.
//
// Shut-down. When run's loop ends, normally or because a handler let an exception
// pass, run (1) ends every modal dialog and message box that a worker has open with
// its cancel result, (2) makes every pending and later window call of a worker throw
// IInvalidRequest, and (3) waits for every thread started through IThread, calling the
// program's action for that wait meanwhile, for at most the program's limit
// (whileWaitingForWorkers). Only then does it return (or rethrow the exception). When
// every worker has ended, the windows and other objects that main destroys afterwards
// are no longer used by any worker. When one outlasted the limit (IThread::runningCount()
// is not 0), it may still use them: the program must end without destroying them.

#include <chrono>
#include <exception>
#include <functional>

#include "IResourceLibrary.hpp"

class ICurrentApplication {
public:
    // The application; the first call (on the main thread) sets up the window system.
    static ICurrentApplication& current();

    // Runs the message loop until the last frame window that is not a dialog has been
    // destroyed, or exit is called, or a handler lets an exception pass; in the last
    // case the exception is rethrown here after the shut-down steps above. GUI thread.
    ICurrentApplication& run();
    // [thread-safe] Ends run's loop.
    ICurrentApplication& exit();
    bool isRunning() const;

    // The program's own resources (a copy of it is an equal library).
    IResourceLibrary& userResourceLibrary();

    // GUI thread. What step (3) does while workers still run: action is called at once,
    // then every 100 ms until the last worker has ended, so it also reaches work that a
    // worker begins during the wait; after limit run stops waiting. No action and no limit
    // by default (run then waits for every worker).
    ICurrentApplication&
    whileWaitingForWorkers(std::function<void()> action,
                           std::chrono::milliseconds limit = std::chrono::milliseconds::max());

    // [thread-safe] Step (1) and (2) of the shut-down. run calls it; a test may too.
    ICurrentApplication& endWorkerWindowCalls();
    // [thread-safe] Lets workers use windows again (run does this when it starts).
    ICurrentApplication& acceptWorkerWindowCalls();
    // [thread-safe] False after endWorkerWindowCalls until acceptWorkerWindowCalls.
    bool acceptsWorkerWindowCalls() const;

    // An exception that a handler let pass while no loop of this layer was running
    // (so nobody could rethrow it); null when there is none. Taking it clears it.
    std::exception_ptr takeEscapedException();

    // [thread-safe] True on the GUI thread.
    static bool isGUIThread();

private:
    ICurrentApplication();
    // Step (3) of the shut-down.
    void waitForWorkers();
    IResourceLibrary userResources_;
    std::function<void()> whileWaiting_;
    std::chrono::milliseconds waitLimit_ = std::chrono::milliseconds::max();
};

// The class library's way to reach the current application: IApplication::current().
class IApplication {
public:
    static ICurrentApplication& current() { return ICurrentApplication::current(); }
};
