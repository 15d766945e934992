#pragma once
// Opening a file by name only when it is a regular file (or a symbolic link to one),
// without ever blocking: a FIFO with no partner, a device or a socket is refused at once,
// where opening, reading or writing it could wait for ever. The open itself does not wait,
// and the type is tested on the opened descriptor, so nothing can put a FIFO in the file's
// place between the test and the open. Any thread.

#include <sys/types.h>

struct RegularFileOpen {
    // The error when it is not a regular file (an errno is positive).
    static constexpr int notRegularFile = -1;

    int descriptor = -1; // an ordinary, blocking descriptor; -1 when refused
    int error = 0;       // errno, or notRegularFile, when refused
};

// Opens name with the flags of open(2) (and mode where they create the file). O_TRUNC
// empties the file only once it has proved regular; O_CLOEXEC and O_NOCTTY are added.
RegularFileOpen openRegularFile(const char* name, int flags, mode_t mode = 0);
