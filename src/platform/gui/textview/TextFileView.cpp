/*
 * Shows a text read-only in a scroll area, with a cursor, a selection and optional word wrap.
 * Positions are byte offsets into store_; to paint, hit-test or move, they go through the line
 * index to a line, through the line's layout to a UTF-16 unit and a row, and back the same way.
 * The view scrolls by Row, a line and a row within it, kept in topLine_ and topRow_, and the
 * vertical bar's value is derived from these. A change of text goes through contentChanged, and
 * one of font or wrap through layoutChanged; both end in updateScrollBars, which must run before
 * topLine_ and topRow_ are relied on again.
 */
#include "TextFileView.hpp"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Utf8.hpp"

namespace {

// Space between the viewport's left edge and the text, as in Qt's text editors.
constexpr int margin = 4;
// A line longer than this is not laid out just to size the horizontal scroll bar.
constexpr qint64 measuredLineLimit = 1 << 16;

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

// layouts_ keeps a reference to store_, so the store must live as long as it does. The font is set
// before contentChanged, which already needs the row height and the text width.
TextFileView::TextFileView(QWidget* parent)
    : QAbstractScrollArea(parent), layouts_(store_), characters_(store_)
{
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    layouts_.setFont(font());
    // autoScroll moves one row per tick, so 50 ms gives about 20 rows a second while a drag is
    // held outside the viewport.
    autoScrollTimer_.setInterval(50);
    connect(&autoScrollTimer_, &QTimer::timeout, this, &TextFileView::autoScroll);
    contentChanged(true);
}

TextFileView::~TextFileView() = default;

// --- text

bool TextFileView::importFile(const QString& fileName, QString* errorText)
{
    FileText text;
    // The file is read completely before the store is touched, so a failed read leaves the text
    // and the selection as they were.
    return TextStore::read(fileName, text, errorText) && insertFileText(std::move(text), errorText);
}

bool TextFileView::insertFileText(FileText&& text, QString* errorText)
{
    // The text goes in at the cursor and a selection is not replaced. Cursor and anchor both end
    // up before the inserted text; when the insert fails, nothing in the view changes.
    const qint64 at = cursor_;
    if (!store_.insert(std::move(text), at, errorText)) return false;
    anchor_ = cursor_ = at;
    // Keeps the reader's place instead of jumping to the top. The signal comes after this, so that
    // receivers find scroll bars and layouts that fit the new text.
    contentChanged(false);
    emit selectionChanged();
    return true;
}

void TextFileView::setText(const QByteArray& text)
{
    store_.setText(text);
    // The old offsets may lie beyond the end of the new text, so they are reset before anything is
    // laid out or painted from them.
    anchor_ = cursor_ = 0;
    contentChanged(true);
    emit selectionChanged();
}

void TextFileView::clear()
{
    store_.clear();
    anchor_ = cursor_ = 0;
    contentChanged(true);
    emit selectionChanged();
}

bool TextFileView::exportFile(const QString& fileName, QString* errorText) const
{
    return store_.exportFile(fileName, errorText);
}

void TextFileView::contentChanged(bool toTop)
{
    characters_.invalidate();
    // A negative width means not measured: updateScrollBars measures the longest line again when
    // it next runs without wrapping.
    textWidth_ = -1;
    if (toTop) topLine_ = 0, topRow_ = 0;
    layoutChanged();
}

// Everything laid out so far is void: new text, font, wrap or wrap width.
void TextFileView::layoutChanged()
{
    // Must come before updateScrollBars, which asks the cache for row counts; layouts of the old
    // text would give a wrong last screen.
    layouts_.invalidate();
    maxTopValid_ = false;
    desiredX_ = -1;
    // The new text may have fewer lines than the old top line's number. The row goes back to 0
    // because the line may now wrap into fewer rows.
    topLine_ = std::min(topLine_, lineCount() - 1);
    topRow_ = 0;
    updateScrollBars();
    viewport()->update();
}

// --- selection

qint64 TextFileView::snapToCharacter(qint64 position) const
{
    // Both ends of the text are valid positions and return early; this also keeps the end
    // position, which has no byte behind it, from being looked up in the data.
    position = std::clamp<qint64>(position, 0, store_.size());
    if (position == 0 || position == store_.size() || !utf8::isContinuation(store_.data()[position]))
        return position;
    // A continuation byte: back to the start of the character as the line shows it
    // (a continuation byte of no valid character is one of its own).
    const qint64 line = store_.lines().lineOf(position);
    const qint64 start = store_.lines().lineStart(line);
    const DisplayLine shown(store_.data() + start,
                            static_cast<qsizetype>(store_.lines().lineEnd(line) - start));
    // Going from byte to unit and back lands on the character's first byte: with a two-byte
    // character at offsets 3 and 4 of the line, position 4 becomes 3.
    return start + shown.byteOfUnit(shown.unitOfByte(static_cast<qsizetype>(position - start)));
}

// Accepts offsets outside the text or inside a character and snaps both. The view does not scroll
// to the cursor, and the signal is sent even when the selection stays the same.
void TextFileView::setSelection(qint64 anchor, qint64 cursor)
{
    anchor_ = snapToCharacter(anchor);
    cursor_ = snapToCharacter(cursor);
    desiredX_ = -1;
    viewport()->update();
    emit selectionChanged();
}

void TextFileView::selectAll()
{
    setSelection(0, store_.size());
}

void TextFileView::deselect()
{
    // Collapses the selection onto the cursor, so the cursor stays where it is.
    setSelection(cursor_, cursor_);
}

QByteArray TextFileView::selectedText() const
{
    return store_.mid(selectionStart(), selectionEnd());
}

bool TextFileView::copy()
{
    // Without a selection the clipboard keeps what it holds.
    if (!hasSelection()) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    // The clipboard gets decoded text, in which bytes that are not valid UTF-8 become replacement
    // characters; selectedText itself returns the bytes as stored.
    clipboard->setText(QString::fromUtf8(selectedText()));
    return true;
}

// Moves the cursor and, unless keepAnchor is set, collapses the selection onto it. Scrolling to
// the cursor and resetting desiredX_ are left to the callers, because vertical key moves need the
// old desiredX_.
void TextFileView::setCursor(qint64 position, bool keepAnchor)
{
    cursor_ = snapToCharacter(position);
    if (!keepAnchor) anchor_ = cursor_;
    viewport()->update();
    emit selectionChanged();
}

// --- scroll model

int TextFileView::visibleRows() const
{
    // Counts whole rows: a height of 100 with rows of 15 gives 6, and the partly shown seventh is
    // left out. At least 1, so that paging always moves and maxTop has a screen to fill.
    return std::max(1, viewport()->height() / layouts_.rowHeight());
}

// The wrap width does not depend on whether the vertical scroll bar is shown, so that
// showing it can never change the rows and with them the need for it.
int TextFileView::wrapWidth() const
{
    // With a bar 15 wide, a viewport of 500 without the bar gives 500 - 8 - 15 = 477, and the same
    // view with the bar shown has a viewport of 485 and gives 485 - 8 = 477.
    int width = viewport()->width() - 2 * margin;
    if (!verticalScrollBar()->isVisible() && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return std::max(width, 1);
}

int TextFileView::textLeft() const
{
    // Where the text's x = 0 lies in the viewport; negative once the view is scrolled right by
    // more than the margin. Wrapped text ignores the horizontal bar.
    return margin - (wrap_ ? 0 : horizontalScrollBar()->value());
}

// The top of the last screen: the highest top at which the last row is still on it.
TextFileView::Row TextFileView::maxTop()
{
    // The cached value depends on text, font, wrap and viewport size; whatever changes one of
    // these must clear maxTopValid_.
    if (maxTopValid_) return maxTop_;
    const qint64 rows = visibleRows();
    if (!wrap_) {
        maxTop_ = {std::max<qint64>(0, lineCount() - rows), 0};
    } else {
        // Fills one screen upwards from the last line, so just the lines near the end are laid
        // out. With 10 visible rows and last lines of 5, 4 and 3 rows, remaining goes 10, 7, 3;
        // the 5-row line covers the 3 left, so the top is its row 2. If the text is shorter than
        // the screen, the loop runs out and {0, 0} stays.
        maxTop_ = {0, 0};
        qint64 remaining = rows;
        for (qint64 line = lineCount() - 1; line >= 0; --line) {
            const int lineRows = layouts_.rowsOf(line);
            if (lineRows >= remaining) {
                maxTop_ = {line, static_cast<int>(lineRows - remaining)};
                break;
            }
            remaining -= lineRows;
        }
    }
    maxTopValid_ = true;
    return maxTop_;
}

// Steps over whole lines until delta is used up, and stops at the first or last row of the text.
// From row 1 of a 3-row line, delta 4 spends 2 to reach the next line's row 0, and the remaining 2
// lead to its row 2. The cost grows with the number of lines crossed, as wrapped lines must be
// laid out to know their rows.
TextFileView::Row TextFileView::moveRows(Row from, qint64 delta)
{
    Row at = from;
    while (delta > 0) {
        const int rows = layouts_.rowsOf(at.line);
        if (delta <= rows - 1 - at.row) {
            at.row += static_cast<int>(delta);
            break;
        }
        if (at.line + 1 >= lineCount()) {
            at.row = rows - 1;
            break;
        }
        delta -= rows - at.row;
        ++at.line;
        at.row = 0;
    }
    while (delta < 0) {
        if (-delta <= at.row) {
            at.row += static_cast<int>(delta);
            break;
        }
        if (at.line == 0) {
            at.row = 0;
            break;
        }
        // Leaving a line upwards takes its rows above plus one, which lands on the last row of the
        // line before: from row 1, delta -3 becomes -1 there.
        delta += at.row + 1;
        --at.line;
        at.row = layouts_.rowsOf(at.line) - 1;
    }
    return at;
}

void TextFileView::setTop(Row top)
{
    // Limits the top so that the last screen stays full, then fits the row to the rows its line
    // really has.
    top = std::min(top, maxTop());
    top.line = std::max<qint64>(top.line, 0);
    top.row = std::clamp(top.row, 0, layouts_.rowsOf(top.line) - 1);
    if (top == Row{topLine_, topRow_}) return;
    topLine_ = top.line;
    topRow_ = top.row;
    updateScrollBars();
    viewport()->update();
}

void TextFileView::setTopLine(qint64 line)
{
    setTop({std::clamp<qint64>(line, 0, lineCount() - 1), 0});
}

void TextFileView::scrollByRows(qint64 delta)
{
    setTop(moveRows({topLine_, topRow_}, delta));
}

// The vertical value: the top line, and within the last screen's top line its row too.
qint64 TextFileView::topValue()
{
    const Row last = maxTop();
    return topLine_ < last.line ? topLine_ : last.line + topRow_;
}

void TextFileView::setTopFromValue(int value)
{
    const Row last = maxTop();
    Row top;
    if (value >= last.line)
        top = {last.line, static_cast<int>(std::min<qint64>(value - last.line, last.row))};
    else if (value == topLine_)
        top = {topLine_, topRow_}; // the bar did not move away from the line: keep its row
    else
        top = {value, 0};
    if (top == Row{topLine_, topRow_}) return;
    // The bar already holds this value, so unlike setTop there is no need to update the scroll
    // bars.
    topLine_ = top.line;
    topRow_ = top.row;
    viewport()->update();
}

// Measures the line the index calls longest. That length is in bytes, so another line can be wider
// in pixels; paintEvent corrects the width when it meets one.
qreal TextFileView::measureLongestLine() const
{
    const qint64 line = store_.lines().longestLine();
    const qint64 start = store_.lines().lineStart(line);
    const qint64 length = store_.lines().lineEnd(line) - start;
    const QFontMetricsF metrics(layouts_.font());
    // An estimate: a line this long is wider than any screen, so the double's rounding above
    // 2^53 characters does not matter.
    if (length > measuredLineLimit) return static_cast<qreal>(length) * metrics.averageCharWidth();
    const DisplayLine shown(store_.data() + start, static_cast<qsizetype>(length));
    QTextLayout layout(shown.text(), layouts_.font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Must equal the tab distance of the cached layouts, or the measured width would not match the
    // painted line.
    option.setTabStopDistance(80);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine row = layout.createLine();
    // At most measuredLineLimit characters here, so the count fits QTextLayout's int.
    if (row.isValid()) row.setNumColumns(static_cast<int>(shown.text().size()));
    layout.endLayout();
    return layout.maximumWidth();
}

void TextFileView::updateScrollBars()
{
    if (updatingScrollBars_) return;
    // Setting a range can show or hide a bar, which resizes the viewport and comes back
    // here through resizeEvent: the guard lets the outer call finish with the final size.
    updatingScrollBars_ = true;
    // Showing or hiding a bar changes the viewport, which can change the ranges again. A pass that
    // leaves the size alone ends the loop, and the limit of three keeps two bars from switching
    // each other on and off for ever.
    for (int pass = 0; pass < 3; ++pass) {
        const QSize before = viewport()->size();
        // Comes first because the row counts behind maxTop depend on the wrap width.
        layouts_.setWrap(wrap_, wrapWidth());
        if (wrap_) {
            horizontalScrollBar()->setRange(0, 0);
        } else {
            if (textWidth_ < 0) textWidth_ = measureLongestLine();
            // How far the text and both margins stick out of the viewport: a width of 1000.2 in a
            // viewport of 800 gives 1001 + 8 - 800 = 209.
            const int overflow = static_cast<int>(std::ceil(textWidth_)) + 2 * margin - viewport()->width();
            horizontalScrollBar()->setRange(0, std::max(0, overflow));
            horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
            horizontalScrollBar()->setSingleStep(
                std::max(1, static_cast<int>(QFontMetricsF(layouts_.font()).averageCharWidth())));
        }
        maxTopValid_ = false;
        const Row last = maxTop();
        // A larger viewport or fewer rows move the last screen's top up, and the current top must
        // not stay below it.
        const Row top = std::min(Row{topLine_, topRow_}, last);
        topLine_ = top.line;
        topRow_ = top.row;
        const qint64 maximum = last.line + last.row;
        QScrollBar* bar = verticalScrollBar();
        bar->setRange(0, static_cast<int>(std::min<qint64>(maximum, std::numeric_limits<int>::max())));
        bar->setPageStep(visibleRows());
        bar->setSingleStep(1);
        // Changing the value calls scrollContentsBy, which leaves the top alone while
        // updatingScrollBars_ is set; the value follows the top here, not the other way round.
        bar->setValue(static_cast<int>(std::min<qint64>(topValue(), std::numeric_limits<int>::max())));
        if (viewport()->size() == before) break;
    }
    updatingScrollBars_ = false;
}

// Puts the update off to the event loop, because paintEvent asks for it and a changed range can
// resize the viewport in the middle of painting. Requests made before it runs are merged into one,
// and a destroyed view drops the call.
void TextFileView::scheduleScrollBarUpdate()
{
    if (scrollBarUpdatePending_) return;
    scrollBarUpdatePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            scrollBarUpdatePending_ = false;
            updateScrollBars();
        },
        Qt::QueuedConnection);
}

void TextFileView::scrollContentsBy(int, int)
{
    // The deltas are not used, as the top is worked out from the bar's value. A purely horizontal
    // scroll comes here too; the unchanged vertical value then maps back to the same top, and
    // textLeft picks up the new offset at the next paint.
    if (!updatingScrollBars_) setTopFromValue(verticalScrollBar()->value());
    viewport()->update();
}

// --- geometry of positions

TextFileView::Row TextFileView::rowOfPosition(qint64 position, qreal* x)
{
    const qint64 line = store_.lines().lineOf(position);
    const auto laid = layouts_.layout(line);
    const qsizetype unit =
        laid->line.unitOfByte(static_cast<qsizetype>(position - store_.lines().lineStart(line)));
    const QTextLine row = laid->layout.lineForTextPosition(static_cast<int>(unit));
    if (!row.isValid()) {
        if (x) *x = 0;
        return {line, 0};
    }
    if (x) *x = row.cursorToX(static_cast<int>(unit));
    return {line, row.lineNumber()};
}

// x is measured from the text's left edge, as rowOfPosition returns it; the nearest cursor
// position in the row is turned back into a byte offset.
qint64 TextFileView::positionInRow(Row at, qreal x)
{
    const auto laid = layouts_.layout(at.line);
    const qint64 start = store_.lines().lineStart(at.line);
    if (laid->layout.lineCount() == 0) return start;
    const QTextLine row = laid->layout.lineAt(std::clamp(at.row, 0, laid->layout.lineCount() - 1));
    int unit = row.xToCursor(x);
    // The end of a wrapped row is the start of the next one: stay on this row.
    const int rowEnd = row.textStart() + row.textLength();
    // If row 0 holds units 0 to 39, a click to the right of it gives unit 40, which would show on
    // row 1; the position before it, 39, is used instead.
    if (at.row < laid->layout.lineCount() - 1 && unit >= rowEnd && row.textLength() > 0)
        unit = laid->layout.previousCursorPosition(rowEnd);
    return start + laid->line.byteOfUnit(unit);
}

qint64 TextFileView::rowEdge(Row at, bool end)
{
    const auto laid = layouts_.layout(at.line);
    const qint64 start = store_.lines().lineStart(at.line);
    if (laid->layout.lineCount() == 0) return start;
    const QTextLine row = laid->layout.lineAt(std::clamp(at.row, 0, laid->layout.lineCount() - 1));
    if (!end) return start + laid->line.byteOfUnit(row.textStart());
    const int rowEnd = row.textStart() + row.textLength();
    // The end of a wrapped row is the start of the next one: stop before its last character.
    const bool wrapped = at.row < laid->layout.lineCount() - 1 && row.textLength() > 0;
    return start + laid->line.byteOfUnit(wrapped ? laid->layout.previousCursorPosition(rowEnd) : rowEnd);
}

qint64 TextFileView::positionAt(QPoint point)
{
    const int rowHeight = layouts_.rowHeight();
    // A point above the viewport counts as the first visible row. With rows of 16, y = 40 is two
    // rows down from the top.
    const qint64 rowsDown = point.y() < 0 ? 0 : point.y() / rowHeight;
    // Below the end of the text, moveRows stops at the last row.
    const Row at = moveRows({topLine_, topRow_}, rowsDown);
    // Takes the scrolling out of x: scrolled by 100, textLeft is -96, so x = 10 in the viewport is
    // 106 in the text.
    return positionInRow(at, point.x() - textLeft());
}

qint64 TextFileView::nextPosition(qint64 position, bool words)
{
    const qint64 line = store_.lines().lineOf(position);
    const qint64 start = store_.lines().lineStart(line);
    // At a line's end the step goes over the line feed to the next line's start, by words as well
    // as by characters; at the end of the text the position stays.
    if (position >= store_.lines().lineEnd(line))
        return line + 1 < lineCount() ? store_.lines().lineStart(line + 1) : position;
    const auto laid = layouts_.layout(line);
    const int unit = static_cast<int>(laid->line.unitOfByte(static_cast<qsizetype>(position - start)));
    const int next =
        laid->layout.nextCursorPosition(unit, words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
    return start + laid->line.byteOfUnit(next);
}

qint64 TextFileView::previousPosition(qint64 position, bool words)
{
    const qint64 line = store_.lines().lineOf(position);
    const qint64 start = store_.lines().lineStart(line);
    // From a line's start the step goes to the end of the line before, in front of its line feed;
    // at the start of the text it stays at 0.
    if (position <= start) return line > 0 ? store_.lines().lineEnd(line - 1) : 0;
    const auto laid = layouts_.layout(line);
    const int unit = static_cast<int>(laid->line.unitOfByte(static_cast<qsizetype>(position - start)));
    const int previous = laid->layout.previousCursorPosition(unit, words ? QTextLayout::SkipWords
                                                                         : QTextLayout::SkipCharacters);
    return start + laid->line.byteOfUnit(previous);
}

// Scrolls as little as needed: a cursor above the view goes to the top row, one below it to the
// bottom row, and one already on the screen moves nothing vertically.
void TextFileView::ensureCursorVisible()
{
    qreal x = 0;
    const Row at = rowOfPosition(cursor_, &x);
    const Row top{topLine_, topRow_};
    if (at < top) {
        setTop(at);
    } else {
        const qint64 rows = visibleRows();
        // Walk down at most one screen from the top; a cursor further down goes to the
        // bottom row.
        Row probe = top;
        qint64 down = 0;
        // With 10 visible rows, a cursor 9 rows below the top is reached with down = 9 and nothing
        // scrolls. At 10 rows the walk ends with down = 10, and the top becomes the row 9 above
        // the cursor.
        while (probe < at && down < rows) {
            const Row next = moveRows(probe, 1);
            if (next == probe) break;
            probe = next;
            ++down;
        }
        if (probe != at || down >= rows) setTop(moveRows(at, -(rows - 1)));
    }
    if (!wrap_) {
        QScrollBar* bar = horizontalScrollBar();
        const int width = viewport()->width() - 2 * margin;
        const int left = bar->value();
        // x and the bar's value are both in text pixels. With 800 pixels of text visible and x =
        // 950, the value becomes 151, so that x is the last visible pixel.
        if (x < left)
            bar->setValue(static_cast<int>(std::floor(x)));
        else if (x > left + width - 1)
            bar->setValue(static_cast<int>(std::ceil(x)) - width + 1);
    }
}

// --- painting

void TextFileView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect clip = event->rect();
    const int rowHeight = layouts_.rowHeight();
    const int height = viewport()->height();
    const qreal left = textLeft();
    const qint64 selStart = selectionStart();
    const qint64 selEnd = selectionEnd();
    const bool focused = hasFocus();
    const QPalette::ColorGroup group = focused ? QPalette::Active : QPalette::Inactive;

    QTextCharFormat selectedFormat;
    selectedFormat.setBackground(palette().brush(group, QPalette::Highlight));
    selectedFormat.setForeground(palette().brush(group, QPalette::HighlightedText));
    painter.setPen(palette().color(group, QPalette::Text));

    qreal widest = textWidth_;
    // Starts above the viewport by the hidden rows of the top line: with topRow_ 2 and rows of 16,
    // the line is drawn from -32 and its row 2 lands at 0.
    qreal y = -static_cast<qreal>(topRow_) * rowHeight;
    for (qint64 line = topLine_; line < lineCount() && y < height; ++line) {
        const auto laid = layouts_.layout(line);
        const qreal lineHeight = static_cast<qreal>(laid->rows) * rowHeight;
        // Lines above the clip are not drawn, but their height must still be added to place the
        // lines below them.
        if (y + lineHeight <= clip.top()) {
            y += lineHeight;
            continue;
        }
        if (y > clip.bottom()) break;
        const qint64 start = store_.lines().lineStart(line);
        const qint64 end = store_.lines().lineEnd(line);
        QList<QTextLayout::FormatRange> selections;
        // end is the offset of the line feed, so a selection starting exactly there still counts
        // for this line and shows its highlighted line feed. An empty line passes too, but gets no
        // format range since to equals from.
        if (selEnd > start && selStart <= end) {
            const qsizetype from =
                laid->line.unitOfByte(static_cast<qsizetype>(std::max(selStart, start) - start));
            const qsizetype to = laid->line.unitOfByte(static_cast<qsizetype>(std::min(selEnd, end) - start));
            if (to > from)
                selections.append({static_cast<int>(from), static_cast<int>(to - from), selectedFormat});
        }
        const QPointF origin(left, y);
        laid->layout.draw(&painter, origin, selections, clip);
        if (selEnd > end && selStart <= end && line + 1 < lineCount() && laid->layout.lineCount() > 0) {
            // The line feed is selected too: a space's width of highlight after the line.
            const QTextLine lastRow = laid->layout.lineAt(laid->layout.lineCount() - 1);
            const qreal space = QFontMetricsF(layouts_.font()).horizontalAdvance(QLatin1Char(' '));
            painter.fillRect(
                QRectF(origin.x() + lastRow.naturalTextWidth(), origin.y() + lastRow.y(), space, rowHeight),
                selectedFormat.background());
        }
        // The next line starts after the line feed, so a cursor at this line's end belongs to this
        // line alone and is drawn once.
        if (focused && cursor_ >= start && cursor_ <= end) {
            const int unit = static_cast<int>(laid->line.unitOfByte(static_cast<qsizetype>(cursor_ - start)));
            laid->layout.drawCursor(&painter, origin, unit, 1);
        }
        if (!wrap_) widest = std::max(widest, laid->layout.maximumWidth());
        y += lineHeight;
    }
    if (!wrap_ && widest > textWidth_) {
        // A line wider than the one measured at load: widen the horizontal range.
        textWidth_ = widest;
        scheduleScrollBarUpdate();
    }
}

// --- events

void TextFileView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Cleared here as well because updateScrollBars returns at once when the resize comes from its
    // own range change; the outer call then works out the last screen for the new size.
    maxTopValid_ = false;
    updateScrollBars();
}

