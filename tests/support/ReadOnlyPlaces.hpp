#pragma once
// Places a test cannot write to, also when it runs as root: the body runs in a child
// process that either
//   - keeps file permissions: as root it gives up the capabilities that pass over them
//     (DAC override, DAC read and search, owner override), so a read-only file or folder
//     refuses it with "Permission denied"; or
//   - sees a folder as a read-only file system: a read-only bind mount of it in a mount
//     namespace of the child's own (nothing outside sees it), so a write there fails
//     with "Read-only file system". Without root the child makes a user namespace first,
//     where the kernel allows one.
// The body's text comes back through a pipe. Returns nothing when this system lets the
// child do neither (the caller skips then); a child that fails otherwise is a test failure.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <optional>
#include <string>
#include <system_error>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FullFileSystem.hpp"

namespace testsupport {

namespace readonly {

// Exit status of a child that could not make the place.
constexpr int cannotRestrict = 77;

// In the child: file permissions hold for this process from now on.
inline bool keepPermissions()
{
    if (::geteuid() != 0) return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[cap / 32].effective &= ~(1u << (cap % 32));
        data[cap / 32].permitted &= ~(1u << (cap % 32));
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

// In the child: folder is a read-only file system from now on.
inline bool mountReadOnly(const std::filesystem::path& folder)
{
    return fullfs::enterOwnMountNamespace() &&
           ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace readonly

// Runs body() in a child process after restrict() (readonly::keepPermissions, or
// readonly::mountReadOnly of a folder) and returns the text body returned.
inline std::optional<std::string> inRestrictedChild(const std::function<bool()>& restrict,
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
        if (!restrict()) ::_exit(readonly::cannotRestrict);
        int status = 0;
        std::string text;
        try {
            text = body();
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
    if (WIFEXITED(status) && WEXITSTATUS(status) == readonly::cannotRestrict) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the restricted child failed (status " << status << "): " << text;
        return std::nullopt;
    }
    return text;
}

} // namespace testsupport
