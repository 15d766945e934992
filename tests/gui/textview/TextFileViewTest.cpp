// The viewer as a widget on the offscreen platform: selection by mouse, keys and calls,
// copy, word wrap and its scroll model, a file replaced while shown, an empty file.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>

#include "GuiTestSupport.hpp"
#include "ParameterRows.hpp"
#include "TextFileView.hpp"

namespace {

using guitest::writeFile;

// A shown view in a fixed-pitch font, with the helpers to aim at a row and column.
class ViewTest : public testing::Test {
protected:
    // Font and size are set before the view is shown and the events are processed last, so that
    // the tests start with the layout done. The fixed pitch is what lets cell() work out a column
    // by multiplication.
    void SetUp() override
    {
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPointSize(10);
        font.setStyleHint(QFont::Monospace);
        view.setFont(font);
        view.resize(400, 300);
        view.show();
        QApplication::processEvents();
    }

    // One letter stands for every column, which holds only in a fixed-pitch font.
    qreal charWidth() const { return QFontMetricsF(view.font()).horizontalAdvance(QLatin1Char('x')); }
    // Rounded up to whole pixels. The clicks in lower rows rely on the view spacing its rows in
    // the same way, as a difference would add up from row to row.
    int rowHeight() const { return static_cast<int>(std::ceil(QFontMetricsF(view.font()).height())); }
    // The middle of the left half of a character cell, in viewport coordinates.
    QPoint cell(int row, int column) const
    {
        // A quarter of a cell past its left edge, the nearest position is the one before the
        // character: cell(0, 2) on "alpha" hits position 2, before the "p". A point in the right
        // half could count as the position after it.
        return QPoint(static_cast<int>(4 + column * charWidth() + charWidth() / 4),
                      row * rowHeight() + rowHeight() / 2);
    }

