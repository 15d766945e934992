#include "TextStore.hpp"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "TextFileReader.hpp"

namespace {

void setError(QString* errorText, const QString& text)
{
    if (errorText) *errorText = text;
}

} // namespace

bool TextStore::isUtf8(const char* text, qint64 size, bool* ascii)
{
    if (ascii) *ascii = true;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    qint64 i = 0;
    while (i < size) {
        // 32, then eight ASCII bytes at a time: the common case of a results file.
        while (i + 32 <= size) {
            std::uint64_t words[4];
            std::memcpy(words, p + i, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull) != 0) break;
            i += 32;
        }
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

bool TextStore::importFile(const QString& fileName, qint64 position, QString* errorText)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        setError(errorText, QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    const qint64 at = std::clamp<qint64>(position, 0, size());
    TextFileContent read;
    try {
        QString readError;
        if (!readTextFile(file, read, &readError)) {
            setError(errorText, QStringLiteral("Cannot read %1: %2").arg(fileName, readError));
            return false;
        }
        if (!read.utf8) {
            // Not UTF-8: one character per byte (Latin-1), so that no byte of the file is lost.
            read.text = QString::fromLatin1(read.text).toUtf8();
            read.ascii = false;
        }
        if (size() > 0) {
            // Inserted into a text: the file's lines join the lines around them.
            QByteArray combined;
            combined.reserve(size() + read.text.size());
            combined.append(text_.constData(), at)
                .append(read.text)
                .append(text_.constData() + at, size() - at);
            read.text = std::move(combined);
        }
        // The reader's index holds for its text only: a converted or combined text is
        // indexed once more, as a whole.
        if (!read.utf8 || size() > 0) read.lines.build(read.text.constData(), read.text.size());
    } catch (const std::bad_alloc&) {
        setError(errorText, QStringLiteral("Not enough memory to load %1").arg(fileName));
        return false;
    }
    text_ = std::move(read.text);
    lines_ = std::move(read.lines);
    ascii_ = ascii_ && read.ascii;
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
