#include "IThread.hpp"

#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

#include "IException.hpp"

namespace {
std::mutex registryMutex;
std::condition_variable registryChanged;
int running = 0;

std::mutex hookMutex;
std::function<void()> guiInit;
std::function<void()> guiTerm;
std::function<void(std::exception_ptr)> uncaughtHandler;

void threadMain(std::shared_ptr<IThreadFn> function, bool autoInitGUI)
{
    try {
        if (autoInitGUI) ICurrentThread::initializeGUI();
        function->run();
    } catch (...) {
        ICurrentThread::reportUncaught(std::current_exception());
    }
    if (autoInitGUI) {
        try {
            ICurrentThread::terminateGUI();
        } catch (...) {
            ICurrentThread::reportUncaught(std::current_exception());
        }
    }
    function.reset();
    std::lock_guard<std::mutex> guard(registryMutex);
    --running;
    registryChanged.notify_all();
}
} // namespace

IThread::IThread(const IReference<IThreadFn>& function, bool autoInitGUI)
{
    start(function, autoInitGUI);
}

void IThread::start(const IReference<IThreadFn>& function, bool autoInitGUI)
{
    {
        std::lock_guard<std::mutex> guard(registryMutex);
        ++running;
    }
    try {
        std::thread(threadMain, function.shared(), autoInitGUI).detach();
    } catch (const std::system_error& error) {
        {
            std::lock_guard<std::mutex> guard(registryMutex);
            --running;
        }
        throwAt(IOutOfSystemResource(error.what(), static_cast<unsigned long>(error.code().value())),
                IEXCEPTION_LOCATION());
    }
}

int IThread::runningCount()
{
    std::lock_guard<std::mutex> guard(registryMutex);
    return running;
}

void IThread::waitForAll()
{
    std::unique_lock<std::mutex> lock(registryMutex);
    registryChanged.wait(lock, [] { return running == 0; });
}

bool IThread::waitForAll(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(registryMutex);
    return registryChanged.wait_for(lock, timeout, [] { return running == 0; });
}

void ICurrentThread::initializeGUI()
{
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> guard(hookMutex);
        hook = guiInit;
    }
    if (hook) hook();
}

void ICurrentThread::terminateGUI()
{
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> guard(hookMutex);
        hook = guiTerm;
    }
    if (hook) hook();
}

void ICurrentThread::setGUIHooks(std::function<void()> initialize, std::function<void()> terminate)
{
    std::lock_guard<std::mutex> guard(hookMutex);
    guiInit = std::move(initialize);
    guiTerm = std::move(terminate);
}

void ICurrentThread::setUncaughtHandler(std::function<void(std::exception_ptr)> handler)
{
    std::lock_guard<std::mutex> guard(hookMutex);
    uncaughtHandler = std::move(handler);
}

void ICurrentThread::reportUncaught(std::exception_ptr error)
{
    std::function<void(std::exception_ptr)> handler;
    {
        std::lock_guard<std::mutex> guard(hookMutex);
        handler = uncaughtHandler;
    }
    if (handler)
        handler(error);
    else
        reportUncaughtOnErrorStream(error);
}

void ICurrentThread::reportUncaughtOnErrorStream(std::exception_ptr error)
{
    // Say what happened instead of letting it end the process.
    try {
        std::rethrow_exception(error);
    } catch (const IException& e) {
        std::cerr << "A thread ended with the exception " << e.name() << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "A thread ended with the exception " << e.what() << std::endl;
    } catch (...) {
        std::cerr << "A thread ended with an unknown exception" << std::endl;
    }
}