    // Goes to the viewport, where a scroll area gets its mouse events, and is handled before the
    // call returns, so the result can be checked at once. The buttons are those still held after
    // the event, hence none for a release.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
    {
        const QPointF local(at);
        QMouseEvent event(type, local, view.viewport()->mapToGlobal(local), Qt::LeftButton, buttons,
                          modifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void drag(QPoint from, QPoint to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // Sends the press alone, straight to the view, and returns when it has been handled.
    void key(int code, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, code, modifiers);
        QApplication::sendEvent(&view, &press);
    }
    std::string selected() const { return view.selectedText().toStdString(); }

    TextFileView view;
};

TEST_F(ViewTest, SelectionAcrossLinesCopiesOnlyTheSelectedText)
{
    view.setText("alpha\nbeta\ngamma\n");
    // Positions in the view are byte offsets with the end excluded: 3 to 8 takes "ha", the line
    // feed at 5 and "be".
    view.setSelection(3, 8);
    EXPECT_EQ(selected(), "ha\nbe");
    ASSERT_TRUE(view.copy());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ha\nbe"));
}

TEST_F(ViewTest, CopyWithoutSelectionFailsAndLeavesTheClipboard)
{
    // The clipboard is shared by the tests of this process, so it gets a known text first. What an
    // earlier test copied would prove nothing here.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    view.setText("alpha\nbeta");
    view.setSelection(2, 2);
    EXPECT_FALSE(view.copy());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(ViewTest, SelectAllThenDeselectKeepsTheCursor)
{
    view.setText("alpha\nbeta");
    view.selectAll();
    EXPECT_EQ(selected(), "alpha\nbeta");
    const qint64 cursor = view.cursorPosition();
    view.deselect();
    EXPECT_FALSE(view.hasSelection());
    EXPECT_EQ(view.cursorPosition(), cursor);
}

TEST_F(ViewTest, CopyKeyCopiesTheSelection)
{
    view.setText("alpha\nbeta");
    view.setSelection(6, 10);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("beta"));
}

TEST_F(ViewTest, MouseDragSelectsAcrossLines)
{
    view.setText("alpha\nbeta\ngamma\n");
    drag(cell(0, 2), cell(2, 3));
    EXPECT_EQ(selected(), "pha\nbeta\ngam");
    // The drag began at position 2, and that end stays put. The click lands on position 7, one
    // character into "beta", which leaves 2 to 7 selected.
    mouse(QEvent::MouseButtonPress, cell(1, 1), Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseButtonRelease, cell(1, 1), Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(selected(), "pha\nb") << "Shift+click moves the cursor end of the selection";
}

TEST_F(ViewTest, DragBelowTheTextSelectsToItsLastRow)
{
    view.setText("alpha\nbeta");
    // Row 8 lies below the two lines and column 40 right of their ends. The point is taken as the
    // end of the last row, position 10.
    drag(cell(0, 0), cell(8, 40));
    EXPECT_EQ(selected(), "alpha\nbeta");
}

TEST_F(ViewTest, DoubleClickSelectsAWord)
{
    view.setText("one two_2 three");
    // Column 6 is the "o" of "two_2". The selection grows both ways from there to 4 and 9, so
    // underscore and digit count as parts of a word and the blanks do not.
    mouse(QEvent::MouseButtonDblClick, cell(0, 6), Qt::LeftButton);
    EXPECT_EQ(selected(), "two_2");
}

// One row of the key table: the key is pressed the given number of times with the modifiers, and
// the last field is the text selected afterwards.
struct KeyCase : testsupport::NamedRow {
    int key;
    Qt::KeyboardModifiers modifiers;
    int times;
    const char* selected;
};

// Takes the parameter through WithParamInterface because ViewTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class KeySelectionTest : public ViewTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeySelectionTest, ShiftWithMovementKeysSelectsFromTheStart)
{
    // A new text leaves the cursor at 0, which is where the expected selections begin.
    view.setText("alpha\nbeta\ngamma");
    view.setFocus();
    const KeyCase& c = GetParam();
    for (int i = 0; i < c.times; ++i)
        key(c.key, c.modifiers);
    EXPECT_EQ(selected(), c.selected);
}

// Seven steps right are five letters, the line feed and the "b", so a line end counts as one step.
// The third step down has no line below it and goes to the end of the text instead. A word step
// from the start halts at the end of "alpha", before the line feed.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySelectionTest,
    testing::Values(KeyCase{"TwoCharacters", Qt::Key_Right, Qt::ShiftModifier, 2, "al"},
                    KeyCase{"OverTheLineEnd", Qt::Key_Right, Qt::ShiftModifier, 7, "alpha\nb"},
                    KeyCase{"DownOneLine", Qt::Key_Down, Qt::ShiftModifier, 1, "alpha\n"},
                    KeyCase{"DownPastTheEnd", Qt::Key_Down, Qt::ShiftModifier, 3, "alpha\nbeta\ngamma"},
                    KeyCase{"EndOfLine", Qt::Key_End, Qt::ShiftModifier, 1, "alpha"},
                    KeyCase{"EndOfText", Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier, 1,
                            "alpha\nbeta\ngamma"},
                    KeyCase{"WordRight", Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, 1, "alpha"},
                    KeyCase{"MoveWithoutShiftSelectsNothing", Qt::Key_Down, Qt::NoModifier, 2, ""},
                    KeyCase{"SelectAllKey", Qt::Key_A, Qt::ControlModifier, 1, "alpha\nbeta\ngamma"}),
    testsupport::rowName);

TEST_F(ViewTest, Utf8CharactersAreNeverSplit)
{
    // "é" is two bytes; the columns after it line up with those of the ASCII line.
    view.setText("\xc3\xa9|x\nab|x");
    view.setSelection(1, 1);
    EXPECT_EQ(view.cursorPosition(), 0) << "a position inside a character moves to its start";
    view.setFocus();
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(selected(), "\xc3\xa9");
    // Column 1 of the first line is byte 2, behind the two bytes of é, and column 3 of the second
    // is byte 8. Counting bytes as columns would start the selection inside the é.
    drag(cell(0, 1), cell(1, 3));
    EXPECT_EQ(selected(), "|x\nab|");
}

TEST_F(ViewTest, LongTextScrollsByLinesWithoutWrap)
{
    QByteArray text;
    for (int i = 0; i < 100000; ++i)
        text += "line " + QByteArray::number(i) + '\n';
    view.setText(text); // 100001 lines, the last one empty
    const int rows = view.visibleRows();
    // The highest value is the top line at which the last line stands at the bottom of the view.
    // Any larger top line asked for is brought back to it, as the 200000 below shows.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 100001 - rows);
    view.setTopLine(200000);
    EXPECT_EQ(view.topLine(), 100001 - rows);
    view.setTopLine(5000);
    EXPECT_EQ(view.topLine(), 5000);
    view.selectAll();
    view.setFocus();
    // Without Shift the key drops the selection and puts the cursor behind the last line feed, on
    // the empty last line. The view has to scroll so that this line is visible.
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.cursorPosition(), text.size());
    EXPECT_EQ(view.topLine(), 100001 - rows) << "the cursor at the end is shown";
}

// Lines of 25 characters without a blank in a view with room for 10 and a half per row:
// each line wraps into rows of 10, 10 and 5 characters.
class WrapTest : public ViewTest {
protected:
    static constexpr int lines = 100;
    void SetUp() override
    {
        ViewTest::SetUp();
        QByteArray text;
        // The last line gets no line feed. One more would add an empty line of a single row, and
        // the tests' reckoning with three rows for every line would no longer hold.
        for (int i = 0; i < lines; ++i)
            text += QByteArray(25, char('a' + i % 26)) + (i + 1 < lines ? "\n" : "");
        view.setText(text);
        view.setWordWrap(true);
        QApplication::processEvents();
        // The vertical bar is shown; the viewport gets 8 pixels of margin and 10.5 cells.
        const int wanted = 8 + static_cast<int>(10.5 * charWidth());
        // The window grows or shrinks by what the viewport lacks, so the widths of the frame and
        // the scroll bar need not be known. This has to come after wrapping is on and the events
        // are processed, since the bar takes its width from the viewport.
        view.resize(view.width() + wanted - view.viewport()->width(), view.height());
        QApplication::processEvents();
        // Asserted rather than expected: the row numbers in the tests depend on this width, and a
        // fatal failure here keeps the test body from running.
        ASSERT_TRUE(view.verticalScrollBar()->isVisible());
        ASSERT_EQ(view.viewport()->width(), wanted);
    }
    qint64 rowsBelowTop() const { return (lines - view.topLine()) * 3 - view.topRow(); }
};

TEST_F(WrapTest, ScrollBarReachesTheLastRowExactly)
{
    const qint64 rows = view.visibleRows();
    const qint64 lastTop = qint64{lines} * 3 - rows; // row number of the last screen's top
    // The range counts lines, plus one step for each row of the last top's line that is scrolled
    // off. With 17 visible rows the last top is row 283, that is 94 lines and 1 row, and the
    // maximum is 95.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), lastTop / 3 + lastTop % 3);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    EXPECT_EQ(rowsBelowTop(), rows) << "the last screen ends with the last row";
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
}

TEST_F(WrapTest, EveryScrollValueGivesALaterTop)
{
    QScrollBar* bar = view.verticalScrollBar();
    // One more than the rows at the start, so that the strict comparison also passes for value 0.
    // From then on, a value that left the top where it was would fail, as would one that scrolled
    // past the last full screen.
    qint64 previous = rowsBelowTop() + 1;
    for (int value = 0; value <= bar->maximum(); ++value) {
        bar->setValue(value);
        EXPECT_LT(rowsBelowTop(), previous) << "value " << value;
        EXPECT_GE(rowsBelowTop(), view.visibleRows());
        previous = rowsBelowTop();
    }
}

TEST_F(WrapTest, WheelAndKeysMoveByRows)
{
    // An angle of -120 is one notch towards the user. It scrolls by the system's number of lines,
    // counted here in wrapped rows: with a setting of 3, 297 of the 300 rows are left.
    QWheelEvent wheel(QPointF(10, 10), view.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_EQ(rowsBelowTop(), lines * 3 - QApplication::wheelScrollLines());

    view.setFocus();
    view.setSelection(0, 0);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText(), QByteArray(10, 'a')) << "down goes to the next row of the same line";
    // The cursor is in the second row, characters 10 to 19. End stops at 19, because position 20
    // is also the start of the third row and the cursor would be shown there.
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText().size(), 19) << "end of a wrapped row stays on it";
}

TEST_F(WrapTest, ClickOnASecondRowHitsItsCharacter)
{
    view.setTopLine(0);
    drag(cell(1, 2), cell(3, 1));
    EXPECT_EQ(view.selectionStart(), 12);
    EXPECT_EQ(view.selectionEnd(), 26 + 1) << "row 3 is the first row of line 1";
}

TEST_F(WrapTest, WrapOffGivesOneRowPerLineAndAHorizontalRange)
{
    // A top line well inside the text, away from both ends of the scroll range, so that keeping it
    // is not just the effect of a limit.
    view.setTopLine(40);
    view.setWordWrap(false);
    EXPECT_EQ(view.topLine(), 40) << "the top line stays";
    EXPECT_EQ(view.verticalScrollBar()->maximum(), lines - view.visibleRows());
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
    view.setWordWrap(true);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.topLine(), 40);
}

