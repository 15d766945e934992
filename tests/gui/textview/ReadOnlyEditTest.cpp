// The read-only edit control (the results window's) over the file viewer: what the
// editor commands rely on, in character positions, and the switch between read-only and
// writable that keeps the control's text and state.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GuiTestSupport.hpp"
#include "IException.hpp"
#include "IFont.hpp"
#include "IFrameWindow.hpp"
#include "IMultiLineEdit.hpp"
#include "QtAccess.hpp"
#include "TestResources.hpp"
#include "TextFileView.hpp"

namespace {

// A shown frame whose client is an edit control made read-only after construction, as
// the results window makes its own.
class ReadOnlyEditTest : public testing::Test {
protected:
    // The control is shown and given the focus before it turns read-only, so the switch happens on
    // a visible, focused window. The first test checks that both carry over, which it could not do
    // if the message were sent before show().
    void SetUp() override
    {
        testres::install();
        frame = std::make_unique<IFrameWindow>(IResourceId(testres::plainFrameId), IWindow::desktopWindow(),
                                               nullptr, IFrameWindow::noDialogResource, testres::plainStyle);
        edit = std::make_unique<IMultiLineEdit>(1600, frame.get(), frame.get());
        frame->setClient(edit.get());
        edit->enableWordWrap(false);
        frame->show();
        edit->setFocus();
        guitest::processEvents();
        edit->sendEvent(MLM_SETREADONLY, true);
        guitest::processEvents();
    }
    void TearDown() override
    {
        // The edit control has the frame as its parent and owner, so it goes first. The events are
        // processed after both are gone, so that whatever their destruction posted is handled
        // before the next test builds its own frame.
        edit.reset();
        frame.reset();
        guitest::processEvents();
    }
    QString path(const char* name) const { return guitest::fileIn(directory, QString::fromLatin1(name)); }
    void writeFile(const char* name, const QByteArray& bytes) const { guitest::writeFile(path(name), bytes); }
    // Replaces the whole text: an import goes in at the cursor, so the old text has to be removed
    // first. Returns the count given by importFromFile, which is in characters of the held text,
    // CR LF counting as one. The first line is then brought to the top.
    unsigned long import(const char* name)
    {
        edit->removeAll();
        const unsigned long read = edit->importFromFile(path(name).toLocal8Bit().constData(), MLFIE_WINFMT);
        edit->setTop(0);
        return read;
    }
    // Asked anew at each use, because switching between read-only and writable puts another widget
    // behind the same control. A pointer kept across the switch would be stale.
    QWidget* widget() const { return qt::widgetOf(*edit); }

    testsupport::TemporaryFolder directory{"talmoran-view"};
    std::unique_ptr<IFrameWindow> frame;
    std::unique_ptr<IMultiLineEdit> edit;
};

TEST_F(ReadOnlyEditTest, TheViewerTakesTheEditorsPlaceInTheFrame)
{
    EXPECT_TRUE(edit->isReadOnly());
    auto* view = qobject_cast<TextFileView*>(widget());
    ASSERT_NE(view, nullptr);
    auto* main = qobject_cast<QMainWindow*>(qt::widgetOf(*frame));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->centralWidget(), view) << "the frame's client";
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->hasFocus()) << "the focus stays with the control";
    EXPECT_EQ(QApplication::allWidgets().count(widget()), 1);
    // The search goes through all descendants of the frame, so an editor that was merely hidden
    // would still be found.
    EXPECT_TRUE(main->findChildren<QPlainTextEdit*>().isEmpty()) << "the editor is gone";
}

TEST_F(ReadOnlyEditTest, ResultsFileLoadsWithItsLinesAndCharacters)
{
    // The heading has three line ends and the tail below has four. With the empty line after the
    // last line end this gives the 3 + 100000 + 5 lines expected further down.
    QByteArray file = "ID     NAME   \r\n-----  -----  \r\n\r\n";
    for (int i = 0; i < 100000; ++i)
        file += QByteArray::number(i).leftJustified(7) + "gr\xc3\xbc\xc3\x9f  \r\n";
    file += "\r\n\r\n100000 rows returned\r\n\r\n";
    writeFile("QRESULTS.TXT", file);

    QByteArray text = file;
    text.replace("\r\n", "\n");
    // QString counts UTF-16 units, which equal characters here because ü and ß take one unit each.
    // In bytes the count would be two higher for each row.
    const unsigned long characters = static_cast<unsigned long>(QString::fromUtf8(text).size());
    EXPECT_EQ(import("QRESULTS.TXT"), characters);
    EXPECT_EQ(edit->textLength(), characters);
    EXPECT_EQ(edit->numberOfLines(), 3 + 100000u + 5) << "the last line end gives an empty last line";
    EXPECT_EQ(edit->top(), 0u);
    EXPECT_EQ(edit->text(), IString(text.constData(), static_cast<std::size_t>(text.size())));
}

