#pragma once
// The laid-out lines of a view, made on demand for the lines that are painted, hit or
// scrolled over, and kept for a while so that painting and scrolling do not lay out the
// same lines again. A line is laid out in the view's font, with tabs every 80 pixels, and
// either as one row or wrapped at word boundaries (anywhere in a word longer than a row)
// to the wrap width; every row has the same height. Nothing is laid out for lines that
// are never shown. GUI thread only (text layout uses fonts).

#include <QFont>
#include <QTextLayout>

#include <memory>
#include <unordered_map>

#include "DisplayLine.hpp"

class TextStore;

struct LineLayout {
    LineLayout(const char* bytes, qsizetype length) : line(bytes, length) {}
    DisplayLine line;
    QTextLayout layout;
    int rows = 1;
};

class LineLayoutCache {
public:
    explicit LineLayoutCache(const TextStore& store) : store_(store) {}

    // Each change drops the layouts made so far.
    void setFont(const QFont& font);
    void setWrap(bool wrap, int width);
    void invalidate();

    int rowHeight() const { return rowHeight_; }
    const QFont& font() const { return font_; }

    // The layout of a line of the store; kept alive by the pointer while it is used.
    std::shared_ptr<const LineLayout> layout(qint64 line);
    // Rows the line takes: 1 without wrapping.
    int rowsOf(qint64 line) { return wrap_ ? layout(line)->rows : 1; }

private:
    using Generation = std::unordered_map<qint64, std::shared_ptr<const LineLayout>>;
    std::shared_ptr<const LineLayout> make(qint64 line) const;

    const TextStore& store_;
    QFont font_;
    int rowHeight_ = 1;
    bool wrap_ = false;
    int width_ = 1;
    // Two generations: a line used again moves to the current one; when that is full, the
    // older one is dropped. Keeps recently used lines without bookkeeping per access.
    Generation current_;
    Generation previous_;
};
