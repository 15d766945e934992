/*
 * Holds an IPrivateResource on one thread and probes it from another to pin down who may take it
 * and when it becomes free. The owning thread may lock again at once, so a probe for freedom has
 * to run on a different thread. Most requests are scoped IResourceLock objects, so the closing
 * braces decide when each one ends and the order of the blocks is part of the test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "IException.hpp"
#include "IResource.hpp"
#include "ThreadWaiting.hpp"

using namespace std::chrono_literals;

namespace {
// Whether another thread can take the resource within the time given.
bool otherThreadGetsItWithin(IPrivateResource& resource, std::chrono::milliseconds wait)
{
    // launch::async forces a new thread. Run on the caller's thread, the probe would lock again as
    // the owner and succeed.
    auto taken = std::async(std::launch::async, [&resource, wait] {
        try {
            IResourceLock lock(resource, static_cast<long>(wait.count()));
            return true;
        } catch (const IResourceExhausted&) {
            return false;
        }
    });
    return taken.get();
}
} // namespace

TEST(IPrivateResource, OwningThreadLocksAgainWithoutWaiting)
{
    IPrivateResource resource;
    IResourceLock outer(resource);
    // A deferred task runs inside get() on the calling thread, which already holds outer. On a new
    // thread it would wait without a time-out for a lock that is held until the test ends.
    auto inner = std::async(std::launch::deferred, [&resource] {
        IResourceLock again(resource); // same thread: must not wait
        return true;
    });
    EXPECT_TRUE(inner.get());
}

TEST(IPrivateResource, IsFreeForOthersOnlyWhenEveryRequestIsReleased)
{
    IPrivateResource resource;
    {
        IResourceLock first(resource);
        {
            IResourceLock second(resource);
            EXPECT_FALSE(otherThreadGetsItWithin(resource, 50ms));
        }
        // One request still held.
        EXPECT_FALSE(otherThreadGetsItWithin(resource, 50ms));
    }
    EXPECT_TRUE(otherThreadGetsItWithin(resource, 1000ms));
}

TEST(IPrivateResource, AWaiterWithoutTimeOutGetsItWhenTheOwnerLetsGo)
{
    IPrivateResource resource;
    std::atomic<bool> ownerReleased{false};
    std::atomic<bool> waiterHadIt{false};
    std::atomic<bool> waiterDone{false};
    std::atomic<pid_t> waiterId{0};
    // Declared outside the block so that join comes after both owner locks are gone; joining
    // inside it would wait for ever.
    std::thread waiter;
    {
        IResourceLock lock(resource);
        IResourceLock again(resource);
        waiter = std::thread([&] {
            waiterId = testsupport::currentThreadId();
            {
                IResourceLock waiterLock(resource); // time-out -1: waits as long as it takes
                waiterHadIt = ownerReleased.load();
            }
            waiterDone = true;
        });
        // The owner lets go once the waiter sleeps in the kernel for the resource (or has
        // gone past it).
        EXPECT_TRUE(
            testsupport::pollUntil([&] { return waiterDone || testsupport::waitsInFutex(waiterId); }));
        // Set while the locks are still held. The waiter reads it with the resource in hand, so
        // false would mean it got in beside the owner.
        ownerReleased = true;
    }
    waiter.join();
    EXPECT_TRUE(waiterHadIt);
}

TEST(IPrivateResource, ATimedWaitThatRunsOutRaisesIResourceExhausted)
{
    IPrivateResource resource;
    IResourceLock lock(resource);
    auto outcome = std::async(std::launch::async, [&resource] {
        try {
            resource.lock(20);
            resource.unlock();
            return std::string("locked");
        } catch (const IResourceExhausted& e) {
            return std::string(e.name());
        }
    });
    EXPECT_EQ(outcome.get(), "IResourceExhausted");
}

TEST(IResourceLock, ReleasesItsRequestWhenAnExceptionPasses)
{
    IPrivateResource resource;
    try {
        IResourceLock lock(resource);
        throwAt(IInvalidRequest("inside"), IExceptionLocation());
    } catch (const IInvalidRequest&) {
    }
    // Probed from another thread, because this one could lock again even if its request had
    // leaked.
    EXPECT_TRUE(otherThreadGetsItWithin(resource, 1000ms));
}
