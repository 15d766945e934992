#pragma once
// A full disk for tests: a child process mounts a small tmpfs in a mount namespace of
// its own (nothing outside it sees the mount, and it goes with the child), fills it to
// the last block and runs the test's body there. The body's text comes back through a
// pipe. As root the child needs only a mount namespace; otherwise it makes a user
// namespace first, where the kernel allows one.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <sched.h>
#include <string>
#include <system_error>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace fullfs {

// Exit status of a child that could not make the file system.
constexpr int cannotMount = 77;

inline bool writeText(const char* file, const std::string& text)
{
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// In the child: a mount namespace (and, without root, a user namespace that maps the
// user to its root) whose mounts stay private.
inline bool enterOwnMountNamespace()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return false;
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!writeText("/proc/self/setgroups", "deny") ||
            !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Writes into folder/filler until the file system refuses: then no block is free.
inline bool fill(const std::filesystem::path& folder)
{
    const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'f');
    ssize_t written;
    while ((written = ::write(fd, block.data(), block.size())) > 0) {
    }
    const bool full = written < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

} // namespace fullfs

// Runs body(folder) in a child process in which folder (an existing, empty folder) is
// a file system with no free block, and returns the text body returned. Returns nothing
// when this system lets no process mount one (the caller skips then); a child that
// fails otherwise is a test failure.
inline std::optional<std::string> inFullFileSystem(const std::filesystem::path& folder,
                                                   const std::function<std::string()>& body)
{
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
        if (!fullfs::enterOwnMountNamespace() ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0)
            ::_exit(fullfs::cannotMount);
        int status = 2;
        if (fullfs::fill(folder)) {
            std::string text;
            try {
                text = body();
                status = 0;
            } catch (...) {
                text = "the body threw an exception of its own";
                status = 1;
            }
            for (std::size_t at = 0; at < text.size();) {
                const ssize_t n = ::write(channel[1], text.data() + at, text.size() - at);
                if (n <= 0) break;
                at += static_cast<std::size_t>(n);
            }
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
    if (WIFEXITED(status) && WEXITSTATUS(status) == fullfs::cannotMount) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the child in the full file system failed (status " << status << "): " << text;
        return std::nullopt;
    }
    return text;
}

} // namespace testsupport
