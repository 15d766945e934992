/*
 * Turns a byte offset into a character position and back in two steps: a binary search finds the
 * line, then DisplayLine walks that line's bytes alone. The conversions and the count build the
 * table of line starts on demand from the store's text and line index. Nothing here notices a
 * changed text, so invalidate() has to come between a change and the next call.
 */
#include "CharacterIndex.hpp"

#include <algorithm>

#include "DisplayLine.hpp"
#include "TextStore.hpp"

void CharacterIndex::invalidate()
{
    built_ = false;
    ascii_ = true;
    lineStarts_ = {};
    count_ = 0;
}

void CharacterIndex::build()
{
    const char* text = store_.data();
    const qint64 size = store_.size();
    ascii_ = store_.isAscii();
    count_ = size;
    if (!ascii_) {
        const LineIndex& lines = store_.lines();
        lineStarts_.resize(static_cast<std::size_t>(lines.lineCount()));
        qint64 character = 0;
        for (qint64 line = 0; line < lines.lineCount(); ++line) {
            lineStarts_[static_cast<std::size_t>(line)] = character;
            const qint64 start = lines.lineStart(line);
            character +=
                DisplayLine::unitCount(text + start, static_cast<qsizetype>(lines.lineEnd(line) - start));
            if (line + 1 < lines.lineCount()) ++character; // the line feed
        }
        count_ = character;
    }
    built_ = true;
}

qint64 CharacterIndex::characterCount()
{
    if (!built_) build();
    return count_;
}

qint64 CharacterIndex::characterOf(qint64 position)
{
    if (!built_) build();
    position = std::clamp<qint64>(position, 0, store_.size());
    if (ascii_) return position;
    const LineIndex& lines = store_.lines();
    const qint64 line = lines.lineOf(position);
    const qint64 start = lines.lineStart(line);
    const qint64 end = lines.lineEnd(line);
    // A line holds the positions from its start to its line feed.
    const qint64 inLine = std::min(position, end) - start;
    return lineStarts_[static_cast<std::size_t>(line)] +
           DisplayLine::unitCount(store_.data() + start, static_cast<qsizetype>(inLine));
}

qint64 CharacterIndex::positionOf(qint64 character)
{
    if (!built_) build();
    character = std::clamp<qint64>(character, 0, count_);
    if (ascii_) return character;
    // The first entry is 0 and the character is not negative, so the result is never begin() and
    // the line never -1. A character on a line feed is past its line's units and gives lineEnd,
    // the feed's own offset.
    const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), character);
    const qint64 line = (it - lineStarts_.begin()) - 1;
    const LineIndex& lines = store_.lines();
    const qint64 start = lines.lineStart(line);
    const qint64 length = lines.lineEnd(line) - start;
    return start + DisplayLine::byteOfUnitIn(store_.data() + start, static_cast<qsizetype>(length),
                                             character - lineStarts_[static_cast<std::size_t>(line)]);
}
