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

#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "ChildProcess.hpp"
#include "FullFileSystem.hpp"

namespace testsupport {

namespace readonly {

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
    return inChildProcess(restrict, body, "the restricted child");
}

} // namespace testsupport
