#include "RegularFile.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFileOpen openRegularFile(const char* name, int flags, mode_t mode)
{
    int fd;
    do {
        fd = ::open(name, (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Opened without blocking, only a FIFO without a reader, a device without its driver
        // or a socket answers ENXIO ("No such device or address"): none is a regular file.
        return {-1, errno == ENXIO ? RegularFileOpen::notRegularFile : errno};
    }
    const auto refuse = [fd](int error) {
        ::close(fd);
        return RegularFileOpen{-1, error};
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return refuse(errno);
    if (!S_ISREG(info.st_mode)) return refuse(RegularFileOpen::notRegularFile);
    // O_NONBLOCK means nothing to a regular file: cleared, the descriptor is an ordinary one.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0 ||
        ((flags & O_TRUNC) && ::ftruncate(fd, 0) != 0))
        return refuse(errno);
    return {fd, 0};
}
