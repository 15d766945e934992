#pragma once
// What this process, or one of its threads, has read from files, as the kernel counts
// it (rchar in /proc/self/io and /proc/thread-self/io), so a test can tell that a file
// was read, and by which thread, without any hook in the code that reads it. Any thread.

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

namespace testsupport {

inline std::uint64_t bytesReadIn(const char* counts)
{
    std::ifstream io(counts);
    std::string name;
    std::uint64_t value = 0;
    while (io >> name >> value)
        if (name == "rchar:") return value;
    return 0;
}

// Bytes that the read calls of the process (all its threads, also those that ended)
// have returned so far.
inline std::uint64_t bytesReadByProcess()
{
    return bytesReadIn("/proc/self/io");
}

// The same for the calling thread alone.
inline std::uint64_t bytesReadByThisThread()
{
    return bytesReadIn("/proc/thread-self/io");
}

// Keeps the calling thread busy, serving no events, until the process has read at least
// bytes more than start, or until timeout; whether it has. On the GUI thread it shows
// that what another thread reads meanwhile needs nothing of the GUI thread.
inline bool holdUntilProcessHasRead(std::uint64_t start, std::uint64_t bytes,
                                    std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (bytesReadByProcess() - start < bytes) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testsupport
