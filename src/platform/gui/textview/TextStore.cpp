#include "TextStore.hpp"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

constexpr char endOfFileByte = 0x1A;

void setError(QString* errorText, const QString& text)
{
    if (errorText) *errorText = text;
}

// Reads the whole of an open file into a buffer of its size, with room for a prefix and
// a suffix around it; returns the bytes read (a file truncated meanwhile gives fewer).
qint64 readInto(QFile& file, QByteArray& buffer, qint64 at, qint64 wanted)
{
    qint64 done = 0;
    while (done < wanted) {
        const qint64 got = file.read(buffer.data() + at + done, wanted - done);
        if (got < 0) return -1;
        if (got == 0) break;
        done += got;
    }
    return done;
}

} // namespace

bool TextStore::isUtf8(const char* text, qint64 size, bool* ascii)
{
    if (ascii) *ascii = true;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    qint64 i = 0;
    while (i < size) {
        // Eight ASCII bytes at a time: the common case of a results file.
        if (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (ascii) *ascii = false;
        int length;
        char32_t codePoint;
        char32_t min;
        if (c >= 0xC2 && c < 0xE0)
            length = 2, codePoint = c & 0x1F, min = 0x80;
        else if (c >= 0xE0 && c < 0xF0)
            length = 3, codePoint = c & 0x0F, min = 0x800;
        else if (c >= 0xF0 && c < 0xF5)
            length = 4, codePoint = c & 0x07, min = 0x10000;
        else
            return false;
        if (i + length > size) return false;
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (p[i + k] & 0x3F);
        }
        if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

qint64 TextStore::joinCrLf(char* text, qint64 size)
{
    char* out = text;
    const char* in = text;
    const char* end = text + size;
    for (;;) {
        auto* cr = static_cast<const char*>(std::memchr(in, '\r', static_cast<std::size_t>(end - in)));
        if (!cr || cr + 1 >= end) break;
        // Bytes up to the CR stay; the CR goes only when a line feed follows it.
        const std::size_t keep = static_cast<std::size_t>(cr - in);
        if (out != in) std::memmove(out, in, keep);
        out += keep;
        if (cr[1] == '\n') {
            in = cr + 1;
        } else {
            *out++ = '\r';
            in = cr + 1;
        }
    }
    const std::size_t rest = static_cast<std::size_t>(end - in);
    if (out != in) std::memmove(out, in, rest);
    return (out - text) + static_cast<qint64>(rest);
}

bool TextStore::importFile(const QString& fileName, qint64 position, QString* errorText)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        setError(errorText, QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    const qint64 at = std::clamp<qint64>(position, 0, size());
    QByteArray combined;
    qint64 read = 0;
    try {
        if (file.isSequential()) {
            // A pipe or device has no size to allocate for: read what it gives.
            const QByteArray all = file.readAll();
            combined.reserve(size() + all.size());
            combined.append(text_.constData(), at).append(all).append(text_.constData() + at, size() - at);
            read = all.size();
        } else {
            const qint64 fileSize = file.size();
            combined = QByteArray(size() + fileSize, Qt::Uninitialized); // the read fills it
            std::memcpy(combined.data(), text_.constData(), static_cast<std::size_t>(at));
            read = readInto(file, combined, at, fileSize);
            if (read < 0) {
                setError(errorText, QStringLiteral("Cannot read %1: %2").arg(fileName, file.errorString()));
                return false;
            }
            std::memcpy(combined.data() + at + read, text_.constData() + at,
                        static_cast<std::size_t>(size() - at));
            combined.resize(size() + read);
        }
    } catch (const std::bad_alloc&) {
        setError(errorText, QStringLiteral("Not enough memory to load %1").arg(fileName));
        return false;
    }

    qint64 length = read;
    char* part = combined.data() + at;
    if (length > 0 && part[length - 1] == endOfFileByte) --length;
    length = joinCrLf(part, length);
    if (length != read) {
        std::memmove(part + length, part + read, static_cast<std::size_t>(size() - at));
        combined.resize(size() + length);
    }

    bool asciiPart = true;
    if (!isUtf8(part, length, &asciiPart)) {
        asciiPart = false;
        // Not UTF-8: one character per byte (Latin-1), so that no byte of the file is lost.
        try {
            const QByteArray converted = QString::fromLatin1(part, static_cast<qsizetype>(length)).toUtf8();
            QByteArray whole;
            whole.reserve(size() + converted.size());
            whole.append(combined.constData(), at)
                .append(converted)
                .append(combined.constData() + at + length, size() - at);
            combined = std::move(whole);
        } catch (const std::bad_alloc&) {
            setError(errorText, QStringLiteral("Not enough memory to load %1").arg(fileName));
            return false;
        }
    }

    LineIndex lines;
    try {
        lines.build(combined.constData(), combined.size());
    } catch (const std::bad_alloc&) {
        setError(errorText, QStringLiteral("Not enough memory to load %1").arg(fileName));
        return false;
    }
    text_ = std::move(combined);
    lines_ = std::move(lines);
    ascii_ = ascii_ && asciiPart;
    return true;
}

void TextStore::setText(const QByteArray& text)
{
    LineIndex lines;
    lines.build(text.constData(), text.size());
    text_ = text;
    lines_ = std::move(lines);
    isUtf8(text_.constData(), text_.size(), &ascii_);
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
