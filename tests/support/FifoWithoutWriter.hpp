#pragma once
// A FIFO that no process writes to: opening it to read waits until a writer comes, and
// reading it waits for data. Tests show with it that the tool never opens such a file.
// Should the code under test wait on it all the same, the FIFO gets a writer for a
// moment once rescueAfter has passed (and again every little while), so that the
// waiting open ends with an empty file and the test fails on its checks instead of
// hanging; rescued() then tells that something waited on it. Made and destroyed on the
// test's thread; the rescue runs on a thread of its own.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>

namespace testsupport {

class FifoWithoutWriter {
public:
    explicit FifoWithoutWriter(std::filesystem::path path,
                               std::chrono::milliseconds rescueAfter = std::chrono::seconds(20))
        : path_(std::move(path))
    {
        if (::mkfifo(path_.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make the FIFO " + path_.string());
        rescue_ =
            std::jthread([this, rescueAfter](const std::stop_token& stop) { rescue(stop, rescueAfter); });
    }
    FifoWithoutWriter(const FifoWithoutWriter&) = delete;
    FifoWithoutWriter& operator=(const FifoWithoutWriter&) = delete;
    ~FifoWithoutWriter() = default; // the rescue thread stops and is joined

    const std::filesystem::path& path() const { return path_; }
    // Whether a reader had to be let go: something opened the FIFO and waited on it.
    bool rescued() const { return rescued_; }

private:
    void rescue(const std::stop_token& stop, std::chrono::milliseconds after)
    {
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock<std::mutex> lock(mutex);
        const auto never = [] { return false; };
        stopped.wait_for(lock, stop, after, never);
        while (!stop.stop_requested()) {
            // Opens only while a reader has the FIFO open (else ENXIO): that reader's
            // open, or its read, ends when this writer closes.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                rescued_ = true;
                ::close(fd);
            }
            stopped.wait_for(lock, stop, std::chrono::milliseconds(50), never);
        }
    }

    std::filesystem::path path_;
    std::atomic<bool> rescued_ = false;
    std::jthread rescue_;
};

} // namespace testsupport