TEST_F(ReadOnlyEditTest, SelectionAndCursorCountCharacters)
{
    writeFile("in.txt", "\xc3\xa9t\xc3\xa9\r\nabc");
    import("in.txt");
    // The held text is "été\nabc", seven characters in nine bytes. Characters 1 to 6, the end
    // excluded, are bytes 2 to 8, so a control that took the range as bytes would select something
    // else.
    edit->selectRange(IRange(1, 6)); // "té\nab"
    EXPECT_EQ(edit->selectedText(), "t\xc3\xa9\nab");
    EXPECT_EQ(edit->selectedRange(), IRange(1, 6));
    edit->selectRange(IRange(2, 6));
    EXPECT_EQ(edit->selectedText(), "\xc3\xa9\nab");
    EXPECT_EQ(edit->cursorPosition(), 6u);
    edit->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("\xc3\xa9\nab"));

    // Deselect All as the editor does it: the selection shrinks to the cursor.
    const unsigned long cursor = edit->cursorPosition();
    // A range with equal ends selects nothing and leaves the cursor there, at 6, the upper end of
    // the range before. Copying then raises instead of putting an empty text on the clipboard.
    edit->selectRange(IRange(static_cast<long>(cursor), static_cast<long>(cursor)));
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->cursorPosition(), 6u);
    EXPECT_THROW(edit->copy(), IException);

    // The end-of-text mark is cut down to the text's length, so the range reads back as 0 to 7.
    // With everything selected, a cut or paste that got through would show in the text compared
    // last.
    edit->selectRange(IRange(0, IMultiLineEdit::endOfText));
    EXPECT_EQ(edit->selectedRange(), IRange(0, 7));
    EXPECT_THROW(edit->cut(), IException);
    EXPECT_THROW(edit->paste(), IException);
    EXPECT_EQ(edit->text(), "\xc3\xa9t\xc3\xa9\nabc");
}

TEST_F(ReadOnlyEditTest, SaveWritesCrLfAndOpenReadsItBack)
{
    writeFile("in.txt", "a\r\nb\r\n\xc3\xa9");
    import("in.txt");
    // The result counts bytes written, not characters: five characters are held, and two added CRs
    // and the second byte of é make it 8.
    EXPECT_EQ(edit->exportToFile(path("out.txt").toLocal8Bit().constData(), MLFIE_CFTEXT), 8u);
    QFile out(path("out.txt"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("a\r\nb\r\n\xc3\xa9"));
    EXPECT_THROW(edit->exportToFile(path("no/such/dir/out.txt").toLocal8Bit().constData(), MLFIE_CFTEXT),
                 IAccessError);
}

TEST_F(ReadOnlyEditTest, MissingFileRaisesAndKeepsTheText)
{
    writeFile("in.txt", "kept");
    import("in.txt");
    // Calls the control directly, since the import() helper empties the text first and would leave
    // nothing to be kept.
    EXPECT_THROW(edit->importFromFile(path("missing.txt").toLocal8Bit().constData(), MLFIE_WINFMT),
                 IAccessError);
    EXPECT_EQ(edit->text(), "kept");
}

TEST_F(ReadOnlyEditTest, ResultsFileRewrittenByTheNextQueryLeavesTheShownText)
{
    QByteArray first;
    for (int i = 0; i < 5000; ++i)
        first += "row " + QByteArray::number(i) + "\r\n";
    writeFile("QRESULTS.TXT", first);
    import("QRESULTS.TXT");
    // Scrolled far down before the file is emptied, so that the grab below has to paint rows whose
    // bytes are no longer in the file. The 5001 lines are the 5000 rows and the empty one after
    // the last line end.
    edit->setTop(4000);
    writeFile("QRESULTS.TXT", ""); // truncated by the next run...
    EXPECT_FALSE(widget()->grab().isNull());
    EXPECT_EQ(edit->numberOfLines(), 5001u);
    writeFile("QRESULTS.TXT", "SQL Statement completed successfully\r\n"); // ...and written anew
    import("QRESULTS.TXT");
    EXPECT_EQ(edit->text(), "SQL Statement completed successfully\n");
    EXPECT_EQ(edit->top(), 0u);
}

TEST_F(ReadOnlyEditTest, SwitchingToWritableAndBackKeepsTheControlsState)
{
    edit->setText("one\ntwo\nthree");
    edit->setFont(IFont("Serif", 14));
    edit->enableWordWrap(true);
    // Characters 4 to 7 are "two", after the three letters of "one" and its line feed. A selection
    // in the middle shows that both of its ends survive the change of widget.
    edit->selectRange(IRange(4, 7));

    // The switch to writable: a QPlainTextEdit takes the viewer's place and has to be given the
    // text, selection, wrap, font and focus again.
    edit->enableDataUpdate();
    EXPECT_TRUE(edit->isWriteable());
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(widget()), nullptr);
    EXPECT_EQ(edit->text(), "one\ntwo\nthree");
    EXPECT_EQ(edit->selectedText(), "two");
    EXPECT_TRUE(edit->isWordWrap());
    EXPECT_EQ(IFont(edit.get()).name(), "Serif");
    EXPECT_EQ(IFont(edit.get()).pointSize(), 14u);
    EXPECT_TRUE(widget()->hasFocus());

    edit->sendEvent(MLM_SETREADONLY, true);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_NE(qobject_cast<TextFileView*>(widget()), nullptr);
    EXPECT_EQ(edit->selectedText(), "two");
    EXPECT_EQ(IFont(edit.get()).name(), "Serif");
    EXPECT_TRUE(edit->isWordWrap());
    // Wrap is turned off only after the way back, to show that the new viewer follows the control
    // and does not just report a remembered state.
    edit->enableWordWrap(false);
    EXPECT_FALSE(edit->isWordWrap());
}

} // namespace