TEST_F(WrapTest, FontChangeRewrapsTheRows)
{
    QFont larger = view.font();
    larger.setPointSize(20); // 5 of its cells per row: each line takes 5 rows
    view.setFont(larger);
    // The scroll range has to be worked out anew for five rows per line. With the old range the
    // last screen would not end with the last row.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    EXPECT_EQ((lines - view.topLine()) * 5 - view.topRow(), view.visibleRows());
}

class ViewFileTest : public ViewTest {
protected:
    testsupport::TemporaryFolder dir{"talmoran-view"};
    QString results() const { return guitest::fileIn(dir, QStringLiteral("QRESULTS.TXT")); }
};

TEST_F(ViewFileTest, FileReplacedWhileShownChangesNothing)
{
    QByteArray content;
    for (int i = 0; i < 2000; ++i)
        content += "row " + QByteArray::number(i) + "\r\n";
    writeFile(results(), content);
    ASSERT_TRUE(view.importFile(results()));
    // The top is far below the first lines, so the grab after the truncation paints text that has
    // to come from the view's own copy.
    view.setTopLine(1000);
    view.setSelection(0, 12);

    writeFile(results(), ""); // the next query truncates the file...
    QApplication::processEvents();
    EXPECT_FALSE(view.grab().isNull());
    EXPECT_EQ(view.selectedText(), QByteArray("row 0\nrow 1\n"));
    writeFile(results(), "SQL Statement completed successfully\r\n"); // ...and writes it anew
    view.selectAll();
    // The size expected is the old file's less one CR for each of its 2000 lines: the view still
    // holds the first text, although the file has been written anew.
    EXPECT_EQ(view.selectedText().size(), content.size() - 2000);
    EXPECT_FALSE(view.grab().isNull());

    // An import is inserted at the cursor and does not replace, so the old text must be cleared
    // first.
    view.clear();
    ASSERT_TRUE(view.importFile(results()));
    view.setTopLine(0);
    EXPECT_EQ(view.text(), QByteArray("SQL Statement completed successfully\n"));
    EXPECT_EQ(view.lineCount(), 2);
}

