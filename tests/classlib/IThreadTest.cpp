/*
 * Starts real threads through IThread and uses the static waitForAll as the meeting point before
 * looking at what they did. The thread functions work on variables local to the test, so each test
 * waits for its threads before those go out of scope. Results cross between threads in atomics.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "IThread.hpp"

namespace {
struct Worker {
    std::atomic<int> runs{0};
    void work() { ++runs; }
};

struct Thrower : IThreadFn {
    void run() override { throw std::runtime_error("from the thread"); }
};
} // namespace

TEST(IThread, RunsTheMemberFunctionAndWaitForAllSeesItEnd)
{
    Worker worker;
    IThread thread(IReference<IThreadFn>(new IThreadMemberFn<Worker>(worker, &Worker::work)), false);
    IThread second(IReference<IThreadFn>(new IThreadMemberFn<Worker>(worker, &Worker::work)), false);
    IThread::waitForAll();
    EXPECT_EQ(worker.runs.load(), 2);
    EXPECT_EQ(IThread::runningCount(), 0);
}

TEST(IThread, AnExceptionThatEscapesReachesTheUncaughtHandler)
{
    std::atomic<bool> reported{false};
    ICurrentThread::setUncaughtHandler([&reported](std::exception_ptr) { reported = true; });
    IThread thread(IReference<IThreadFn>(new Thrower), false);
    IThread::waitForAll();
    // Removed only after the wait, so the thread's exception still finds it, and before the test
    // returns, because the handler refers to the local flag.
    ICurrentThread::setUncaughtHandler(nullptr);
    EXPECT_TRUE(reported.load());
}

TEST(IThread, WaitForAllWithATimeOutReturnsFalseWhileAThreadRunsAndTrueOnceItEnded)
{
    struct Gate : IThreadFn {
        std::atomic<bool>& open;
        explicit Gate(std::atomic<bool>& o) : open(o) {}
        void run() override
        {
            while (!open)
                std::this_thread::yield();
        }
    };
    std::atomic<bool> open{false};
    IThread thread(IReference<IThreadFn>(new Gate(open)), false);
    EXPECT_FALSE(IThread::waitForAll(std::chrono::milliseconds(20)));
    // The thread spins until this is set, so the wait above can only time out and the one below
    // can succeed.
    open = true;
    EXPECT_TRUE(IThread::waitForAll(std::chrono::milliseconds(30000)));
    EXPECT_EQ(IThread::runningCount(), 0);
}
