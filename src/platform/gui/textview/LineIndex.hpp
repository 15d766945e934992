#pragma once
// Index of the lines of a text held in memory: the offset at which each line starts.
// A line ends at a line feed, which is not part of its shown text, or at the end of the
// text; so a text with n line feeds has n + 1 lines, and the last one is empty when the
// text ends in a line feed (an empty text is one empty line). The index costs one
// 32-bit offset per line while the text is below 4 GiB (64-bit beyond), nothing per
// character. Built and read by one thread at a time (the view's, the GUI thread).

#include <QtGlobal>

#include <vector>

class LineIndex {
public:
    // Indexes text[0, size). Throws std::bad_alloc when the index does not fit in memory.
    void build(const char* text, qint64 size);
    // Takes the starts of lines 1 .. n - 1 of a text of size bytes, found elsewhere (in
    // order, each just after a line feed), and the number of its longest line.
    void adopt(std::vector<quint32>&& starts, qint64 size, qint64 longestLine);
    void adopt(std::vector<quint64>&& starts, qint64 size, qint64 longestLine);
    void clear();

    qint64 lineCount() const;
    // Offset of the first byte of a line, 0 <= line < lineCount().
    qint64 lineStart(qint64 line) const;
    // Offset just past the shown text of a line: its line feed, or the text's end.
    qint64 lineEnd(qint64 line) const;
    // The line that holds a position 0 <= position <= size; a line feed belongs to the
    // line it ends, the end of the text to the last line.
    qint64 lineOf(qint64 position) const;
    // The line with the most bytes (the first of them); a good guess at the widest.
    qint64 longestLine() const { return longest_; }

private:
    // Starts of lines 1 .. lineCount() - 1; line 0 starts at 0 and is not stored.
    std::vector<quint32> narrowStarts_;
    std::vector<quint64> wideStarts_;
    bool wide_ = false;
    qint64 size_ = 0;
    qint64 longest_ = 0;
};