TEST_F(ViewFileTest, EmptyFileShowsOneEmptyLine)
{
    writeFile(results(), "");
    ASSERT_TRUE(view.importFile(results()));
    EXPECT_EQ(view.textLength(), 0);
    EXPECT_EQ(view.lineCount(), 1);
    view.selectAll();
    EXPECT_FALSE(view.hasSelection());
    EXPECT_FALSE(view.copy());
    view.setFocus();
    // With no text, position 0 is the only one, and each of these keys has to leave the cursor
    // there, whether it looks for a line below, a row end or a next character.
    for (int k : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Up})
        key(k, Qt::ShiftModifier);
    EXPECT_EQ(view.cursorPosition(), 0);
    view.setTopLine(10);
    EXPECT_EQ(view.topLine(), 0);
    view.setWordWrap(true);
    EXPECT_FALSE(view.grab().isNull());
    ASSERT_TRUE(view.exportFile(guitest::fileIn(dir, QStringLiteral("saved"))));
    EXPECT_EQ(QFileInfo(guitest::fileIn(dir, QStringLiteral("saved"))).size(), 0);
}

TEST_F(ViewFileTest, MissingFileLeavesTheViewAsItWas)
{
    view.setText("kept");
    QString error;
    // The import goes straight over the held text, without a clear, so that a failure can be seen
    // to leave it alone.
    EXPECT_FALSE(view.importFile(guitest::fileIn(dir, QStringLiteral("absent")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(view.text(), QByteArray("kept"));
}

TEST_F(ViewFileTest, ImportGoesInAtTheCursor)
{
    writeFile(results(), "mid\r\n");
    view.setText("ab");
    // The cursor stands between "a" and "b". The file's line end comes along as a line feed, which
    // puts the "b" on a line of its own.
    view.setSelection(1, 1);
    ASSERT_TRUE(view.importFile(results()));
    EXPECT_EQ(view.text(), QByteArray("amid\nb"));
}

} // namespace
