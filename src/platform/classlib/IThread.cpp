/*
 * Runs function objects on detached threads and keeps one process-wide count of those still
 * running. start counts a thread in before creating it; threadMain runs the function, reports an
 * exception that escapes it and counts the thread out; the waiting calls sleep until the count is
 * zero. One mutex guards both the count and the handler for escaped exceptions.
 */
#include "IThread.hpp"

#include <condition_variable>
#include <iostream>
#include <mutex>
#include <thread>

#include "IException.hpp"

namespace {
struct Registry {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    std::function<void(std::exception_ptr)> uncaughtHandler;
};

Registry& registry()
{
    // Never destroyed: a thread ends after it has been counted out, and the process may end
    // with threads still running, so it may still be in here when static objects are destroyed.
    static Registry* instance = new Registry;
    return *instance;
}

void threadMain(std::shared_ptr<IThreadFn> function)
{
    try {
        function->run();
    } catch (...) {
        ICurrentThread::reportUncaught(std::current_exception());
    }
    // Drops this thread's reference before the count falls: if it is the last one, the function
    // object is already destroyed when a waiter sees zero.
    function.reset();
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    --r.running;
    r.changed.notify_all();
}
} // namespace

IThread::IThread(const IReference<IThreadFn>& function, bool autoInitGUI)
{
    start(function, autoInitGUI);
}

void IThread::start(const IReference<IThreadFn>& function, bool /*autoInitGUI*/)
{
    Registry& r = registry();
    {
        std::lock_guard<std::mutex> guard(r.mutex);
        // Counted here, not on the new thread: otherwise waitForAll called right after start could
        // see 0 and return too early.
        ++r.running;
    }
    try {
        // The thread holds its own copy of the shared pointer, so the caller may drop its
        // reference at once.
        std::thread(threadMain, function.shared()).detach();
    } catch (const std::system_error& error) {
        {
            std::lock_guard<std::mutex> guard(r.mutex);
            --r.running;
        }
        throwAt(IOutOfSystemResource(error.what(), static_cast<unsigned long>(error.code().value())),
                IEXCEPTION_LOCATION());
    }
}

int IThread::runningCount()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    return r.running;
}

// Not for a thread started here: its own count of 1 stays until its function returns, so the wait
// would never end.
void IThread::waitForAll()
{
    Registry& r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.changed.wait(lock, [&r] { return r.running == 0; });
}

bool IThread::waitForAll(std::chrono::milliseconds timeout)
{
    Registry& r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    return r.changed.wait_for(lock, timeout, [&r] { return r.running == 0; });
}

void ICurrentThread::setUncaughtHandler(std::function<void(std::exception_ptr)> handler)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.mutex);
    r.uncaughtHandler = std::move(handler);
}

void ICurrentThread::reportUncaught(std::exception_ptr error)
{
    std::function<void(std::exception_ptr)> handler;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> guard(r.mutex);
        // Copied so that the handler runs with the mutex free and may itself call runningCount or
        // setUncaughtHandler, which lock it.
        handler = r.uncaughtHandler;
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
