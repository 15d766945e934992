/*
 * Runs the application's message loop on a local QEventLoop that ends when the count of primary
 * frames falls to zero, when exit posts a quit, or when the LoopScope's callback quits it. The
 * frame count and the loop pointer are plain variables for the GUI thread alone, so exit posts its
 * work there; the running flag is atomic and can be read from other threads. After the loop, run
 * ends the workers' window calls before it waits for the workers.
 */
#include "IApplication.hpp"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "ApplicationState.hpp"
#include "GuiThread.hpp"
#include "IException.hpp"
#include "IThread.hpp"

namespace {
// GUI thread only.
int primaryFrames = 0;
QEventLoop* runLoop = nullptr;
std::atomic<bool> running{false};
} // namespace

namespace gui {

void primaryFrameCreated()
{
    ++primaryFrames;
}

void primaryFrameDestroyed()
{
    // Outside run the loop pointer is null, so a count that reaches zero then quits nothing.
    if (--primaryFrames == 0 && runLoop) runLoop->quit();
}

} // namespace gui

ICurrentApplication::ICurrentApplication() = default;

ICurrentApplication& ICurrentApplication::current()
{
    static ICurrentApplication* application = new ICurrentApplication();
    gui::ensureApplication();
    return *application;
}

ICurrentApplication& ICurrentApplication::run()
{
    if (!gui::isGuiThread()) {
        throwAt(IInvalidRequest("The message loop runs on the GUI thread only"), IEXCEPTION_LOCATION());
    }
    gui::acceptWorkerWindowCalls();
    std::exception_ptr escaped;
    {
        // This block destroys the scope and the loop before the wait for workers, so the exception
        // is taken out of the scope first. It is rethrown only after the wait, because unwinding
        // the caller may destroy windows that workers still use.
        QEventLoop loop;
        gui::LoopScope scope([&loop] { loop.quit(); });
        runLoop = &loop;
        running = true;
        loop.exec();
        running = false;
        runLoop = nullptr;
        escaped = scope.escaped();
    }
    // Shut-down: no worker may go on using windows, and none should be left running
    // when the caller destroys the windows.
    gui::endWorkerWindowCalls();
    waitForWorkers();
    if (escaped) std::rethrow_exception(escaped);
    return *this;
}

void ICurrentApplication::waitForWorkers()
{
    using std::chrono::milliseconds;
    constexpr milliseconds tick(100);
    const auto start = std::chrono::steady_clock::now();
    const auto waited = [start] {
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
    };
    // The action runs before each wait. With a limit of 250 ms and an action that takes no time,
    // the waits are 100, 100 and 50 ms.
    while (IThread::runningCount() != 0 && waited() < waitLimit_) {
        if (whileWaiting_) whileWaiting_();
        IThread::waitForAll(std::min(tick, waitLimit_ - waited()));
    }
}

ICurrentApplication& ICurrentApplication::whileWaitingForWorkers(std::function<void()> action,
                                                                 std::chrono::milliseconds limit)
{
    whileWaiting_ = std::move(action);
    waitLimit_ = limit;
    return *this;
}

ICurrentApplication& ICurrentApplication::exit()
{
    // The pointer is tested when the posted call runs, as run may have cleared it since exit was
    // called.
    gui::post([] {
        if (runLoop) runLoop->quit();
    });
    return *this;
}

bool ICurrentApplication::isRunning() const
{
    return running;
}

IResourceLibrary& ICurrentApplication::userResourceLibrary()
{
    return userResources_;
}

ICurrentApplication& ICurrentApplication::endWorkerWindowCalls()
{
    gui::endWorkerWindowCalls();
    return *this;
}

ICurrentApplication& ICurrentApplication::acceptWorkerWindowCalls()
{
    gui::acceptWorkerWindowCalls();
    return *this;
}

bool ICurrentApplication::acceptsWorkerWindowCalls() const
{
    return gui::acceptsWorkerWindowCalls();
}

std::exception_ptr ICurrentApplication::takeEscapedException()
{
    return gui::takeEscapedOutsideLoops();
}

bool ICurrentApplication::isGUIThread()
{
    return gui::isGuiThread();
}
