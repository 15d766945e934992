/*
 * Reads memory figures from the text of /proc/self/status, takes file sizes from Qt, and puts a
 * filter in front of Qt's messages.
 */
#include "BenchSupport.hpp"

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

double statusMegabytes(const char* key)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    double value = -1;
    const std::size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, status)) {
        // Requiring the colon right after the key makes it match a whole name, not just the start
        // of a longer one.
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':') {
            // atof skips the blanks after the colon and stops at the unit; the kernel gives kB, so
            // 2048 becomes 2.0.
            value = std::atof(line + keyLength + 1) / 1024.0;
            break;
        }
    }
    std::fclose(status);
    return value;
}

double fileMegabytes(const QString& fileName)
{
    // Exact below 2^53 bytes.
    return static_cast<double>(QFileInfo(fileName).size()) / (1024.0 * 1024.0);
}

void quietOffscreenMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
}

} // namespace bench
