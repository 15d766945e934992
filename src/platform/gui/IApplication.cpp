#include "IApplication.hpp"

#include <QApplication>
#include <QEventLoop>

#include <atomic>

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
        QEventLoop loop;
        gui::LoopScope scope([&loop] { loop.quit(); });
        runLoop = &loop;
        running = true;
        loop.exec();
        running = false;
        runLoop = nullptr;
        escaped = scope.escaped();
    }
    // Shut-down: no worker may go on using windows, and none may be left running
    // when the caller destroys the windows.
    gui::endWorkerWindowCalls();
    while (whileWaiting_ && IThread::runningCount() != 0) {
        whileWaiting_();
        IThread::waitForAll(std::chrono::milliseconds(100));
    }
    IThread::waitForAll();
    if (escaped) std::rethrow_exception(escaped);
    return *this;
}

ICurrentApplication& ICurrentApplication::whileWaitingForWorkers(std::function<void()> action)
{
    whileWaiting_ = std::move(action);
    return *this;
}

ICurrentApplication& ICurrentApplication::exit()
{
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
