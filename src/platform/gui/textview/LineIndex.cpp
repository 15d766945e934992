/*
 * Finds the line feeds of a text in one pass and answers line queries from the sorted offsets that
 * follow them. Either build() scans the text or adopt() takes offsets found elsewhere; both start
 * from clear(), so at most one of the two vectors is in use, and wide_ tells the queries which.
 * The text itself is not kept.
 */
#include "LineIndex.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

template <class Offset> qint64 fillStarts(std::vector<Offset>& starts, const char* text, qint64 size)
{
    // Counting first gives the exact allocation: no regrowth, no slack.
    starts.clear();
    // clear() keeps the capacity and reserve() never lowers it, so room left from a longer text is
    // given up here.
    starts.shrink_to_fit();
    starts.reserve(static_cast<std::size_t>(std::count(text, text + size, '\n')));
    qint64 longest = 0;
    // Below any real length, so that even an empty first line is taken; the strict comparison
    // keeps the first of equally long lines.
    qint64 longestLength = -1;
    qint64 line = 0;
    const char* begin = text;
    const char* end = text + size;
    for (;;) {
        auto* feed =
            static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
        const qint64 length = (feed ? feed : end) - begin;
        if (length > longestLength) {
            longestLength = length;
            longest = line;
        }
        if (!feed) break;
        begin = feed + 1;
        starts.push_back(static_cast<Offset>(begin - text));
        ++line;
    }
    return longest;
}

} // namespace

void LineIndex::build(const char* text, qint64 size)
{
    clear();
    // No start lies beyond size, so a size equal to the 32-bit maximum still fits the narrow
    // offsets.
    wide_ = static_cast<quint64>(size) > std::numeric_limits<quint32>::max();
    longest_ = wide_ ? fillStarts(wideStarts_, text, size) : fillStarts(narrowStarts_, text, size);
    size_ = size;
}

void LineIndex::adopt(std::vector<quint32>&& starts, qint64 size, qint64 longestLine)
{
    clear();
    narrowStarts_ = std::move(starts);
    size_ = size;
    longest_ = longestLine;
}

void LineIndex::adopt(std::vector<quint64>&& starts, qint64 size, qint64 longestLine)
{
    clear();
    wide_ = true;
    wideStarts_ = std::move(starts);
    size_ = size;
    longest_ = longestLine;
}

void LineIndex::clear()
{
    narrowStarts_ = {};
    wideStarts_ = {};
    wide_ = false;
    size_ = 0;
    longest_ = 0;
}

qint64 LineIndex::lineCount() const
{
    return 1 + static_cast<qint64>(wide_ ? wideStarts_.size() : narrowStarts_.size());
}

qint64 LineIndex::lineStart(qint64 line) const
{
    if (line <= 0) return 0;
    const auto i = static_cast<std::size_t>(line - 1);
    return wide_ ? static_cast<qint64>(wideStarts_[i]) : static_cast<qint64>(narrowStarts_[i]);
}

qint64 LineIndex::lineEnd(qint64 line) const
{
    return line + 1 < lineCount() ? lineStart(line + 1) - 1 : size_;
}

qint64 LineIndex::lineOf(qint64 position) const
{
    // The number of stored starts at or before the position is the line's number.
    auto count = [position](const auto& starts) {
        using Offset = typename std::decay_t<decltype(starts)>::value_type;
        const auto key = static_cast<Offset>(std::max<qint64>(position, 0));
        return static_cast<qint64>(std::upper_bound(starts.begin(), starts.end(), key) - starts.begin());
    };
    return wide_ ? count(wideStarts_) : count(narrowStarts_);
}
