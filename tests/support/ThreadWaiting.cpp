#include "ThreadWaiting.hpp"

#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

namespace testsupport {

pid_t currentThreadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

bool waitsInFutex(pid_t id)
{
    if (id == 0) return false;
    // "running" while the thread runs, else the number of the call it sleeps in, then its
    // arguments; the file is gone once the thread has ended.
    std::ifstream file("/proc/self/task/" + std::to_string(id) + "/syscall");
    std::string call;
    if (!(file >> call)) return false;
#ifdef SYS_futex_time64
    if (call == std::to_string(SYS_futex_time64)) return true;
#endif
    return call == std::to_string(SYS_futex);
}

bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testsupport
