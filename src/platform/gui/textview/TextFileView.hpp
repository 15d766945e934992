#pragma once
// A read-only text view for files of any size, the edit control behind the results
// window. The text is held once in memory (TextStore) with an index of its lines; only
// the lines on the screen are decoded, laid out and painted, so loading a file costs one
// read and one pass over its bytes, and memory about the file's size.
//
// Positions are byte offsets into the text as it is held: UTF-8, line feeds as line ends
// (one byte each). Every position the view sets itself lies on a character boundary.
//
// Scrolling: without word wrap a row is a line, and the vertical scroll bar counts lines.
// With word wrap a line takes as many rows as its layout needs, and only lines that are
// shown (or scrolled over) are laid out. The top of the screen is then a line and a row
// within it; the scroll bar counts lines up to the last screen, whose rows it counts one
// by one, so the whole text stays reachable and the bar never needs a layout of every
// line to be right.
//
// Selection runs from an anchor to the cursor; mouse, Shift with the movement keys,
// select all and set selection change it. Copy puts only the selected text on the
// clipboard. GUI thread only.

#include <QAbstractScrollArea>
#include <QTimer>

#include <memory>

#include "CharacterIndex.hpp"
#include "LineLayoutCache.hpp"
#include "TextStore.hpp"

class TextFileView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextFileView(QWidget* parent = nullptr);
    ~TextFileView() override;

    // --- text
    // Inserts the file's text at the cursor (CR LF become line feeds, one end-of-file
    // byte 0x1A at its end is dropped). The cursor stays at the start of the inserted
    // text. Returns false with errorText (may be null) and changes nothing on failure.
    bool importFile(const QString& fileName, QString* errorText = nullptr);
    // The same with a text that TextStore::read gave (on any thread).
    bool insertFileText(FileText&& text, QString* errorText = nullptr);
    // Replaces the whole text (UTF-8, line feeds as line ends); the view goes to the top.
    void setText(const QByteArray& text);
    void clear();
    // The whole text, line feeds inside; shares the view's memory until either changes.
    const QByteArray& text() const { return store_.text(); }
    qint64 textLength() const { return store_.size(); }
    qint64 lineCount() const { return store_.lines().lineCount(); }
    // Writes the whole text to a file with CR LF line ends and no end-of-file byte.
    bool exportFile(const QString& fileName, QString* errorText = nullptr) const;

    // Character positions (UTF-16 units of the shown text, a line feed one) for callers
    // that count characters; the first call after a change of a non-ASCII text indexes it.
    qint64 characterOf(qint64 position) const { return characters_.characterOf(position); }
    qint64 positionOfCharacter(qint64 character) const { return characters_.positionOf(character); }
    qint64 characterCount() const { return characters_.characterCount(); }

    // --- selection
    qint64 cursorPosition() const { return cursor_; }
    qint64 anchorPosition() const { return anchor_; }
    bool hasSelection() const { return anchor_ != cursor_; }
    qint64 selectionStart() const { return std::min(anchor_, cursor_); }
    qint64 selectionEnd() const { return std::max(anchor_, cursor_); }
    // Both positions are clamped to the text and moved back to a character boundary.
    void setSelection(qint64 anchor, qint64 cursor);
    void selectAll();
    // The selection shrinks to the cursor, which stays where it is.
    void deselect();
    QByteArray selectedText() const;
    // Puts the selected text on the clipboard; false (and nothing copied) without a selection.
    bool copy();

    // --- view
    // Shows the line at the top (clamped so that the last screen stays full).
    void setTopLine(qint64 line);
    qint64 topLine() const { return topLine_; }
    // The row of the top line that is at the top of the screen (0 without word wrap).
    int topRow() const { return topRow_; }
    void setWordWrap(bool wrap);
    bool wordWrap() const { return wrap_; }
    // Scrolls so that the cursor is on the screen.
    void ensureCursorVisible();
    // Rows of the viewport that are shown in full (at least 1).
    int visibleRows() const;

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // A visual row: a line and a row of its layout.
    struct Row {
        qint64 line = 0;
        int row = 0;
        // Clang-tidy 14 takes the 0 that a defaulted <=> compares with for a null pointer.
        friend auto operator<=>(const Row&, const Row&) = default; // NOLINT(modernize-use-nullptr)
    };

    void contentChanged(bool toTop);
    void layoutChanged();
    void setCursor(qint64 position, bool keepAnchor);
    qint64 snapToCharacter(qint64 position) const;

    int wrapWidth() const;
    int textLeft() const;
    Row maxTop();
    Row moveRows(Row from, qint64 delta);
    void setTop(Row top);
    void scrollByRows(qint64 delta);
    void updateScrollBars();
    void scheduleScrollBarUpdate();
    qint64 topValue();
    void setTopFromValue(int value);
    qreal measureLongestLine() const;

    Row rowOfPosition(qint64 position, qreal* x = nullptr);
    qint64 positionInRow(Row row, qreal x);
    qint64 rowEdge(Row row, bool end);
    qint64 positionAt(QPoint point);
    qint64 nextPosition(qint64 position, bool words);
    qint64 previousPosition(qint64 position, bool words);
    bool moveByKey(QKeyEvent* event);
    void selectWordAt(qint64 position);
    void autoScroll();

    TextStore store_;
    LineLayoutCache layouts_;
    mutable CharacterIndex characters_; // built on first use
    bool wrap_ = false;
    qint64 anchor_ = 0;
    qint64 cursor_ = 0;
    qint64 topLine_ = 0;
    int topRow_ = 0;
    // Cached last screen's top; invalid after any change of text, font, wrap or size.
    bool maxTopValid_ = false;
    Row maxTop_;
    // Widest line seen without wrapping, for the horizontal scroll bar.
    qreal textWidth_ = -1;
    qreal desiredX_ = -1; // kept while the cursor moves up and down
    bool updatingScrollBars_ = false;
    bool scrollBarUpdatePending_ = false;
    bool mouseSelecting_ = false;
    QPoint lastMousePoint_;
    QTimer autoScrollTimer_;
    int wheelRemainder_ = 0;
};
