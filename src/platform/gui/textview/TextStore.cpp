#include "TextStore.hpp"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <new>

#include "TextFileReader.hpp"
#include "Utf8.hpp"

namespace {

void setError(QString* errorText, const QString& text)
{
    if (errorText) *errorText = text;
}

} // namespace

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
