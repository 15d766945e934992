#pragma once
// Runs a test's body in a child process that first changes what the process may do
// (its mounts, its capabilities), so that nothing of it reaches the test program. The
// body's text comes back through a pipe.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace testsupport {

// Runs prepare() and then body() in a child process and returns the text body returned.
// Returns nothing when prepare() fails: this system does not let a process do what the
// test needs (the caller skips then). A child that fails otherwise (body throws, the
// child dies) is a test failure, reported with what the child is (e.g. "the child in the
// full file system").
inline std::optional<std::string> inChildProcess(const std::function<bool()>& prepare,
                                                 const std::function<std::string()>& body,
                                                 const char* whatTheChildIs)
{
    constexpr int cannotPrepare = 77;
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::generic_category().message(errno);
        return std::nullopt;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork: " << std::generic_category().message(errno);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(channel[0]);
        if (!prepare()) ::_exit(cannotPrepare);
        int status = 0;
        std::string text;
        try {
            text = body();
        } catch (const std::exception& error) {
            text = std::string("the body threw: ") + error.what();
            status = 1;
        } catch (...) {
            text = "the body threw an exception of its own";
            status = 1;
        }
        for (std::size_t at = 0; at < text.size();) {
            const ssize_t n = ::write(channel[1], text.data() + at, text.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::_exit(status);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == cannotPrepare) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << whatTheChildIs << " failed (status " << status << "): " << text;
        return std::nullopt;
    }
    return text;
}

} // namespace testsupport
