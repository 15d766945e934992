#include "RegularFile.hpp"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool openRegularFile(QFile& file, const QString& fileName, QString* reason)
{
    const auto refuse = [reason](const QString& text) {
        if (reason) *reason = text;
        return false;
    };
    // Opened without blocking, so that a FIFO opens at once instead of waiting for a
    // writer; the type is tested on the opened file, so nothing can put a FIFO in its
    // place between the test and the open.
    const QByteArray name = QFile::encodeName(fileName);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return refuse(qt_error_string(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return refuse(qt_error_string(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(QStringLiteral("Not a regular file"));
    }
    // O_NONBLOCK means nothing to a regular file: cleared, the descriptor is an ordinary one.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        return refuse(qt_error_string(error));
    }
    // Refused only before the file takes the descriptor (a file already open).
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(file.errorString());
    }
    return true;
}
