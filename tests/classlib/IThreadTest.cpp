#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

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
    ICurrentThread::setUncaughtHandler(nullptr);
    EXPECT_TRUE(reported.load());
}