void TextFileView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        layouts_.setFont(font());
        textWidth_ = -1;
        layoutChanged();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // A new style can have scroll bars of another width, which wrapWidth takes into account; a
        // new palette just needs the repaint.
        updateScrollBars();
        viewport()->update();
    }
}

void TextFileView::setWordWrap(bool wrap)
{
    if (wrap == wrap_) return;
    // Keep the top line; its first row goes to the top.
    wrap_ = wrap;
    if (wrap) horizontalScrollBar()->setValue(0);
    // textWidth_ is kept, as the width of the unwrapped text does not depend on wrapping and is
    // needed again when wrapping is switched off.
    layoutChanged();
}

// Handles the platform's cursor keys, each with a variant that extends the selection. Returns
// false without changing anything when the key is not one of them, so the caller can pass it on.
bool TextFileView::moveByKey(QKeyEvent* event)
{
    struct Move {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        int kind;
    };
    enum {
        nextChar,
        previousChar,
        nextWord,
        previousWord,
        nextLine,
        previousLine,
        nextPage,
        previousPage,
        rowStart,
        rowEnd,
        textStart,
        textEnd
    };
    static const Move moves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, nextChar},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, previousChar},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, nextWord},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, previousWord},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, nextLine},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, previousLine},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, nextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, previousPage},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, rowStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, rowEnd},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, textStart},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, textEnd},
    };
    int kind = -1;
    bool select = false;
    for (const Move& m : moves) {
        if (event->matches(m.move)) {
            kind = m.kind;
            break;
        }
        if (event->matches(m.select)) {
            kind = m.kind;
            select = true;
            break;
        }
    }
    if (kind < 0) return false;

    qint64 target = cursor_;
    qreal x = 0;
    const Row at = rowOfPosition(cursor_, &x);
    const bool vertical =
        kind == nextLine || kind == previousLine || kind == nextPage || kind == previousPage;
    if (vertical) {
        if (desiredX_ < 0) desiredX_ = x;
        const qint64 delta = (kind == nextLine       ? 1
                              : kind == previousLine ? -1
                                                     : 0) +
                             (kind == nextPage       ? visibleRows()
                              : kind == previousPage ? -visibleRows()
                                                     : 0);
        // Scrolling by the same number of rows keeps the cursor at its height on the screen where
        // the text allows it. The row in at belongs to the text, not the screen, so it stays valid
        // after the scroll.
        if (kind == nextPage || kind == previousPage) scrollByRows(delta);
        const Row to = moveRows(at, delta);
        // moveRows returns the same row just when there is nowhere left to go. A Page Down near
        // the end therefore first reaches the last row, and the next one goes to the end of the
        // text.
        if (to == at)
            target = delta > 0 ? store_.size() : 0; // beyond the first or last row: to the end
        else
            target = positionInRow(to, desiredX_);
    } else {
        switch (kind) {
        case nextChar:
            target = nextPosition(cursor_, false);
            break;
        case previousChar:
            target = previousPosition(cursor_, false);
            break;
        case nextWord:
            target = nextPosition(cursor_, true);
            break;
        case previousWord:
            target = previousPosition(cursor_, true);
            break;
        case rowStart:
            target = rowEdge(at, false);
            break;
        case rowEnd:
            target = rowEdge(at, true);
            break;
        case textStart:
            target = 0;
            break;
        case textEnd:
            target = store_.size();
            break;
        }
    }
    const qreal keepX = desiredX_;
    setCursor(target, select);
    // Set after setCursor, whose signal can lead to calls that reset the remembered x. A sideways
    // move forgets it, so the next vertical move starts from the new column.
    desiredX_ = vertical ? keepX : -1;
    ensureCursorVisible();
    return true;
}

