/*
 * Checks the lock that ThreadSafeObject gives its derived classes: one thread may take it again
 * while holding it, other threads wait, and each object has its own. Counter plays the derived
 * class, with members that hold an IResourceLock for the length of their body. Since the owning
 * thread is let through, whether the lock is free can only be asked from a second thread, which
 * otherThreadLocksWithin starts for the purpose.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "IException.hpp"
#include "ThreadSafeObject.hpp"

using namespace std::chrono_literals;

namespace {
// A lockable object whose members take the lock the way the database object's do.
class Counter : public ThreadSafeObject {
public:
    int increment()
    {
        IResourceLock lock(lockResource());
        // The result is copied out before the lock's destructor runs, so the caller gets the value
        // as it was under the lock.
        return ++value_;
    }
    // Holds the lock and calls another locking member of the same object.
    int incrementTwice()
    {
        IResourceLock lock(lockResource());
        increment();
        return increment();
    }
    void failWhileLocked()
    {
        IResourceLock lock(lockResource());
        // Leaves the member by exception; unwinding destroys the lock object, which is what frees
        // the lock.
        throwAt(IInvalidRequest("inside the lock"), IExceptionLocation("f", "failWhileLocked()", 1));
    }
    int value() const
    {
        IResourceLock lock(lockResource());
        return value_;
    }

private:
    int value_ = 0;
};

// Whether another thread can lock the object within the time given.
bool otherThreadLocksWithin(const ThreadSafeObject& object, std::chrono::milliseconds wait)
{
    // The async policy forces a real second thread; a deferred call would run on the caller's
    // thread. A wait that runs out raises IResourceExhausted and becomes false. A lock that was
    // obtained is released again when the lambda returns.
    return std::async(std::launch::async,
                      [&object, wait] {
                          try {
                              IResourceLock lock(object.lockResource(), static_cast<long>(wait.count()));
                              return true;
                          } catch (const IResourceExhausted&) {
                              return false;
                          }
                      })
        .get();
}
} // namespace

TEST(ThreadSafeObject, ClassName)
{
    EXPECT_STREQ(ThreadSafeObject().className(), "ThreadSafeObject");
}

TEST(ThreadSafeObject, ALockingMemberCallsAnotherWithoutWaitingAndFreesTheLock)
{
    Counter counter;
    // Runs on a thread of its own so that a nested lock that blocked would show as a missing
    // result after 5 seconds. The value goes from 0 to 1 to 2.
    auto result = std::async(std::launch::async, [&counter] { return counter.incrementTwice(); });
    ASSERT_EQ(result.wait_for(5s), std::future_status::ready) << "the nested lock waited";
    EXPECT_EQ(result.get(), 2);
    EXPECT_TRUE(otherThreadLocksWithin(counter, 1000ms));
}

TEST(ThreadSafeObject, AnExceptionLeavesTheLockFree)
{
    Counter counter;
    EXPECT_THROW(counter.failWhileLocked(), IInvalidRequest);
    EXPECT_TRUE(otherThreadLocksWithin(counter, 1000ms));
}

TEST(ThreadSafeObject, AnotherThreadWaitsWhileAMemberHoldsTheLock)
{
    Counter counter;
    // The two promises fix the order: the reader starts only after held says that the lock is
    // taken, and the holder keeps it until letGo is set. Without held, the reader could get in
    // first and not wait at all.
    std::promise<void> held;
    std::promise<void> letGo;
    std::thread holder([&] {
        IResourceLock lock(counter.lockResource());
        held.set_value();
        letGo.get_future().wait();
    });
    held.get_future().wait();
    auto reader = std::async(std::launch::async, [&counter] { return counter.value(); });
    // Still no result after 100 ms means that value() is waiting. Once the holder lets go it
    // returns 0, as nothing has incremented the counter.
    EXPECT_EQ(reader.wait_for(100ms), std::future_status::timeout);
    letGo.set_value();
    EXPECT_EQ(reader.get(), 0);
    holder.join();
}

TEST(ThreadSafeObject, ObjectsAndCopiesLockIndependently)
{
    Counter first;
    Counter second;
    // Held by the test's own thread to the end of the test, so first stays locked through the
    // checks below.
    IResourceLock lock(first.lockResource());
    EXPECT_TRUE(otherThreadLocksWithin(second, 1000ms));

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): copied while the source is locked
    Counter copy(first);
    // The copy was made from a locked object, but its lock is free: the locked state is not
    // copied. The last check is expected to wait its time out in full, hence the shorter 50 ms.
    EXPECT_TRUE(otherThreadLocksWithin(copy, 1000ms));
    EXPECT_FALSE(otherThreadLocksWithin(first, 50ms));
}
