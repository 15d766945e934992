/*
 * Lays out single lines of the store with QTextLayout on request and keeps the recent results by
 * line number in two generations. A new font or wrapping drops them all; a changed text does not
 * show here, so invalidate() must be called for it.
 */
#include "LineLayoutCache.hpp"

#include <QFontMetricsF>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <limits>

#include "TextStore.hpp"

namespace {
// Limits each generation, so the two maps hold at most 512 layouts together.
constexpr std::size_t generationSize = 256;
constexpr qreal tabStopDistance = 80;
} // namespace

void LineLayoutCache::setFont(const QFont& font)
{
    font_ = font;
    // Rounded up to whole pixels, so that rows do not overlap: a height of 16.2 gives 17.
    rowHeight_ = std::max(1, static_cast<int>(std::ceil(QFontMetricsF(font_).height())));
    invalidate();
}

void LineLayoutCache::setWrap(bool wrap, int width)
{
    width = std::max(width, 1);
    // Without wrapping the width has no effect on a layout, so resizing keeps the cache; turning
    // wrapping on later gets past this test and stores the width then.
    if (wrap == wrap_ && (!wrap || width == width_)) return;
    wrap_ = wrap;
    width_ = width;
    invalidate();
}

void LineLayoutCache::invalidate()
{
    current_.clear();
    previous_.clear();
}

std::shared_ptr<const LineLayout> LineLayoutCache::layout(qint64 line)
{
    if (auto it = current_.find(line); it != current_.end()) return it->second;
    std::shared_ptr<const LineLayout> found;
    if (auto it = previous_.find(line); it != previous_.end())
        found = it->second;
    else
        found = make(line);
    // A line found in the previous generation is entered in the current one too, so lines in use
    // outlive this turnover and only those not asked for since the last one go. A caller's shared
    // pointer keeps its layout valid regardless.
    if (current_.size() >= generationSize) {
        previous_ = std::move(current_);
        current_.clear();
    }
    current_.emplace(line, found);
    return found;
}

std::shared_ptr<const LineLayout> LineLayoutCache::make(qint64 line) const
{
    const qint64 start = store_.lines().lineStart(line);
    const qint64 end = store_.lines().lineEnd(line);
    auto result = std::make_shared<LineLayout>(store_.data() + start, static_cast<qsizetype>(end - start));
    QTextLayout& layout = result->layout;
    layout.setText(result->line.text());
    layout.setFont(font_);
    QTextOption option;
    option.setWrapMode(wrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTabStopDistance(tabStopDistance);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    // Unwrapped, the whole line is one row. QTextLayout counts in int: a longer line is laid
    // out as far as it can count.
    const int columns =
        static_cast<int>(std::min<qsizetype>(result->line.text().size(), std::numeric_limits<int>::max()));
    layout.beginLayout();
    int rows = 0;
    for (;;) {
        QTextLine row = layout.createLine();
        if (!row.isValid()) break;
        if (wrap_)
            row.setLineWidth(width_);
        else
            row.setNumColumns(columns);
        // Positions are relative to the line's own top: with a row height of 17 the third row lies
        // at 34.
        row.setPosition(QPointF(0, rows * rowHeight_));
        ++rows;
    }
    layout.endLayout();
    result->rows = std::max(rows, 1);
    return result;
}