void TextFileView::keyPressEvent(QKeyEvent* event)
{
    // Copy counts as handled even with nothing selected, so the key does not travel on to the
    // window.
    if (event == QKeySequence::Copy) {
        copy();
        event->accept();
    } else if (event == QKeySequence::SelectAll) {
        selectAll();
        event->accept();
    } else if (moveByKey(event)) {
        event->accept();
    } else {
        // Read-only: typing and editing keys go on to the window.
        event->ignore();
    }
}

void TextFileView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    lastMousePoint_ = event->position().toPoint();
    // With Shift held the anchor stays, so a click extends the selection to the clicked position.
    setCursor(positionAt(lastMousePoint_), event->modifiers() & Qt::ShiftModifier);
    desiredX_ = -1;
    mouseSelecting_ = true;
    event->accept();
}

void TextFileView::mouseMoveEvent(QMouseEvent* event)
{
    if (!mouseSelecting_ || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    lastMousePoint_ = event->position().toPoint();
    // A pointer held still outside the viewport sends no move events, so the timer takes over the
    // scrolling until the pointer comes back or the button is released.
    const bool outside = lastMousePoint_.y() < 0 || lastMousePoint_.y() >= viewport()->height();
    if (outside && !autoScrollTimer_.isActive())
        autoScrollTimer_.start();
    else if (!outside)
        autoScrollTimer_.stop();
    // Uses the row at the nearest edge for a pointer above or below the viewport, so the selection
    // grows with the scrolling and does not jump ahead of it.
    const QPoint inside(lastMousePoint_.x(), std::clamp(lastMousePoint_.y(), 0, viewport()->height() - 1));
    setCursor(positionAt(inside), true);
    ensureCursorVisible();
    event->accept();
}

void TextFileView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mouseSelecting_) {
        mouseSelecting_ = false;
        autoScrollTimer_.stop();
        event->accept();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TextFileView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    selectWordAt(positionAt(event->position().toPoint()));
    // mouseMoveEvent needs this flag to select, so moving the mouse before the button is released
    // leaves the word selected.
    mouseSelecting_ = false;
    event->accept();
}

