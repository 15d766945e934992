#pragma once
// What the window benchmarks share: the process's memory figures, a file's size and a
// quiet message handler for the offscreen platform.

class QString;

namespace bench {

// A memory line of /proc/self/status in MiB ("VmRSS": resident now, "VmHWM": its peak),
// or -1 when it cannot be read.
double statusMegabytes(const char* key);

// The size of a file in MiB (0 when there is none).
double fileMegabytes(const QString& fileName);

// Installs a Qt message handler that passes every message on to stderr but the offscreen
// platform's notes on what it cannot do, which it gives whenever a window asks.
void quietOffscreenMessages();

} // namespace bench
