#pragma once
// Whether another thread of the test is waiting, seen from outside it: the kernel's record
// of the system call a thread sleeps in (/proc/self/task/<id>/syscall, Linux). A thread
// that waits for a mutex, a condition variable or a future sleeps in the futex call. The
// tests that show one thread waiting for another look at this, never at a fixed time.

#include <sys/types.h>

#include <chrono>
#include <functional>

namespace testsupport {

// The calling thread's id in the kernel.
pid_t currentThreadId();
// Whether thread id of this process sleeps in the futex system call now; false for 0 and
// for a thread that has ended.
bool waitsInFutex(pid_t id);
// Polls condition until it holds or the time is up; returns the condition.
bool pollUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(30));

} // namespace testsupport
