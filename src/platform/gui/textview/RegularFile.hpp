#pragma once
// Opens a file by name for reading only when it is a regular file (or a symbolic link to
// one), and never blocks doing so: a FIFO with no writer, a device or a folder is
// refused at once, where opening or reading it could wait for ever. Any thread.

#include <QString>

class QFile;

// Opens fileName into file (which must be closed), read-only and unbuffered. Returns
// false with reason (the system's text, or "Not a regular file") when it cannot.
bool openRegularFile(QFile& file, const QString& fileName, QString* reason);
