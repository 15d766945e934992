#include "TextStore.hpp"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <new>

#include "RegularFile.hpp"
#include "TextFileReader.hpp"
#include "Utf8.hpp"

namespace {

void setError(QString* errorText, const QString& text)
{
    if (errorText) *errorText = text;
}

// Opens fileName into file, read-only and unbuffered, only when it is a regular file, and
// without blocking (RegularFile.hpp); reason says why not.
bool openForReading(QFile& file, const QString& fileName, QString& reason)
{
    const RegularFileOpen opened = openRegularFile(QFile::encodeName(fileName).constData(), O_RDONLY);
    if (opened.descriptor < 0) {
        reason = opened.error == RegularFileOpen::notRegularFile ? QStringLiteral("Not a regular file")
                                                                 : qt_error_string(opened.error);
        return false;
    }
    // Refused only before the file takes the descriptor (a file already open).
    if (!file.open(opened.descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        ::close(opened.descriptor);
        reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool TextStore::read(const QString& fileName, FileText& text, QString* errorText)
{
    QFile file;
    QString reason;
    if (!openForReading(file, fileName, reason)) {
        setError(errorText, QStringLiteral("Cannot open %1: %2").arg(fileName, reason));
        return false;
    }
    TextFileContent read;
    try {
        if (!readTextFile(file, read, &reason)) {
            setError(errorText, QStringLiteral("Cannot read %1: %2").arg(fileName, reason));
            return false;
        }
        if (!read.utf8) {
            // Bytes of their own become the UTF-8 of their Latin-1 characters; the lines
            // stay, but their offsets move: indexed once more.
            const auto size = static_cast<std::size_t>(read.text.size());
            QByteArray repaired(static_cast<qsizetype>(utf8::repairedSize(read.text.constData(), size)),
                                Qt::Uninitialized);
            utf8::repair(read.text.constData(), size, repaired.data());
            read.text = std::move(repaired);
            read.lines.build(read.text.constData(), read.text.size());
            read.ascii = false;
        }
    } catch (const std::bad_alloc&) {
        setError(errorText, QStringLiteral("Not enough memory to load %1").arg(fileName));
        return false;
    }
    text.fileName = fileName;
    text.content = std::move(read);
    return true;
}

bool TextStore::insert(FileText&& text, qint64 position, QString* errorText)
{
    TextFileContent& read = text.content;
    if (size() > 0) {
        // Inserted into a text: the file's lines join the lines around them, and the
        // reader's index, which holds for its text only, is made again for the whole.
        const qint64 at = std::clamp<qint64>(position, 0, size());
        try {
            QByteArray combined;
            combined.reserve(size() + read.text.size());
            combined.append(text_.constData(), at)
                .append(read.text)
                .append(text_.constData() + at, size() - at);
            read.lines.build(combined.constData(), combined.size());
            read.text = std::move(combined);
        } catch (const std::bad_alloc&) {
            setError(errorText, QStringLiteral("Not enough memory to load %1").arg(text.fileName));
            return false;
        }
    }
    text_ = std::move(read.text);
    lines_ = std::move(read.lines);
    ascii_ = ascii_ && read.ascii;
    return true;
}

bool TextStore::importFile(const QString& fileName, qint64 position, QString* errorText)
{
    FileText text;
    return read(fileName, text, errorText) && insert(std::move(text), position, errorText);
}

void TextStore::setText(const QByteArray& text)
{
    LineIndex lines;
    lines.build(text.constData(), text.size());
    text_ = text;
    lines_ = std::move(lines);
    utf8::isValid(text_.constData(), static_cast<std::size_t>(text_.size()), &ascii_);
}

void TextStore::clear()
{
    text_ = QByteArray();
    lines_.clear();
    ascii_ = true;
}

QByteArray TextStore::mid(qint64 from, qint64 to) const
{
    from = std::clamp<qint64>(from, 0, size());
    to = std::clamp<qint64>(to, from, size());
    return QByteArray(text_.constData() + from, to - from);
}

bool TextStore::exportFile(const QString& fileName, QString* errorText) const
{
    // Written beside the file and renamed over it, so that a failed save leaves the old
    // content; where that is not possible (no right to create files there), in place.
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(errorText, QStringLiteral("Cannot create %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    // Line feeds widened to CR LF through a buffer of its own.
    constexpr qint64 chunk = 1 << 20;
    QByteArray buffer;
    buffer.reserve(chunk + 2);
    bool ok = true;
    const char* in = data();
    const char* end = data() + size();
    while (ok && in < end) {
        auto* feed = static_cast<const char*>(std::memchr(in, '\n', static_cast<std::size_t>(end - in)));
        const char* stop = feed ? feed : end;
        buffer.append(in, stop - in);
        if (feed) buffer.append("\r\n", 2);
        in = feed ? feed + 1 : end;
        if (buffer.size() >= chunk || in >= end) {
            ok = file.write(buffer) == buffer.size();
            buffer.resize(0);
        }
    }
    if (!ok || !file.commit()) {
        setError(errorText, QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString()));
        file.cancelWriting();
        return false;
    }
    return true;
}