// Selects the word around or just before the position, else the single character there; the cursor
// ends up after it. In "foo bar", position 3 is the space after "foo": from and to step back to 2,
// then spread to 0 and 3. At the end of a line the last word is found by the backward loop, and an
// empty line gives an empty selection.
void TextFileView::selectWordAt(qint64 position)
{
    const qint64 line = store_.lines().lineOf(position);
    const qint64 start = store_.lines().lineStart(line);
    const auto laid = layouts_.layout(line);
    const QString& text = laid->line.text();
    qsizetype from = laid->line.unitOfByte(static_cast<qsizetype>(position - start));
    qsizetype to = from;
    if (to < text.size() && !isWordCharacter(text[to]) && from > 0 && isWordCharacter(text[from - 1]))
        --from, to = from; // just after a word: that word
    while (from > 0 && isWordCharacter(text[from - 1]))
        --from;
    while (to < text.size() && isWordCharacter(text[to]))
        ++to;
    if (to == from && to < text.size()) ++to; // not in a word: the character itself
    setSelection(start + laid->line.byteOfUnit(from), start + laid->line.byteOfUnit(to));
}

void TextFileView::autoScroll()
{
    if (!mouseSelecting_) {
        autoScrollTimer_.stop();
        return;
    }
    // Scrolls before the position is looked up, because positionAt counts rows from the new top.
    if (lastMousePoint_.y() < 0)
        scrollByRows(-1);
    else if (lastMousePoint_.y() >= viewport()->height())
        scrollByRows(1);
    const QPoint inside(lastMousePoint_.x(), std::clamp(lastMousePoint_.y(), 0, viewport()->height() - 1));
    setCursor(positionAt(inside), true);
}

void TextFileView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Sideways wheels and turns with Ctrl or Shift held are left to the base class.
    if (delta.y() == 0 || (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // One notch (120) scrolls the system's wheel rows; finer wheels add up to notches.
    wheelRemainder_ += delta.y() * QApplication::wheelScrollLines();
    const int rows = wheelRemainder_ / 120;
    wheelRemainder_ -= rows * 120;
    // A positive angle means turning the wheel away from the user, which moves the view up, hence
    // the minus sign.
    if (rows != 0) scrollByRows(-rows);
    event->accept();
}

// The cursor is drawn just with focus, and the selection's colours differ without it, so gaining
// or losing focus needs a repaint.
void TextFileView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TextFileView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
