#pragma once
// What this process has read from files, as the kernel counts it for all its threads
// (/proc/self/io, rchar), so a test can tell that a file was read without any hook in
// the code that reads it. Any thread.

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

namespace testsupport {

// Bytes that the process's read calls have returned so far.
inline std::uint64_t bytesReadByProcess()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    while (io >> name >> value)
        if (name == "rchar:") return value;
    return 0;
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
